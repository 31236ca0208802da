// Collection values and prices.

#include "player/rules/collection_rules.h"

#include "data/charts/equip_enhance_local_chart.h"
#include "player/rules/growth_math.h"

namespace Varnholt {
namespace {

// Levels count from 1, so level 1 reads entry 0. With three entries levels 1 to 3 pass, while 0
// and 4 do not; an empty list lets nothing pass.
template <class List>
bool Within(const List& list, int level) {
    return level >= 1 && static_cast<std::size_t>(level) <= list.size();
}

// An empty member list passes, since nobody falls short. The first member that is missing or below
// the required level ends the check.
bool MembersReach(const std::vector<int>& members, int required,
                  const std::function<std::optional<int>(int)>& memberLevel) {
    for (int member : members) {
        // Calling an empty std::function would throw, so without a lookup each member counts as
        // not owned.
        std::optional<int> level = memberLevel ? memberLevel(member) : std::nullopt;
        if (!level || *level < required) return false;
    }
    return true;
}

}  // namespace

double EquipStatValueAt(const EquipData& row, int level) { return row.StatDefValue + row.StatAddValue * level; }

std::optional<EquipEnhanceCost> EquipEnhanceTotalCost(const EquipEnhanceLocalChart& chart, const EquipData& row,
                                                      int level, int count) {
    // A count of 0 or less skips the loop and returns item 0 with amount 0, which is a cost and
    // not the empty result.
    EquipEnhanceCost cost;
    for (int step = 0; step < count; ++step) {
        // The saturating sum keeps level + step from overflowing near the largest int.
        const EquipEnhanceData* price = chart.GetEquipEnhanceData(row.EquipGrade, SaturatingAdd(level, step));
        if (!price) return std::nullopt;
        // The first step sets the item, so the comparison starts with the second.
        if (step > 0 && price->CostItemID != cost.itemId) return std::nullopt;
        cost.itemId = price->CostItemID;
        cost.amount += price->CostItemCount;
    }
    return cost;
}

double EquipSetStatValueAt(const EquipSetData& set, int level) {
    return Within(set.EquipSetStatValues, level) ? set.EquipSetStatValues[static_cast<std::size_t>(level) - 1] : 0;
}

bool EquipSetCanLevelUp(const EquipSetData& set, int level, const std::function<std::optional<int>(int)>& memberLevel) {
    // Here the level itself is the index, because the entry at that place holds the next step's
    // requirement. With three entries a set at level 0 to 2 may rise, and level 3 is the top.
    if (level < 0 || static_cast<std::size_t>(level) >= set.EquipSetEquipLvs.size()) return false;
    return MembersReach(set.EquipSetEquipIDs, set.EquipSetEquipLvs[static_cast<std::size_t>(level)], memberLevel);
}

double SkillOptionValueAt(const SkillData& skill, int level) {
    return skill.SkillDefValue + level * skill.SkillAddValue;
}

float SkillCCTimeAt(const SkillData& skill, int level) {
    return skill.CCDefTime + static_cast<float>(level) * skill.CCAddTime;
}

double AllyPartyStatValueAt(const AllyPartyListData& party, int level) {
    return Within(party.PartyStatValue, level) ? party.PartyStatValue[static_cast<std::size_t>(level) - 1] : 0;
}

bool AllyPartyCanLevelUp(const AllyPartyListData& party, int level,
                         const std::function<std::optional<int>(int)>& memberLevel) {
    // AllyLvs is indexed below and AllyPartyLv also bounds the steps, so the shorter list decides
    // where the party stops.
    if (level < 0 || static_cast<std::size_t>(level) >= party.AllyPartyLv.size() ||
        static_cast<std::size_t>(level) >= party.AllyLvs.size())
        return false;
    return MembersReach(party.AllyIDs, party.AllyLvs[static_cast<std::size_t>(level)], memberLevel);
}

}  // namespace Varnholt
