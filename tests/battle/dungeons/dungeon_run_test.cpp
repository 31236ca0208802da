// The run every dungeon shares, played through the Savage mode: the fade-in and its timer, the start and
// finish replies (errors included), the reward countdown, restart, give-up, a late end and a stale reply.

#include <gtest/gtest.h>

#include "base/log_capture.h"
#include "battle/dungeons/dungeon_run_fixture.h"
#include "data/charts/live_rows.h"

namespace Varnholt::test {
namespace {

class DungeonRunTest : public DungeonRunFixture {
protected:
    /// Enters Savage and answers its start, so the fight runs.
    void Fight(const std::string& token = "t1") {
        EnterAndFade(*savage);
        // ASSERT_FALSE leaves just this helper, so it guards back() but doesn't stop the test.
        // back() answers the newest request, which lets a test call Fight again for a second
        // visit.
        ASSERT_FALSE(port.savageStarts.empty());
        port.savageStarts.back().reply(Token<DungeonSavageBattleStartResponse>(token));
    }
    void GiveUp() { Send<Event::OnClick_ForceToExitDungeonMsg>(); }
};

TEST_F(DungeonRunTest, TheStartWaitsForTheFadeAndTheFightForTheToken) {
    savage->OnEnterDungeon();
    EXPECT_EQ(port.Count("Cutscene"), 1);
    EXPECT_EQ(port.Count("FadeIn"), 1);
    EXPECT_TRUE(savage->IsStopped());
    // The timer fires on the first frame strictly after its end, and not at the end itself.
    port.now += 1.0;
    savage->Updated();
    EXPECT_TRUE(port.savageStarts.empty());
    port.now += 0.01;
    savage->Updated();
    ASSERT_EQ(port.savageStarts.size(), 1u);
    // The request is out, but the run stays stopped and without monsters until the token comes.
    EXPECT_TRUE(savage->IsStopped());
    EXPECT_TRUE(port.spawns.empty());

    port.savageStarts[0].reply(Token<DungeonSavageBattleStartResponse>("t1"));
    EXPECT_FALSE(savage->IsStopped());
    EXPECT_EQ(savage->Token(), "t1");
    EXPECT_EQ(port.spawns.size(), 1u);
    EXPECT_EQ(port.Count("StartHunting"), 1);
}

TEST_F(DungeonRunTest, ARefusedStartLeavesForTheFarmWithoutTheSelection) {
    LogCapture log;
    EnterAndFade(*savage);
    port.savageStarts[0].reply(Refusal<DungeonSavageBattleStartResponse>());
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_TRUE(port.spawns.empty());
    EXPECT_EQ(port.Count("FadeOut"), 1);
    // The frames carry the fade past its end before the mode change is looked for.
    Run(*savage, 1.1);
    ASSERT_EQ(port.changes.size(), 1u);
    EXPECT_EQ(port.changes[0], std::make_pair(DungeonType::Farm, false));
}

TEST_F(DungeonRunTest, ARefusedFinishLeavesForTheFarmAndLiftsTheBan) {
    LogCapture log;
    Fight();
    GiveUp();
    ASSERT_EQ(port.savageFinishes.size(), 1u);
    // The ban holds while the finish is unanswered and must come off even when the finish is
    // refused, or a later one could stay blocked.
    EXPECT_TRUE(savage->IsFinishBanned());
    port.savageFinishes[0].reply(Refusal<DungeonSavageBattleFinishResponse>());
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_FALSE(savage->IsFinishBanned());
    EXPECT_TRUE(rewards.empty());
    EXPECT_EQ(port.applied, 0);
    Run(*savage, 1.1);
    ASSERT_EQ(port.changes.size(), 1u);
    EXPECT_EQ(port.changes[0], std::make_pair(DungeonType::Farm, false));
}

TEST_F(DungeonRunTest, AStoppedRunEndsNoSecondTime) {
    Fight();
    savage->OnPlayerDead();
    ASSERT_EQ(port.savageFinishes.size(), 1u);
    EXPECT_EQ(savage->LogFinishType(), LogBattleFinish_Type::Dead);
    // A late hit fells the hero again, before and after the reply; the time-out passes too.
    savage->OnPlayerDead();
    GiveUp();
    port.savageFinishes[0].reply(Paid<DungeonSavageBattleFinishResponse>(50));
    savage->OnPlayerDead();
    savage->EndDungeon(BattleFinish_Type::Success);
    // Twelve seconds outlast the 10 s reward countdown, so the way out is covered too: no second
    // finish is sent, and the recorded cause stays Dead in spite of the later give-up and success.
    Run(*savage, 12);
    EXPECT_EQ(port.savageFinishes.size(), 1u);
    EXPECT_EQ(savage->LogFinishType(), LogBattleFinish_Type::Dead);
    EXPECT_EQ(rewards.size(), 1u);
}

TEST_F(DungeonRunTest, ASuccessShowsTheRewardAndCountsDownToTheFarmWithTheSelection) {
    port.wallet[202] = 100;
    port.tickets[DungeonType::Savage] = 2;
    Fight();
    savage->RecvWaveDeadMonster(1, {});
    // In Savage a hero's death ends the run as a success, so the reply leads to a reward and to
    // result 1 in the log.
    savage->OnPlayerDead();
    port.savageFinishes[0].reply(Paid<DungeonSavageBattleFinishResponse>(140));

    EXPECT_EQ(port.Count("Open DungeonRewardDialog"), 1);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].ShowDungeonType, DungeonType::Savage);
    EXPECT_EQ(rewards[0].CurrentRecord, 1);
    ASSERT_EQ(rewards[0].RewardList.size(), 1u);
    ASSERT_EQ(port.logs.size(), 1u);
    const DungeonResultLog& log = port.logs[0];
    EXPECT_EQ(log.idx, 2);
    EXPECT_EQ(log.result, 1);
    EXPECT_EQ(log.count, 1);
    // The wallet held 100 and the reply brings a balance of 140, which matches the gain of 40.
    EXPECT_EQ(log.before_quan, std::vector<int>{100});
    EXPECT_EQ(log.after_quan, std::vector<int>{140});
    EXPECT_EQ(log.reward_quan, std::vector<int>{40});
    EXPECT_EQ(log.keep_quan, 2);
    EXPECT_EQ(port.guides, std::vector<int>{static_cast<int>(QuestSubTypeNameEnum::DungeonClearSavage)});

