#pragma once
// The small records of the player's numbers: one contribution to a stat, a stat's current value with
// its change event, and the amount event of an item kind.

#include "engine/core/event.h"

namespace Varnholt {

/// One contributor's share of one stat. Its owner registers it once and afterwards only changes the
/// value and has the stat recomputed.
struct StatElementValue {
    double StatValue = 0;
};

/// The current value of a stat. Setting it always tells the subscribers, also when it did not change.
struct CurrnetStat {
    double CurrStat = 0;
    engine::Event<double> RefrashStatEvent;

    void SetStat(double stat) {
        CurrStat = stat;
        RefrashStatEvent.Invoke(stat);
    }
};

/// The amount event of one item kind; widgets that show an amount subscribe to it.
struct ItemRefreshEvent {
    engine::Event<double> RefrashItemDoubleEvent;

    void RefreshEvent(double amount) { RefrashItemDoubleEvent.Invoke(amount); }
};

}  // namespace Varnholt
