// Game rules from the chart replace the built-in constants; unknown rules change nothing.

#include <gtest/gtest.h>

#include "app/define.h"

namespace Varnholt {
namespace {

class DefineTest : public ::testing::Test {
protected:
    void SetUp() override { Define::Reset(); }
    void TearDown() override { Define::Reset(); }
};

TEST_F(DefineTest, BuiltInValuesStandUntilTheChart) {
    EXPECT_EQ(Define::Dungeon_Savage_LimitTime, 30.0f);
    EXPECT_EQ(Define::FarmStage_OffReward_MaxTime, 43200);
    EXPECT_TRUE(Define::Adfree_ShopProductID.empty());
    EXPECT_FALSE(Define::IsAdFree);
    EXPECT_FLOAT_EQ(Define::DefaultScreenInGameWidth, 8.5333333f);
}

TEST_F(DefineTest, RulesSetTheirMembers) {
    EXPECT_TRUE(Define::SetGameRule("Dungeon_Savage_LimitTime", "45.5"));
    EXPECT_TRUE(Define::SetGameRule("Player_NameReset_Cost_Gem_Count", "500"));
    EXPECT_TRUE(Define::SetGameRule("Dungeon_Well_LimitTime", "soon"));
    EXPECT_TRUE(Define::SetGameRule("Skill_Promo_CostSameSkill_Count", "4.5"));
    EXPECT_EQ(Define::Dungeon_Savage_LimitTime, 45.5f);
    EXPECT_EQ(Define::Player_NameReset_Cost_Gem_Count, 500);
    EXPECT_EQ(Define::Dungeon_Well_LimitTime, 0.0f);        // not a number
    EXPECT_EQ(Define::Skill_Promo_CostSameSkill_Count, 0);  // not a whole number

    EXPECT_FALSE(Define::SetGameRule("Skill_Element_Damage", "1"));  // not a chart member
    EXPECT_FALSE(Define::SetGameRule("NoSuchRule", "1"));
}

TEST_F(DefineTest, AdFreeProductIdsAppend) {
    Define::SetGameRule("Adfree_ShopProductID", "[101,102]");
    EXPECT_EQ(Define::Adfree_ShopProductID, (std::vector<int>{101, 102}));
    Define::SetGameRule("Adfree_ShopProductID", "[]");  // only the brackets: one id 0
    EXPECT_EQ(Define::Adfree_ShopProductID, (std::vector<int>{101, 102, 0}));
}

}  // namespace
}  // namespace Varnholt
