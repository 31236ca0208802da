// The local level climb over a small level chart.

#include <gtest/gtest.h>

#include "data/charts/chart_source.h"
#include "player/rules/level_climb.h"

using namespace Varnholt;

namespace {
/// Levels 1 to 3 need 100, 200 and 0 (the top); level 2 rewards 5 points and level 3 rewards 7.
const char* kLevels = R"([
    {"CharLvID": 1, "RequiredEXP": 100, "AccumulatedExp": 100, "RewardItemID": 102, "RewardItemCount": 0},
    {"CharLvID": 2, "RequiredEXP": 200, "AccumulatedExp": 300, "RewardItemID": 102, "RewardItemCount": 5},
    {"CharLvID": 3, "RequiredEXP": 0, "AccumulatedExp": 300, "RewardItemID": 102, "RewardItemCount": 7}])";
}  // namespace

// Each climb pays the RequiredEXP of the level it leaves and collects the reward of the level it
// reaches. From level 1, 300 experience pays 100 and then 200, arriving at level 3 with 0 left and
// rewards 5 and 7.
TEST(LevelClimb, ClimbsWhileTheLevelsExperienceIsHeldAndStopsAtTheTop) {
    ChartTexts texts{{"CharLv.json", kLevels}};
    CharLvLocalChart chart;
    chart.InitData(ChartSource(texts));
    struct Case {
        int level;
        double exp;
        int toLevel;
        double left;
        std::vector<int> rewards;
    };
    // Holding exactly the required amount is enough to climb. At the top the surplus is kept, and
    // level 9, which has no row, returns unchanged.
    for (const Case& c :
         {Case{1, 150, 2, 50, {5}}, Case{1, 99, 1, 99, {}}, Case{1, 100, 2, 0, {5}}, Case{1, 300, 3, 0, {5, 7}},
          Case{1, 1e9, 3, 1e9 - 300, {5, 7}}, Case{3, 5000, 3, 5000, {}}, Case{9, 5000, 9, 5000, {}}}) {
        SCOPED_TRACE(testing::Message() << c.level << " " << c.exp);
        LevelClimb climb = ClimbLevels(&chart, c.level, c.exp);
        EXPECT_EQ(climb.level, c.toLevel);
        EXPECT_EQ(climb.exp, c.left);
        EXPECT_EQ(climb.rewards, c.rewards);
    }
    // Without a chart the level stays as it was.
    EXPECT_EQ(ClimbLevels(nullptr, 1, 500).level, 1);
}

// Level 1 costs 10, so 25 experience reaches level 2 with 15 left. There is no row for level 2,
// hence no further cost to pay and no reward; the 3 on level 1's row belongs to reaching level 1
// and must not appear.
TEST(LevelClimb, ALevelWithoutARowEndsTheClimbAfterReachingIt) {
    ChartTexts texts{{"CharLv.json", R"([{"CharLvID": 1, "RequiredEXP": 10, "AccumulatedExp": 10,
        "RewardItemID": 102, "RewardItemCount": 3}])"}};
    CharLvLocalChart chart;
    chart.InitData(ChartSource(texts));
    LevelClimb climb = ClimbLevels(&chart, 1, 25);
    EXPECT_EQ(climb.level, 2);
    EXPECT_EQ(climb.exp, 15);
    EXPECT_TRUE(climb.rewards.empty());
}
