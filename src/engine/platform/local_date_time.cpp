// A wall time broken into the calendar fields of the player's time zone.

#include "engine/platform/local_date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace engine {

// Turns seconds since 1970 UTC into calendar fields by adding the offset first and then splitting
// the sum as if it were UTC. `Now` reads the clock once and asks for the offset at that same
// moment, so both belong together.
LocalDateTime LocalDateTime::Now(const Clock& clock) {
    double now = clock.Now();
    return At(now, clock.UtcOffsetSeconds(now));
}

LocalDateTime LocalDateTime::At(double wallSeconds, int utcOffsetSeconds) {
    // Years -9999 to 9999 keep every field in range and every cast defined.
    constexpr double kLimit = 253402300799.0;
    // NaN would pass through the clamp unchanged and make the integer cast undefined, so it
    // becomes 0.
    double local = std::isnan(wallSeconds) ? 0.0 : wallSeconds + utcOffsetSeconds;
    local = std::clamp(local, -kLimit, kLimit);
    // Floor rather than truncation keeps the fraction from going negative before 1970: -0.25 gives
    // second -1 and fraction 0.75, which is 23:59:59 on 31 December 1969.
    double whole = std::floor(local);
    auto seconds = static_cast<int64_t>(whole);

    using namespace std::chrono;
    sys_seconds time{std::chrono::seconds(seconds)};
    sys_days days = floor<std::chrono::days>(time);
    year_month_day date{days};
    hh_mm_ss<std::chrono::seconds> clock{time - days};

    LocalDateTime result;
    result.year = static_cast<int>(date.year());
    result.month = static_cast<int>(static_cast<unsigned>(date.month()));
    result.day = static_cast<int>(static_cast<unsigned>(date.day()));
    result.hour = static_cast<int>(clock.hours().count());
    result.minute = static_cast<int>(clock.minutes().count());
    result.second = static_cast<int>(clock.seconds().count());
    result.fraction = local - whole;
    result.utcOffsetSeconds = utcOffsetSeconds;
    result.weekday = static_cast<int>(std::chrono::weekday{days}.c_encoding());
    return result;
}

}  // namespace engine
