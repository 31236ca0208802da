// The Savage mode: the clock and its kill bonus, the end conditions (each one a success but the give-up),
// the drops a kill shows and the record the reply brings.

#include <gtest/gtest.h>

#include "app/define.h"
#include "base/log_capture.h"
#include "battle/dungeons/dungeon_run_fixture.h"

namespace Varnholt::test {
namespace {

class DungeonSavageTest : public DungeonRunFixture {
protected:
    // Twenty rows outlast the clock test, which spawns 13; the three default rows would run out.
    // Define::Reset runs after the base has built the charts and modes and before the test body.
    explicit DungeonSavageTest(const std::string& rows = SavageRows(20)) : DungeonRunFixture(rows) { Define::Reset(); }
    void Fight() {
        EnterAndFade(*savage);
        ASSERT_FALSE(port.savageStarts.empty());
        port.savageStarts.back().reply(Token<DungeonSavageBattleStartResponse>("t"));
    }
};

TEST_F(DungeonSavageTest, TheSetUpShowsTheScoreAndAFullGauge) {
    savage->OnEnterDungeon();
    ASSERT_EQ(port.maps.size(), 1u);
    EXPECT_EQ(port.maps[0], std::make_pair(std::string("Map_Forest"), std::string("Map_Forest_Dark_1")));
    EXPECT_EQ(titles, std::vector<std::string>{"Dungeon_Savage"});
    EXPECT_EQ(details, std::vector<std::string>{"0"});
    EXPECT_EQ(gauges, std::vector<float>{1});
    EXPECT_EQ(times, std::vector<float>{30});
    EXPECT_EQ(port.Count("ReArmDecks"), 1);
}

TEST_F(DungeonSavageTest, KillsKeepTheClockUpAndWithoutThemItRunsOut) {
    Fight();
    ASSERT_EQ(port.spawns.size(), 1u);
    EXPECT_EQ(port.spawns[0].localid, 1);
    EXPECT_EQ(port.spawns[0].monsterid, 101);
    // Killing each monster as it arrives keeps the clock where it was.
    for (int kill = 1; kill <= 6; ++kill) {
        // Six rounds of 5.05 s use 30.3 s and six kills give back 30 s, so about 29.7 s remain.
        // One row spawns at the start and another every 5 s, which makes 7. That gap matches the
        // row's LimitTimeAdd of 5 and not its WaveInterval of 9, which would give 4.
        Run(*savage, 5.05);
        savage->RecvWaveDeadMonster(kill, {});
    }
    EXPECT_NEAR(savage->RemainTime(), 30, 1);
    EXPECT_EQ(port.spawns.size(), 7u);
    EXPECT_EQ(details.back(), "6");
    // Without kills a new row comes every 5 s while the clock runs out in 30 s: a success.
    Run(*savage, 29);
    // About 0.7 s are left at this point, and the next 1.5 s go past the end.
    EXPECT_TRUE(port.savageFinishes.empty());
    Run(*savage, 1.5);
    ASSERT_EQ(port.savageFinishes.size(), 1u);
    EXPECT_EQ(port.savageFinishes[0].finishType, 1);
    EXPECT_EQ(port.savageFinishes[0].score, 6);
    EXPECT_EQ(savage->LogFinishType(), LogBattleFinish_Type::TimeOut);
    // The 7 rows from before, plus 6 more at 5 s apart in the last 30 s.
    EXPECT_EQ(port.spawns.size(), 13u);
    EXPECT_EQ(port.Count("ForceReleaseMonster"), 1);
    EXPECT_FALSE(port.listeningWaves);
}

// The bonuses differ, 7 against 1, so the clock tells which row a kill was paid from.
class MixedBonusSavageTest : public DungeonSavageTest {
protected:
    MixedBonusSavageTest()
        : DungeonSavageTest(R"([
      {"DungeonSavageID": 1, "WaveDirection": 1, "MonsterID": 5, "LimitTimeAdd": 7},
      {"DungeonSavageID": 2, "WaveDirection": 2, "MonsterID": 5, "LimitTimeAdd": 1},
      {"DungeonSavageID": 3, "WaveDirection": 2, "MonsterID": 5, "LimitTimeAdd": 1}])") {}
};

TEST_F(MixedBonusSavageTest, TheBonusIsTheDeadMonstersOwnRow) {
    Fight();
    Run(*savage, 7.05);  // row 2 has come after row 1
    ASSERT_EQ(port.spawns.size(), 2u);
    const float before = savage->RemainTime();
    // Row 2 is the newest, so a bonus taken from the latest row would add 1. The local id 1 must
    // pick row 1 and add 7. No frame runs between the checks, so the clock moves by the bonuses
    // alone: 7, then 7 + 1 = 8.
    savage->RecvWaveDeadMonster(1, {});
    EXPECT_FLOAT_EQ(savage->RemainTime(), before + 7);
    savage->RecvWaveDeadMonster(2, {});
    EXPECT_FLOAT_EQ(savage->RemainTime(), before + 8);
}

TEST_F(DungeonSavageTest, AHeroDeathIsASuccessWithTheKillsSoFar) {
    Fight();
    savage->OnPlayerDead();
    ASSERT_EQ(port.savageFinishes.size(), 1u);
    EXPECT_EQ(port.savageFinishes[0].finishType, 1);
    EXPECT_EQ(port.savageFinishes[0].score, 0);
}

class SmallSavageTest : public DungeonSavageTest {
protected:
    SmallSavageTest() : DungeonSavageTest(SavageRows(2)) {}
};

TEST_F(SmallSavageTest, EveryRowDeadEndsTheRunWithTimeLeft) {
    Fight();
    // Both rows must be out first, and the second comes 5 s after the first. The first kill leaves
    // a monster alive and sends no finish; the second leaves none and ends the run well before the
    // clock does.
    Run(*savage, 5.05);
    savage->RecvWaveDeadMonster(1, {});
    EXPECT_TRUE(port.savageFinishes.empty());
    savage->RecvWaveDeadMonster(2, {});
    ASSERT_EQ(port.savageFinishes.size(), 1u);
    EXPECT_EQ(port.savageFinishes[0].finishType, 1);
    EXPECT_GT(savage->RemainTime(), 0);
    // A kill that lands after the end counts for nothing.
    savage->RecvWaveDeadMonster(2, {});
    EXPECT_EQ(savage->KillCount(), 2);
}

TEST_F(DungeonSavageTest, AKillShowsTheDropsThatHaveBothIdAndCount) {
    Fight();
    savage->RecvWaveDeadMonster(1, {});
    ASSERT_EQ(port.drops.size(), 2u);  // three ids, two counts
    EXPECT_EQ(port.drops[0], std::make_pair(202, 10.0));
    EXPECT_EQ(port.drops[1], std::make_pair(101, 3.0));
    // A kill just displays its drops; nothing is applied before the finish reply.
    EXPECT_EQ(port.applied, 0);
}

TEST_F(DungeonSavageTest, TheRecordOnlyRisesAndAnEqualOneSendsNoAchievement) {
    Records().Savage_Monster_Best_Kill_Count = 7;
    const struct {
        int replied;
        int stored;
        bool achieved;
    } cases[] = {{7, 7, false}, {5, 7, true}, {9, 9, true}};
    // The achievement depends on the reply differing from the stored record: 7 against 7 sends
    // none, while 5 sends one though 7 stays stored. The reward event carries the replied value,
    // so it says 5 there and not 7.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.replied);
        // The port and the vectors live through the whole loop, so entries from the case before
        // are cleared first.
        port.achieved.clear();
        rewards.clear();
        Fight();
        savage->OnPlayerDead();
        KnightInfo_ServerData knight;
        knight.savage_monster_best_kill_count = c.replied;
        port.savageFinishes.back().reply(Paid<DungeonSavageBattleFinishResponse>(1, knight));
        EXPECT_EQ(farm->GetSavageHighestScore(), c.stored);
        EXPECT_EQ(port.achieved.size(), c.achieved ? 1u : 0u);
        ASSERT_EQ(rewards.size(), 1u);
        EXPECT_EQ(rewards[0].HighestRecord, c.replied);
        savage->OnExitDungeon({});
    }
}

