/*
 * Runs a once-a-second routine while the component is enabled, and destroys the owner on the first
 * tick that finds it childless.
 */
#include "app/screen/auto_destroy_empty_object.h"

#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"

namespace Varnholt {

VARNHOLT_COMPONENT(AutoDestroyEmptyObject);

void AutoDestroyEmptyObject::OnEnable() {
    if (!_checker.Running()) _checker = StartRoutine(Check());
}

void AutoDestroyEmptyObject::OnDisable() {
    _checker.Stop();
    _checker = {};
}

engine::Routine AutoDestroyEmptyObject::Check() {
    for (;;) {
        // Waiting before the first look gives a newly enabled object a second to receive children.
        co_await engine::Seconds(1.0);
        if (Owner().Children().empty()) {
            Owner().Destroy();
            co_return;
        }
    }
}

}  // namespace Varnholt
