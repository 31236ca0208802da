#pragma once
// One sound started on the device: which channel it took, and a serial that tells whether the
// channel still holds it. Without a device it keeps time by the application's clock instead.

#include <cstdint>

namespace engine {

struct AudioVoice {
    int channel = -1;
    std::uint64_t serial = 0;
    // The silent stand-in: when it started, how long it lasts (negative: forever), paused time.
    double start = 0.0;
    double length = 0.0;
    double pausedAt = -1.0;

    bool Started() const { return serial != 0; }
};

}  // namespace engine
