// Row and column layouts, and what every layout group shares.

#include "engine/ui/layout_group.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/horizontal_layout.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/vertical_layout.h"

namespace engine {

// Arranges child rectangles in a row or column and works out how much room the group itself would
// like. Arrange and PreferredSize both start from LaidOutChildren and ask ChildPreferred about
// each child; a child may be a layout group too, so the question can travel down nested groups.
// Arrange then turns sizes into positions with AlignOffset and writes them with PlaceChild, while
// PreferredSize moves nothing. A new arrangement is requested by marking the object's own UIRect
// dirty, which enabling and disabling the group do.
void LayoutGroup::MarkDirty() {
    if (auto* rect = GetComponent<UIRect>()) rect->MarkLayoutDirty();
}

void LayoutGroup::OnEnable() { MarkDirty(); }
void LayoutGroup::OnDisable() { MarkDirty(); }

std::vector<UIRect*> LayoutGroup::LaidOutChildren() const {
    std::vector<UIRect*> children;
    for (const auto& child : Owner().Children()) {
        if (!child->ActiveSelf()) continue;
        auto* rect = child->GetComponent<UIRect>();
        if (!rect) continue;
        // A disabled LayoutElement has no say, so its ignoreLayout flag leaves the child in the
        // row.
        if (auto* element = child->GetComponent<LayoutElement>();
            element && element->Enabled() && element->ignoreLayout)
            continue;
        children.push_back(rect);
    }
    return children;
}

glm::vec2 LayoutGroup::ChildPreferred(UIRect& child, float width) {
    // The current size is the answer when no enabled component offers a preferred one.
    glm::vec2 size = child.CanvasRect().Size();
    bool found = false;
    for (const auto& component : child.Owner().Components()) {
        auto* source = dynamic_cast<LayoutSource*>(component.get());
        if (!source || !component->Enabled()) continue;
        // A layout group speaks for the whole object; otherwise the first source does.
        if (!found || dynamic_cast<LayoutGroup*>(component.get())) size = source->PreferredSize(width);
        if (dynamic_cast<LayoutGroup*>(component.get())) break;
        found = true;
    }
    // Each axis is overridden on its own, zero included: a measured 120 x 30 with preferredWidth
    // 80 and preferredHeight -1 becomes 80 x 30.
    if (auto* element = child.GetComponent<LayoutElement>(); element && element->Enabled()) {
        if (element->preferredWidth >= 0) size.x = element->preferredWidth;
        if (element->preferredHeight >= 0) size.y = element->preferredHeight;
    }
    return size;
}

void LayoutGroup::PlaceChild(UIRect& child, glm::vec2 min, glm::vec2 size) {
    // Both anchors go to the parent's bottom-left corner first, so that the offsets below are
    // plain positions from it. This replaces whatever anchors the child had.
    child.SetAnchors({0, 0}, {0, 0});
    child.SetOffsets(min, min + size);
}

glm::vec2 LayoutGroup::AlignOffset(glm::vec2 available, glm::vec2 used) const {
    glm::vec2 spare = available - used;
    // Relies on LayoutAlign listing three columns per row, top row first. Right is 5, so column 2
    // and row 1: spare room of 100 x 40 gives an offset of (100, 20). The row is flipped below
    // because y grows upwards. Content larger than the box gives negative spare room, so centred
    // content spills out equally on both sides.
    int column = static_cast<int>(childAlignment) % 3;
    int row = static_cast<int>(childAlignment) / 3;  // 0 top, 1 middle, 2 bottom
    return {spare.x * 0.5f * float(column), spare.y * 0.5f * float(2 - row)};
}

void LinearLayout::Arrange() {
    auto* own = GetComponent<UIRect>();
    if (!own) return;
    // Index of the axis the children follow (a) and of the one across it (c), so one body serves
    // rows and columns.
    const int a = m_horizontal ? 0 : 1, c = 1 - a;
    glm::vec2 inner = own->CanvasRect().Size() - glm::vec2(padding.x + padding.z, padding.y + padding.w);
    bool control[2] = {controlChildWidth, controlChildHeight};
    bool expand[2] = {expandChildWidth, expandChildHeight};
    std::vector<UIRect*> children = LaidOutChildren();
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    std::vector<glm::vec2> sizes;
    float total = 0;
    for (UIRect* child : children) {
        glm::vec2 size = child->CanvasRect().Size();
        // A column passes its inner width so that wrapping text can answer with the height it
        // needs there; a row has no width to offer yet and passes -1.
        glm::vec2 preferred = ChildPreferred(*child, m_horizontal ? -1.0f : inner.x);
        if (control[a]) size[a] = preferred[a];
        if (control[c]) size[c] = expand[c] ? inner[c] : preferred[c];
        sizes.push_back(size);
        total += size[a];
    }
    float gaps = children.empty() ? 0.0f : spacing * float(children.size() - 1);
    if (control[a] && expand[a] && !children.empty()) {
        // Only spare room is shared out; children that are too long are not shrunk. With 300
        // inside, children of 100 and 60 and spacing 10, the spare 130 adds 65 to each, giving 165
        // and 125.
        float spare = inner[a] - total - gaps;
        if (spare > 0) {
            for (auto& size : sizes) size[a] += spare / float(sizes.size());
            total += spare;
        }
    }
    glm::vec2 used{0.0f};
    used[a] = total + gaps;
    glm::vec2 block = AlignOffset(inner, used);
    // A row starts at the block's left edge, a column at its top edge and works down. With 200
    // inside, bottom padding 10 and 120 used at the top, block.y is 80 and the cursor starts at
    // 210.
    float cursor = m_horizontal ? padding.x + block.x : padding.y + block.y + used.y;
    for (std::size_t i = 0; i < children.size(); ++i) {
        glm::vec2 size = sizes[i];
        // Each child is aligned across the row by its own size; only the component across is used.
        glm::vec2 across = AlignOffset(inner, size);
        glm::vec2 min;
        if (m_horizontal) {
            min = {cursor, padding.y + across.y};
            cursor += size.x + spacing;
        } else {
            cursor -= size.y;
            min = {padding.x + across.x, cursor};
            cursor -= spacing;
        }
        PlaceChild(*children[i], min, size);
    }
}

glm::vec2 LinearLayout::PreferredSize(float width) {
    const int a = m_horizontal ? 0 : 1, c = 1 - a;
    bool control[2] = {controlChildWidth, controlChildHeight};
    float innerWidth = width >= 0 ? width - padding.x - padding.z : -1.0f;
    glm::vec2 size{0.0f};
    auto children = LaidOutChildren();
    for (UIRect* child : children) {
        glm::vec2 current = child->CanvasRect().Size();
        glm::vec2 preferred = ChildPreferred(*child, m_horizontal ? -1.0f : innerWidth);
        glm::vec2 used{control[0] ? preferred.x : current.x, control[1] ? preferred.y : current.y};
        size[a] += used[a];
        size[c] = std::max(size[c], used[c]);
    }
    // Gaps lie between children only, so an empty group prefers just its padding. A row of 40 and
    // 60 with spacing 10 and side padding of 5 each prefers a width of 120.
    if (!children.empty()) size[a] += spacing * float(children.size() - 1);
    return size + glm::vec2(padding.x + padding.z, padding.y + padding.w);
}

// Known to templates by name (header-only components of this module too).
VARNHOLT_COMPONENT(HorizontalLayout);
VARNHOLT_COMPONENT(VerticalLayout);
VARNHOLT_COMPONENT(LayoutElement);

}  // namespace engine
