// The dungeon records' chart lookups, tickets, sweep permission and the three sweeps.

#include <gtest/gtest.h>

#include "base/log_capture.h"
#include "battle/dungeons/dungeon_run_fixture.h"
#include "data/charts/live_rows.h"

namespace Varnholt::test {
namespace {

using DungeonRecordsTest = DungeonRunFixture;

// Bounty_Best_Id is read as a position in the list, not as a DungeonBountyID: 0 starts at id 10, 1
// at id 20 and 2 at id 30. Once it reaches 3, the number of rows, the start stage stays on id 30
// and no stage can be challenged.
TEST_F(DungeonRecordsTest, TheBountyStartStageIsClampedToTheLastRow) {
    const struct {
        int best, startId;
        int challenge;  // list position that may be challenged, -1 for none
        int cleared;    // rows below this position are cleared
    } cases[] = {{0, 10, 0, 0}, {1, 20, 1, 1}, {2, 30, 2, 2}, {3, 30, -1, 3}, {9, 30, -1, 3}};
    // kBountyRows lists its ids as 30, 10, 20, while the starts expected below climb 10, 20, 30,
    // so the stage order must not follow the JSON text.
    const auto& rows = farm->m_dungeonBountyLocalChart->GetDungeonBountyDatas_List();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.best);
        Records().Bounty_Best_Id = c.best;
        ASSERT_NE(farm->GetBountyDungeonStartStage(), nullptr);
        EXPECT_EQ(farm->GetBountyDungeonStartStage()->DungeonBountyID, c.startId);
        for (const DungeonBountyData* row : rows) {
            // With best 1, position 0 is cleared, position 1 is open and position 2 is neither.
            // The -1 equals no list position, so there each row must refuse.
            EXPECT_EQ(farm->IsCanChallenge(*row), row->IsDataIndex == c.challenge);
            EXPECT_EQ(farm->IsClearStage(*row), row->IsDataIndex < c.cleared);
        }
    }
    // The rows stay linked in a ring.
    EXPECT_EQ(farm->GetPrevBountyData(*rows.front()), rows.back());
    EXPECT_EQ(farm->GetNextBountyData(*rows.back()), rows.front());
}

// One record is looked up in two ways. The UI step takes it as a list position, so best 1 gives id
// 2; the challenge step takes it as an id, so best 1 gives id 1. A record of -1 gives no UI step
// but still challenge id 1, and from 3 up both stay on id 3.
TEST_F(DungeonRecordsTest, PhantomLookupsByPositionAndById) {
    const struct {
        int best;
        int uiId;         // 0 for none
        int challengeId;  // 0 for none
    } cases[] = {{-1, 0, 1}, {0, 1, 1}, {1, 2, 1}, {2, 3, 2}, {3, 3, 3}, {4, 3, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.best);
        Records().Phantom_Best_Id = c.best;
        const DungeonPhantomData* ui = farm->GetPhantomDungeonStartUIData();
        EXPECT_EQ(ui ? ui->DungeonPhantomID : 0, c.uiId);
        const DungeonPhantomData* challenge = farm->GetChallengePhantomStep();
        EXPECT_EQ(challenge ? challenge->DungeonPhantomID : 0, c.challengeId);
    }
    EXPECT_EQ(farm->GetPhantomData(9), nullptr);
}

TEST_F(DungeonRecordsTest, TheWellsBestRewardIsTheFirstTierAboveTheRecord) {
    const struct {
        double best;
        int tier;  // 0 for none
        bool sweep;
    } cases[] = {{50, 1, false}, {100, 1, true}, {300, 2, true}, {500, 3, true}, {2500, 0, true}};
    // At 50 no tier is reached and the sweep is refused. A record of 300 falls between the tiers
    // of 100 and 500 and gives tier 2. 2500 is past the last tier, so the lookup returns null,
    // read as 0, while the sweep stays open.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.best);
        farm->SetWell_HighestDamage(c.best);
        const DungeonWellData* row = farm->GetWellBestRewardData();
        EXPECT_EQ(row ? row->DungeonWellID : 0, c.tier);
        EXPECT_EQ(farm->IsCanSweep(DungeonType::Well), c.sweep);
    }
}

