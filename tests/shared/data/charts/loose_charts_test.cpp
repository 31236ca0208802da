// The loose-row charts: cells read one by one as text, numbers or strings alike.

#include "data/charts/char_enhance_local_chart.h"
#include "data/charts/char_lv_local_chart.h"
#include "data/charts/char_promo_stat_local_chart.h"
#include "data/charts/char_stat_local_chart.h"
#include "data/charts/dungeon_bounty_local_chart.h"
#include "data/charts/equip_local_chart.h"
#include "data/charts/farm_stage_local_chart.h"
#include "data/charts/game_rule_local_chart.h"
#include "data/charts/item_local_chart.h"
#include "shared/data/charts/chart_fixture.h"

#include <gtest/gtest.h>

using namespace Varnholt;

namespace {
// Three stat rows out of id order, so a chart that only kept file order would fail the sort check.
// ATK has its value as text and criticalrate is in lower case, yet it must be found as
// StatType::CriticalRate. The units 1 and 0.01 lead to the two different format strings checked
// below.
const char* kStats = R"([
  {"CharStatID": 2, "StatTypeName": "HP", "DataSort": "Value", "StatDefValue": 100, "StatSmallestUnit": 1},
  {"CharStatID": 1, "StatTypeName": "ATK", "DataSort": "Value", "StatDefValue": "10", "StatSmallestUnit": 1},
  {"CharStatID": 3, "StatTypeName": "criticalrate", "DataSort": "Percent", "StatDefValue": 0, "StatSmallestUnit": 0.01}
])";

// Builds one complete stage row that differs from the others only in its id. The extra text goes
// in just before the closing brace, so it must begin with a comma. It may repeat a key the row
// already has. Rows without extra text load, so when a row with it fails, the extra text is the
// cause.
std::string FarmStage(int id, const std::string& extra = "") {
    return R"({"FarmStageID": )" + std::to_string(id) + R"(, "FarmStageNo": "1", "NormalWaveInterval": "2.5",
      "NormalWaveCount": 3, "NormalWaveMonsterCount": 4, "NormalWaveDirections": "[1,2]", "BossWaveDirection": 2,
      "MonsterATK": 10, "MonsterHP": "20", "NormalWaveMonsterIDs": "[1,2,3]", "NormalWaveMonsterWeightRates": "[5,6]",
      "BossWaveTimeLimit": 30, "BossMonsterATK": 1, "BossMonsterHP": 2, "BossMonsterID": 7,
      "NormalRewardItemIDs": "[202,102]", "NormalRewardItemCounts": "[5,1.5]",
      "NormalProbabilityRewards": "[[[101,5,300],[102,1,50]],[[103,2]]]",
      "OffRewardItemIDs": "202", "OffRewardItemCounts": "60", "FarmStageName": "Stage", "ResMapKey": "Map",
      "ResMapName": "Map_1")" +
           extra + "}";
}
}  // namespace

TEST(LooseCharts, NumbersReadAlikeAsNumbersOrStrings) {
    // Each of the five columns is a quoted number in one row and a bare number in the other, so
    // both spellings are read for every column.
    ChartTexts texts{{"CharLv.json", R"([{"CharLvID": 1, "RequiredEXP": "10", "AccumulatedExp": 10,
        "RewardItemID": "2", "RewardItemCount": 5}, {"CharLvID": "2", "RequiredEXP": 0, "AccumulatedExp": "10",
        "RewardItemID": 2.0, "RewardItemCount": "5"}])"}};
    CharLvLocalChart levels;
    levels.InitData(ChartSource(texts));
    // Stops the test when a row is not found, since the checks below dereference both pointers.
    ASSERT_TRUE(levels.GetLevelData(1) && levels.GetLevelData(2));
    EXPECT_EQ(levels.GetLevelData(1)->RequiredEXP, 10);
    EXPECT_EQ(levels.GetLevelData(2)->RewardItemCount, 5);
    EXPECT_EQ(levels.GetLevelData(2)->RewardItemID, 2);  // 2.0 reads as the text 2
    EXPECT_EQ(levels.MaxLevel(), 2);
    EXPECT_FALSE(levels.GetLevelData(3));
    // The highest level is never the next one.
    EXPECT_FALSE(levels.GetNextLevelData(1));
}

