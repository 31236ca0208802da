#pragma once
// What the ad-buff manager tells the ad-buff panel. Each carries the manager's own state record, which
// lives as long as the manager.

namespace Varnholt {

struct AdBuffStateData;

namespace Event {

/// A buff turned on, is on during a tick, or lost its contribution to the ad-free switch: redraw its icon.
struct ChangeAdBuffStateMsg {
    const AdBuffStateData* RefreshData = nullptr;
};

/// A buff's counters or times changed: redraw its row.
struct RefreshAdBuffStateMsg {
    const AdBuffStateData* RefreshData = nullptr;
};

}  // namespace Event
}  // namespace Varnholt
