// Rows, columns and grids place their children; a fitter takes a layout's preferred size.

#include <gtest/gtest.h>

#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/horizontal_layout.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/ui_fixture.h"
#include "engine/ui/vertical_layout.h"

namespace engine::testing {
namespace {

using LayoutTest = UIFixture;

TEST_F(LayoutTest, RowPlacesChildrenWithPaddingSpacingAndAlignment) {
    UIRect& row = Box(canvasObject, "Row", {100, 100}, {300, 100});
    HorizontalLayout& layout = row.Owner().AddComponent<HorizontalLayout>();
    // Ten at each side and five above and below leave an area of 280 by 90, starting at 110, 105.
    layout.padding = {10, 5, 10, 5};
    layout.spacing = 4;
    layout.childAlignment = LayoutAlign::Centre;
    UIRect& a = Box(row.Owner(), "A", {0, 0}, {50, 20});
    UIRect& b = Box(row.Owner(), "B", {0, 0}, {30, 40});
    Frame();
    // Block of 84 centred in 280: starts 98 in; each child centred across the row.
    EXPECT_EQ(a.CanvasRect(), (Rect{208, 140, 50, 20}));
    // B starts after A and the spacing: 208 + 50 + 4 = 262. The area's middle is at 150, so a
    // height of 40 starts at 130.
    EXPECT_EQ(b.CanvasRect(), (Rect{262, 130, 30, 40}));

    layout.childAlignment = LayoutAlign::TopLeft;
    layout.controlChildHeight = true;
    layout.expandChildHeight = true;
    // The settings are plain fields, so the layout has to be told that they changed before it
    // places its children again.
    layout.MarkDirty();
    Frame();
    // The block now starts at the left padding, and both children take the full inner height of
    // 90. Widths are not controlled and stay at 50 and 30.
    EXPECT_EQ(a.CanvasRect(), (Rect{110, 105, 50, 90}));
    EXPECT_EQ(b.CanvasRect(), (Rect{164, 105, 30, 90}));
}

TEST_F(LayoutTest, ColumnControlsWidthsAndHonoursLayoutElements) {
    UIRect& column = Box(canvasObject, "Column", {0, 0}, {200, 400});
    VerticalLayout& layout = column.Owner().AddComponent<VerticalLayout>();
    layout.spacing = 10;
    layout.controlChildWidth = true;
    layout.expandChildWidth = true;
    layout.controlChildHeight = true;
    UIRect& a = Box(column.Owner(), "A", {0, 0}, {10, 10});
    // With the height under the layout's control, this preferred 50 replaces the box's own 10.
    a.Owner().AddComponent<LayoutElement>().preferredHeight = 50;
    UIRect& skipped = Box(column.Owner(), "Skipped", {5, 5}, {10, 10});
    // Left out altogether: it keeps its own rectangle and takes neither room nor spacing, so B
    // follows 10 below A.
    skipped.Owner().AddComponent<LayoutElement>().ignoreLayout = true;
    UIRect& b = Box(column.Owner(), "B", {0, 0}, {10, 10});
    b.Owner().AddComponent<LayoutElement>().preferredHeight = 30;
    Frame();
    // y grows upwards, so the first child hangs from the top: 400 - 50 = 350. The next is at 350 -
    // 10 - 30 = 310.
    EXPECT_EQ(a.CanvasRect(), (Rect{0, 350, 200, 50}));
    EXPECT_EQ(b.CanvasRect(), (Rect{0, 310, 200, 30}));
    EXPECT_EQ(skipped.CanvasRect(), (Rect{5, 5, 10, 10}));
}

TEST_F(LayoutTest, GridFillsRowsFromTheTopLeft) {
    UIRect& grid = Box(canvasObject, "Grid", {0, 0}, {330, 500});
    GridLayout& layout = grid.Owner().AddComponent<GridLayout>();
    layout.cellSize = {100, 50};
    layout.spacing = {10, 10};
    layout.padding = {5, 0, 5, 0};
    std::vector<UIRect*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(&Box(grid.Owner(), "Cell" + std::to_string(i), {0, 0}, {1, 1}));
    Frame();
    EXPECT_EQ(layout.Cells(5, 330), glm::ivec2(3, 2));  // (320 + 10) / 110 = 3 columns
    // Cells are filled from the top, 500 - 50 = 450. The third is two steps of 110 to the right,
    // at 225, and the fourth starts a new row 60 lower, at 390.
    EXPECT_EQ(cells[0]->CanvasRect(), (Rect{5, 450, 100, 50}));
    EXPECT_EQ(cells[2]->CanvasRect(), (Rect{225, 450, 100, 50}));
    EXPECT_EQ(cells[3]->CanvasRect(), (Rect{5, 390, 100, 50}));

    layout.constraint = GridConstraint::FixedColumns;
    layout.constraintCount = 2;
    // The width no longer decides: 5 cells in 2 columns need 3 rows.
    EXPECT_EQ(layout.Cells(5, 330), glm::ivec2(2, 3));
    // Across, 2 * 100 + 10 + 5 + 5 = 220; down, 3 * 50 + 2 * 10 = 170.
    EXPECT_EQ(layout.PreferredSize(-1), glm::vec2(220, 170));
}

TEST_F(LayoutTest, FitterSizesToTheLayoutAndNestedChangesReachIt) {
    UIRect& content = Box(canvasObject, "Content", {0, 0}, {200, 0});
    content.Place({0, 1}, {0, 1}, {0, 0}, {200, 0});  // hangs from the top
    VerticalLayout& layout = content.Owner().AddComponent<VerticalLayout>();
    layout.padding = {0, 8, 0, 8};
    layout.spacing = 2;
    ContentSizeFitter& fitter = content.Owner().AddComponent<ContentSizeFitter>();
    fitter.verticalFit = FitMode::Preferred;
    fitter.horizontalFit = FitMode::Preferred;
    // A nested row whose own size comes from its children.
    UIRect& inner = Box(content.Owner(), "Inner", {0, 0}, {0, 0});
    inner.Owner().AddComponent<HorizontalLayout>().spacing = 5;
    inner.Owner().AddComponent<ContentSizeFitter>().horizontalFit = FitMode::Preferred;
    UIRect& leaf = Box(inner.Owner(), "Leaf", {0, 0}, {40, 30});
    Box(inner.Owner(), "Leaf2", {0, 0}, {60, 20});
    Box(content.Owner(), "Row", {0, 0}, {120, 25});
    Frame();
    // The widths add up with the spacing, 40 + 5 + 60 = 105; the height is that of the taller
    // leaf.
    EXPECT_EQ(inner.CanvasRect().Size(), glm::vec2(105, 30));
    // The width is that of the widest child, the Row at 120. The inner size must be settled first,
    // as its height of 30 goes into the sum.
    EXPECT_EQ(content.CanvasRect().Size(), glm::vec2(120, 8 + 30 + 2 + 25 + 8));
    EXPECT_FLOAT_EQ(content.CanvasRect().Top(), 720);

    // No MarkDirty here: the new size must reach the inner row and then the content by itself,
    // within one frame. The inner width becomes 150 + 5 + 60 = 215 and overtakes the Row.
    leaf.SetSize({150, 50});  // deep change: the row and then the content grow
    Frame();
    EXPECT_EQ(inner.CanvasRect().Size(), glm::vec2(215, 50));
    EXPECT_EQ(content.CanvasRect().Size(), glm::vec2(215, 8 + 50 + 2 + 25 + 8));
}

}  // namespace
}  // namespace engine::testing
