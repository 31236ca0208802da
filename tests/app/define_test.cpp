// The game constants that the game-rules chart sets: built-in values until it loads, the chart's after.

#include <gtest/gtest.h>

#include "app/define.h"
#include "data/charts/chart_source.h"
#include "data/charts/game_rule_local_chart.h"

namespace Varnholt {
namespace {

// Checks the game constants before a chart is read, after one is read, and after a reset. They are
// static members shared by the whole process, so the fixture resets them on both sides of each
// test; otherwise a value set here would leak into whichever test runs next.
class DefineTest : public ::testing::Test {
protected:
    void SetUp() override { Define::Reset(); }
    void TearDown() override { Define::Reset(); }
};

TEST_F(DefineTest, BuiltInValuesStandUntilTheChart) {
    EXPECT_EQ(Define::Dungeon_Savage_LimitTime, 30.0f);
    EXPECT_EQ(Define::FarmStage_OffReward_MaxTime, 43200);
    EXPECT_EQ(Define::Player_NameReset_Cost_Gem_Count, 1000);
    EXPECT_TRUE(Define::Adfree_ShopProductID.empty());
    EXPECT_FALSE(Define::IsAdFree);
    EXPECT_FLOAT_EQ(Define::DefaultScreenInGameWidth, 8.5333333f);
}

TEST_F(DefineTest, TheChartLoaderFillsTheMembers) {
    // Each value arrives as text and is converted to its member's type: "45.5" to a float, "500"
    // to an int and "[101,102]" to a list of two ints.
    ChartTexts texts{{GameRuleLocalChart::kFile,
                      R"([{"GameRuleType": "Dungeon_Savage_LimitTime", "Values": "45.5"},
                          {"GameRuleType": "Player_NameReset_Cost_Gem_Count", "Values": "500"},
                          {"GameRuleType": "Adfree_ShopProductID", "Values": "[101,102]"}])"}};
    GameRuleLocalChart().InitData(ChartSource(texts), Define::Rules);
    EXPECT_EQ(Define::Dungeon_Savage_LimitTime, 45.5f);
    EXPECT_EQ(Define::Player_NameReset_Cost_Gem_Count, 500);
    EXPECT_EQ(Define::Adfree_ShopProductID, (std::vector<int>{101, 102}));
    EXPECT_EQ(Define::Dungeon_Well_LimitTime, 60.0f);  // no rule: unchanged

    // The chart above has no rule for this flag, so it is set by hand to show that Reset covers it
    // as well.
    Define::IsAdFree = true;
    Define::Reset();
    EXPECT_EQ(Define::Dungeon_Savage_LimitTime, 30.0f);
    EXPECT_TRUE(Define::Adfree_ShopProductID.empty());
    EXPECT_FALSE(Define::IsAdFree);
}

}  // namespace
}  // namespace Varnholt