TEST(LooseCharts, FaultsNameFileAndRow) {
    struct Case {
        const char* text;
        const char* expected;
    };
    for (
        const Case& c : {
            // Rows count from 0. In the case with a repeated id the first of the two rows is good,
            // so the fault has to name row 1. The text that breaks off in the middle of a row is
            // checked for the file name alone, as its message depends on where parsing stops.
            Case{R"([{"CharLvID": 1, "RequiredEXP": 0, "AccumulatedExp": 0, "RewardItemID": 0}])",
                 "CharLv.json: row 0: no column RewardItemCount"},
            Case{
                R"([{"CharLvID": 1, "RequiredEXP": "", "AccumulatedExp": 0, "RewardItemID": 0, "RewardItemCount": 0}])",
                "CharLv.json: row 0: RequiredEXP '' is not a number"},
            Case{R"([{"CharLvID": 1, "RequiredEXP": 0, "AccumulatedExp": 0, "RewardItemID": 0, "RewardItemCount": 0},
                      {"CharLvID": 1, "RequiredEXP": 0, "AccumulatedExp": 0, "RewardItemID": 0, "RewardItemCount": 0}])",
                 "CharLv.json: row 1: CharLvID 1 is there twice"},
            Case{
                R"([{"CharLvID": null, "RequiredEXP": 0, "AccumulatedExp": 0, "RewardItemID": 0, "RewardItemCount": 0}])",
                "CharLv.json: row 0: no text in CharLvID"},
            Case{R"({"CharLvID": 1})", "CharLv.json: the chart is not a JSON array"},
            Case{R"([1])", "CharLv.json: row 0: the row is not an object"},
            Case{R"([{"CharLvID": )", "CharLv.json"},
            Case{"", "CharLv.json: the chart is missing"},
        }) {
        SCOPED_TRACE(c.text);
        ErrorLog quiet;
        // In the last case the file has an entry, but its text is empty. That counts as a missing
        // chart, not as a chart without rows.
        ChartTexts texts{{"CharLv.json", c.text}};
        CharLvLocalChart levels;
        try {
            levels.InitData(ChartSource(texts));
            // Reached only when InitData returns normally. It records a failure without leaving
            // the loop, so the remaining cases still run.
            ADD_FAILURE() << "no fault";
        } catch (const ChartError& error) {
            // Looks for a part of the message, so text before or after the expected words does not
            // matter.
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << error.what();
            EXPECT_EQ(error.File(), "CharLv.json");
        }
    }
}

TEST(LooseCharts, StatsSeedBasesSortAndLinkEnhanceRows) {
    ChartTexts texts{{"CharStat.json", kStats}, {"CharEnhance.json", R"([
        {"CharEnhanceID": 2, "StatID": 1, "StatValue": "0.5", "CharEnhanceMaxLv": 10, "CostItemID": 2, "CostItemCount": 1},
        {"CharEnhanceID": 1, "StatID": 2, "StatValue": 1, "CharEnhanceMaxLv": 10, "CostItemID": 2, "CostItemCount": 1}])"}};
    // The source is used again after texts has changed further down, so it has to read the map as
    // it is at load time. A copy taken here would make the last check fail.
    ChartSource source(texts);
    CharStatLocalChart stats;
    std::map<StatType, double> bases;
    // The stat chart loads first because the enhance chart takes it as an argument to resolve each
    // StatID. The same call fills the bases with StatDefValue by stat type: ATK gets 10 from the
    // text "10", HP gets 100.
    stats.InitData(source, &bases);
    EXPECT_EQ(bases.at(StatType::ATK), 10);
    EXPECT_EQ(bases.at(StatType::HP), 100);
    ASSERT_EQ(stats.GetPlayerStatList().size(), 3u);
    // The file has the ids 2, 1, 3, and the list is sorted by CharStatID, so id 1 comes first.
    EXPECT_EQ(stats.GetPlayerStatList()[0]->CharStatID, 1);
    // A smallest unit of 0.01 gives a format with decimals, while the unit 1 of ATK gives one
    // without.
    EXPECT_EQ(stats.GetPlayerStatData(StatType::CriticalRate)->StatSmallestUnitStr, "{0:0.#0}%");
    EXPECT_EQ(stats.GetPlayerStatData(StatType::ATK)->StatSmallestUnitStr, "{0:0}%");

    CharEnhanceLocalChart enhance;
    enhance.InitData(source, stats);
    EXPECT_EQ(enhance.GetPlayerIntensionDataList()[0]->CharEnhanceID, 1);
    // The row is found by the stat it raises and not by its own id: StatID 1 is ATK, and the row
    // with that StatID is number 2.
    EXPECT_EQ(enhance.GetPlayerEnhanceData(StatType::ATK)->CharEnhanceID, 2);

    // StatID 9 is not among the three loaded stats. An enhance row that points to no stat fails
    // the load instead of being skipped.
    texts["CharEnhance.json"] = R"([{"CharEnhanceID": 1, "StatID": 9, "StatValue": 1, "CharEnhanceMaxLv": 1,
        "CostItemID": 2, "CostItemCount": 1}])";
    CharEnhanceLocalChart broken;
    EXPECT_THROW(broken.InitData(source, stats), ChartError);
}

