// The Phantom mode: the ladder of phantoms, its clock that stands while a fallen phantom rises, what
// counts as a success, what the finish reports and the record the reply brings.

#include <gtest/gtest.h>

#include "battle/boss/phantom_controller.h"
#include "battle/dungeons/dungeon_phantom.h"
#include "battle/dungeons/dungeon_run_fixture.h"
#include "engine/core/transform.h"

namespace Varnholt::test {
namespace {

// Uses one real boss object for the whole ladder. The tests fire its death and release events by
// hand, so the mode's steps can be checked without a fight.
class DungeonPhantomTest : public DungeonRunFixture {
protected:
    DungeonPhantomTest() {
        engine::GameObject& object = app->CreateObject("Phantom");
        boss = &object.AddComponent<PhantomController>();
        boss->Init();
        // The boss starts inactive, and it is the mode's entry that has to switch it on.
        object.SetActive(false);
        port.phantom = boss;
        phantom = std::make_unique<Dungeon_Phantom>(owner, port);
    }
    // Ends with the start answered, which is what sets the boss running; the token "t" has to come
    // back in the finish request.
    void Fight() {
        EnterAndFade(*phantom);
        ASSERT_FALSE(port.phantomStarts.empty());
        port.phantomStarts.back().reply(Token<DungeonPhantomBattleStartResponse>("t"));
    }
    /// The current phantom falls and, its death scene over, is released.
    void Defeat() {
        boss->m_sendDeadPhantom.Invoke(*boss);
        Run(*phantom, 1.7);
        boss->m_sendReleasePhantom.Invoke(*boss);
    }

    PhantomController* boss = nullptr;
    std::unique_ptr<Dungeon_Phantom> phantom;
};

TEST_F(DungeonPhantomTest, ARunStartsAtTheFirstPhantomForANewKnightShowingItsStepAndClock) {
    // A record of 0 and one of -1 both mean that no phantom has been beaten, and both must start
    // at phantom 1.
    for (int record : {0, -1}) {
        Records().Phantom_Best_Id = record;
        phantom->OnEnterDungeon();
        ASSERT_NE(phantom->CurrentPhantom(), nullptr);
        EXPECT_EQ(phantom->CurrentPhantom()->DungeonPhantomID, 1) << record;
        EXPECT_EQ(details.back(), "1");
        EXPECT_EQ(times.back(), 60);
        EXPECT_TRUE(boss->Owner().ActiveSelf());
        EXPECT_EQ(boss->State(), CharacterState::Idle);
        EXPECT_EQ(port.maps.back(), std::make_pair(std::string("Map_Dungeon"), std::string("Map_Dungeon_RedKnight")));
        // Passes an empty completion, so the exit has to cope without one; it also readies the
        // mode for the second pass of the loop.
        phantom->OnExitDungeon({});
        EXPECT_FALSE(boss->Owner().ActiveSelf()) << "the boss waits inactive between runs";
    }
}

TEST_F(DungeonPhantomTest, LosingToTheFirstPhantomIsAFailureThatReportsNone) {
    Fight();
    EXPECT_EQ(boss->State(), CharacterState::Run);
    // Just past the 60 s clock, so the run ends by time and not by the hero's fall.
    Run(*phantom, 60.2);
    ASSERT_EQ(port.phantomFinishes.size(), 1u);
    const auto& finish = port.phantomFinishes[0];
    EXPECT_EQ(finish.finishType, 2);
    // With no phantom released the last cleared stage is still -1, and this is sent as it stands
    // while the score is 0.
    EXPECT_EQ(finish.stage, -1);
    EXPECT_EQ(finish.score, 0);
    EXPECT_EQ(finish.token, "t");
    EXPECT_EQ(phantom->LogFinishType(), LogBattleFinish_Type::TimeOut);
    // Even an accepted finish opens no reward after a failure; the mode leaves by itself once the
    // following 1.1 s have passed.
    finish.reply(DungeonPhantomBattleFinishResponse{});
    Run(*phantom, 1.1);
    ASSERT_EQ(port.changes.size(), 1u);
    EXPECT_EQ(port.changes[0], std::make_pair(DungeonType::Farm, false)) << "back to the farm with no selection";
}

// Running out of time is still a success once at least one phantom has been released. The run
// reports the last one beaten, 2, although phantom 3 is being fought when the clock ends.
TEST_F(DungeonPhantomTest, TwoPhantomsBeatenThenTheClockIsASuccessReportingTheSecond) {
    Fight();
    Defeat();
    EXPECT_EQ(phantom->CurrentPhantom()->DungeonPhantomID, 2);
    EXPECT_EQ(details.back(), "2");
    Defeat();
    // The second release set the clock back to a full 60 s, so the whole time has to pass again.
    Run(*phantom, 60.2);
    ASSERT_EQ(port.phantomFinishes.size(), 1u);
    EXPECT_EQ(port.phantomFinishes[0].finishType, 1);
    EXPECT_EQ(port.phantomFinishes[0].stage, 2);
    EXPECT_EQ(port.phantomFinishes[0].score, 2);
    EXPECT_EQ(port.Count("ActionAndStopPlayer"), 3) << "two falls and the successful end";
    KnightInfo_ServerData knight;
    knight.phantom_best_id = 2;
    port.phantomFinishes[0].reply(Paid<DungeonPhantomBattleFinishResponse>(50, knight));
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].ShowDungeonType, DungeonType::Phantom);
    EXPECT_EQ(rewards[0].CurrentRecord, 2);
    EXPECT_EQ(rewards[0].HighestRecord, 2);
    EXPECT_EQ(Records().Phantom_Best_Id, 2);
    // The record rose from the new knight's value to 2, so the achieved event goes out with the
    // new record.
    EXPECT_EQ(port.achieved, std::vector<int>{2});
    ASSERT_FALSE(port.logs.empty());
    // The log's stage 1 equals the phantom the run began with, and its grade 3 the one being
    // fought at the end, neither of them the last one beaten.
    EXPECT_EQ(port.logs.back().stage, 1);
    EXPECT_EQ(port.logs.back().grade, 3);
}

