// The nearest monster on each side of the hero: gathered from the monsters' reports, read by everything
// that steps later in the frame, the late steps included, and forgotten at the frame's end.

#include <limits>
#include <vector>

#include "battle/hero/hero_fixture.h"
#include "battle/monster/monster_hero_links.h"

namespace Varnholt::test {
namespace {

using D = StageGenerateDirections;
constexpr float kNone = std::numeric_limits<float>::max();

/// Reads the distance in the late step, as the ally deck does when it calls its allies.
class LateReader : public engine::Component {
public:
    void LateUpdate() override { seen.push_back(MonsterDistanceManager::Instance()->GetDistance(D::None)); }
    std::vector<float> seen;
};

TEST_F(HeroFixture, KeepsTheNearestLiveMonsterOfEachSideForOneFrame) {
    MonsterDistanceManager& distances = *MonsterDistanceManager::Instance();
    EXPECT_EQ(distances.GetDistance(D::None), kNone);
    EXPECT_EQ(distances.GetNearestDirection(), D::Right) << "with nothing reported";

    for (float x : {-2.0f, 3.0f, -1.5f, 4.0f}) distances.CheckMonsterDistance(Monster(x));
    StandInMonster& dead = Monster(-0.25f);
    dead.Die();
    distances.CheckMonsterDistance(dead);
    EXPECT_EQ(distances.GetDistance(D::Left), 1.5f);
    EXPECT_EQ(distances.GetDistance(D::Right), 3.0f);
    EXPECT_EQ(distances.GetDistance(D::None), 1.5f);
    EXPECT_EQ(distances.GetNearestDirection(), D::Left);

    distances.CheckMonsterDistance(Monster(0.0f));
    EXPECT_EQ(distances.GetDistance(D::Right), 0.0f) << "a monster level with the hero counts as on the right";
    EXPECT_EQ(distances.GetNearestDirection(), D::Right);

    distances.ResetMonsterDistanceData();
    EXPECT_EQ(distances.GetDistance(D::Left), kNone);
    EXPECT_EQ(distances.GetDistance(D::Right), kNone);
}

TEST_F(HeroFixture, TheDistanceOfAFrameLastsThroughItsLateStepsAndNoLonger) {
    LateReader& reader = app->CreateObject("reader").AddComponent<LateReader>();
    Monster(2.0f);
    Frames(2);
    EXPECT_EQ(reader.seen, (std::vector<float>{2.0f, 2.0f}));
    EXPECT_EQ(MonsterDistanceManager::Instance()->GetDistance(D::None), kNone);
}

TEST_F(HeroFixture, MonstersFindTheHeroAndReportToHisTrackerThroughTheirLinks) {
    MonsterHeroLinks& links = MonsterHeroLinks::Of(*app);
    EXPECT_EQ(links.PlayerController().GetIfAlive(), hero);
    ASSERT_TRUE(links.checkMonsterDistance);
    links.checkMonsterDistance(Monster(-1.25f));
    EXPECT_EQ(MonsterDistanceManager::Instance()->GetDistance(D::Left), 1.25f);
}

}  // namespace
}  // namespace Varnholt::test
