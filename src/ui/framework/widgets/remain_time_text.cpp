// Remaining-time texts.

#include "ui/framework/widgets/remain_time_text.h"

#include <algorithm>
#include <cmath>

#include "base/format_pattern.h"
#include "data/local_string_manager.h"

namespace Varnholt {

namespace {
std::string Local(std::string_view key) {
    return LocalStringManager::isAlive() ? LocalStringManager::Instance()->GetLocalString(key) : std::string(key);
}
}  // namespace

std::string RemainTimeText(double until, double now) {
    const double left = until - now;
    // A time days away, or a NaN from a broken record, must not overflow the cast.
    const int seconds = !(left > 0) ? 0 : left >= 2147483647.0 ? 2147483647 : static_cast<int>(left);
    return seconds < 60 ? base::FormatPattern("{0}{1}", seconds, Local("Common_UI_Second"))
                        : base::FormatPattern("{0}{1}", seconds / 60, Local("Common_UI_Minute"));
}

}  // namespace Varnholt