TEST_F(DungeonRecordsTest, RecordsSweepsAndTickets) {
    farm->SetSavageHighestScore(7);
    // A lower score must leave the record alone: 5 after 7 keeps 7.
    farm->SetSavageHighestScore(5);
    EXPECT_EQ(farm->GetSavageHighestScore(), 7);
    farm->SetSavageHighestScore(9);
    EXPECT_EQ(farm->GetSavageHighestScore(), 9);
    EXPECT_TRUE(farm->IsCanSweep(DungeonType::Savage));
    Records().Phantom_Best_Id = 0;
    EXPECT_FALSE(farm->IsCanSweep(DungeonType::Phantom));
    Records().Phantom_Best_Id = 1;
    EXPECT_TRUE(farm->IsCanSweep(DungeonType::Phantom));
    Records().Bounty_Best_Id = 5;
    EXPECT_FALSE(farm->IsCanSweep(DungeonType::Bounty));
    EXPECT_FALSE(farm->IsCanSweep(DungeonType::Farm));
    EXPECT_EQ(farm->GetCurrentDungeonTicketCount(DungeonType::Bounty), 0);
    for (DungeonType type : {DungeonType::Savage, DungeonType::Bounty, DungeonType::Phantom, DungeonType::Well})
        EXPECT_EQ(farm->GetDungeonEnterTicketCount(type), 1);
    ASSERT_NE(farm->GetSavageRewardData(), nullptr);
    EXPECT_EQ(farm->GetSavageRewardData()->SavageRewardID, 1);
}

TEST_F(DungeonRecordsTest, ASweepWaitsForItsReplyAndPaysWithItsLists) {
    port.wallet[202] = 10;
    port.tickets[DungeonType::Savage] = 1;
    farm->API_Dungeon_Savage_Battle_SweepRequest(3);
    // The first request is still unanswered, so this one must be dropped: the port holds one
    // sweep, with the count 3 of the first call.
    farm->API_Dungeon_Savage_Battle_SweepRequest(2);
    ASSERT_EQ(port.savageSweeps.size(), 1u);
    EXPECT_EQ(port.savageSweeps[0].first, 3);
    DungeonSavageBattleSweepResponse reply;
    // item_list carries the new balance and pick_item_list the gain: 10 in the wallet plus 60
    // gained makes 70. The log must report the 60.
    reply.item_list = {{202, 70}};
    reply.pick_item_list = {{202, 60}};
    port.savageSweeps[0].second(reply);
    ASSERT_EQ(sweepRewards.size(), 1u);
    EXPECT_EQ(sweepRewards[0].size(), 1u);
    ASSERT_EQ(port.logs.size(), 1u);
    EXPECT_EQ(port.logs[0].count, 3);
    EXPECT_EQ(port.logs[0].reward_quan, std::vector<int>{60});
    EXPECT_EQ(port.logs[0].keep_quan, 1);
    EXPECT_EQ(port.guides, std::vector<int>{static_cast<int>(QuestSubTypeNameEnum::DungeonClearSavage)});
    EXPECT_EQ(farm->GetSavageHighestScore(), 0);  // a sweep changes no record
    farm->API_Dungeon_Savage_Battle_SweepRequest(2);
    EXPECT_EQ(port.savageSweeps.size(), 2u);
}

TEST_F(DungeonRecordsTest, ARefusedSweepShowsNoRewardAndLiftsTheBan) {
    LogCapture log;
    farm->API_Dungeon_Well_Battle_SweepRequest(1);
    // A refusal must stop before anything is applied, shown or logged as a result, yet still end
    // the wait; otherwise the second request below would be dropped.
    port.wellSweeps[0].second(Refusal<DungeonWellBattleSweepResponse>());
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_TRUE(sweepRewards.empty());
    EXPECT_TRUE(port.logs.empty());
    EXPECT_EQ(port.applied, 0);
    farm->API_Dungeon_Well_Battle_SweepRequest(1);
    EXPECT_EQ(port.wellSweeps.size(), 2u);
}

TEST_F(DungeonRecordsTest, AnEmptySweepStillAppliesAndReports) {
    Records().Phantom_Best_Id = 2;
    farm->API_Dungeon_Phantom_Battle_SweepRequest(1);
    // The reply has no items and sets no error, so it counts as a success. The reward event still
    // comes, with an empty list, whereas a refusal sends no event.
    DungeonPhantomBattleSweepResponse reply;
    port.phantomSweeps[0].second(reply);
    EXPECT_EQ(port.applied, 1);
    ASSERT_EQ(sweepRewards.size(), 1u);
    EXPECT_TRUE(sweepRewards[0].empty());
    ASSERT_EQ(port.logs.size(), 1u);
    EXPECT_TRUE(port.logs[0].reward_type.empty());
    EXPECT_EQ(port.logs[0].stage, 2);
    EXPECT_EQ(port.logs[0].grade, 2);
}

}  // namespace
}  // namespace Varnholt::test
