// A scene with nothing of its own.

#include "app/scenes/none_scene.h"

#include "engine/templates/component_registry.h"

namespace Varnholt {

VARNHOLT_COMPONENT(NoneScene);

}  // namespace Varnholt
