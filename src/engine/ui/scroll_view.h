#pragma once
// A clipped viewport over a larger content rectangle: dragged with inertia and elastic edges,
// scrolled by the wheel, with a scroll position of 0..1 on each axis.

#include <array>
#include <boost/describe/class.hpp>
#include <string_view>
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

class UIRect;

class ScrollView : public Component, public PointerHandler {
public:
    /// The image catches drags between the rows.
    static constexpr std::array<std::string_view, 2> kTemplateCompanions = {"UIRect", "Image"};

    /// The visible area (clipped; gets a RectMask at wake if it has none); this object when unset.
    Ref<UIRect> viewport;
    /// The moving content, a child of the viewport, usually sized by a fitter.
    Ref<UIRect> content;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    /// Fraction of the velocity kept after a second.
    float decelerationRate = 0.135f;
    /// Seconds to spring back from beyond an edge.
    float elasticity = 0.1f;
    float wheelSensitivity = 40;
    /// Raised with the scroll position after it changed.
    Event<glm::vec2> onValueChanged;

    /// 0..1 per axis: x 0 shows the left edge, y 1 the top edge.
    glm::vec2 ScrollPosition();
    void SetScrollPosition(glm::vec2 position);
    void SetHorizontalPosition(float x);
    void SetVerticalPosition(float y);
    glm::vec2 Velocity() const { return m_velocity; }
    bool Dragging() const { return m_dragging; }
    /// Stops the movement.
    void StopMovement() { m_velocity = {}; }

    bool TakesDrag() const override { return true; }
    bool TakesScroll() const override { return true; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

    void Awake() override;
    void LateUpdate() override;

    BOOST_DESCRIBE_CLASS(ScrollView, (),
                         (viewport, content, horizontal, vertical, inertia, decelerationRate, elasticity,
                          wheelSensitivity),
                         (), ())

private:
    UIRect* View() const;
    /// How far the content lies beyond the allowed range (zero inside).
    glm::vec2 Overshoot(glm::vec2 position);
    void MoveContent(glm::vec2 position);
    glm::vec2 Range();

    glm::vec2 m_velocity{0.0f};
    glm::vec2 m_dragStartContent{0.0f};
    glm::vec2 m_lastPointer{0.0f};
    double m_lastDragTime = 0;
    bool m_dragging = false;
};

}  // namespace engine
