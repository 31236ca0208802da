/*
 * Keeps the driver's single set of hooks, made on first use.
 */
#include "drive/drive_hooks.h"

namespace Varnholt::Drive {

DriveHooks& Hooks() {
    static DriveHooks hooks;
    return hooks;
}

}  // namespace Varnholt::Drive
