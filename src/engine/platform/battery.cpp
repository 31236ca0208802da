// How much charge the computer's battery has, and whether it is charging.

#include "engine/platform/battery.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

BatteryInfo GetBatteryInfo() {
    // SDL leaves or sets this to -1 when it can't tell the charge, and that passes through as
    // unknown.
    int percent = -1;
    BatteryInfo info;
    switch (SDL_GetPowerInfo(nullptr, &percent)) {
        case SDL_POWERSTATE_ON_BATTERY: info.status = BatteryStatus::Discharging; break;
        case SDL_POWERSTATE_CHARGING: info.status = BatteryStatus::Charging; break;
        case SDL_POWERSTATE_CHARGED: info.status = BatteryStatus::Full; break;
        case SDL_POWERSTATE_NO_BATTERY: info.status = BatteryStatus::NoBattery; break;
        // Also takes the error state that newer SDL releases can return.
        default: info.status = BatteryStatus::Unknown; break;
    }
    // Caps the charge at 100 and folds negative readings into -1.
    info.percent = percent < 0 ? -1 : std::min(percent, 100);
    return info;
}

}  // namespace engine