TEST_F(DungeonSavageTest, AMissingRewardRowReturnsToTheFarmWithoutFighting) {
    LogCapture log;
    // The start request itself succeeds; the run fails after the token, when no reward row for
    // stage 5 is found. The change to the farm is recorded with no frame run after the reply.
    Records().Farm_Reach_Max_Stage_Id = 5;  // the reward chart has only stage 1
    EnterAndFade(*savage);
    port.savageStarts[0].reply(Token<DungeonSavageBattleStartResponse>("t"));
    EXPECT_TRUE(savage->IsStopped());
    EXPECT_TRUE(port.spawns.empty());
    ASSERT_EQ(port.changes.size(), 1u);
    EXPECT_EQ(port.changes[0], std::make_pair(DungeonType::Farm, false));
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(DungeonSavageTest, LeavingByASwitchFadesAndClearsTheField) {
    Fight();
    bool completed = false;
    savage->OnExitDungeon([&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_EQ(port.Count("FadeOut"), 1);
    EXPECT_EQ(port.Count("ForceReleaseMonster"), 1);
    EXPECT_FALSE(port.listeningWaves);
    // The mode that was left must no longer react to the give-up event, or it would send a finish
    // for a run that is over.
    Send<Event::OnClick_ForceToExitDungeonMsg>();
    EXPECT_TRUE(port.savageFinishes.empty());
}

}  // namespace
}  // namespace Varnholt::test
