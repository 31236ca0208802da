#pragma once
// How much charge the computer's battery has, and whether it is charging.

namespace engine {

enum class BatteryStatus { Unknown, Charging, Discharging, Full, NoBattery };

struct BatteryInfo {
    int percent = -1;  // 0 to 100, or -1 when not known
    BatteryStatus status = BatteryStatus::Unknown;
};

BatteryInfo GetBatteryInfo();

}  // namespace engine
