#pragma once
// The clocks of one application. Kept in doubles, since the game runs for days.

#include <cstdint>

namespace engine {

struct Time {
    static constexpr double kFixedDeltaTime = 1.0 / 60.0;

    double time = 0.0;               ///< scaled seconds since start; the fixed time inside a fixed step
    double deltaTime = 0.0;          ///< scaled seconds of this frame; the fixed step inside a fixed step
    double unscaledTime = 0.0;       ///< real seconds since start, capped per frame
    double unscaledDeltaTime = 0.0;  ///< real seconds of this frame, capped
    double fixedTime = 0.0;          ///< scaled time of the last fixed step
    double fixedDeltaTime = kFixedDeltaTime;
    double timeScale = 1.0;
    double maximumDeltaTime = 1.0 / 3.0;  ///< cap on a frame's real time
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
};

}  // namespace engine
