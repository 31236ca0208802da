// Anchored rectangles, computed lazily against the parent's version.

#include "engine/ui/ui_rect.h"

#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_mask.h"

namespace engine {

// Turns anchors, pivot and offsets into a rectangle in canvas units and tells the layout when one
// of them changes. A change flags this object as stale and its parents as having layout work
// below, but walks no children. Those notice later, when CanvasRect compares the parent's version
// with the one they last used. Position and size are not stored; they are derived from the
// offsets, so every setter ends up writing those or the anchors and pivot.
void UIRect::SetAnchorMin(glm::vec2 anchor) { SetAnchors(anchor, anchorMax); }
void UIRect::SetAnchorMax(glm::vec2 anchor) { SetAnchors(anchorMin, anchor); }

void UIRect::SetAnchors(glm::vec2 min, glm::vec2 max) {
    if (min == anchorMin && max == anchorMax) return;
    anchorMin = min;
    anchorMax = max;
    MarkRectDirty();
}

void UIRect::SetPivot(glm::vec2 value) {
    if (value == pivot) return;
    pivot = value;
    MarkRectDirty();
}

void UIRect::SetOffsets(glm::vec2 min, glm::vec2 max) {
    if (min == offsetMin && max == offsetMax) return;
    offsetMin = min;
    offsetMax = max;
    MarkRectDirty();
}

// With offsets -50 and 50 and a pivot of 0.5 this is -50 + 100 * 0.5 = 0.
glm::vec2 UIRect::Position() const { return offsetMin + SizeDelta() * pivot; }

void UIRect::SetPosition(glm::vec2 position) {
    glm::vec2 shift = position - Position();
    SetOffsets(offsetMin + shift, offsetMax + shift);
}

void UIRect::SetSizeDelta(glm::vec2 size) {
    // Read before the offsets change, so the pivot stays put: growing from 100 to 200 around a
    // centred pivot at 0 gives offsets -100 and 100.
    glm::vec2 position = Position();
    glm::vec2 min = position - size * pivot;
    SetOffsets(min, min + size);
}

void UIRect::SetSize(glm::vec2 size) {
    glm::vec2 parentSize = Viewport::kReference;
    if (UIRect* parent = ParentRect()) parentSize = parent->CanvasRect().Size();
    // The anchors' span already supplies part of the size. Anchors 0 and 1 in a parent 800 wide,
    // with 600 wanted, leave a delta of -200.
    SetSizeDelta(size - parentSize * (anchorMax - anchorMin));
}

void UIRect::SetWidth(float width) { SetSize({width, CanvasRect().h}); }
void UIRect::SetHeight(float height) { SetSize({CanvasRect().w, height}); }

void UIRect::Place(glm::vec2 anchor, glm::vec2 pivotAt, glm::vec2 position, glm::vec2 size) {
    anchorMin = anchorMax = anchor;
    pivot = pivotAt;
    offsetMin = position - size * pivot;
    offsetMax = offsetMin + size;
    MarkRectDirty();
}

void UIRect::Fill(float left, float bottom, float right, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    offsetMin = {left, bottom};
    // Insets point inward while offsets point right and up, hence the signs. Insets of 10 left and
    // 20 right in a parent 200 wide give x from 10 to 180.
    offsetMax = {-right, -top};
    MarkRectDirty();
}

const Rect& UIRect::CanvasRect() {
    if (Canvas* canvas = GetComponent<Canvas>()) {
        // Its own address in m_parentSeen marks a rectangle computed as a canvas. ParentRect never
        // returns that, so removing the canvas forces a recompute.
        if (m_rectDirty || m_parentVersion != canvas->m_version || m_parentSeen != this) {
            glm::vec2 size = canvas->LayoutSize();
            m_rect = {0, 0, size.x, size.y};
            m_parentVersion = canvas->m_version;
            m_parentSeen = this;
            m_rectDirty = false;
            ++m_version;
        }
        return m_rect;
    }
    UIRect* parent = ParentRect();
    Rect parentRect{0, 0, Viewport::kReference.x, Viewport::kReference.y};
    std::uint64_t parentVersion = 0;
    if (parent) {
        // This call must come before the version is read, because it may recompute the parent and
        // raise that version.
        parentRect = parent->CanvasRect();
        parentVersion = parent->m_version;
    }
    if (!m_rectDirty && parent == m_parentSeen && parentVersion == m_parentVersion) return m_rect;
    glm::vec2 origin = parentRect.Min(), size = parentRect.Size();
    // In a parent from 0 to 800, anchors of 0.5 with offsets -50 and 50 give 350 to 450.
    glm::vec2 min = origin + anchorMin * size + offsetMin;
    glm::vec2 max = origin + anchorMax * size + offsetMax;
    m_rect = {min.x, min.y, max.x - min.x, max.y - min.y};
    m_parentSeen = parent;
    m_parentVersion = parentVersion;
    m_rectDirty = false;
    ++m_version;
    return m_rect;
}

UIRect* UIRect::ParentRect() const {
    if (GetComponent<Canvas>()) return nullptr;
    for (GameObject* object = Owner().Parent(); object; object = object->Parent())
        if (auto* rect = object->GetComponent<UIRect>()) return rect;
    return nullptr;
}

Canvas* UIRect::RootCanvas() const {
    for (const GameObject* object = &Owner(); object; object = object->Parent())
        if (auto* canvas = object->GetComponent<Canvas>()) return canvas;
    return nullptr;
}

void UIRect::MarkRectDirty() {
    m_rectDirty = true;
    MarkLayoutDirty();
}

void UIRect::MarkLayoutDirty() {
    m_layoutDirty = true;
    Canvas* canvas = RootCanvas();
    // During a layout pass the walk is already on its way down to this object.
    if (canvas && canvas->m_inLayout) return;
    // The flags leave a trail from the canvas down to this object; ParentRect ends the chain at
    // the canvas.
    for (UIRect* parent = ParentRect(); parent; parent = parent->ParentRect()) parent->m_childLayoutDirty = true;
}

void UIRect::Awake() { MarkRectDirty(); }

void UIRect::OnEnable() { MarkLayoutDirty(); }

void UIRect::OnDisable() {
    // The parent's controllers have to run again without this child.
    if (UIRect* parent = ParentRect()) parent->MarkLayoutDirty();
}

// Known to templates by name (header-only components of this module too).
VARNHOLT_COMPONENT(UIRect);
VARNHOLT_COMPONENT(RectMask);

}  // namespace engine
