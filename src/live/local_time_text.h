#pragma once
// Wall times as the service dialogs show them: "yyyy-MM-dd HH:mm:ss" or "yyyy-MM-dd" in the player's zone.

#include <string>

namespace Varnholt {

/// The time in the current application's time zone (UTC without a clock).
std::string LocalTimeText(double wallSeconds);
std::string LocalDateText(double wallSeconds);
/// Now, on the current application's clock (0 without one).
double WallNow();

}  // namespace Varnholt
