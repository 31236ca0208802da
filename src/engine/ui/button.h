#pragma once
// A pressable widget: onClick fires on a release inside the button; press, hold and release events
// serve hold-to-repeat.

#include <boost/describe/class.hpp>
#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable {
public:
    Event<> onClick;
    /// The press began (interactable buttons only).
    Event<> onPress;
    /// Each frame the press lasts, with the seconds held so far.
    Event<double> onHold;
    /// The press ended, inside or not.
    Event<> onRelease;

    BOOST_DESCRIBE_CLASS(Button, (Selectable), (), (), ())

    /// Fires onClick as a tap would, when interactable; for code and tests.
    void Click();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerHold(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace engine