TEST_F(DungeonPhantomTest, TheClockStandsWhileAFallenPhantomRisesAndRestartsFromTheNextRow) {
    Fight();
    // Uses up some of the clock first, so that the full 60 s after the release can only come from
    // a restart and not from a clock that never moved.
    Run(*phantom, 10);
    boss->m_sendDeadPhantom.Invoke(*boss);
    EXPECT_TRUE(phantom->ClockPaused());
    // Read right after the fall and compared again after 1.7 s, to show that the mode's updates go
    // on while its clock stands.
    const float frozen = phantom->RemainTime();
    Run(*phantom, 1.7);
    EXPECT_FLOAT_EQ(phantom->RemainTime(), frozen);
    boss->m_sendReleasePhantom.Invoke(*boss);
    EXPECT_FALSE(phantom->ClockPaused());
    EXPECT_FLOAT_EQ(phantom->RemainTime(), 60);
    EXPECT_EQ(boss->State(), CharacterState::Run) << "the next phantom runs at the hero at once";
}

// The test ladder ends at phantom 3. Its release leaves no next row to fight, so the finish goes
// out at once without waiting for the clock.
TEST_F(DungeonPhantomTest, TheLastPhantomsReleaseEndsTheRunAsASuccess) {
    Records().Phantom_Best_Id = 3;
    Fight();
    EXPECT_EQ(phantom->StartPhantomID(), 3);
    Defeat();
    ASSERT_EQ(port.phantomFinishes.size(), 1u);
    EXPECT_EQ(port.phantomFinishes[0].finishType, 1);
    EXPECT_EQ(port.phantomFinishes[0].stage, 3);
}

