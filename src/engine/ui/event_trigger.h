/*
 * Turns the virtual pointer callbacks into public events: each override invokes the event of the
 * same name with the PointerEvent it received. The class keeps no state about presses or drags, so
 * the order and pairing listeners see are exactly those of the incoming calls. It claims presses
 * unconditionally, while its claim on drags follows a field.
 */
#pragma once
// Hands the pointer callbacks of its object to events, for scripts that need more than a click.

#include <boost/describe/class.hpp>
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

class EventTrigger : public Component, public PointerHandler {
public:
    Event<const PointerEvent&> onPointerEnter;
    Event<const PointerEvent&> onPointerExit;
    Event<const PointerEvent&> onPointerDown;
    Event<const PointerEvent&> onPointerUp;
    Event<const PointerEvent&> onPointerClick;
    Event<const PointerEvent&> onBeginDrag;
    Event<const PointerEvent&> onDrag;
    Event<const PointerEvent&> onEndDrag;
    /// False: drags pass on to a scroll view above.
    bool takesDrag = true;

    // Only the flag is described; code that works from the description does not see the events.
    BOOST_DESCRIBE_CLASS(EventTrigger, (), (takesDrag), (), ())

    bool TakesPress() const override { return true; }
    // Read afresh on each query, so a changed flag counts from the next one.
    bool TakesDrag() const override { return takesDrag; }
    void OnPointerEnter(const PointerEvent& e) override { onPointerEnter.Invoke(e); }
    void OnPointerExit(const PointerEvent& e) override { onPointerExit.Invoke(e); }
    void OnPointerDown(const PointerEvent& e) override { onPointerDown.Invoke(e); }
    void OnPointerUp(const PointerEvent& e) override { onPointerUp.Invoke(e); }
    void OnPointerClick(const PointerEvent& e) override { onPointerClick.Invoke(e); }
    void OnBeginDrag(const PointerEvent& e) override { onBeginDrag.Invoke(e); }
    void OnDrag(const PointerEvent& e) override { onDrag.Invoke(e); }
    void OnEndDrag(const PointerEvent& e) override { onEndDrag.Invoke(e); }
};

}  // namespace engine
