// Loading every chart in order: the tables, the targets, and a failing chart that ends the load.

#include "data/charts/chart_tables.h"
#include "shared/data/charts/chart_fixture.h"

#include <gtest/gtest.h>

using namespace Varnholt;

namespace {
/// An atlas that fails like a broken client would, on the sprite named "Broken".
class BreakingSprites : public ChartSpriteSource {
public:
    std::shared_ptr<const ChartAtlas> LoadAtlas(std::string_view, std::string_view) override {
        return std::make_shared<Atlas>();
    }

private:
    struct Atlas : ChartAtlas {
        ChartSpritePtr FindSprite(std::string_view name) const override {
            if (name == "Broken") throw std::runtime_error("the atlas broke");
            if (name == "Odd") throw 42;  // not even an exception
            return nullptr;
        }
    };
};

/// Every chart file as an empty table.
ChartTexts EmptyCharts() {
    ChartTexts texts;
    for (std::string_view file : ChartFiles())
        if (file != kStringTableFile) texts.emplace(std::string(file), "[]");
    return texts;
}
}  // namespace

TEST(ChartTables, FortyFilesOfWhichTheLoadersReadThirtyNine) {
    EXPECT_EQ(ChartFiles().size(), 40u);
    EXPECT_EQ(ChartFiles().front(), "GameRule.json");
    EXPECT_EQ(ChartFiles().back(), "Localstring.json");
}

TEST(ChartTables, LoadsEveryTableAndWritesTheTargets) {
    ChartTexts texts = EmptyCharts();
    texts["GameRule.json"] = R"([{"GameRuleType": "Dungeon_Well_FreeTicket", "Values": "5"}])";
    texts["CharStat.json"] = R"([{"CharStatID": 1, "StatTypeName": "ATK", "DataSort": "Value", "StatDefValue": 10}])";
    texts["Item.json"] =
        R"([{"ItemID": 3001, "ItemTypeEnum": 30, "ItemSortTypeEnum": 36, "ItemSortTypeName": "AllyElement1",
        "LinkChart": "Ally", "LinkID": 1, "ItemName": "", "ItemDesc": "", "ItemIcon": ""}])";
    texts["Ally.json"] = R"([{"AllyID": 1, "SkillID": 2, "Array": 1, "AllyIcon": "Ally_1"}])";
    texts["Skill.json"] = R"([{"SkillID": 2, "Actor": "Ally", "SkillTrigger": "Active"}])";
    GameRules rules;
    std::map<StatType, double> bases;
    FakeSprites sprites({"Ally_1"});

    ChartLoadResult result = LoadCharts(texts, &sprites, {&rules, &bases});
    ASSERT_TRUE(result.Ok()) << result.error->what();
    EXPECT_EQ(rules.Dungeon_Well_FreeTicket, 5);
    EXPECT_EQ(bases.at(StatType::ATK), 10);
    const ChartTables& tables = *result.tables;
    EXPECT_TRUE(tables.Get<PassLocalChart>() && tables.Get<GameRuleLocalChart>() && tables.Get<GachaLocalChart>());
    EXPECT_EQ(tables.Get<AllyLocalChart>()->GetAllyData(1)->SkillData, tables.Get<SkillLocalChart>()->GetSkillData(2));
    // The item chart loads first but shows the sprite of the ally it links to.
    EXPECT_EQ(FakeSprites::NameOf(tables.Get<ItemLocalChart>()->GetItemSprite(3001)), "AllyAtlas/Ally_1");
}

TEST(ChartTables, AFailingChartEndsTheLoadNamingFileAndRow) {
    ChartTexts texts = EmptyCharts();
    texts["Skill.json"] = R"([{"SkillID": 1}, {"SkillID": "one"}])";
    ErrorLog log;
    ChartLoadResult result = LoadCharts(texts, nullptr, {});
    ASSERT_FALSE(result.Ok());
    EXPECT_EQ(result.error->File(), "Skill.json");
    EXPECT_EQ(result.error->Row(), 1);
    ASSERT_FALSE(log.lines.empty());
    EXPECT_NE(log.lines.back().find("Skill.json: row 1"), std::string::npos) << log.lines.back();
    // What was built before stays; nothing after it is built.
    EXPECT_TRUE(result.tables->Get<EquipSetLocalChart>());
    EXPECT_FALSE(result.tables->Get<SkillLocalChart>());
    EXPECT_FALSE(result.tables->Get<PassLocalChart>());
}

