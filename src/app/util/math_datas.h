#pragma once
// A table-driven sine and cosine for per-frame motion code, the same on every machine and maths
// library, with a fast arctangent and a few small number helpers.

#include <array>

#include <glm/vec2.hpp>

namespace Varnholt::MathDatas {

constexpr float PI = 3.1415927f;

/// Entry k is the sine of k degrees, cut (not rounded) to four decimals.
extern const std::array<float, 360> sinLookUpTable;

/// Sine of an angle in degrees, interpolated linearly between whole degrees; NaN for a NaN or infinite angle.
float Sin(float angle);
/// Sin(angle + 90).
float Cos(float angle);
/// A fast arctangent of y / x in radians, good to about 0.005.
float Atan2(float y, float x);

float Abs(float value);
double Abs(double value);
/// The smallest int is its own absolute value.
int Abs(int value);

float GetDistance(float x1, float y1, float x2, float y2);
float GetDistance(glm::vec2 a, glm::vec2 b);

}  // namespace Varnholt::MathDatas
