// The Bounty mode: the stage the record names, waves on their timer or at once when the field is clear,
// the end conditions, and the next stage after a success.

#include <gtest/gtest.h>

#include "battle/dungeons/dungeon_run_fixture.h"

namespace Varnholt::test {
namespace {

class DungeonBountyTest : public DungeonRunFixture {
protected:
    // The newest start request is answered, because a test may fight several times on one port. A
    // failed assertion here leaves only this helper, and the calling test goes on.
    void Fight(const std::string& token = "b") {
        EnterAndFade(*bounty);
        ASSERT_FALSE(port.bountyStarts.empty());
        port.bountyStarts.back().reply(Token<DungeonBountyBattleStartResponse>(token));
    }
    // The id of -1 matches the one the waves spawn with, so kills are told apart by number alone
    // and not by monster.
    void KillAll(int count) {
        for (int i = 0; i < count; ++i) bounty->RecvWaveDeadMonster(-1, {});
    }
};

// The stage ids run 10, 20, 30 while the record is a position among them. The total of 6 is the
// sum of the wave entries, 2 + 3 + 1, and it is the divisor of the progress gauge.
TEST_F(DungeonBountyTest, TheSetUpTakesTheStageAtTheRecordsPosition) {
    bounty->OnEnterDungeon();
    ASSERT_NE(bounty->CurrentStage(), nullptr);
    EXPECT_EQ(bounty->CurrentStage()->DungeonBountyID, 10);
    EXPECT_EQ(bounty->TotalKillCount(), 6);  // waves of 2, 3 and 1 entries; the counts are not read
    EXPECT_EQ(titles, std::vector<std::string>{"B10"});
    EXPECT_EQ(port.maps[0], std::make_pair(std::string("Map_Coast"), std::string("Map_Coast_Cloudy_1")));
    EXPECT_EQ(gauges, std::vector<float>{0});
    Run(*bounty, 1.1);
    ASSERT_EQ(port.bountyStarts.size(), 1u);
    EXPECT_EQ(port.bountyStarts[0].stage, 10);
}

// Spawns add up as 2, then 5, then 6. Killing the first two spawns nothing inside the kill call;
// the next frames bring the wave of three. The last wave arrives after about six seconds although
// three monsters still stand, and twelve more seconds add none. Five kills put the gauge at 5/6,
// and the sixth sends the finish.
TEST_F(DungeonBountyTest, AClearedFieldBringsTheNextWaveOnTheNextFrame) {
    Fight();
    ASSERT_EQ(port.spawns.size(), 2u);
    EXPECT_EQ(port.spawns[0].monsterid, 101);
    EXPECT_EQ(port.spawns[0].direction, StageGenerateDirections::Left);
    EXPECT_EQ(port.spawns[0].localid, -1);
    KillAll(2);
    EXPECT_EQ(port.spawns.size(), 2u);
    Run(*bounty, 0.1);
    ASSERT_EQ(port.spawns.size(), 5u);  // repeated ids spawn one monster each
    EXPECT_EQ(port.spawns[4].direction, StageGenerateDirections::Right);
    // Without kills the last wave comes on the timer.
    Run(*bounty, 6.05);
    EXPECT_EQ(port.spawns.size(), 6u);
    EXPECT_EQ(bounty->SpawnCount(), 6);
    Run(*bounty, 12);
    EXPECT_EQ(port.spawns.size(), 6u);
    KillAll(3);
    EXPECT_FLOAT_EQ(gauges.back(), 5.0f / 6);
    EXPECT_TRUE(port.bountyFinishes.empty());
    KillAll(1);
    ASSERT_EQ(port.bountyFinishes.size(), 1u);
    EXPECT_EQ(port.bountyFinishes[0].finishType, 1);
    EXPECT_EQ(port.bountyFinishes[0].score, 6);
    EXPECT_EQ(port.bountyFinishes[0].stage, 10);
}

TEST_F(DungeonBountyTest, TheClockAndTheHerosFallAreFailures) {
    const struct {
        bool timeOut;
        LogBattleFinish_Type cause;
    } cases[] = {{true, LogBattleFinish_Type::TimeOut}, {false, LogBattleFinish_Type::Dead}};
    // Both cases share one port and one dungeon, so the lists are emptied first; otherwise the
    // size checks would count the earlier case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timeOut);
        port.bountyFinishes.clear();
        port.logs.clear();
        port.changes.clear();
        Fight();
        if (c.timeOut)
            Run(*bounty, 60.2);
        else
            bounty->OnPlayerDead();
        ASSERT_EQ(port.bountyFinishes.size(), 1u);
        EXPECT_EQ(port.bountyFinishes[0].finishType, 2);
        // A late hit after the end, a fall or the last kill, ends the run no second time and keeps its cause.
        bounty->OnPlayerDead();
        // Six kills would meet the stage's total, so this shows that a decided failure cannot turn
        // into a success.
        KillAll(6);
        EXPECT_EQ(port.bountyFinishes.size(), 1u);
        EXPECT_EQ(bounty->LogFinishType(), c.cause);
        DungeonBountyBattleFinishResponse ended;
        port.bountyFinishes[0].reply(ended);
        ASSERT_EQ(port.logs.size(), 1u);
        EXPECT_EQ(port.logs[0].result, static_cast<int>(c.cause));
        EXPECT_EQ(port.logs[0].stage, 10);
        EXPECT_EQ(port.logs[0].keep_quan, 0);
        Run(*bounty, 1.1);
        ASSERT_EQ(port.changes.size(), 1u);
        // The false flag marks the return after a failure; leaving after a success, as a later
        // test checks, passes true.
        EXPECT_EQ(port.changes[0], std::make_pair(DungeonType::Farm, false));
        // Leaves the dungeon so the next case can enter it afresh; the empty callback must be
        // accepted.
        bounty->OnExitDungeon({});
    }
}

TEST_F(DungeonBountyTest, ASuccessTakesTheServersRecordAndARestartFightsTheNextStage) {
    Fight();
    // Thirteen seconds cover two waits of about six seconds each, so the three waves are on the
    // field before the six kills.
    Run(*bounty, 13);
    KillAll(6);
    KnightInfo_ServerData knight;
    knight.bounty_best_id = 1;
    port.bountyFinishes[0].reply(Paid<DungeonBountyBattleFinishResponse>(5, knight));
    // The record comes from the reply's knight data. Its value 1 is also the position fought next,
    // which is stage 20.
    EXPECT_EQ(farm->GetBountyLastClearStage(), 1);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].ShowDungeonType, DungeonType::Bounty);
    EXPECT_FALSE(rewards[0].IsMaxStage);
    EXPECT_EQ(rewards[0].RewardList.size(), 1u);
    EXPECT_TRUE(port.guides.empty());
    EXPECT_TRUE(port.achieved.empty());
    // The reward dialog's exit sends no event in this mode.
    Send<Event::OnClick_ReStartDungeonMsg>();
    Run(*bounty, 2.2);
    ASSERT_EQ(port.bountyStarts.size(), 2u);
    EXPECT_EQ(port.bountyStarts[1].stage, 20);
}

