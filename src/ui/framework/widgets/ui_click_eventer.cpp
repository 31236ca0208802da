/*
 * Runs the action that belongs to the clicked mouse button, 0 for left, 1 for right and 2 for
 * middle; an action left unset does nothing.
 */
#include "ui/framework/widgets/ui_click_eventer.h"

#include "engine/templates/component_registry.h"

namespace Varnholt {

VARNHOLT_COMPONENT(UIClickEventer);

void UIClickEventer::OnPointerClick(const engine::PointerEvent& event) {
    const std::function<void()>* action = nullptr;
    switch (event.button) {
        case 0: action = &onLeftClick; break;
        case 1: action = &onRightClick; break;
        case 2: action = &onMiddleClick; break;
        default: return;  // the side buttons mean nothing here
    }
    if (*action) (*action)();
}

}  // namespace Varnholt
