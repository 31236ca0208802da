#pragma once
// The hold-to-repeat upgrade shared by training and stat enhance: a held button pays and raises levels
// locally, one request carries them all when it is let go, and a tap sends one at once. While a run is
// unanswered its cost item is banned in the wallet, so server amounts do not overwrite the local spend;
// an error reply gives back what the run paid and puts the raised levels back where they started.

#include <functional>

#include "base/ordered_map.h"

namespace Varnholt {

class PlayerDataManager;

class HoldRepeatUpgrade {
public:
    /// A request is out and unanswered.
    bool InFlight() const { return m_inFlight; }
    /// Levels paid and not yet sent.
    int PushCount() const { return m_pushCount; }
    /// Whether a tap may send at game time `now`.
    bool CanTap(double now) const { return !m_inFlight && now >= m_canSendTime; }

    /// Pays `price` of the cost item and bans it; false, with nothing changed, while in flight or when
    /// the wallet holds less (exactly the price is enough).
    bool Pay(PlayerDataManager& wallet, int costItemId, double price);
    /// Remembers the level a key had before this run first raised it.
    void NoteRaise(int key, int levelBefore);
    /// Counts one paid level.
    void Count();
    /// Refuses taps until `now` + the tap delay.
    void HoldTaps(double now, double delay) { m_canSendTime = now + delay; }
    /// Marks the request as sent; returns the count it carries.
    int Send();

    /// Opens every reply: the flag clears, the bans lift and the count goes to 0. When `failed`, the
    /// paid amounts come back to the wallet and `restoreLevel` hears each raised key's start level.
    void Finish(PlayerDataManager& wallet, bool failed, const std::function<void(int key, int level)>& restoreLevel);

    /// The cost items this run paid in, with how much.
    const base::OrderedMap<int, double>& Paid() const { return m_paid; }

private:
    bool m_inFlight = false;
    int m_pushCount = 0;
    double m_canSendTime = 0;
    base::OrderedMap<int, double> m_paid;
    base::OrderedMap<int, int> m_startLevels;
};

}  // namespace Varnholt
