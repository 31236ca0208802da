/*
 * Tells how far a frame lies between fixed steps, and how many fixed steps have passed. The factor
 * is kept in a one-entry cache per thread, keyed by the clock's address and frame number, so
 * alternating between two clocks recomputes it each time. The step count is worked out afresh on
 * every call.
 */
#include "app/util/frame_timing.h"

#include "engine/core/application.h"
#include "engine/core/time.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace Varnholt {

namespace {

struct FactorCache {
    const engine::Time* time = nullptr;
    std::int64_t frame = -1;
    float factor = 0;
};

thread_local FactorCache cache;

}  // namespace

float Util::InterpolationFactor(const engine::Time& time) {
    if (cache.time != &time || cache.frame != time.frameCount) {
        cache.time = &time;
        cache.frame = time.frameCount;
        cache.factor = static_cast<float>((time.time - time.fixedTime) / time.fixedDeltaTime);
    }
    return cache.factor;
}

float Util::InterpolationFactor() { return InterpolationFactor(engine::Application::Current().GetTime()); }

int Util::FixedStepCount(const engine::Time& time) {
    double steps = std::nearbyint(time.fixedTime / time.fixedDeltaTime);
    // Written as a negation so that NaN, as from 0 / 0, is caught too; casting it to int would be
    // undefined.
    if (!(steps >= std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (steps > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(steps);
}

int Util::FixedStepCount() { return FixedStepCount(engine::Application::Current().GetTime()); }

}  // namespace Varnholt