// Position 7 lies beyond the three stages, so the last one, 30, is fought. One kill is enough to
// finish it. The start request still goes out with the ticket count at 0, and the success reports
// the maximum stage.
TEST_F(DungeonBountyTest, ARecordPastTheEndFightsTheLastStageWhichIsTheMax) {
    Records().Bounty_Best_Id = 7;
    port.tickets[DungeonType::Bounty] = 0;
    Fight();
    EXPECT_EQ(bounty->CurrentStage()->DungeonBountyID, 30);
    KillAll(1);
    KnightInfo_ServerData knight;
    knight.bounty_best_id = 3;
    port.bountyFinishes[0].reply(Paid<DungeonBountyBattleFinishResponse>(5, knight));
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_TRUE(rewards[0].IsMaxStage);
    Send<Event::OnClick_ExitDungeonMsg>();
    EXPECT_EQ(port.logs.size(), 1u);  // only the success's
    Run(*bounty, 1.1);
    EXPECT_EQ(port.changes.back(), std::make_pair(DungeonType::Farm, true));
}

// Here the callback runs inside the exit call, without a fade to wait for, so no frames are
// stepped before the check.
TEST_F(DungeonBountyTest, LeavingByASwitchKeepsTheFieldAndTheFade) {
    Fight();
    bool completed = false;
    bounty->OnExitDungeon([&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_EQ(port.Count("FadeOut"), 0);
    EXPECT_EQ(port.Count("ForceReleaseMonster"), 0);
}

}  // namespace
}  // namespace Varnholt::test
