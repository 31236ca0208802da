// Registers the in-game scene with the template loader.

#include "app/scenes/in_game_scene.h"

#include "engine/templates/component_registry.h"

namespace Varnholt {

VARNHOLT_COMPONENT(InGameScene);

}  // namespace Varnholt
