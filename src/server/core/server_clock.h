#pragma once
// The server's source of time, injectable so that tests and played scenarios can step it.

#include <atomic>

namespace server {

class ServerClock {
public:
    virtual ~ServerClock() = default;
    /// Seconds since 1970-01-01 UTC.
    virtual double Now() const = 0;
    /// How far the host's local time is ahead of UTC at that moment, in seconds.
    virtual int UtcOffsetSeconds(double now) const = 0;

    /// The start of the local day that holds `now`, in Unix seconds: days end at the host's midnight.
    double DayStart(double now) const;
    /// The start of the next local day after `now`.
    double NextDayStart(double now) const;
};

/// The computer's clock and time zone.
class SystemServerClock final : public ServerClock {
public:
    double Now() const override;
    int UtcOffsetSeconds(double now) const override;
};

/// A clock that moves only when told; UTC unless given an offset.
class ManualServerClock final : public ServerClock {
public:
    explicit ManualServerClock(double now, int utcOffset = 0) : m_now(now), m_offset(utcOffset) {}
    double Now() const override { return m_now.load(); }
    int UtcOffsetSeconds(double) const override { return m_offset; }
    void Set(double now) { m_now = now; }
    void Advance(double seconds) { m_now = m_now.load() + seconds; }

private:
    std::atomic<double> m_now;
    int m_offset;
};

}  // namespace server