TEST(LooseCharts, ItemsByKindAndLinkedSprites) {
    // Items 202 and 203 share sort type 5. Item 1110 links to an equipment row that exists, while
    // 1111 links to 9999, which does not. Each of the last three has a different reason for the
    // sprite it gets or lacks.
    ChartTexts texts{
        {"Item.json", R"([
        {"ItemID": 202, "ItemTypeEnum": 2, "ItemSortTypeEnum": 5, "ItemSortTypeName": "Gold", "LinkChart": "None", "LinkID": 0, "ItemName": "", "ItemDesc": "", "ItemIcon": "Icon_Gold"},
        {"ItemID": 203, "ItemTypeEnum": 2, "ItemSortTypeEnum": 5, "ItemSortTypeName": "gold", "LinkChart": "None", "LinkID": 0, "ItemName": "", "ItemDesc": "", "ItemIcon": "Icon_Gem"},
        {"ItemID": 1110, "ItemTypeEnum": 10, "ItemSortTypeEnum": 24, "ItemSortTypeName": "Sword", "LinkChart": "Equip", "LinkID": 1110, "ItemName": "", "ItemDesc": "", "ItemIcon": "Icon_Gold"},
        {"ItemID": 1111, "ItemTypeEnum": 10, "ItemSortTypeEnum": 24, "ItemSortTypeName": "Sword", "LinkChart": "Equip", "LinkID": 9999, "ItemName": "", "ItemDesc": "", "ItemIcon": "Icon_Gold"}])"},
        {"Equip.json",
         R"([{"EquipID": 1110, "EquipTypeName": "Sword", "EquipRarity": 1, "EquipGrade": 1, "EquipIcon": "Sword_1"}])"}};
    // Holds the icons of item 202 and of the sword, but not Icon_Gem, which item 203 asks for.
    FakeSprites sprites({"Icon_Gold", "Sword_1"});
    ChartSource source(texts, &sprites);
    ItemLocalChart items;
    items.InitData(source);
    EquipLocalChart equips;
    equips.InitData(source);
    // The rows here link to Equip or to nothing, so the other two charts can be null. Item 1110
    // gets its picture from the equipment row, Sword_1, and not its own Icon_Gold.
    items.LinkCharts(&equips, nullptr, nullptr);

    EXPECT_EQ(items.GetItemData(ItemSortTypeName::Gold)->ItemID, 202);  // the first of its kind
    EXPECT_EQ(items.GetItemData(202)->ItemTypeNameEnum, ItemTypeName::Currency);
    EXPECT_EQ(FakeSprites::NameOf(items.GetItemSprite(202)), "GlobalAtlas/Icon_Gold");
    EXPECT_EQ(FakeSprites::NameOf(items.GetItemSprite(1110)), "EquipmentAtlas/Sword_1");
    EXPECT_FALSE(items.GetItemSprite(1111));  // the linked row is missing: no fallback to its own icon
    EXPECT_FALSE(items.GetItemSprite(203));   // its icon is not in the atlas
    EXPECT_FALSE(items.GetItemData(1));

    // Without a sprite source (the server) the same chart loads, without pictures.
    ItemLocalChart serverItems;
    serverItems.InitData(ChartSource(texts));
    EXPECT_FALSE(serverItems.GetItemSprite(202));

    // An absent atlas is graver than an absent icon: item 203 above loads with a null sprite, but
    // a source that cannot give GlobalAtlas makes the load fail.
    FakeSprites noAtlas({}, {"GlobalAtlas"});
    ItemLocalChart unlucky;
    EXPECT_THROW(unlucky.InitData(ChartSource(texts, &noAtlas)), ChartError);
}

