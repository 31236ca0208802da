// Stat sums in order and within bounds, and the derived values with their single-precision steps.

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "player/rules/stat_rules.h"

using namespace Varnholt;

namespace {
// Gives the derived-value test a reader over fixed stats, where an unlisted stat reads as 0. The
// sum and bounds tests need no reader: they pass plain numbers to SumStat, which adds the parts to
// the base and then applies the limits of the chart row, if one is given.
StatReader Stats(std::map<StatType, double> values) {
    return [values](StatType type) {
        auto found = values.find(type);
        return found == values.end() ? 0.0 : found->second;
    };
}
// SumStat takes a function that extracts the number from each part. Here the parts already are
// numbers.
double Same(double part) { return part; }
}  // namespace

TEST(StatRules, ASumAddsEachPartToTheBaseInOrder) {
    std::vector<double> parts{1, 1};
    // 1e16 + 1 rounds back to 1e16 each time; adding the parts first would give 1e16 + 2.
    EXPECT_EQ(SumStat(1e16, parts, Same, nullptr), 1e16);
    EXPECT_EQ(SumStat(1, std::vector<double>{}, Same, nullptr), 1);
    EXPECT_EQ(SumStat(10, std::vector<double>{2.5, -4}, Same, nullptr), 8.5);
}

// ApplyStatMaxValue switches both limits, the minimum too: 5 stays 5 while it is off and rises to
// 10 when it is on. Values equal to a limit pass unchanged.
TEST(StatRules, BoundsHoldOnlyWhenTheRowAsksForThem) {
    CharStatData row;
    row.StatMinValue = 10;
    row.StatMaxValue = 100;
    struct Case {
        bool apply;
        double value;
        double held;
    };
    for (Case c : {Case{false, 150, 150}, Case{false, 5, 5}, Case{true, 150, 100}, Case{true, 5, 10},
                   Case{true, 100, 100}, Case{true, 10, 10}, Case{true, 50, 50}}) {
        SCOPED_TRACE(testing::Message() << c.apply << " " << c.value);
        row.ApplyStatMaxValue = c.apply;
        EXPECT_EQ(SumStat(c.value, std::vector<double>{}, Same, &row), c.held);
    }
    // With no row there are no limits, so even a negative value is kept.
    EXPECT_EQ(ClampStat(-1, nullptr), -1);
}

TEST(StatRules, DerivedValuesPassThroughSinglePrecisionWhereTheyShould) {
    StatReader stat = Stats({{StatType::ATK, 1000.1},
                             {StatType::ATKPer, 100},
                             {StatType::HP, 1000.1},
                             {StatType::HPPer, 100},
                             {StatType::ATKSpeed, 2},
                             {StatType::ATKSpeedPer, 150},
                             {StatType::MoveSpeed, 3},
                             {StatType::MoveSpeedPer, 50},
                             {StatType::UpgradeCost, 70}});
    // The attack goes through float, the health stays in double.
    EXPECT_EQ(StatOutputs::Attack(stat), static_cast<double>(static_cast<float>(1000.1 * 1.0)));
    // Makes sure 1000.1 really changes on its way through float; with a value float holds exactly,
    // the check above would prove nothing.
    EXPECT_NE(StatOutputs::Attack(stat), 1000.1);
    EXPECT_EQ(StatOutputs::Health(stat), 1000.1);
    EXPECT_EQ(StatOutputs::AttackSpeed(stat), 3.0f);
    EXPECT_EQ(StatOutputs::MoveSpeed(stat), 1.5f);
    // 70 percent becomes 0.7f and is then widened, which differs from the double 0.7.
    EXPECT_EQ(StatOutputs::Factor(stat, StatType::UpgradeCost), static_cast<double>(0.7f));
    // Gold is not in the reader, so its factor is 0, not a neutral 1.
    EXPECT_EQ(StatOutputs::Factor(stat, StatType::Gold), 0);
}
