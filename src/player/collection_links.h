#pragma once
// What the collections ask of live services outside the player's state: the badges and
// the analytics event of a skill combine. One left unset is skipped.

#include <functional>
#include <string>
#include <vector>

#include "live/red_dot/content_detail_list.h"

namespace Varnholt {

/// The figures of a skill combine's analytics event, list by list in the event's order.
struct SkillMixLog {
    int rarity = 0;
    std::vector<int> usedTypes;
    std::vector<int> formerQuan, usedQuan, keepQuan;
    std::vector<int> rewardTypes;
    std::vector<int> beforeQuan, rewardQuan, afterQuan;
};

struct CollectionLinks {
    /// Raises a badge; the badge service unless set otherwise.
    std::function<void(ContentDetailList badge)> showRedDot;
    /// The skill combine's analytics event.
    std::function<void(const SkillMixLog& log)> sendSkillMixLog;
};

}  // namespace Varnholt

namespace Varnholt {

/// The badge service's raise, the default of `CollectionLinks::showRedDot`.
void ShowCollectionRedDot(ContentDetailList badge);

}  // namespace Varnholt
