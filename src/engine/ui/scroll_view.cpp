// Scroll views: the content follows drags, coasts, springs back from its edges and takes the wheel.

#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/ui_rect.h"

namespace engine {

UIRect* ScrollView::View() const {
    if (UIRect* view = viewport.GetIfAlive()) return view;
    return GetComponent<UIRect>();
}

// The travel on each axis is the content's size less the view's, floored at zero. Content 1000
// high in a view 300 high gives 700; content that fits gives 0, which ScrollPosition tests before
// dividing.
glm::vec2 ScrollView::Range() {
    UIRect* view = View();
    UIRect* moving = content.GetIfAlive();
    if (!view || !moving) return {0, 0};
    glm::vec2 extra = moving->CanvasRect().Size() - view->CanvasRect().Size();
    return glm::max(extra, glm::vec2(0.0f));
}

// The content's left edge may lie from v.x - range.x to v.x, and its top from the view's top to
// range.y above it. With v.x 0 and a range of 300, a content x of 20 gives 20 and one of -320
// gives -20, so moving by the negated result lands exactly on the edge. Content that fits has a
// range of 0, so it is held to the left and top edges.
glm::vec2 ScrollView::Overshoot(glm::vec2) {
    UIRect* view = View();
    UIRect* moving = content.GetIfAlive();
    if (!view || !moving) return {0, 0};
    const Rect v = view->CanvasRect();
    const Rect c = moving->CanvasRect();
    glm::vec2 range = Range();
    glm::vec2 out{0.0f};
    if (horizontal) {
        float lo = v.x - range.x, hi = v.x;
        out.x = c.x < lo ? c.x - lo : (c.x > hi ? c.x - hi : 0.0f);
    }
    if (vertical) {
        float lo = v.Top(), hi = v.Top() + range.y;
        out.y = c.Top() < lo ? c.Top() - lo : (c.Top() > hi ? c.Top() - hi : 0.0f);
    }
    return out;
}

// Drags, the wheel, coasting and SetScrollPosition all come through here, so a locked axis is
// dropped in one place and listeners hear of a move after it is made.
void ScrollView::MoveContent(glm::vec2 delta) {
    UIRect* moving = content.GetIfAlive();
    if (!moving) return;
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    if (delta == glm::vec2(0.0f)) return;
    moving->SetPosition(moving->Position() + delta);
    onValueChanged.Invoke(ScrollPosition());
}

glm::vec2 ScrollView::ScrollPosition() {
    UIRect* view = View();
    UIRect* moving = content.GetIfAlive();
    if (!view || !moving) return {0, 1};
    const Rect v = view->CanvasRect();
    const Rect c = moving->CanvasRect();
    glm::vec2 range = Range();
    glm::vec2 position{0.0f, 1.0f};
    if (range.x > 0) position.x = std::clamp((v.x - c.x) / range.x, 0.0f, 1.0f);
    if (range.y > 0) position.y = std::clamp(1.0f - (c.Top() - v.Top()) / range.y, 0.0f, 1.0f);
    return position;
}

void ScrollView::SetScrollPosition(glm::vec2 position) {
    UIRect* view = View();
    UIRect* moving = content.GetIfAlive();
    if (!view || !moving) return;
    position = glm::clamp(position, glm::vec2(0.0f), glm::vec2(1.0f));
    const Rect v = view->CanvasRect();
    const Rect c = moving->CanvasRect();
    glm::vec2 range = Range();
    // The inverse of ScrollPosition: with a vertical range of 700, a y of 0.25 wants the content's
    // top 525 above the view's, and the delta is what is missing from where it stands.
    glm::vec2 delta{(v.x - position.x * range.x) - c.x, (v.Top() + (1.0f - position.y) * range.y) - c.Top()};
    m_velocity = {};
    MoveContent(delta);
}

void ScrollView::SetHorizontalPosition(float x) { SetScrollPosition({x, ScrollPosition().y}); }
void ScrollView::SetVerticalPosition(float y) { SetScrollPosition({ScrollPosition().x, y}); }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    m_dragging = true;
    m_velocity = {};
    // Counting from the press point makes the first OnDrag include the distance covered before the
    // drag began.
    m_lastPointer = event.pressPosition;
    m_lastDragTime = App().GetTime().unscaledTime;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!m_dragging) return;
    glm::vec2 delta = event.position - m_lastPointer;
    m_lastPointer = event.position;
    // Beyond an edge the content follows at half the pace, so that it feels held by a spring.
    glm::vec2 over = Overshoot({});
    // The sign test slows only movement further out; a drag back towards the range keeps its full
    // pace.
    for (int axis = 0; axis < 2; ++axis)
        if (over[axis] != 0 && (over[axis] > 0) == (delta[axis] > 0)) delta[axis] *= 0.5f;
    MoveContent(delta);
    double now = App().GetTime().unscaledTime;
    double dt = now - m_lastDragTime;
    m_lastDragTime = now;
    // Averaging with the previous velocity evens out jumpy events: from rest, 10 units in 0.02 s
    // measure 500 per second and store 250, and the same again stores 375. Events with no time
    // between them are skipped, as they would divide by zero.
    if (dt > 0) m_velocity = m_velocity * 0.5f + (delta / float(dt)) * 0.5f;
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    m_dragging = false;
    if (!inertia) m_velocity = {};
}

void ScrollView::OnScroll(const PointerEvent& event) {
    // A positive wheel y moves the content down, towards showing its top. A view that scrolls only
    // sideways takes the vertical wheel instead.
    glm::vec2 delta{event.scroll.x, -event.scroll.y};
    if (!vertical && horizontal && delta.x == 0) delta.x = event.scroll.y;
    MoveContent(delta * wheelSensitivity);
    // The wheel stops at the edges.
    MoveContent(-Overshoot({}));
    m_velocity = {};
}

void ScrollView::Awake() {
    UIRect* view = View();
    if (view && !view->GetComponent<RectMask>()) view->Owner().AddComponent<RectMask>();
}

void ScrollView::LateUpdate() {
    if (m_dragging || !content) return;
    float dt = static_cast<float>(App().GetTime().unscaledDeltaTime);
    if (dt <= 0) return;
    glm::vec2 over = Overshoot({});
    if (over == glm::vec2(0.0f) && m_velocity == glm::vec2(0.0f)) return;
    glm::vec2 move{0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        if (over[axis] != 0) {
            // Exponential decay makes the spring independent of the frame rate. With elasticity
            // 0.1 and a step of 0.02 s, keep is about 0.82, so an overshoot of 50 shrinks to about
            // 41. Below half a unit it snaps to the edge, since decay alone would never quite
            // arrive.
            float keep = elasticity > 0 ? std::exp(-dt / elasticity) : 0.0f;
            move[axis] = -over[axis] * (1.0f - keep);
            if (std::abs(over[axis] + move[axis]) < 0.5f) move[axis] = -over[axis];
            m_velocity[axis] = 0;
        } else if (inertia && m_velocity[axis] != 0) {
            move[axis] = m_velocity[axis] * dt;
            // Raising the rate to dt keeps the same fraction per second at any frame rate: 1000
            // becomes 135 after one second at 0.135.
            m_velocity[axis] *= std::pow(decelerationRate, dt);
            if (std::abs(m_velocity[axis]) < 1.0f) m_velocity[axis] = 0;
        }
    }
    MoveContent(move);
}

// Known to templates by name.
VARNHOLT_COMPONENT_SHORTCUT(ScrollView, "ScrollView");

}  // namespace engine
