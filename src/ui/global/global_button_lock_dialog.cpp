// Registers the The button lock with the template loader.

#include "ui/global/global_button_lock_dialog.h"

#include "engine/templates/component_registry.h"

namespace Varnholt {

VARNHOLT_COMPONENT(GlobalButtonLockDialog);

}  // namespace Varnholt
