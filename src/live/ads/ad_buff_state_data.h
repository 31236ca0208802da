#pragma once
// One ad buff's state as the server last reported it and the once-a-second tick keeps it: the chart row,
// today's ads, the times of the next ad, of the buff's end and of the count's reset, and two flags.

#include "data/charts/live_rows.h"

namespace Varnholt {

struct AdBuffStateData {
    /// The chart row; the chart tables hold it for the whole run.
    const AdBuffData* CurrentData = nullptr;
    int ViewCount = 0;
    /// Server seconds: the next ad may be watched after this.
    double AdEndTime = 0;
    /// Server seconds: the buff ends after this.
    double BuffEndTime = 0;
    /// Server seconds: ViewCount returns to 0 then.
    double AdCountInitTime = 0;
    /// The buff is on and its stat contribution applied.
    bool IsEnableBuff = false;
    /// An ad can be watched now: the wait is over and today's ads are not used up.
    bool AlReadyAd = false;
};

}  // namespace Varnholt
