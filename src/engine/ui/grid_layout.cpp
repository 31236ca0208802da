// Grids of equal cells.

#include "engine/ui/grid_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/templates/component_registry.h"
#include "engine/ui/ui_rect.h"

namespace engine {

glm::ivec2 GridLayout::Cells(int count, float width) const {
    // Keeps the divisor in the fixed cases at 1 or more, whatever the field holds.
    int n = std::max(constraintCount, 1);
    // {0, 0} tells both callers that there is nothing to lay out.
    if (count <= 0) return {0, 0};
    int columns = 1, rows = 1;
    switch (constraint) {
        case GridConstraint::FixedColumns:
            columns = n;
            // Division rounded up, so a partly filled last row counts: 7 children in 3 columns
            // give (7 + 2) / 3 = 3 rows.
            rows = (count + columns - 1) / columns;
            break;
        case GridConstraint::FixedRows:
            rows = n;
            columns = (count + rows - 1) / rows;
            break;
        case GridConstraint::Flexible: {
            // n columns have only n - 1 gaps; adding one gap to the width makes every column cost
            // a full step. Width 320, cells of 100 and spacing 10 without padding: 330 / 110 = 3
            // columns.
            float inner = width - padding.x - padding.z + spacing.x;
            float step = cellSize.x + spacing.x;
            // A rectangle narrower than one cell still gets a column, and a step of zero or less
            // never reaches the division.
            columns = step > 0 ? std::max(1, static_cast<int>(std::floor(inner / step))) : 1;
            // Without this cap, empty columns would widen the block that Arrange aligns.
            columns = std::min(columns, count);
            rows = (count + columns - 1) / columns;
            break;
        }
    }
    return {columns, rows};
}

void GridLayout::Arrange() {
    auto* own = GetComponent<UIRect>();
    if (!own) return;
    const Rect& r = own->CanvasRect();
    auto children = LaidOutChildren();
    glm::ivec2 cells = Cells(static_cast<int>(children.size()), r.w);
    if (cells.x == 0) return;
    glm::vec2 used{float(cells.x) * cellSize.x + float(cells.x - 1) * spacing.x,
                   float(cells.y) * cellSize.y + float(cells.y - 1) * spacing.y};
    glm::vec2 inner = r.Size() - glm::vec2(padding.x + padding.z, padding.y + padding.w);
    glm::vec2 offset = AlignOffset(inner, used);
    // y grows upwards, so padding.y is the bottom margin and rows are counted down from the
    // block's upper edge.
    float top = padding.y + offset.y + used.y;
    for (std::size_t i = 0; i < children.size(); ++i) {
        int index = static_cast<int>(i);
        // With 3 columns and 2 rows, index 3 lands in column 0, row 1 when rows fill first, and in
        // column 1, row 1 when columns do.
        int column = columnsFirst ? index / cells.y : index % cells.x;
        int row = columnsFirst ? index % cells.y : index / cells.x;
        glm::vec2 min{padding.x + offset.x + float(column) * (cellSize.x + spacing.x),
                      top - float(row + 1) * cellSize.y - float(row) * spacing.y};
        PlaceChild(*children[i], min, cellSize);
    }
}

glm::vec2 GridLayout::PreferredSize(float width) {
    auto* own = GetComponent<UIRect>();
    // A negative width stands for the rectangle's present width, which Flexible needs to count its
    // columns.
    if (width < 0) width = own ? own->CanvasRect().w : 0.0f;
    glm::ivec2 cells = Cells(static_cast<int>(LaidOutChildren().size()), width);
    glm::vec2 used{0.0f};
    if (cells.x > 0)
        used = {float(cells.x) * cellSize.x + float(cells.x - 1) * spacing.x,
                float(cells.y) * cellSize.y + float(cells.y - 1) * spacing.y};
    return used + glm::vec2(padding.x + padding.z, padding.y + padding.w);
}

// Known to templates by name.
VARNHOLT_COMPONENT(GridLayout);

}  // namespace engine
