// Marks its object to survive scene changes when it wakes.

#include "app/singletons/dont_destroy_object.h"

#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"

namespace Varnholt {

VARNHOLT_COMPONENT(DontDestroyObject);

void DontDestroyObject::Awake() { Owner().SetPersistent(); }

}  // namespace Varnholt
