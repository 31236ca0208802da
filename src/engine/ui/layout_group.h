#pragma once
// The base of row, column and grid layouts: padding, spacing, alignment of the children as a block,
// and whether the layout sets its children's sizes.

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/ui/ui_drawable.h"

namespace engine {

class UIRect;

enum class LayoutAlign : std::uint8_t {
    TopLeft,
    Top,
    TopRight,
    Left,
    Centre,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
};

BOOST_DESCRIBE_ENUM(LayoutAlign, TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight)

class LayoutGroup : public Component, public LayoutSource {
public:
    /// Left, bottom, right, top insets.
    glm::vec4 padding{0.0f};
    LayoutAlign childAlignment = LayoutAlign::TopLeft;

    /// Moves the children; the layout phase calls this when something below changed.
    virtual void Arrange() = 0;
    /// Asks for a new arrangement (after changing a field above).
    void MarkDirty();

    void OnEnable() override;
    void OnDisable() override;

    BOOST_DESCRIBE_CLASS(LayoutGroup, (), (padding, childAlignment), (), ())

protected:
    /// The active children with a UIRect that do not ignore layout, in order.
    std::vector<UIRect*> LaidOutChildren() const;
    /// A child's preferred size, honouring its LayoutElement.
    static glm::vec2 ChildPreferred(UIRect& child, float width);
    /// Places a child's rectangle at `min` (bottom-left, relative to this rectangle's bottom-left) with `size`.
    static void PlaceChild(UIRect& child, glm::vec2 min, glm::vec2 size);
    /// Offset of a block of `used` inside `available` along each axis by the alignment (0 at left/bottom).
    glm::vec2 AlignOffset(glm::vec2 available, glm::vec2 used) const;
};

/// A row or a column.
class LinearLayout : public LayoutGroup {
public:
    float spacing = 0;
    /// Set the children's sizes to their preferred sizes along the row (width) or across it (height).
    bool controlChildWidth = false;
    bool controlChildHeight = false;
    /// Stretch the children across the row to fill it (with the control flag of that axis).
    bool expandChildWidth = false;
    bool expandChildHeight = false;
    bool reverseArrangement = false;

    void Arrange() override;
    glm::vec2 PreferredSize(float width) override;

    BOOST_DESCRIBE_CLASS(LinearLayout, (LayoutGroup),
                         (spacing, controlChildWidth, controlChildHeight, expandChildWidth, expandChildHeight,
                          reverseArrangement),
                         (), ())

protected:
    explicit LinearLayout(bool horizontal) : m_horizontal(horizontal) {}

private:
    bool m_horizontal;
};

}  // namespace engine
