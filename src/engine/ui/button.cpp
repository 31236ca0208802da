// Buttons: click on release inside; press, hold and release for hold-to-repeat.

#include "engine/ui/button.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/image.h"

namespace engine {

void Button::Click() {
    if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (Pressed()) onPress.Invoke();
}

void Button::OnPointerHold(const PointerEvent& event) {
    if (Pressed()) onHold.Invoke(event.heldSeconds);
}

void Button::OnPointerUp(const PointerEvent& event) {
    bool was = Pressed();
    Selectable::OnPointerUp(event);
    if (was) onRelease.Invoke();
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) onClick.Invoke();
}

// Known to templates by name.
VARNHOLT_COMPONENT_SHORTCUT(Button, "Button");

}  // namespace engine
