// The computer's own clock and time zone.

#include "engine/platform/system_clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {

// Gives wall time in seconds since the system clock's epoch, which can jump when the clock is set;
// Steady counts from its own epoch, so only differences between its readings mean anything.
double SystemClock::Now() const {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

double SystemClock::Steady() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

int SystemClock::UtcOffsetSeconds(double now) const {
    if (!std::isfinite(now)) return 0;
    // Floor, not truncation, keeps times before the epoch in their own second: -0.5 becomes -1,
    // not 0.
    std::time_t seconds = static_cast<std::time_t>(std::floor(now));
    std::tm local{};
    if (!::localtime_r(&seconds, &local)) return 0;
    return static_cast<int>(local.tm_gmtoff);
}

}  // namespace engine
