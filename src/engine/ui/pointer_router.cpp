// Pointer routing: press, hold, release, click, drag, wheel, enter and exit.

#include "engine/ui/pointer_router.h"

#include <glm/geometric.hpp>

#include "engine/core/application.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

/// The first enabled handler on the object or above it (up to its canvas) that passes the test.
template <class Test>
Component* FindHandler(GameObject* object, Test&& test) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            auto* handler = dynamic_cast<PointerHandler*>(component.get());
            if (handler && component->Enabled() && test(*handler)) return component.get();
        }
        // Tested after the object's own components, so handlers sitting on the canvas object
        // itself are still found.
        if (object->GetComponent<Canvas>()) break;
    }
    return nullptr;
}

PointerHandler* AsHandler(const Ref<Component>& ref) { return dynamic_cast<PointerHandler*>(ref.GetIfAlive()); }

/// True when the topmost target at the point is the object or inside it.
bool Over(const UISystem& ui, const Component& handler, glm::vec2 point) {
    // Asks what is topmost now, so a handler covered by something else counts as not under the
    // pointer even within its own rectangle, while a hit on one of its children counts.
    UIHit hit = ui.Raycast(point);
    for (GameObject* at = hit.target; at; at = at->Parent())
        if (at == &handler.Owner()) return true;
    return false;
}

template <class Call>
void Send(const Ref<Component>& ref, const char* what, Call&& call) {
    // Looked up again for each callback, because an earlier one may have destroyed the component;
    // a dead or empty reference is skipped.
    PointerHandler* handler = AsHandler(ref);
    if (!handler) return;
    Guarded(what, *ref.GetIfAlive(), [&] { call(*handler); });
}

}  // namespace

PointerEvent PointerRouter::Make(glm::vec2 canvasPoint, Canvas* canvas) const {
    float scale = canvas ? canvas->Scale() : 1.0f;
    PointerEvent event;
    // Points arrive in canvas pixels and leave in layout units: 200 at scale 2 becomes 100.
    // Without a canvas the scale is 1.
    event.position = canvasPoint / scale;
    event.pressPosition = m_pressPoint / scale;
    // Measured from m_last, so callers build the event before they move m_last on.
    event.delta = (canvasPoint - m_last) / scale;
    event.heldSeconds = m_down ? m_ui.App().GetTime().unscaledTime - m_pressTime : 0.0;
    return event;
}

void PointerRouter::Handle(const InputEvent& event) {
    switch (event.kind) {
        case InputKind::PointerDown:
            if (event.button == 0)
                Down(event.position);
            else
                OtherDown(event.button, event.position);
            break;
        case InputKind::PointerMove: Move(event.position); break;
        case InputKind::PointerUp:
            if (event.button == 0)
                Up(event.position);
            else
                OtherUp(event.button, event.position);
            break;
        case InputKind::Wheel: Wheel(event.position, event.scroll); break;
        default: break;
    }
}

void PointerRouter::Down(glm::vec2 point) {
    // A second press without a release ends the first one, so its handler still gets its release.
    if (m_down) Cancel();
    Hover(point);
    UIHit hit = m_ui.Raycast(point);
    m_canvas = Ref<Canvas>(hit.canvas);
    // Both handlers are chosen here and kept until the release, so a drag keeps reaching its
    // handler after the pointer has left it. They may be the same component or sit at different
    // heights in the hierarchy.
    m_press = Ref<Component>(FindHandler(hit.target, [](PointerHandler& h) { return h.TakesPress(); }));
    m_drag = Ref<Component>(FindHandler(hit.target, [](PointerHandler& h) { return h.TakesDrag(); }));
    m_down = true;
    m_dragging = false;
    // Set before Make, so the press event carries no movement and no held time.
    m_pressPoint = m_last = point;
    m_pressTime = m_ui.App().GetTime().unscaledTime;
    // A press anywhere but on the focused field takes the focus away.
    if (InputField* focus = m_ui.Focus(); focus && m_press.GetIfAlive() != focus) m_ui.SetFocus(nullptr);
    PointerEvent e = Make(point, hit.canvas);
    e.inside = true;
    Send(m_press, "a pointer press", [&](PointerHandler& h) { h.OnPointerDown(e); });
}

void PointerRouter::Move(glm::vec2 point) {
    Hover(point);
    if (!m_down) {
        m_last = point;
        return;
    }
    Canvas* canvas = m_canvas.GetIfAlive();
    float scale = canvas ? canvas->Scale() : 1.0f;
    // The distance is compared before scaling and must exceed the threshold: with a threshold of
    // 10, a move of exactly 10 still counts as a press. Without a drag handler the press stays a
    // press however far the pointer goes.
    if (!m_dragging && m_drag && glm::length(point - m_pressPoint) > m_ui.dragThreshold) {
        m_dragging = true;
        // The press is handed over: a button inside a scroll view gives up its click.
        if (m_press && m_press.GetIfAlive() != m_drag.GetIfAlive()) {
            PointerEvent up = Make(point, canvas);
            up.inside = false;
            Send(m_press, "a pointer release", [&](PointerHandler& h) { h.OnPointerUp(up); });
            m_press.Reset();
        }
        PointerEvent begin = Make(point, canvas);
        // The first drag event covers all movement since the press, and OnDrag follows in the same
        // call with just the last step. At scale 1 and threshold 10, moves to 6 and then 12 give a
        // begin delta of 12 and a drag delta of 6.
        begin.delta = (point - m_pressPoint) / scale;
        begin.inside = true;
        Send(m_drag, "a drag", [&](PointerHandler& h) { h.OnBeginDrag(begin); });
    }
    if (m_dragging) {
        PointerEvent e = Make(point, canvas);
        Send(m_drag, "a drag", [&](PointerHandler& h) { h.OnDrag(e); });
    }
    m_last = point;
}