TEST(LooseCharts, FarmStagesRankAndCarryTheirJsonLists) {
    ChartTexts texts{{"FarmStage.json", "[" + FarmStage(30) + "," + FarmStage(10) + "," + FarmStage(20) + "]"}};
    FarmStageLocalChart stages;
    stages.InitData(ChartSource(texts));

    // DataIdxNumber is the rank by stage id from 0, whatever the file order: the rows come as 30,
    // 10, 20 and get 2, 0, 1.
    EXPECT_EQ(stages.GetStageData(10)->DataIdxNumber, 0);
    EXPECT_EQ(stages.GetStageData(30)->DataIdxNumber, 2);
    EXPECT_EQ(stages.GetStageData_InDexID(1)->FarmStageID, 20);
    const FarmStageData& stage = *stages.GetStageData(10);
    EXPECT_EQ(stage.NormalWaveMonsterDatas.size(), 2u);  // 3 ids, 2 weights
    // Each inner list is a group. The first group gives its first triple, 101 with 5 pieces at
    // ratio 300; the second group has only the pair 103, 2 and gives nothing.
    ASSERT_EQ(stage.NormalRewardProbabilityItemDatas.size(), 1u);
    EXPECT_EQ(stage.NormalRewardProbabilityItemDatas[0].RewardItemID, 101);
    EXPECT_EQ(stage.NormalRewardProbabilityItemDatas[0].RewardItemRatio, 300);
    ASSERT_EQ(stage.NormalRewardItemDatas.size(), 2u);
    EXPECT_EQ(stage.NormalRewardItemDatas[1].RewardItemCount, 1.5);
    // The off rewards are written without brackets, "202" and "60". A lone number is valid JSON,
    // so it reads as a list of one.
    EXPECT_EQ(stage.OffRewardItemDatas[0].RewardOffItemCount, 60);
    EXPECT_EQ(stage.NormalWaveDirections, (std::vector{StageGenerateDirections::Left, StageGenerateDirections::Right}));

    std::vector<const FarmStageData*> range;
    // The bounds may come in either order: from 30 down to 10 still covers all three stages.
    stages.GetRangeStages(30, 10, range);
    EXPECT_EQ(range.size(), 3u);
    // No stage has id 15, and a bound that is not a stage gives no range, though 20 and 30 lie
    // between the bounds. The vector still holds three stages from the call before, so the call
    // must also clear it.
    stages.GetRangeStages(15, 30, range);
    EXPECT_TRUE(range.empty());
    // Returns the index in the list and needs the list sorted by id, which InitData sees to. An id
    // between two stages, such as 25, gives -1 and not the nearest stage.
    EXPECT_EQ(FarmStageLocalChart::BinarySearch(stages.GetFarmStageAllList(), 20, 0), 1);
    EXPECT_EQ(FarmStageLocalChart::BinarySearch(stages.GetFarmStageAllList(), 25, 0), -1);

    // "1,2" without brackets is not a JSON value, unlike the lone "202" above, so the load fails.
    texts["FarmStage.json"] = "[" + FarmStage(1, R"(, "NormalWaveMonsterIDs": "1,2")") + "]";
    FarmStageLocalChart broken;
    EXPECT_THROW(broken.InitData(ChartSource(texts)), ChartError);
    // Two reward ids with one amount is a fault, whereas a monster id without a weight is merely
    // left out.
    texts["FarmStage.json"] = "[" + FarmStage(1, R"(, "NormalRewardItemCounts": "[5]")") + "]";
    EXPECT_THROW(FarmStageLocalChart().InitData(ChartSource(texts)), ChartError);
}

TEST(LooseCharts, BountyStepsFormARingAndReadPerWaveKeys) {
    // Makes a bounty row with the given number of waves. Wave n has the single monster id n, so a
    // wave read from the wrong key shows up as a wrong id.
    auto step = [](int id, int waves) {
        std::string row = R"({"DungeonBountyID": )" + std::to_string(id) + R"(, "LimitTime": 60, "WaveInterval": 2,
          "WaveCount": )" +
                          std::to_string(waves) + R"(, "WaveDirections": "[1]", "MonsterATK": 1, "MonsterHP": 1,
          "RewardItemIDs": "[202]", "RewardItemCounts": "[10]")";
        // The key is "Wave0" followed by the plain number, so the tenth wave is Wave010 and not
        // Wave10.
        for (int n = 1; n <= waves; ++n)
            row += ", \"Wave0" + std::to_string(n) + "MonsterIDs\": \"[" + std::to_string(n) + "]\", \"Wave0" +
                   std::to_string(n) + "MonsterCounts\": \"[1]\"";
        return row + "}";
    };
    ChartTexts texts{{"DungeonBounty.json", "[" + step(2, 10) + "," + step(1, 1) + "]"}};
    DungeonBountyLocalChart bounty;
    bounty.InitData(ChartSource(texts));
    const DungeonBountyData& first = *bounty.GetDungeonBountyDatas_List()[0];
    const DungeonBountyData& last = *bounty.GetDungeonBountyDatas_List()[1];
    EXPECT_EQ(first.DungeonBountyID, 1);
    // The steps are sorted by id and joined at both ends: before step 1 comes step 2, and after
    // step 2 comes step 1. A walk along NextData never meets null; IsMax marks the highest step.
    EXPECT_EQ(first.PrevData, &last);
    EXPECT_EQ(last.NextData, &first);
    EXPECT_TRUE(last.IsMax);
    EXPECT_FALSE(first.IsMax);
    EXPECT_EQ(last.bountyWaveMonsterDatas[9].WaveMonsterIDs, std::vector<int>{10});  // from Wave010MonsterIDs

    texts["DungeonBounty.json"] = "[" + step(1, 1) + "]";
    DungeonBountyLocalChart single;
    single.InitData(ChartSource(texts));
    const DungeonBountyData& only = *single.GetDungeonBountyData(1);
    // With one step the ring closes on itself, so both links point to the row and not to null.
    EXPECT_EQ(only.PrevData, &only);
    EXPECT_EQ(only.NextData, &only);
    EXPECT_TRUE(only.IsMax);
}

