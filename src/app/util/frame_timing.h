#pragma once
// Where the frame stands between fixed steps, for smoothing what the fixed step moves.

namespace engine {
struct Time;
}

namespace Varnholt::Util {

/// (time − time of the last fixed step) ÷ fixed step length, worked out once a frame: later reads in
/// the same frame of the same clocks return the first value.
float InterpolationFactor(const engine::Time& time);
/// The same for the current application.
float InterpolationFactor();

/// Time of the last fixed step ÷ fixed step length, to the nearest whole number.
int FixedStepCount(const engine::Time& time);
int FixedStepCount();

}  // namespace Varnholt::Util
