// The farming stage's waves: the stage start, the wait for the reward tables, the spawn pace and
// limit, the weighted monster pick, kills and their drops, and the batched uploads.

#include <gtest/gtest.h>

#include "battle/dungeons/dungeon_farm_fixture.h"
#include "data/charts/stage_rows.h"

namespace Varnholt::test {
namespace {

using DungeonFarmWaveTest = DungeonFarmFixture;
using FarmState = Dungeon_Farm::FarmState;

// Follows one stage start in order: the map, dialogs and knight's run come at entry, the start
// request only when the fade is over, and the first spawn only once that request is answered. The
// progress stage 3 lies above the reach-max stage 2, which is what makes the MapEnter report due.
TEST_F(DungeonFarmWaveTest, AStageStartsBehindAFadeAndItsFirstWaveWaitsForTheRewardTables) {
    Records().Farm_Progress_Stage_Id = 3;
    Records().Farm_Reach_Max_Stage_Id = 2;
    stage.OnEnterDungeon();
    EXPECT_EQ(stage.State(), FarmState::Wave);
    EXPECT_EQ(port.maps, (std::vector<std::pair<std::string, std::string>>{{"Map", "Map_1"}}));
    EXPECT_EQ(port.Count("Open DungeonProcessDialog"), 1);
    EXPECT_EQ(port.Count("Open InGamePlayMenuDialog"), 1) << "the play menu brings the slot bars";
    EXPECT_EQ(port.Count("MapEnter 3"), 1) << "a stage above the reach-max one is reported";
    for (const char* call : {"ResetPlayer", "ReArmDecks", "FadeIn", "PlayDirectionRun", "PlayFarmStartDirection"})
        EXPECT_EQ(port.Count(call), 1) << call;
    EXPECT_EQ(stage.TotalKillMonster(), 50);
    EXPECT_EQ(progress, std::vector<int>{0});

    // Ten frames of 0.1 s bring the clock to the edge of the fade and not past it; the next single
    // frame is the one that sends the request.
    Run(1.0);
    EXPECT_TRUE(stage.IsDirectionTime()) << "the fade lasts a second";
    EXPECT_TRUE(port.starts.empty());
    Run(0.1);
    ASSERT_EQ(port.starts.size(), 1u) << "no reward table yet: the start request goes out";
    EXPECT_EQ(port.starts[0].first, 3);
    EXPECT_TRUE(port.spawns.empty());
    EXPECT_EQ(port.Count("StartHunting"), 1);
    EXPECT_TRUE(port.listeningWaves);
    Run(0.5);
    EXPECT_EQ(port.starts.size(), 1u) << "one start at a time";

    // The reply carries the stage id of the last request, here 3, so the stage takes the tables as
    // its own, and the wave spawns on the next frame rather than inside the reply.
    AnswerStart();
    Run(0.1);
    ASSERT_EQ(port.spawns.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(port.spawns[i].localid, i);
        EXPECT_EQ(port.spawns[i].monsterid, 101);
        EXPECT_EQ(port.spawns[i].direction, StageGenerateDirections::Left);
        EXPECT_FALSE(port.spawns[i].isboss);
        EXPECT_EQ(port.spawns[i].hp, 20);
    }
    // Together with the next run this brackets the 4 s interval: nothing at 3.9 s after the first
    // wave, the second wave by 4.1 s.
    Run(3.9);
    EXPECT_EQ(port.spawns.size(), 10u) << "the next wave comes after the interval";
    Run(0.2);
    ASSERT_EQ(port.spawns.size(), 20u) << "10 alive: a full wave, though it passes 15; the limit only gates its start";
    Run(4.2);
    EXPECT_EQ(port.spawns.size(), 20u) << "20 alive";
    // Local ids don't run on from one wave to the next: the first wave has 0 to 9 and the second
    // starts at 100, so a kill names one monster of one wave.
    EXPECT_EQ(port.spawns[10].localid, 100);
    EXPECT_EQ(port.spawns[10].direction, StageGenerateDirections::Right);
}

// The limit of 15 counts the living, not the spawned. From 20 alive, five kills leave 15 and still
// hold the wave; the sixth leaves 14 and lets ten more in.
TEST_F(DungeonFarmWaveTest, FifteenLivingWaveMonstersHoldTheNextWaveUntilOneDies) {
    EnterAndFight();
    Run(4.1);
    ASSERT_EQ(port.spawns.size(), 20u);
    EXPECT_EQ(stage.SpawnedNormalMonsterCount(), 20u);
    Run(8);
    EXPECT_EQ(port.spawns.size(), 20u) << "the wave time passes without a spawn";
    for (int i = 0; i < 5; ++i) stage.RecvWaveDeadMonster(port.spawns[i].localid, {});
    Run(0.1);
    EXPECT_EQ(port.spawns.size(), 20u) << "still 15";
    // The interval ran out long ago, so no new 4 s wait begins after this kill; one frame is
    // enough to bring the total to 30.
    stage.RecvWaveDeadMonster(port.spawns[5].localid, {});
    Run(0.1);
    EXPECT_EQ(port.spawns.size(), 30u) << "the next frame tries again";
}

// The weights 0, 3 and 1 add up to 4, and the roll runs from 0 to 4 with both ends possible. The
// running sums 0, 3 and 4 give roll 0 to monster 11, rolls 1 to 3 to monster 12 and roll 4 to
// monster 13, so even a weight of 0 can be picked.
TEST_F(DungeonFarmWaveTest, MonstersArePickedByTheirRatiosWithBothEndsOfTheRollIncluded) {
    std::string row = FarmStageRow(1);
    // If the text to replace is not in the row, find returns npos and string::replace throws, so a
    // changed row format stops the test instead of leaving the old weights in use.
    auto replace = [&](const std::string& from, const std::string& to) {
        row.replace(row.find(from), from.size(), to);
    };
    replace(R"("NormalWaveMonsterIDs": "[101]")", R"("NormalWaveMonsterIDs": "[11,12,13]")");
    replace(R"("NormalWaveMonsterWeightRates": "[1]")", R"("NormalWaveMonsterWeightRates": "[0,3,1]")");
    TableManager::Instance()->Clear();
    RegisterFarmStages("[" + row + "]");
    // These are the steps of EnterAndFight written out, because the rolls have to be set between
    // the start reply and the frame that spawns the wave.
    stage.OnEnterDungeon();
    Run(1.1);
    AnswerStart();
    // Rolls 0..4 for the ten monsters, each followed by the reward draw of its registration.
    port.rolls = {0, 0, 1, 0, 2, 0, 3, 0, 4, 0, 0, 0, 1, 0, 2, 0, 3, 0, 4, 0};
    Run(0.1);
    ASSERT_EQ(port.spawns.size(), 10u);
    const int expected[] = {11, 12, 12, 12, 13};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(port.spawns[i].monsterid, expected[i % 5]) << "roll " << i % 5;
}

// The entry drawn at the kill decides the drops. Roll 2 picks n2, which StartReply fills with 10 +
// 2 = 12 gold and 3 experience before the boosts.
TEST_F(DungeonFarmWaveTest, AKillQueuesAFreshRewardDrawAndShowsItsDropsWithTheBoosts) {
    port.gold = 1.25;
    port.exp = 2;
    EnterAndFight();
    // Set only after the wave has spawned, since registering each monster takes a reward draw too
    // and would use up this roll.
    port.rolls = {2};  // the kill's own draw: the third entry
    stage.RecvWaveDeadMonster(port.spawns[0].localid, {});
    ASSERT_EQ(port.drops.size(), 2u);
    EXPECT_EQ(port.drops[0].itemId, 202);
    EXPECT_EQ(port.drops[0].amount, 15) << "12 gold x 1.25, rounded half to even";
    EXPECT_EQ(port.drops[1].amount, 6) << "3 experience x 2";
    EXPECT_EQ(Queued(stage.NormalRewardQueue(), "n2"), 1);
    EXPECT_EQ(stage.SpawnedNormalMonsterCount(), 9u);

    // Neither call pays a drop, but both raise the kill count: one real kill, one repeat and one
    // unknown id make 3.
    stage.RecvWaveDeadMonster(port.spawns[0].localid, {});  // the same monster again is no wave monster now
    stage.RecvWaveDeadMonster(4242, {});
    EXPECT_EQ(port.drops.size(), 2u);
    EXPECT_EQ(stage.CurrentKillMonster(), 3) << "every kill counts";
    EXPECT_EQ(progress.back(), 3);
}

TEST_F(DungeonFarmWaveTest, KillsAreUploadedEveryTwoWaveIntervalsAndANewTableIsAskedForAfterTooManyIds) {
    EnterAndFight();
    Kill(2);
    Run(0.1);
    ASSERT_EQ(port.uploads.size(), 1u) << "the first upload goes at once";
    EXPECT_EQ(Queued(port.uploads[0].queue, "n0"), 2);
    EXPECT_TRUE(stage.NormalRewardQueue().empty());
    // The count goes by different ids and not by kills: two kills of n0 went up, yet it stands at
    // 1.
    EXPECT_EQ(stage.MySendRewardCount(), 1);
    // Puts something in the queue for the second upload, which falls due 8 s after the first,
    // twice the 4 s wave interval.
    stage.RecvWaveDeadMonster(port.spawns[2].localid, {});
    Run(7.8);
    EXPECT_EQ(port.uploads.size(), 1u);
    Run(0.3);
    EXPECT_EQ(port.uploads.size(), 2u) << "then every 8 s";

    BattleFarmRewardMonsterResponse refused;
    refused.error_code = 3;
    // Replies are matched to their own uploads: the refused first one applies nothing, and the
    // accepted second one applies its reward data once.
    port.uploads[0].reply(refused);
    EXPECT_EQ(port.Count("ApplyRewardData"), 0);
    port.uploads[1].reply(BattleFarmRewardMonsterResponse{});
    EXPECT_EQ(port.Count("ApplyRewardData"), 1);
}

// The kill target is 50, so the border is 150 uploaded ids. The table of 400 entries leaves enough
// different ids to pass it, as a repeated id within an upload would not raise the count.
TEST_F(DungeonFarmWaveTest, MoreThanThreeTimesTheTargetInUploadedIdsCallsForAFreshStart) {
    stage.OnEnterDungeon();
    Run(1.1);
    port.starts.back().second(StartReply(1, 400));
    Run(0.1);
    int nextId = 0;
    std::size_t killed = 0;
    // The bound of 40 rounds ends the loop even if the count never climbs; the assertion after it
    // then reports the failure.
    for (int round = 0; round < 40 && stage.MySendRewardCount() <= 150; ++round) {
        for (; killed < port.spawns.size(); ++killed) {
            // Each kill gets its own roll, so each one draws another entry and adds another id to
            // the queue.
            port.rolls = {nextId++};
            stage.RecvWaveDeadMonster(port.spawns[killed].localid, {});
        }
        Run(4.1);
    }
    ASSERT_GT(stage.MySendRewardCount(), 150);
    Run(4.1);
    // Taken after the new request has gone out, so that whatever spawned before it does not blur
    // the check that waves stand still until the reply.
    const std::size_t spawns = port.spawns.size();
    EXPECT_EQ(port.starts.size(), 2u) << "the wave step asks for new tables";
    Run(8.2);
    EXPECT_EQ(port.starts.size(), 2u) << "once";
    EXPECT_EQ(port.spawns.size(), spawns) << "and spawns nothing until they come";
    port.starts.back().second(StartReply(1, 3));
    EXPECT_EQ(stage.MySendRewardCount(), 0);
    Run(0.1);
    EXPECT_GT(port.spawns.size(), spawns);
}

// A new table makes the queued ids stale, so they are renamed by their place in the queue, not by
// their old name. The rolls 1, 0, 1 queue n1 twice and n0 once, with n1 in front; n1's two kills
// therefore go to new_n0 and n0's one kill to new_n1.
TEST_F(DungeonFarmWaveTest, QueuedIdsCarriedOverANewStartReplyTakeTheNewIdsInQueueOrder) {
    EnterAndFight();
    for (int roll : {1, 0, 1}) {
        port.rolls = {roll};
        // The kill count serves as the index of the next living monster: it is 0, 1 and 2 in turn,
        // because each kill raises it by one.
        stage.RecvWaveDeadMonster(port.spawns[stage.CurrentKillMonster()].localid, {});
    }
    BattleFarmStartResponse reply = StartReply(1);
    for (auto& entry : reply.normal_reward_list) entry.reward_id = "new_" + entry.reward_id;
    port.starts.back().second(reply);
    std::vector<std::pair<std::string, int>> queue(stage.NormalRewardQueue().begin(), stage.NormalRewardQueue().end());
    EXPECT_EQ(queue, (std::vector<std::pair<std::string, int>>{{"new_n0", 2}, {"new_n1", 1}}))
        << "n1 was queued first and had two kills";

    // The running stage is 1, so this reply for stage 5 must leave tables and queue alone while
    // its knight records are still taken over.
    BattleFarmStartResponse other = StartReply(5);
    other.knight = KnightInfo_ServerData{};
    other.knight->farm_progress_stage_id = 4;
    other.knight->farm_reach_max_stage_id = 6;
    port.starts.back().second(other);
    EXPECT_EQ(Records().Farm_Progress_Stage_Id, 4) << "the server's records win";
    EXPECT_EQ(Records().Farm_Reach_Max_Stage_Id, 6);
    EXPECT_EQ(stage.NormalRewardQueue().begin()->first, "new_n0") << "a reply for another stage changes no table";
}

}  // namespace
}  // namespace Varnholt::test