// The death event alone does not count as a win. When the hero falls before the release, no
// phantom is cleared and the run fails; the release that comes afterwards must neither count nor
// bring in phantom 2.
TEST_F(DungeonPhantomTest, AFallDuringTheFirstDeathSceneIsAFailureAndALateReleaseStartsNothing) {
    Fight();
    boss->m_sendDeadPhantom.Invoke(*boss);
    phantom->OnPlayerDead();
    ASSERT_EQ(port.phantomFinishes.size(), 1u);
    EXPECT_EQ(port.phantomFinishes[0].finishType, 2) << "a phantom counts only once it is released";
    EXPECT_EQ(phantom->LogFinishType(), LogBattleFinish_Type::Dead);
    boss->m_sendReleasePhantom.Invoke(*boss);
    EXPECT_EQ(phantom->CurrentPhantom()->DungeonPhantomID, 1) << "no next phantom after the end";
    EXPECT_EQ(phantom->LastClearStage(), -1);
    // A second fall after the end sends no second finish.
    phantom->OnPlayerDead();
    // Goes past the full 60 s as well, so neither a second fall nor a clock left running can send
    // another finish.
    Run(*phantom, 61);
    EXPECT_EQ(port.phantomFinishes.size(), 1u);
}

TEST_F(DungeonPhantomTest, AnUnchangedRecordSendsNoAchievedEvent) {
    // The run starts at phantom 2 and beats it again, which makes a success but no new record.
    Records().Phantom_Best_Id = 2;
    Fight();
    Defeat();
    Run(*phantom, 60.2);
    ASSERT_EQ(port.phantomFinishes.size(), 1u);
    KnightInfo_ServerData knight;
    knight.phantom_best_id = 2;
    port.phantomFinishes[0].reply(Paid<DungeonPhantomBattleFinishResponse>(50, knight));
    // The reply's record of 2 equals the one held before, so only the reward is shown and the
    // achieved event stays away.
    EXPECT_TRUE(port.achieved.empty());
    EXPECT_EQ(rewards.back().CurrentRecord, 2);
}

TEST_F(DungeonPhantomTest, ARestartFromTheRewardFightsFromTheNewRecordWithCountsAfresh) {
    Fight();
    Defeat();
    Run(*phantom, 60.2);
    KnightInfo_ServerData knight;
    knight.phantom_best_id = 1;
    port.phantomFinishes.back().reply(Paid<DungeonPhantomBattleFinishResponse>(50, knight));
    // The restart comes from the reward window while the mode is still entered. It must send a new
    // start request and drop the last run's results, or a quick loss would be reported as a
    // success.
    Send(Event::OnClick_ReStartDungeonMsg{});
    Run(*phantom, 2.2);
    ASSERT_EQ(port.phantomStarts.size(), 2u);
    // The record of 1 starts the run at phantom 1 again, not at the one after it.
    EXPECT_EQ(port.phantomStarts[1].stage, 1) << "the record names the phantom a run starts with";
    EXPECT_EQ(phantom->LastClearStage(), -1);
    EXPECT_EQ(phantom->KillCount(), 0);
    EXPECT_TRUE(boss->Owner().ActiveSelf());
    EXPECT_EQ(boss->State(), CharacterState::Idle) << "it waits for the start reply";
}

// After either refusal the mode has to find its own way out: no fight can begin without a start
// reply, and no reward window opens after a refused finish.
TEST_F(DungeonPhantomTest, ARefusedStartOrFinishLeavesForTheFarmInsteadOfStrandingThePlayer) {
    EnterAndFade(*phantom);
    port.phantomStarts.back().reply(Refusal<DungeonPhantomBattleStartResponse>());
    Run(*phantom, 1.1);
    ASSERT_EQ(port.changes.size(), 1u);
    EXPECT_EQ(port.changes[0].first, DungeonType::Farm);

    // Emptied so that the second half counts its own change of mode; the same mode object is then
    // entered again after its refused start.
    port.changes.clear();
    Fight();
    // One phantom is beaten, so the run would be a success, and the missing reward is due to the
    // refusal alone.
    Defeat();
    Run(*phantom, 60.2);
    port.phantomFinishes.back().reply(Refusal<DungeonPhantomBattleFinishResponse>());
    Run(*phantom, 1.1);
    ASSERT_EQ(port.changes.size(), 1u);
    EXPECT_EQ(port.changes[0], std::make_pair(DungeonType::Farm, false));
    EXPECT_TRUE(rewards.empty());
}

}  // namespace
}  // namespace Varnholt::test
