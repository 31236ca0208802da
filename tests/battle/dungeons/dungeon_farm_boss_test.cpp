// The farming stage's boss and the ends of a run: the challenge, a clear, a time-out, a fall, a stage
// change and the exit, with the rules that hold over them: a clear is final and its finish is sent,
// one finish a run, the boss button only in the waves, replies that only apply data once leaving, and
// a refused clear that puts the player back on the stage fought.

#include <gtest/gtest.h>

#include "battle/dungeons/dungeon_farm_fixture.h"
#include "data/charts/stage_rows.h"

namespace Varnholt::test {
namespace {

using DungeonFarmBossTest = DungeonFarmFixture;
using FarmState = Dungeon_Farm::FarmState;

// The target is 50 kills. The 49th changes nothing even after an update, and the 50th only makes
// the boss due; the switch happens in the next wave update. It clears the field, empties the list
// of normal monsters and swaps the wave listeners for the boss listeners, so late wave kills are
// no longer counted.
TEST_F(DungeonFarmBossTest, TheAutomaticChallengeStartsTheBossAtTheFirstWaveUpdateAfterTheTarget) {
    farm->SetFarmAutoBossChallengeMode(true);
    EnterAndFight();
    Kill(49);
    Run(0.1);
    EXPECT_EQ(stage.State(), FarmState::Wave);
    Kill(1);
    EXPECT_EQ(stage.State(), FarmState::Wave) << "the kill itself starts nothing";
    Run(0.1);
    ASSERT_EQ(stage.State(), FarmState::Boss);
    EXPECT_EQ(port.Count("Close DungeonFarmChapterListDialog"), 1);
    EXPECT_EQ(port.Count("ForceReleaseMonster"), 1);
    EXPECT_FALSE(port.listeningWaves);
    EXPECT_TRUE(port.listeningBoss);
    const FakeFarmPort::Spawn& boss = port.spawns.back();
    EXPECT_TRUE(boss.isboss);
    EXPECT_EQ(boss.localid, -1);
    EXPECT_EQ(boss.monsterid, 102);
    EXPECT_EQ(boss.direction, StageGenerateDirections::Right);
    EXPECT_EQ(stage.SpawnedNormalMonsterCount(), 0u);
}

// Reaching the target does not stop the waves or the counter: 60 kills stay 60, and the button
// accepts any count from the target up.
TEST_F(DungeonFarmBossTest, WithoutTheAutomaticChallengeKillsCountOnAndTheButtonStartsTheBoss) {
    EnterAndFight();
    Kill(60);
    Run(0.1);
    EXPECT_EQ(stage.State(), FarmState::Wave);
    EXPECT_EQ(stage.CurrentKillMonster(), 60);
    stage.OnClick_ChallengeFarmBossExit();
    EXPECT_EQ(stage.State(), FarmState::Boss);
}

// One run is carried through its phases with a press in each. The state alone cannot show a second
// press during the boss, so the number of spawns is compared instead: a repeated start would add
// another boss.
TEST_F(DungeonFarmBossTest, TheBossButtonActsOnlyDuringWavesWithNoPauseOrFinishPending) {
    // Short of the target.
    EnterAndFight();
    Kill(49);
    stage.OnClick_ChallengeFarmBossExit();
    EXPECT_EQ(stage.State(), FarmState::Wave);
    Kill(1);
    // During the boss itself (a second press would clear the field and count again).
    stage.OnClick_ChallengeFarmBossExit();
    ASSERT_EQ(stage.State(), FarmState::Boss);
    const std::size_t spawns = port.spawns.size();
    stage.OnClick_ChallengeFarmBossExit();
    EXPECT_EQ(port.spawns.size(), spawns);
    // During the failure delay, after the finish and during the restart's fade.
    stage.OnClick_BossExit();
    stage.OnClick_ChallengeFarmBossExit();
    EXPECT_EQ(port.spawns.size(), spawns);
    // The failure delay lasts four seconds, so the finish has been sent by now and its reply is
    // outstanding.
    Run(4.1);
    stage.OnClick_ChallengeFarmBossExit();
    EXPECT_EQ(port.spawns.size(), spawns);
    AnswerFinish();
    stage.OnClick_ChallengeFarmBossExit();
    EXPECT_EQ(stage.State(), FarmState::End);
    // In the next run's fade-in, with the kills kept.
    Run(1.05);
    ASSERT_TRUE(stage.IsDirectionTime());
    EXPECT_GE(stage.CurrentKillMonster(), 50);
    stage.OnClick_ChallengeFarmBossExit();
    EXPECT_EQ(stage.State(), FarmState::Wave);
    // After a fall, while waves run on until the finish's reply.
    Run(1.1);
    stage.OnPlayerDead();
    Run(4.1);
    stage.OnClick_ChallengeFarmBossExit();
    EXPECT_EQ(stage.State(), FarmState::Wave);
}

// Progress moves from 2 to 3 as the boss dies, yet the finish must name stage 2, the one fought,
// so the run has to keep its own stage. The finish waits two seconds: there is none after 1.9 and
// one after 2.1. A second death report neither resends it nor restarts the delay.
TEST_F(DungeonFarmBossTest, ABossClearMovesUpAtOnceAndSendsOneClearFinishTwoSecondsLater) {
    Records().Farm_Progress_Stage_Id = 2;
    EnterAndFight();
    StartBoss();
    port.drops.clear();
    stage.RecvBossHP(40, 80);
    stage.RecvDeadBoss({});
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(Records().Farm_Progress_Stage_Id, 3) << "at once";
    EXPECT_EQ(port.Count("ActionAndStopPlayer"), 1);
    ASSERT_EQ(port.drops.size(), 1u);
    EXPECT_EQ(port.drops[0].amount, 500) << "the boss's drops carry no boost";
    Run(1.9);
    EXPECT_TRUE(port.finishes.empty());
    Run(0.2);
    ASSERT_EQ(port.finishes.size(), 1u);
    EXPECT_EQ(port.finishes[0].stageId, 2);
    EXPECT_EQ(port.finishes[0].finishType, 1);
    EXPECT_EQ(port.finishes[0].rewardId, "boss");
    // The finish reports the boss as a single kill; the wave kills that led to it are not
    // included.
    EXPECT_EQ(port.finishes[0].killCount, 1);
    stage.RecvDeadBoss({});
    Run(5);
    EXPECT_EQ(port.finishes.size(), 1u) << "one finish a run";

    AnswerFinish();
    EXPECT_EQ(stage.State(), FarmState::End);
    EXPECT_EQ(port.Count("FadeOut"), 1);
    Run(1.1);
    EXPECT_EQ(stage.CurrentStage()->FarmStageID, 3) << "the restart plays the next stage";
    EXPECT_EQ(stage.CurrentKillMonster(), 0);
    EXPECT_EQ(port.Count("Close DungeonProcessDialog"), 1);
}

// There is no stage after 7, so progress stays, but the run still ends as a clear and its finish
// is sent.
TEST_F(DungeonFarmBossTest, AClearOnTheLastStageStaysThere) {
    Records().Farm_Progress_Stage_Id = 7;
    EnterAndFight();
    StartBoss();
    stage.RecvDeadBoss({});
    EXPECT_EQ(Records().Farm_Progress_Stage_Id, 7);
    Run(2.1);
    ASSERT_EQ(port.finishes.size(), 1u);
    EXPECT_EQ(port.finishes[0].finishType, 1);
}

// The move up happens before the server has answered, so a refusal must undo it. Progress goes
// from 4 to 5 on the kill and back to 4 when the reply carries an error code; without that the
// next start would name stage 5.
TEST_F(DungeonFarmBossTest, ARefusedClearGoesBackToTheStageFought) {
    Records().Farm_Progress_Stage_Id = 4;
    EnterAndFight();
    StartBoss();
    stage.RecvDeadBoss({});
    Run(2.1);
    AnswerFinish(7);
    EXPECT_EQ(Records().Farm_Progress_Stage_Id, 4);
    EXPECT_EQ(port.Count("ApplyFinishData"), 1) << "the reply is still applied";
    Run(1.1);
    EXPECT_EQ(stage.CurrentStage()->FarmStageID, 4);
    Run(0.1);
    EXPECT_EQ(port.starts.back().first, 4) << "the start asks for a stage the server knows";
}

// The boss clock runs for 30 seconds: the hunt is still on after 29.8 and over after 30.1. The
// automatic challenge has to be switched off because the 50 kills are kept; left on, it would
// start the boss again at the first wave update of the restart.
TEST_F(DungeonFarmBossTest, ABossTimeOutFailsTurnsTheAutomaticChallengeOffAndKeepsTheKills) {
    farm->SetFarmAutoBossChallengeMode(true);
    EnterAndFight();
    Kill(50);
    Run(0.1);
    ASSERT_EQ(stage.State(), FarmState::Boss);
    Run(29.8);
    EXPECT_TRUE(stage.PlayBossHunting());
    Run(0.3);
    EXPECT_FALSE(stage.PlayBossHunting());
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(farm->GetFarmAutoBossChallengeMode());
    EXPECT_EQ(port.Count("StopPlayer"), 1);
    ASSERT_TRUE(failNotice);
    Run(1);
    EXPECT_TRUE(port.finishes.empty());
    // Only about a second of the failure delay has passed, so the finish that follows is due to
    // the closed notice and not to the timer.
    failNotice();  // closing the notice ends the delay
    Run(0.1);
    ASSERT_EQ(port.finishes.size(), 1u);
    EXPECT_EQ(port.finishes[0].finishType, 2);
    EXPECT_EQ(port.finishes[0].killCount, 0);
    AnswerFinish();
    Run(1.1);
    EXPECT_EQ(stage.State(), FarmState::Wave);
    EXPECT_GE(stage.CurrentKillMonster(), 50);
}

// The second fall must not restart the four-second delay or show the defeat again. The kills
// before and after the fall make 52, past the target with the automatic challenge on, so the
// pending finish is what keeps the boss away.
TEST_F(DungeonFarmBossTest, AFallDuringWavesSendsOneFailAndTheRestartBeginsAtNoKills) {
    EnterAndFight();
    Kill(12);
    stage.OnPlayerDead();
    EXPECT_EQ(port.Count("MapDefeat 1"), 1);
    stage.OnPlayerDead();
    Run(3.9);
    EXPECT_TRUE(port.finishes.empty());
    Run(0.2);
    ASSERT_EQ(port.finishes.size(), 1u);
    EXPECT_EQ(port.finishes[0].finishType, 2);
    EXPECT_EQ(port.Count("MapDefeat 1"), 1);
    Kill(40);
    farm->SetFarmAutoBossChallengeMode(true);
    Run(5);
    EXPECT_EQ(stage.State(), FarmState::Wave) << "the waves run on, and no boss starts in a finished run";
    EXPECT_EQ(port.finishes.size(), 1u);
    AnswerFinish();
    Run(1.1);
    // A fall in the waves discards the kills, unlike a fall or time-out at the boss, which keeps
    // them.
    EXPECT_EQ(stage.CurrentKillMonster(), 0);
}

// Once the fall has decided the run, the boss's death and its 30-second clock must both be
// ignored; the 40 seconds run well past that clock. No result is shown either way, and the next
// run keeps its 50 kills, so the boss can be tried again.
TEST_F(DungeonFarmBossTest, AFallDuringTheBossKeepsTheKillsAndTheBossCanNeitherClearNorFailAgain) {
    EnterAndFight();
    StartBoss();
    stage.OnPlayerDead();
    Run(4.1);
    ASSERT_EQ(port.finishes.size(), 1u);
    stage.RecvDeadBoss({});
    Run(40);
    EXPECT_EQ(port.finishes.size(), 1u);
    EXPECT_TRUE(results.empty());
    AnswerFinish();
    Run(1.1);
    EXPECT_GE(stage.CurrentKillMonster(), 50);
}

// Each event arrives one second into the two-second delay of a clear. Three more seconds then
// pass, enough for the delay to end and for a wrong second finish to appear.
TEST_F(DungeonFarmBossTest, AClearIsFinalWhateverComesInItsDelay) {
    struct Case {
        const char* what;
        std::function<void(Dungeon_Farm&)> during;
    };
    const std::vector<Case> cases = {
        {"a fall", [](Dungeon_Farm& farm) { farm.OnPlayerDead(); }},
        {"a stage change", [](Dungeon_Farm& farm) { farm.OnClick_ChangeFarm(); }},
        {"the boss exit", [](Dungeon_Farm& farm) { farm.OnClick_BossExit(); }},
        {"an exit", [](Dungeon_Farm& farm) { farm.OnExitDungeon([] {}); }},
    };
    for (const Case& c : cases) {
        port.finishes.clear();
        // Reset for each case, because the clear in the previous one moved the progress to 3.
        Records().Farm_Progress_Stage_Id = 2;
        EnterAndFight();
        StartBoss();
        stage.RecvDeadBoss({});
        Run(1);
        c.during(stage);
        Run(3);
        ASSERT_EQ(port.finishes.size(), 1u) << c.what;
        EXPECT_EQ(port.finishes[0].finishType, 1) << c.what;
        EXPECT_EQ(port.finishes[0].stageId, 2) << c.what;
        EXPECT_EQ(Records().Farm_Progress_Stage_Id, 3) << c.what;
        // Leaves the farm and lets the fade end, so the next case enters from a settled state.
        // After the exit case this is a second exit in a row.
        stage.OnExitDungeon([] {});
        Run(1.1);
    }
}

// A finish is still unanswered when the exit begins. Its reply comes halfway through the fade, and
// would normally start a restart with a fade of its own, which could replace the exit's callback
// or run it twice. The data are applied, but the callback runs once when the fade ends, after
// about 1.1 seconds.
TEST_F(DungeonFarmBossTest, OnceLeavingRepliesAndFallsLeaveTheExitsCallbackAlone) {
    EnterAndFight();
    StartBoss();
    stage.OnPlayerDead();
    Run(4.1);
    ASSERT_EQ(port.finishes.size(), 1u);
    int completed = 0;
    stage.OnExitDungeon([&] { ++completed; });
    EXPECT_EQ(stage.State(), FarmState::End);
    EXPECT_FALSE(port.listeningBoss);
    Run(0.5);
    AnswerFinish();
    stage.OnPlayerDead();
    EXPECT_EQ(port.Count("ApplyFinishData"), 1) << "the reply's data still count";
    Run(0.6);
    EXPECT_EQ(completed, 1);
    Run(3);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(port.finishes.size(), 1u);
    EXPECT_EQ(stage.State(), FarmState::End) << "no restart after the exit";
}

// The exit comes one second into the four-second delay, so the waiting failure is sent within the
// exit call. The five seconds afterwards show that the old timer does not send it again.
TEST_F(DungeonFarmBossTest, AFailureDecidedBeforeAnExitIsStillSent) {
    EnterAndFight();
    StartBoss();
    stage.OnClick_BossExit();
    Run(1);
    stage.OnExitDungeon([] {});
    ASSERT_EQ(port.finishes.size(), 1u);
    EXPECT_EQ(port.finishes[0].finishType, 2);
    Run(5);
    EXPECT_EQ(port.finishes.size(), 1u);
}

TEST_F(DungeonFarmBossTest, AStageChangeEndsTheRunWithoutAFinishAndRestartsOnTheChosenStage) {
    EnterAndFight();
    Kill(5);
    // The chosen stage is written to the records before the message is sent, because the message
    // carries no stage and the restart reads it from there.
    Records().Farm_Progress_Stage_Id = 5;
    app->GetBus().Send(Event::OnClick_ChangeFarmMsg{});
    EXPECT_EQ(stage.State(), FarmState::End);
    EXPECT_FALSE(port.listeningWaves);
    Run(1.1);
    EXPECT_TRUE(port.finishes.empty());
    EXPECT_EQ(stage.CurrentStage()->FarmStageID, 5);
    EXPECT_EQ(stage.CurrentKillMonster(), 0);

    stage.OnExitDungeon([] {});
    // The farm is already left, so this message must not begin a restart that would cancel the End
    // state.
    app->GetBus().Send(Event::OnClick_ChangeFarmMsg{});
    Run(2);
    EXPECT_EQ(stage.State(), FarmState::End) << "messages are not heard once the farm is left";
}

// Whether the kills survive a fall depends on a boss having been reached in that same run. The
// stage change abandons the boss, so that mark must be cleared or the later fall in the waves
// would wrongly keep the kills.
TEST_F(DungeonFarmBossTest, ABossLeftUnfinishedDoesNotCountForALaterFallAndFallsBetweenRunsAreIgnored) {
    EnterAndFight();
    StartBoss();
    stage.OnClick_ChangeFarm();
    stage.OnPlayerDead();
    EXPECT_EQ(port.Count("MapDefeat 1"), 0) << "between runs";
    // The first wait covers the fade-out and the restart, the second the fade-in, so the next fall
    // comes in a live run and counts.
    Run(1.1);
    Run(1.1);
    stage.OnPlayerDead();
    Run(4.1);
    AnswerFinish();
    Run(1.1);
    EXPECT_EQ(stage.CurrentKillMonster(), 0) << "the fall came in waves, so the kills start over";
}

}  // namespace
}  // namespace Varnholt::test
