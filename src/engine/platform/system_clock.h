#pragma once
// The computer's own clock and time zone.

#include "engine/platform/clock.h"

namespace engine {

class SystemClock final : public Clock {
public:
    double Now() const override;
    double Steady() const override;
    int UtcOffsetSeconds(double now) const override;
};

}  // namespace engine
