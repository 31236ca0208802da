// A kill's amount with the hero's boosts, and the factor on a chance drop's rate, by item kind.

#include "player/rules/farm_reward_rules.h"

#include <gtest/gtest.h>

namespace Varnholt {
namespace {

// The products before rounding are 12.5, 4.5 and 7.5 for gold, giving 12, 4 and 8. Experience uses
// its own factor and ignores the gold one, so 5 x 1.5 gives 8 even with gold at 3. Other kinds
// pass through with neither boost nor rounding, which is why 2.5 stays 2.5.
TEST(FarmRewardRules, GoldAndExperienceAreBoostedAndRoundedHalfToEven) {
    struct Case {
        ItemSortTypeName kind;
        double count, gold, exp, amount;
    };
    for (Case c : {Case{ItemSortTypeName::Gold, 10, 1.25, 1, 12}, Case{ItemSortTypeName::Gold, 3, 1.5, 1, 4},
                   Case{ItemSortTypeName::Gold, 5, 1.5, 1, 8}, Case{ItemSortTypeName::EXP, 5, 3, 1.5, 8},
                   Case{ItemSortTypeName::EXP, 3, 1, 1.5, 4}, Case{ItemSortTypeName::StoneEquip, 2.5, 2, 2, 2.5}}) {
        FarmRewardFactors factors{.exp = c.exp, .gold = c.gold};
        EXPECT_EQ(FarmKillAmount(c.kind, c.count, factors), c.amount) << c.count << " x " << c.gold;
    }
}

TEST(FarmRewardRules, ChanceDropsTakeTheEquipmentOrStoneRate) {
    const FarmRewardFactors factors{.stoneRate = 1.5, .equipRate = 1.2};
    struct Case {
        ItemSortTypeName kind;
        double factor;
    };
    for (Case c :
         {Case{ItemSortTypeName::Sword, 1.2}, Case{ItemSortTypeName::Ring, 1.2}, Case{ItemSortTypeName::StoneChar, 1.5},
          Case{ItemSortTypeName::StoneSkill, 1.5}, Case{ItemSortTypeName::Gold, 1}, Case{ItemSortTypeName::Gem, 1}})
        EXPECT_EQ(FarmChanceFactor(c.kind, factors), c.factor) << static_cast<int>(c.kind);
    // Chart rates count in ten-thousandths: 150 is 0.015, and the equipment factor of 1.2 makes it
    // 0.018. The comparison allows for the last bits, as these fractions have no exact binary
    // form.
    EXPECT_DOUBLE_EQ(FarmChanceRate(ItemSortTypeName::Helmet, 150, factors), 0.018);
    EXPECT_DOUBLE_EQ(FarmChanceRate(ItemSortTypeName::Gold, 150, factors), 0.015);
}

}  // namespace
}  // namespace Varnholt