TEST(LooseCharts, GameRulesOverrideTheirConstants) {
    ChartTexts texts{{"GameRule.json", R"([
        {"GameRuleType": "Dungeon_Well_LimitTime", "Values": "45.5"},
        {"GameRuleType": "dungeon_savage_freeticket", "Values": "9"},
        {"GameRuleType": "Dungeon_Savage_LimitTime", "Values": "soon"},
        {"GameRuleType": "Adfree_ShopProductID", "Values": "[101,102]"},
        {"GameRuleType": "Adfree_ShopProductID", "Values": "[]"},
        {"GameRuleType": "Skill_Promo_CostSameSkill_Count", "Values": 7},
        {"GameRuleType": "Dungeon_Phantom_FreeTicket"},
        {"GameRuleType": "Dungeon_Well_FreeTicket", "Values": null},
        {"GameRuleType": null, "Values": "1"}])"}};
    GameRules rules;
    // Taken before the load, so the later check holds whatever number is built in.
    const int phantomTickets = rules.Dungeon_Phantom_FreeTicket;
    // The chart is a temporary. What it reads goes into rules, which outlives it.
    GameRuleLocalChart().InitData(ChartSource(texts), rules);
    EXPECT_FLOAT_EQ(rules.Dungeon_Well_LimitTime, 45.5f);
    EXPECT_EQ(rules.Dungeon_Savage_FreeTicket, 3);  // letter case counts for rule names
    // A value that is not a number gives 0 and does not keep the built-in limit, unlike a row
    // whose value is absent or null.
    EXPECT_EQ(rules.Dungeon_Savage_LimitTime, 0);
    // Two rows with the same list rule add up: the first gives 101 and 102, and the empty list
    // "[]" gives one 0.
    EXPECT_EQ(rules.Adfree_ShopProductID, (std::vector<int>{101, 102, 0}));
    EXPECT_EQ(rules.Skill_Promo_CostSameSkill_Count, 7);
    // No row names this rule, so its built-in value stays.
    EXPECT_EQ(rules.Player_NameReset_Cost_Gem_Count, 1000);
    EXPECT_EQ(rules.Dungeon_Phantom_FreeTicket, phantomTickets);  // a row with no value keeps the built-in one
    EXPECT_EQ(rules.Dungeon_Well_FreeTicket, 3);
}

TEST(LooseCharts, PromotionStatsGroupByStepAndAStepWithoutRowsHasNone) {
    // Step 2 has its two rows on either side of the one for step 1, so grouping has to collect
    // rows that are not next to each other.
    ChartTexts texts{{"CharPromoStat.json", R"([
        {"CharPromoStatID": 1, "CharPromoID": 2, "StatID": 1, "StatValue": "5"},
        {"CharPromoStatID": 2, "CharPromoID": 1, "StatID": 2, "StatValue": 3},
        {"CharPromoStatID": 3, "CharPromoID": 2, "StatID": 32, "StatValue": 7}])"}};
    CharPromoStatLocalChart promos;
    promos.InitData(ChartSource(texts));
    const std::vector<const CharPromoStatData*>* second = promos.GetCharPromoStatDatas(2);
    ASSERT_TRUE(second);
    ASSERT_EQ(second->size(), 2u);
    EXPECT_EQ((*second)[0]->CharPromoStatID, 1);  // file order within a step
    EXPECT_EQ((*second)[1]->StatValue, 7);
    // Callers have to test the pointer before they walk the list.
    EXPECT_EQ(promos.GetCharPromoStatDatas(3), nullptr);  // not an empty list
}
