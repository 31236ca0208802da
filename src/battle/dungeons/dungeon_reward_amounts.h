#pragma once
// The wallet amounts before and after a dungeon reply pays, for the lists of the analytics event.

#include <cmath>
#include <limits>
#include <vector>

#include "battle/dungeons/dungeon_run_port.h"

namespace Varnholt {

/// An amount as the event takes it: cut toward zero, saturated at 32 bits, 0 for a NaN.
inline int EventAmount(double amount) {
    if (std::isnan(amount)) return 0;
    if (amount >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (amount <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(amount);
}

/// Starts the lists afresh with each picked item and its amount before the reply is applied.
inline void NoteAmountsBefore(DungeonRunPort& port, const std::vector<ItemResponseInfo_ServerData>& picks,
                              DungeonResultLog& log) {
    log.reward_type.clear();
    log.before_quan.clear();
    log.reward_quan.clear();
    log.after_quan.clear();
    for (const ItemResponseInfo_ServerData& pick : picks) {
        log.reward_type.push_back(pick.item_id);
        log.before_quan.push_back(EventAmount(port.GoodsAmount(pick.item_id)));
    }
}

/// Adds the amounts after the reply and the differences, item by item.
inline void NoteAmountsAfter(DungeonRunPort& port, DungeonResultLog& log) {
    for (std::size_t i = 0; i < log.reward_type.size(); ++i) {
        const int after = EventAmount(port.GoodsAmount(log.reward_type[i]));
        log.after_quan.push_back(after);
        // Both sides are 32-bit amounts; their difference is taken wide and saturated.
        log.reward_quan.push_back(EventAmount(static_cast<double>(after) - log.before_quan[i]));
    }
}

}  // namespace Varnholt
