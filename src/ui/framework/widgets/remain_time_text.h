#pragma once
// The text of a wait or a buff's remaining time: whole seconds below a minute ("59s"), whole minutes from
// there ("1min"), with the units of the string chart.

#include <string>

namespace Varnholt {

/// The time from `now` to `until`, truncated to whole seconds (saturated; nothing below 0).
std::string RemainTimeText(double until, double now);

}  // namespace Varnholt
