// Marks its object to survive scene changes when it wakes.

#include "app/singletons/dont_destroy_object.h"

#include "base/log.h"
#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"

namespace Varnholt {

VARNHOLT_COMPONENT(DontDestroyObject);

void DontDestroyObject::Keep(engine::GameObject& object) {
    if (object.Parent()) {
        base::Log("{} leaves its scene to survive scene changes", object.Path());
        object.SetParent(nullptr, true);
    }
    object.SetPersistent();
}

void DontDestroyObject::Awake() { Keep(Owner()); }

}  // namespace Varnholt
