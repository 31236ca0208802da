// Calendar fields from a wall time and time zone offset, on a clock that moves only when told.

#include "engine/platform/local_date_time.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/platform/manual_clock.h"
#include "engine/platform/system_clock.h"

namespace engine {
namespace {

TEST(LocalDateTimeTest, BreaksWallTimeIntoLocalFields) {
    struct Case {
        double wall;
        int offset;
        int year, month, day, hour, minute, second, weekday;
    };
    for (Case c : {
             Case{0.0, 0, 1970, 1, 1, 0, 0, 0, 4},
             Case{1709164800.25, 0, 2024, 2, 29, 0, 0, 0, 4},      // leap day
             Case{1709164800.0, -3600, 2024, 2, 28, 23, 0, 0, 3},  // an hour west is still the day before
             Case{1735689599.0, 9 * 3600, 2025, 1, 1, 8, 59, 59, 3},
             Case{-1.0, 0, 1969, 12, 31, 23, 59, 59, 3},
         }) {
        LocalDateTime t = LocalDateTime::At(c.wall, c.offset);
        EXPECT_EQ((std::array{t.year, t.month, t.day, t.hour, t.minute, t.second, t.weekday}),
                  (std::array{c.year, c.month, c.day, c.hour, c.minute, c.second, c.weekday}))
            << c.wall << " " << c.offset;
        EXPECT_EQ(t.utcOffsetSeconds, c.offset);
    }
    EXPECT_DOUBLE_EQ(LocalDateTime::At(1709164800.25, 0).fraction, 0.25);
    // Out-of-range times saturate instead of overflowing.
    EXPECT_EQ(LocalDateTime::At(std::numeric_limits<double>::infinity(), 0).year, 9999);
    EXPECT_EQ(LocalDateTime::At(std::numeric_limits<double>::quiet_NaN(), 0).year, 1970);
}

TEST(LocalDateTimeTest, ManualClockMovesOnlyWhenTold) {
    ManualClock clock(1709164800.0, 3600);
    EXPECT_EQ(LocalDateTime::Now(clock).hour, 1);
    clock.Advance(90.0);
    clock.Advance(-50.0);  // ignored
    EXPECT_EQ(LocalDateTime::Now(clock).minute, 1);
    EXPECT_EQ(LocalDateTime::Now(clock).second, 30);
    EXPECT_DOUBLE_EQ(clock.Steady(), 90.0);
    clock.SetNow(0.0);  // the wall clock may be turned back; steady time is not
    EXPECT_EQ(LocalDateTime::Now(clock).year, 1970);
    EXPECT_DOUBLE_EQ(clock.Steady(), 90.0);

    SystemClock system;
    EXPECT_GT(system.Now(), 1.7e9);
    double before = system.Steady();
    EXPECT_LE(before, system.Steady());
}

}  // namespace
}  // namespace engine
