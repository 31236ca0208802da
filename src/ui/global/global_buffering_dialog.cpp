// Registers the The busy overlay with the template loader.

#include "ui/global/global_buffering_dialog.h"

#include "engine/templates/component_registry.h"

namespace Varnholt {

VARNHOLT_COMPONENT(GlobalBufferingDialog);

}  // namespace Varnholt
