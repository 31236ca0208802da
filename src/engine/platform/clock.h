#pragma once
// The one source of time for the whole engine, so that tests and played scenarios can step it by hand.

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;

    /// Wall time: seconds since 1970-01-01 UTC.
    virtual double Now() const = 0;

    /// Seconds from an arbitrary start that never go back; frame times are measured with this.
    virtual double Steady() const = 0;

    /// How far local time is ahead of UTC at the given wall time, in seconds (negative west of Greenwich).
    virtual int UtcOffsetSeconds(double now) const = 0;
};

}  // namespace engine
