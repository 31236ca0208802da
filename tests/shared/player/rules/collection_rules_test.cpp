// The collection values and prices that client and server share.

#include <gtest/gtest.h>

#include <map>

#include "data/charts/chart_source.h"
#include "data/charts/equip_enhance_local_chart.h"
#include "player/rules/collection_rules.h"

namespace Varnholt {
namespace {

// Level n reads entry n - 1, so level 1 gives 7 and level 2 gives 15. Level 0, a negative level
// and a level past the last entry give zero and never index the list.
TEST(CollectionRules, StepValuesAreZeroOutsideTheirSteps) {
    EquipSetData set;
    set.EquipSetStatValues = {7, 15};
    AllyPartyListData party;
    party.PartyStatValue = {100, 250};
    struct Case {
        int level;
        double set, party;
    };
    for (Case c : {Case{-1, 0, 0}, Case{0, 0, 0}, Case{1, 7, 100}, Case{2, 15, 250}, Case{3, 0, 0}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(EquipSetStatValueAt(set, c.level), c.set);
        EXPECT_EQ(AllyPartyStatValueAt(party, c.level), c.party);
    }
}

TEST(CollectionRules, LevelValuesOfPiecesAndSkills) {
    EquipData sword;
    sword.StatDefValue = 10;
    sword.StatAddValue = 2.5;
    SkillData skill;
    skill.SkillDefValue = 100;
    skill.SkillAddValue = 10;
    skill.CCDefTime = 1.5f;
    skill.CCAddTime = 0.1f;
    EXPECT_EQ(EquipStatValueAt(sword, 0), 10);
    // The value is the base plus the level times the step: 10 + 4 x 2.5 = 20, and for the skill
    // below 100 + 3 x 10 = 130. Level 0 is the bare base.
    EXPECT_EQ(EquipStatValueAt(sword, 4), 20);
    EXPECT_EQ(SkillOptionValueAt(skill, 3), 130);
    // Single precision throughout, as the battle reads it.
    EXPECT_EQ(SkillCCTimeAt(skill, 3), 1.5f + 3.0f * 0.1f);
}

// The level passed in is the current one and picks the next step's requirement. EquipSetEquipLvs
// goes by step, not by member: at level 0 both pieces need level 2, at level 1 both need level 4.
TEST(CollectionRules, ALevelUpNeedsEveryMemberOwnedAtTheNextStepsLevel) {
    EquipSetData set;
    set.EquipSetEquipIDs = {1, 2};
    set.EquipSetEquipLvs = {2, 4};
    std::map<int, int> owned{{1, 2}, {2, 2}};
    // An empty result means the member is not owned, which differs from owned at level 0. The map
    // is captured by reference, so the erase further down is seen by the same callback.
    auto level = [&owned](int id) -> std::optional<int> {
        auto found = owned.find(id);
        return found == owned.end() ? std::nullopt : std::optional<int>(found->second);
    };
    EXPECT_TRUE(EquipSetCanLevelUp(set, 0, level));
    EXPECT_FALSE(EquipSetCanLevelUp(set, 1, level));
    EXPECT_FALSE(EquipSetCanLevelUp(set, 2, level));  // the top
    EXPECT_FALSE(EquipSetCanLevelUp(set, -1, level));
    owned.erase(2);
    EXPECT_FALSE(EquipSetCanLevelUp(set, 0, level));

    AllyPartyListData party;
    party.AllyIDs = {1};
    party.AllyPartyLv = {1, 2};
    party.AllyLvs = {2};  // a step without its ally level is never reached
    EXPECT_TRUE(AllyPartyCanLevelUp(party, 0, level));
    // AllyPartyLv has a second step but AllyLvs has no entry for it, so the answer is no whatever
    // level the ally has.
    EXPECT_FALSE(AllyPartyCanLevelUp(party, 1, level));
}

TEST(CollectionRules, AnEnhanceOfSeveralLevelsPaysEachLevelsOwnPrice) {
    ChartTexts texts{{"EquipEnhance.json", R"([
        {"EquipEnhanceID": 1, "EquipGrade": 1, "EquipLv": 1, "CostItemID": 302, "CostItemCount": 10},
        {"EquipEnhanceID": 2, "EquipGrade": 1, "EquipLv": 2, "CostItemID": 302, "CostItemCount": 25},
        {"EquipEnhanceID": 3, "EquipGrade": 1, "EquipLv": 3, "CostItemID": 303, "CostItemCount": 1}])"}};
    EquipEnhanceLocalChart chart;
    chart.InitData(ChartSource(texts));
    EquipData row;
    row.EquipGrade = 1;
    // A row's EquipLv is the level being left: two levels from level 1 use the rows for 1 and 2,
    // 10 + 25 = 35.
    std::optional<EquipEnhanceCost> two = EquipEnhanceTotalCost(chart, row, 1, 2);
    ASSERT_TRUE(two);
    EXPECT_EQ(two->itemId, 302);
    EXPECT_EQ(two->amount, 35);
    // A total carries a single item, so levels 2 and 3, paid in items 302 and 303, give no total
    // at all.
    EXPECT_FALSE(EquipEnhanceTotalCost(chart, row, 2, 2));  // the next level pays in another item
    EXPECT_FALSE(EquipEnhanceTotalCost(chart, row, 3, 2));  // no price past level 3
    // Zero levels is a valid request with a price of 0, not an empty result.
    EXPECT_EQ(EquipEnhanceTotalCost(chart, row, 1, 0)->amount, 0);
}

}  // namespace
}  // namespace Varnholt
