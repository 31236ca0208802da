#pragma once
// A wall time broken into the calendar fields of the player's time zone.

#include "engine/platform/clock.h"

namespace engine {

struct LocalDateTime {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
    double fraction = 0.0;     // of the second, 0 to below 1
    int utcOffsetSeconds = 0;  // local time minus UTC
    int weekday = 4;           // 0 is Sunday

    /// The local date and time now on the given clock.
    static LocalDateTime Now(const Clock& clock);
    /// The local date and time at a wall time (seconds since 1970 UTC) with the given offset. A time that is
    /// not finite or lies past the year 9999 either way is clamped to the nearest end.
    static LocalDateTime At(double wallSeconds, int utcOffsetSeconds);
};

}  // namespace engine
