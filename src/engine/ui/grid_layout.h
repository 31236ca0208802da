#pragma once
// Lays its children out in cells of one size, row by row from the top left (or column by column).

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <cstdint>

#include "engine/ui/layout_group.h"

namespace engine {

enum class GridConstraint : std::uint8_t { Flexible, FixedColumns, FixedRows };
BOOST_DESCRIBE_ENUM(GridConstraint, Flexible, FixedColumns, FixedRows)

class GridLayout : public LayoutGroup {
public:
    glm::vec2 cellSize{100.0f};
    glm::vec2 spacing{0.0f};
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 1;
    /// Fill columns first instead of rows.
    bool columnsFirst = false;

    BOOST_DESCRIBE_CLASS(GridLayout, (LayoutGroup), (cellSize, spacing, constraint, constraintCount, columnsFirst), (),
                         ())

    /// Columns and rows for `count` children in a rectangle `width` wide.
    glm::ivec2 Cells(int count, float width) const;

    void Arrange() override;
    glm::vec2 PreferredSize(float width) override;
};

}  // namespace engine
