#pragma once
// What the collections ask of live services that are not part of the player's state: the badges and
// the analytics event of a skill combine. Each is set by its owner; one left unset is skipped.

#include <functional>
#include <string>
#include <vector>

namespace Varnholt {

/// The badge entries the collections raise.
enum class CollectionBadge {
    SkillDetail = 201,
    EquipmentViewSword = 302,
    EquipmentViewArmor = 303,
    EquipmentViewHelmet = 304,
    EquipmentViewGloves = 305,
    EquipmentViewShoes = 306,
    EquipmentViewRing = 307,
    AllyDetail = 401,
};

/// The figures of a skill combine's analytics event, list by list in the event's order.
struct SkillMixLog {
    int rarity = 0;
    std::vector<int> usedTypes;
    std::vector<int> formerQuan, usedQuan, keepQuan;
    std::vector<int> rewardTypes;
    std::vector<int> beforeQuan, rewardQuan, afterQuan;
};

struct CollectionLinks {
    /// Raises a badge.
    std::function<void(CollectionBadge badge)> showRedDot;
    /// The skill combine's analytics event.
    std::function<void(const SkillMixLog& log)> sendSkillMixLog;
};

}  // namespace Varnholt