void PointerRouter::Up(glm::vec2 point) {
    if (!m_down) return;
    // A release at a new place counts as a movement first, so it can still start or extend the
    // drag before the end is reported.
    if (point != m_last) Move(point);
    Canvas* canvas = m_canvas.GetIfAlive();
    PointerEvent e = Make(point, canvas);
    if (m_dragging) Send(m_drag, "a drag", [&](PointerHandler& h) { h.OnEndDrag(e); });
    // Fetched after OnEndDrag, which may have destroyed the press handler.
    Component* press = m_press.GetIfAlive();
    if (press) {
        e.inside = press->Owner().ActiveInHierarchy() && Over(m_ui, *press, point);
        Send(m_press, "a pointer release", [&](PointerHandler& h) { h.OnPointerUp(e); });
        // A component that takes both press and drag keeps its press through a drag, so the drag
        // flag is what denies it the click here.
        if (e.inside && !m_dragging) Send(m_press, "a click", [&](PointerHandler& h) { h.OnPointerClick(e); });
    }
    // Cleared after the callbacks, so Pressed still names the object while they run.
    m_down = false;
    m_dragging = false;
    m_press.Reset();
    m_drag.Reset();
}

void PointerRouter::OtherDown(int button, glm::vec2 point) {
    UIHit hit = m_ui.Raycast(point);
    // Kept apart from m_press, so another button does not disturb a primary press or drag. Nothing
    // is sent yet; only the latest such press is remembered.
    m_otherPress = Ref<Component>(FindHandler(hit.target, [](PointerHandler& h) { return h.TakesOtherButtons(); }));
    m_otherButton = button;
}

void PointerRouter::OtherUp(int button, glm::vec2 point) {
    Component* press = m_otherPress.GetIfAlive();
    bool same = button == m_otherButton;
    // Forgotten whatever the outcome. After pressing 1 and then 2, releasing 1 does not match and
    // clears the memory, so releasing 2 gives no click either.
    m_otherPress.Reset();
    m_otherButton = -1;
    // A click of another button: pressed and released over the same handler.
    if (!press || !same || !press->Owner().ActiveInHierarchy() || !Over(m_ui, *press, point)) return;
    UIHit hit = m_ui.Raycast(point);
    PointerEvent e = Make(point, hit.canvas);
    e.inside = true;
    e.button = button;
    // Make measures the time of a primary press, which may be held at the same moment and has
    // nothing to do with this click.
    e.heldSeconds = 0;
    Send(Ref<Component>(press), "a click", [&](PointerHandler& h) { h.OnPointerClick(e); });
}

void PointerRouter::Cancel() {
    if (!m_down) return;
    // Uses the last known point, so delta is zero, and leaves inside false, which tells the
    // handler that the press did not end on it.
    PointerEvent e = Make(m_last, m_canvas.GetIfAlive());
    if (m_dragging) Send(m_drag, "a drag", [&](PointerHandler& h) { h.OnEndDrag(e); });
    Send(m_press, "a pointer release", [&](PointerHandler& h) { h.OnPointerUp(e); });
    m_down = false;
    m_dragging = false;
    m_press.Reset();
    m_drag.Reset();
}

void PointerRouter::Hold() {
    // Holding stops once a drag begins, even when the same component takes both.
    if (!m_down || m_dragging || !m_press) return;
    PointerEvent e = Make(m_last, m_canvas.GetIfAlive());
    e.inside = true;
    Send(m_press, "a hold", [&](PointerHandler& h) { h.OnPointerHold(e); });
}

void PointerRouter::Wheel(glm::vec2 point, glm::vec2 scroll) {
    UIHit hit = m_ui.Raycast(point);
    // Searched afresh for each wheel event, so scrolling follows the pointer even during a press.
    // The wheel amount is passed on unscaled, unlike the positions.
    Ref<Component> target(FindHandler(hit.target, [](PointerHandler& h) { return h.TakesScroll(); }));
    PointerEvent e = Make(point, hit.canvas);
    e.scroll = scroll;
    Send(target, "a wheel", [&](PointerHandler& h) { h.OnScroll(e); });
}

void PointerRouter::Hover(glm::vec2 point) {
    UIHit hit = m_ui.Raycast(point);
    // Accepts a handler of any sort, so the nearest one owns the hover: moving from a scroll view
    // onto a button inside it sends an exit to the view and an enter to the button.
    Component* now = FindHandler(hit.target, [](PointerHandler&) { return true; });
    if (now == m_hover.GetIfAlive()) return;
    PointerEvent e = Make(point, hit.canvas);
    Send(m_hover, "a pointer exit", [&](PointerHandler& h) { h.OnPointerExit(e); });
    m_hover = Ref<Component>(now);
    e.inside = true;
    Send(m_hover, "a pointer enter", [&](PointerHandler& h) { h.OnPointerEnter(e); });
}

GameObject* PointerRouter::Pressed() const {
    // Null as well once a drag by another component has taken over the press.
    Component* press = m_press.GetIfAlive();
    return press ? &press->Owner() : nullptr;
}

// Known to templates by name (header-only components of this module too).
VARNHOLT_COMPONENT(EventTrigger);

}  // namespace engine