TEST(ChartTables, AMissingChartOrADuplicateStatBaseIsAFault) {
    ErrorLog log;
    ChartTexts texts = EmptyCharts();
    texts.erase("Pass.json");
    ChartLoadResult missing = LoadCharts(texts, nullptr, {});
    ASSERT_FALSE(missing.Ok());
    EXPECT_EQ(missing.error->File(), "Pass.json");
    EXPECT_FALSE(missing.error->Row());
    EXPECT_TRUE(missing.tables->Get<ShopLocalChart>());

    texts = EmptyCharts();
    texts["CharStat.json"] = R"([{"CharStatID": 1, "StatTypeName": "ATK", "StatDefValue": 10}])";
    std::map<StatType, double> bases{{StatType::ATK, 1}};
    ChartLoadResult twice = LoadCharts(texts, nullptr, {nullptr, &bases});
    ASSERT_FALSE(twice.Ok());
    EXPECT_EQ(twice.error->File(), "CharStat.json");
    EXPECT_EQ(twice.error->Row(), 0);
}

TEST(ChartTables, AnyOtherFaultNamesTheFileAndRowItAroseIn) {
    ErrorLog log;
    BreakingSprites sprites;
    for (auto [file, rows] : std::vector<std::pair<std::string, std::string>>{
             {"AdBuff.json", R"([{"BuffID": 1, "ResIcon": "Fine"}, {"BuffID": 2, "ResIcon": "Broken"}])"},
             {"Item.json", R"([{"ItemID": 1, "ItemTypeEnum": 2, "ItemSortTypeEnum": 5, "ItemSortTypeName": "Gold",
                 "LinkChart": "None", "LinkID": 0, "ItemName": "", "ItemDesc": "", "ItemIcon": "Fine"},
                 {"ItemID": 2, "ItemTypeEnum": 2, "ItemSortTypeEnum": 5, "ItemSortTypeName": "Gold",
                 "LinkChart": "None", "LinkID": 0, "ItemName": "", "ItemDesc": "", "ItemIcon": "Broken"}])"},
             {"Shop.json", R"([{"ShopProductID": 1, "ArrayPriority": 0, "ResIcon": "Broken", "RewardIDs": "",
                 "RewardCounts": "", "BounusRewardIDs": "", "BounusItemCounts": ""},
                 {"ShopProductID": 2, "ArrayPriority": 1, "ResIcon": "Broken", "RewardIDs": "", "RewardCounts": "",
                 "BounusRewardIDs": "", "BounusItemCounts": ""}])"}}) {
        SCOPED_TRACE(file);
        ChartTexts texts = EmptyCharts();
        texts[file] = rows;
        ChartLoadResult result = LoadCharts(texts, &sprites, {});
        ASSERT_FALSE(result.Ok());
        EXPECT_EQ(result.error->File(), file);
        // The shop's dropped first row still counts: the row is the file's own.
        EXPECT_EQ(result.error->Row(), 1);
        EXPECT_NE(std::string(result.error->what()).find("the atlas broke"), std::string::npos);
    }
    ChartTexts texts = EmptyCharts();
    texts["AdBuff.json"] = R"([{"BuffID": 1, "ResIcon": "Odd"}])";
    ChartLoadResult odd = LoadCharts(texts, &sprites, {});
    ASSERT_FALSE(odd.Ok());
    EXPECT_EQ(std::string(odd.error->what()), "AdBuff.json: row 0: a fault of an unknown kind");
}

TEST(ChartTables, TheReadPlaceFollowsTheFileAndKeepsTheRowOfAFault) {
    ChartTexts texts{{"EquipSetList.json", "[]"}, {"EquipSetReward.json", "[]"}};
    ChartSource source(texts);
    source.Text("EquipSetList.json");
    source.Text("EquipSetReward.json");
    EXPECT_EQ(source.Place().file, "EquipSetReward.json");
    EXPECT_FALSE(source.Place().row);
    {
        auto mark = source.AtRow("EquipSetReward.json", 2);
        EXPECT_EQ(source.Place().row, 2);
    }
    EXPECT_FALSE(source.Place().row);  // a row that was finished is no longer blamed
    try {
        auto mark = source.AtRow("EquipSetReward.json", 3);
        throw std::runtime_error("fault");
    } catch (const std::runtime_error&) {
        EXPECT_EQ(source.Place().file, "EquipSetReward.json");
        EXPECT_EQ(source.Place().row, 3);
    }
}
