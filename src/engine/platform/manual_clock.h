#pragma once
// A clock that moves only when told, for tests and played scenarios.

#include "engine/platform/clock.h"

namespace engine {

class ManualClock final : public Clock {
public:
    explicit ManualClock(double now = 0.0, int utcOffsetSeconds = 0) : m_now(now), m_offset(utcOffsetSeconds) {}

    double Now() const override { return m_now; }
    double Steady() const override { return m_steady; }
    int UtcOffsetSeconds(double) const override { return m_offset; }

    /// Moves wall and steady time on together; a negative step is ignored, since neither may go back here.
    void Advance(double seconds) {
        if (!(seconds > 0.0)) return;
        m_now += seconds;
        m_steady += seconds;
    }
    /// Sets the wall time alone, as a player changing the computer's clock would.
    void SetNow(double now) { m_now = now; }
    void SetUtcOffset(int seconds) { m_offset = seconds; }

private:
    double m_now;
    double m_steady = 0.0;
    int m_offset;
};

}  // namespace engine
