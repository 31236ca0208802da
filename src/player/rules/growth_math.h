#pragma once
// Number handling that the growth rules share with the server: percent stats as factors, the hero's
// single-precision steps, rounding halves to even, and casts that saturate instead of overflowing.

#include <cstdint>

namespace Varnholt {

/// Percent points become a fraction through this factor.
inline constexpr double kPercentFactor = 0.01;

/// The nearest whole number; a value exactly halfway goes to the even neighbour (2.5 to 2, 3.5 to 4).
/// Infinities and NaN come back as they are.
double RoundHalfEven(double value);

/// The value rounded to single precision and widened back. Beyond the float range it saturates to the
/// largest float of that sign; NaN stays NaN.
double ThroughFloat(double value);
/// The same, kept as a float.
float ToFloat(double value);

/// A percent stat as a fraction, through single precision: float(value x 0.01).
double PercentThroughFloat(double percent);

/// A whole number cut toward zero, saturated to the 32-bit range; NaN gives 0.
std::int32_t SaturateToInt32(double value);

/// a + b, saturated at both ends of the 32-bit range.
std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b);
/// a - b, saturated at both ends of the 32-bit range.
std::int32_t SaturatingSub(std::int32_t a, std::int32_t b);

}  // namespace Varnholt