    // 10 at once, then whole seconds rounded down; the exit comes on the first frame past 10 s.
    Run(*savage, 0.1);
    // After 0.1 s there are 9.9 s left, shown as 9. After 9.9 s there is 0.1 s left, shown as 0,
    // with no exit yet.
    ASSERT_EQ(countdown.size(), 2u);
    EXPECT_EQ(countdown[0], 10);
    EXPECT_EQ(countdown[1], 9);
    Run(*savage, 9.8);
    EXPECT_EQ(countdown.back(), 0);
    EXPECT_TRUE(port.changes.empty());
    // This brings the total to 11.2 s, past both the 10 s countdown and the 1 s fade that follows
    // it.
    Run(*savage, 1.3);
    EXPECT_EQ(port.Count("Close DungeonRewardDialog"), 2);  // the set-up's and the exit's
    ASSERT_EQ(port.changes.size(), 1u);
    EXPECT_EQ(port.changes[0], std::make_pair(DungeonType::Farm, true));
}

TEST_F(DungeonRunTest, TheRewardDialogsButtonsActOnlyDuringTheCountdown) {
    Fight();
    Send<Event::OnClick_ExitDungeonMsg>();
    Send<Event::OnClick_ReStartDungeonMsg>();
    EXPECT_EQ(port.Count("FadeOut"), 0);
    savage->OnPlayerDead();
    port.savageFinishes[0].reply(Paid<DungeonSavageBattleFinishResponse>(1));
    Send<Event::OnClick_ExitDungeonMsg>();
    // The finish reply wrote the first log; the exit adds a second with result 4 and no rewards.
    // Leaving ends the countdown, so another press finds nothing to act on.
    ASSERT_EQ(port.logs.size(), 2u);
    EXPECT_EQ(port.logs[1].result, 4);
    EXPECT_TRUE(port.logs[1].reward_type.empty());
    EXPECT_FALSE(savage->IsCountingDown());
    Send<Event::OnClick_ExitDungeonMsg>();  // a second press once leaving
    EXPECT_EQ(port.logs.size(), 2u);
}

