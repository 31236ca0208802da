#pragma once
// Values and prices of the equipment, skill and ally collections that the server computes the same
// way: an item's stat at a level, the enhance price of several levels, a set's or a party's bonus at a
// level, whether a set or party may level up, and a skill's or ally skill's value at a level.

#include <functional>
#include <optional>

#include "data/charts/ally_rows.h"
#include "data/charts/item_rows.h"
#include "data/charts/skill_rows.h"

namespace Varnholt {

class EquipEnhanceLocalChart;

/// StatDefValue + StatAddValue x level.
double EquipStatValueAt(const EquipData& row, int level);

/// What enhancing a piece `count` levels from `level` costs: one cost item and the sum of each level's
/// own price. Nothing when a level on the way has no price row or when the rows name different items.
struct EquipEnhanceCost {
    int itemId = 0;
    double amount = 0;
};
std::optional<EquipEnhanceCost> EquipEnhanceTotalCost(const EquipEnhanceLocalChart& chart, const EquipData& row,
                                                      int level, int count);

/// A set's stat value at a level: 0 below 1 or past the last step.
double EquipSetStatValueAt(const EquipSetData& set, int level);
/// Whether a set at `level` may rise: not at the top, and every member owned at the next step's level.
/// `memberLevel` gives a member's owned level, or nothing when it is not owned.
bool EquipSetCanLevelUp(const EquipSetData& set, int level, const std::function<std::optional<int>(int)>& memberLevel);

/// SkillDefValue + level x SkillAddValue.
double SkillOptionValueAt(const SkillData& skill, int level);
/// CCDefTime + level x CCAddTime, in single precision.
float SkillCCTimeAt(const SkillData& skill, int level);

/// A party's bonus at a level: 0 at 0 or below and past the last step.
double AllyPartyStatValueAt(const AllyPartyListData& party, int level);
/// As for sets, with the members' ally levels.
bool AllyPartyCanLevelUp(const AllyPartyListData& party, int level,
                         const std::function<std::optional<int>(int)>& memberLevel);

}  // namespace Varnholt
