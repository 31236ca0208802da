#pragma once
// An anchored rectangle: where an object of the UI sits inside its parent's rectangle. Its canvas
// rectangle is computed on demand from the parent's, so it is valid from wake on.

#include <boost/describe/class.hpp>
#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/render/rect.h"

namespace engine {

class Canvas;

class UIRect : public Component {
public:
    /// Anchors are fractions (0..1) of the parent's rectangle; equal anchors pin a point, apart they stretch.
    const glm::vec2& AnchorMin() const { return anchorMin; }
    const glm::vec2& AnchorMax() const { return anchorMax; }
    void SetAnchorMin(glm::vec2 anchor);
    void SetAnchorMax(glm::vec2 anchor);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    /// The point (fraction of this rectangle) that `position` places and scaling keeps.
    const glm::vec2& Pivot() const { return pivot; }
    void SetPivot(glm::vec2 value);
    /// Offsets of the bottom-left and top-right corners from their anchors, in canvas units.
    const glm::vec2& OffsetMin() const { return offsetMin; }
    const glm::vec2& OffsetMax() const { return offsetMax; }
    void SetOffsets(glm::vec2 min, glm::vec2 max);
    /// The pivot's offset from the anchor point between the anchors (moves without resizing).
    glm::vec2 Position() const;
    void SetPosition(glm::vec2 position);
    /// Size beyond the anchors' span (the whole size when the anchors meet).
    glm::vec2 SizeDelta() const { return offsetMax - offsetMin; }
    void SetSizeDelta(glm::vec2 size);
    /// Sets the computed size, keeping the pivot in place, whatever the anchors.
    void SetSize(glm::vec2 size);
    void SetWidth(float width);
    void SetHeight(float height);
    /// Anchors, pivot and offsets at once: a box `size` big whose pivot sits `position` from the anchor point.
    void Place(glm::vec2 anchor, glm::vec2 pivotAt, glm::vec2 position, glm::vec2 size);
    /// Stretches over the parent with the given insets (left, bottom, right, top).
    void Fill(float left = 0, float bottom = 0, float right = 0, float top = 0);

    /// The rectangle in the canvas's units, bottom-left origin, recomputed only when something changed.
    const Rect& CanvasRect();
    glm::vec2 Size() { return CanvasRect().Size(); }

    /// The nearest UIRect above, and the nearest Canvas at or above (a canvas is a root of its own).
    UIRect* ParentRect() const;
    Canvas* RootCanvas() const;

    /// Asks for the layout controllers here and above to run in the next layout phase; called by
    /// widgets whose preferred size changed (a label's text) and after moving an object.
    void MarkLayoutDirty();
    /// The computed rectangle is stale; controllers that set it during layout call this too.
    void MarkRectDirty();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    BOOST_DESCRIBE_CLASS(UIRect, (), (), (), (anchorMin, anchorMax, pivot, offsetMin, offsetMax))

private:
    friend class Canvas;
    friend class UILayoutPass;

    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 offsetMin{-50.0f};
    glm::vec2 offsetMax{50.0f};

    Rect m_rect;
    std::uint64_t m_version = 0;  ///< changes each time m_rect is recomputed
    std::uint64_t m_parentVersion = ~0ull;
    const UIRect* m_parentSeen = nullptr;
    bool m_rectDirty = true;
    bool m_layoutDirty = true;        ///< the controllers on this object must run
    bool m_childLayoutDirty = false;  ///< some descendant's must
};

}  // namespace engine