TEST_F(DungeonRunTest, ARestartSetsUpAgainAndStartsWithANewToken) {
    Fight("t1");
    savage->OnPlayerDead();
    port.savageFinishes[0].reply(Paid<DungeonSavageBattleFinishResponse>(1));
    Send<Event::OnClick_ReStartDungeonMsg>();
    EXPECT_EQ(port.Count("FadeOut"), 1);
    Run(*savage, 1.1);  // fade to black, then the set-up
    EXPECT_EQ(port.Count("ResetPlayer"), 2);
    // The set-up must drop the old token and kills, or the second run would carry t1 and the first
    // run's score into its finish.
    EXPECT_TRUE(savage->Token().empty());
    EXPECT_EQ(savage->KillCount(), 0);
    // The first stretch covered the fade to black and the set-up; this one covers the new fade-in,
    // after which the second start request goes out.
    Run(*savage, 1.1);
    ASSERT_EQ(port.savageStarts.size(), 2u);
    port.savageStarts[1].reply(Token<DungeonSavageBattleStartResponse>("t2"));
    savage->OnPlayerDead();
    ASSERT_EQ(port.savageFinishes.size(), 2u);
    EXPECT_EQ(port.savageFinishes[1].token, "t2");
}

TEST_F(DungeonRunTest, AGiveUpIsIgnoredUntilTheFightAndThenReturnsWithoutTheSelection) {
    port.tickets[DungeonType::Savage] = 3;
    EnterAndFade(*savage);
    // Without a token there is no fight to finish, so the event must send nothing.
    GiveUp();
    EXPECT_TRUE(port.savageFinishes.empty());
    port.savageStarts[0].reply(Token<DungeonSavageBattleStartResponse>("t1"));
    GiveUp();
    ASSERT_EQ(port.savageFinishes.size(), 1u);
    EXPECT_EQ(port.savageFinishes[0].finishType, 3);
    EXPECT_EQ(port.Count("NoExitPopup"), 1);
    // The reply has no items and sets no error. After a give-up nothing is applied, unlike an
    // empty sweep, which does count as applied. The log still goes out, with count 0 and 3 tickets
    // kept.
    DungeonSavageBattleFinishResponse ended;
    port.savageFinishes[0].reply(ended);
    EXPECT_EQ(port.applied, 0);
    EXPECT_TRUE(rewards.empty());
    ASSERT_EQ(port.logs.size(), 1u);
    EXPECT_EQ(port.logs[0].result, 4);
    EXPECT_EQ(port.logs[0].count, 0);
    EXPECT_EQ(port.logs[0].keep_quan, 3);
    Run(*savage, 1.1);
    ASSERT_EQ(port.changes.size(), 1u);
    EXPECT_EQ(port.changes[0], std::make_pair(DungeonType::Farm, false));
}

TEST_F(DungeonRunTest, AReplyAfterLeavingAppliesOnlyWhatWasPaid) {
    Fight();
    savage->OnPlayerDead();
    savage->OnExitDungeon([] {});
    // A new visit has begun before the old finish is answered; its finish ban is its own.
    Fight();
    EXPECT_EQ(port.savageStarts.size(), 2u);
    KnightInfo_ServerData knight;
    knight.savage_monster_best_kill_count = 4;
    // The payment and the record of 4 are still taken from the late reply, but it may not touch
    // the visit now running: no reward is shown, the fight isn't stopped, and the new visit can
    // still send its own finish.
    port.savageFinishes[0].reply(Paid<DungeonSavageBattleFinishResponse>(9, knight));
    EXPECT_EQ(port.applied, 1);
    EXPECT_EQ(farm->GetSavageHighestScore(), 4);
    EXPECT_TRUE(rewards.empty());
    EXPECT_FALSE(savage->IsStopped());
    savage->OnPlayerDead();
    EXPECT_EQ(port.savageFinishes.size(), 2u);
}

TEST_F(DungeonRunTest, AStartReplyOfALeftVisitStartsNothing) {
    EnterAndFade(*savage);
    savage->OnExitDungeon([] {});
    // The token answers a visit that was left, so it may not start a run or spawn a row.
    port.savageStarts[0].reply(Token<DungeonSavageBattleStartResponse>("old"));
    EXPECT_TRUE(savage->IsStopped());
    EXPECT_TRUE(port.spawns.empty());
}

}  // namespace
}  // namespace Varnholt::test
