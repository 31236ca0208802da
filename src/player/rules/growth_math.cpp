// Number handling shared by the growth rules.

#include "player/rules/growth_math.h"

#include <cmath>
#include <limits>

namespace Varnholt {

double RoundHalfEven(double value) {
    // Infinity minus its own floor is NaN, so values that are not finite must leave before the
    // fraction is taken.
    if (!std::isfinite(value)) return value;
    // Floor goes down for negatives too, so the fraction stays in 0 to 1: -2.5 gives -3 and 0.5,
    // and since -3 is odd the result is -2.
    double lower = std::floor(value);
    double fraction = value - lower;
    if (fraction < 0.5) return lower;
    if (fraction > 0.5) return lower + 1;
    // Exactly halfway: the even one of the two neighbours.
    return std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
}

float ToFloat(double value) {
    constexpr double kMax = std::numeric_limits<float>::max();
    if (std::isnan(value)) return std::numeric_limits<float>::quiet_NaN();
    // Casting a double beyond the float range is undefined in C++, so both ends are cut off before
    // the cast.
    if (value > kMax) return std::numeric_limits<float>::max();
    if (value < -kMax) return -std::numeric_limits<float>::max();
    return static_cast<float>(value);
}

double ThroughFloat(double value) { return static_cast<double>(ToFloat(value)); }

double PercentThroughFloat(double percent) { return ThroughFloat(percent * kPercentFactor); }

std::int32_t SaturateToInt32(double value) {
    // NaN fails both range checks below and would reach the integer cast, which is undefined for
    // it.
    if (std::isnan(value)) return 0;
    constexpr double kMax = std::numeric_limits<std::int32_t>::max();
    constexpr double kMin = std::numeric_limits<std::int32_t>::min();
    if (value >= kMax) return std::numeric_limits<std::int32_t>::max();
    if (value <= kMin) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
    // The sum is taken in 64 bits, where two 32-bit values cannot overflow.
    std::int64_t sum = static_cast<std::int64_t>(a) + b;
    if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(sum);
}

std::int32_t SaturatingSub(std::int32_t a, std::int32_t b) {
    // Subtracting in 64 bits also covers the smallest int32 as b, which has no 32-bit negation to
    // add instead.
    std::int64_t difference = static_cast<std::int64_t>(a) - b;
    if (difference > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (difference < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(difference);
}

}  // namespace Varnholt
