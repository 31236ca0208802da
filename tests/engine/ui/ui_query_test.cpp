// What the scenario driver sees: visible objects by path, reachable points and the listing.

#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/ui_fixture.h"
#include "engine/ui/ui_query.h"

namespace engine::testing {
namespace {

using QueryTest = UIFixture;

// A suffix matches from the start of the path or right after a slash, so "XClose" does not pass
// for "Close". An empty suffix matches nothing.
TEST_F(QueryTest, PathSuffixMatchesWholeNames) {
    EXPECT_TRUE(PathEndsWith("Canvas/Dialog/Close", "Close"));
    EXPECT_TRUE(PathEndsWith("Canvas/Dialog/Close", "Dialog/Close"));
    EXPECT_TRUE(PathEndsWith("Close", "Close"));
    EXPECT_FALSE(PathEndsWith("Canvas/Dialog/XClose", "Close"));
    EXPECT_FALSE(PathEndsWith("Canvas/Dialog/Close", ""));
}

TEST_F(QueryTest, HiddenCoveredFadedAndClippedObjectsAreNotFound) {
    Image& dialog = Panel(canvasObject, "Dialog", {100, 100}, {400, 300});
    // On the canvas this is 100 + 350 = 450 and 100 + 250 = 350, so the button ends at (500, 400),
    // flush with the dialog's top-right corner and still inside its mask.
    Button& close = MakeButton(dialog.Owner(), "Close", {350, 250}, {50, 50});
    Image& under = Panel(canvasObject, "Under", {600, 100}, {100, 100});
    // Spans 550 to 850 by 50 to 350 and is added after Under, which lies wholly within it at 600
    // to 700 by 100 to 200.
    Panel(canvasObject, "Sheet", {550, 50}, {300, 300});  // covers Under
    Image& clipped = Panel(dialog.Owner(), "Clipped", {500, 0}, {50, 50});
    // Cuts the children to 100 to 500 across, while Clipped begins at x 600.
    dialog.Owner().AddComponent<RectMask>();
    Frame();

    EXPECT_EQ(FindVisible(app, "Dialog/Close"), &close.Owner());
    auto point = ReachablePoint(close.Owner());
    ASSERT_TRUE(point);
    EXPECT_TRUE(Rect({450, 350, 50, 50}).Contains(*point));
    EXPECT_EQ(FindVisible(app, "Under"), nullptr);
    EXPECT_FALSE(ReachablePoint(under.Owner()));
    EXPECT_EQ(FindVisible(app, "Clipped"), nullptr);
    (void)clipped;

    CanvasGroup& group = dialog.Owner().AddComponent<CanvasGroup>();
    // No frame runs between these changes and the queries, so a query has to read the current
    // alpha and active state itself.
    group.alpha = 0;
    EXPECT_EQ(FindVisible(app, "Close"), nullptr);
    group.alpha = 1;
    close.Owner().SetActive(false);
    EXPECT_EQ(FindVisible(app, "Close"), nullptr);
    // Shown again, so that the next false comes from the point, which lies far outside the button,
    // and not from the button being hidden.
    close.Owner().SetActive(true);
    EXPECT_FALSE(Reaches(close.Owner(), {10, 10}));
}

TEST_F(QueryTest, ListingGivesPathsRectanglesAndTexts) {
    Image& dialog = Panel(canvasObject, "Dialog", {100, 100}, {400, 300});
    GameObject& title = dialog.Owner().CreateChild("Title");
    // Anchor and pivot are the top-left corner, which for the dialog is (100, 400). The title's
    // top-left is then (110, 390), and 40 down from there gives the bottom edge at 350.
    title.AddComponent<UIRect>().Place({0, 1}, {0, 1}, {10, -10}, {200, 40});
    title.AddComponent<Label>().SetText("<#FF0000FF>Gold</color> 12");
    Frame();
    auto list = ListVisible(app);
    auto found =
        std::find_if(list.begin(), list.end(), [](const UIObjectInfo& i) { return i.path == "Canvas/Dialog/Title"; });
    ASSERT_NE(found, list.end());
    // The colour tags are markup and do not show up in the listed text.
    EXPECT_EQ(found->text, "Gold 12");
    EXPECT_EQ(found->rect, (Rect{110, 350, 200, 40}));
    std::string dump = DumpVisible(app);
    EXPECT_NE(dump.find("Canvas/Dialog/Title [110 350 200 40] \"Gold 12\""), std::string::npos) << dump;
    EXPECT_TRUE(OverflowingLabels(app).empty());
}

}  // namespace
}  // namespace engine::testing
