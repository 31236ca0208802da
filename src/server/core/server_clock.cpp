// The server's source of time.

#include "server/core/server_clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace server {

double ServerClock::DayStart(double now) const {
    if (!std::isfinite(now)) return 0;
    double local = now + UtcOffsetSeconds(now);
    double start = std::floor(local / 86400.0) * 86400.0 - UtcOffsetSeconds(now);
    // Across a change of offset the day may start an hour off; never let it lie ahead of now.
    return start > now ? start - 86400.0 : start;
}

double ServerClock::NextDayStart(double now) const {
    // Two hours into the next day, whether it is 23, 24 or 25 hours long, then back to its start.
    return DayStart(DayStart(now) + 86400.0 + 7200.0);
}

double SystemServerClock::Now() const {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int SystemServerClock::UtcOffsetSeconds(double now) const {
    if (!std::isfinite(now)) return 0;
    std::time_t seconds = static_cast<std::time_t>(std::floor(now));
    std::tm local{};
    if (!::localtime_r(&seconds, &local)) return 0;
    return static_cast<int>(local.tm_gmtoff);
}

}  // namespace server
