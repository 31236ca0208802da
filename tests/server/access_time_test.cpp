// The access-time heartbeat: only a gap over two minutes is an absence; it is reported once, and again on
// a run's first heartbeat, until claimed; absences add up, and the stage they pay at is the reach-max of
// the last report. The claim pays whole minutes up to the cap at that stage's rate, doubled after an ad,
// and only once.

#include <fmt/format.h>

#include "base/json_record.h"
#include "data/charts/farm_stage_local_chart.h"
#include "data/charts/item_local_chart.h"
#include "net/records/battle_records.h"
#include "server/storage/farm_store.h"
#include "server/storage/player_store.h"
#include "server_fixture.h"

namespace server::test {
namespace {

using namespace Varnholt;

constexpr std::string_view kPath = "api/v1/player-access-time-set";

class AccessTime : public ServerFixture {
protected:
    void SetUp() override { player = NewPlayer(); }

    /// One heartbeat after `wait` seconds, sending back what the last reply gave (0 for a run's first).
    PlayerAccessTimeSetResponse Beat(double wait, bool firstOfRun = false) {
        clock->Advance(wait);
        ServerReply reply = Post(kPath,
                                 fmt::format(R"({{"player_uid":{},"prev_access_timestamp":{},)"
                                             R"("client_local_timestamp":5,"client_utc_timestamp":5}})",
                                             player.playerUid, firstOfRun ? 0 : last),
                                 player.bearer);
        std::optional<PlayerAccessTimeSetResponse> parsed = base::FromJson<PlayerAccessTimeSetResponse>(reply.body);
        EXPECT_TRUE(parsed && parsed->error_code == 0) << reply.body;
        if (!parsed) return {};
        last = parsed->last_access_timestamp;
        return *parsed;
    }
    FarmAccessRecord Record() {
        SqlDatabase db(folder.path / "server.db");
        return FarmStore(db).Access(player.playerUid);
    }
    void SetReachMax(int stageId) {
        SqlDatabase db(folder.path / "server.db");
        KnightInfo_ServerData knight = *PlayerStore(db).Knight(player.charUid);
        knight.farm_reach_max_stage_id = stageId;
        PlayerStore(db).PutKnight(knight);
    }

    OfflineRewardResponse Claim(bool ad) {
        ServerReply reply = Post("api/v2/offline-reward",
                                 fmt::format(R"({{"player_uid":{},"char_uid":{},"is_ad_offline_reward":{}}})",
                                             player.playerUid, player.charUid, ad ? "true" : "false"),
                                 player.bearer);
        return base::FromJson<OfflineRewardResponse>(reply.body).value_or(OfflineRewardResponse{});
    }
    /// The wallet amounts of the stage's offline items (experience aside, which goes to the knight).
    std::map<int, double> OffLineWallet(int stageId) {
        std::map<int, double> amounts;
        SqlDatabase db(folder.path / "server.db");
        const auto* row = BuiltContent()->Tables().Get<FarmStageLocalChart>()->GetStageData(stageId);
        const auto* items = BuiltContent()->Tables().Get<ItemLocalChart>();
        for (const RewardOffItemData& entry : row->OffRewardItemDatas)
            if (const ItemData* item = items->GetItemData(entry.RewardOffItemID); item && item->ItemTypeEnum != 1)
                amounts[entry.RewardOffItemID] = PlayerStore(db).Amount(player.playerUid, entry.RewardOffItemID);
        return amounts;
    }

    TestPlayer player;
    std::int64_t last = 0;
};

TEST_F(AccessTime, TheClaimPaysWholeMinutesUpToTheCapOnce) {
    const int cap = BuiltContent()->Rules().FarmStage_OffReward_MaxTime;
    const auto* row = BuiltContent()->Tables().Get<FarmStageLocalChart>()->GetStageData(1);
    ASSERT_TRUE(row && !row->OffRewardItemDatas.empty());
    struct Case {
        double away;
        bool ad;
        double minutes;  // paid, the ad's double included
    };
    const std::vector<Case> cases{
        {3 * 3600 + 59, false, 180},  // the odd seconds pay nothing
        {3 * 86400, false, static_cast<double>(cap / 60)},
        {3 * 3600, true, 360},
    };
    Beat(0, true);
    for (const Case& c : cases) {
        Beat(c.away);
        const std::map<int, double> before = OffLineWallet(1);
        OfflineRewardResponse reply = Claim(c.ad);
        ASSERT_EQ(reply.error_code, 0) << reply.error_message;
        ASSERT_TRUE(reply.knight);
        const std::map<int, double> after = OffLineWallet(1);
        for (const RewardOffItemData& entry : row->OffRewardItemDatas) {
            if (!before.count(entry.RewardOffItemID)) continue;
            EXPECT_NEAR(after.at(entry.RewardOffItemID) - before.at(entry.RewardOffItemID),
                        c.minutes * entry.RewardOffItemCount, 1e-6)
                << "item " << entry.RewardOffItemID << " after " << c.away << " s";
        }
        // Paid once: a second claim finds nothing, and a new run hears of no absence.
        EXPECT_EQ(Claim(false).error_code, static_cast<int>(ErrorCode::NothingToClaim));
        EXPECT_EQ(OffLineWallet(1), after);
        EXPECT_EQ(Beat(0, true).offline_reward_seconds, 0);
    }
}

TEST_F(AccessTime, AClaimWithoutTimeAwayIsRefused) {
    Beat(0, true);
    Beat(61);
    EXPECT_EQ(Claim(false).error_code, static_cast<int>(ErrorCode::NothingToClaim));
}

TEST_F(AccessTime, OnlyAGapOverTwoMinutesIsAnAbsenceAndItIsReportedOnce) {
    struct Step {
        double wait;
        bool firstOfRun;
        int reported;
    };
    const std::vector<Step> steps{
        {0, true, 0},       // the first heartbeat ever has nothing to measure
        {61, false, 0},     // heartbeats a little over a minute apart
        {120, false, 0},    // two minutes exactly is no absence yet
        {121, false, 121},  // reported once ...
        {61, false, 0},     // ... and not again within the run
        {0, true, 121},     // a new run hears of it again
        {300, true, 421},   // absences add up until claimed
        {65, false, 0},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        PlayerAccessTimeSetResponse reply = Beat(steps[i].wait, steps[i].firstOfRun);
        EXPECT_EQ(reply.offline_reward_seconds, steps[i].reported) << "step " << i;
        EXPECT_EQ(reply.last_access_timestamp, static_cast<std::int64_t>(clock->Now())) << "step " << i;
    }
    EXPECT_EQ(Record().offlineSeconds, 421);
}

TEST_F(AccessTime, TheAbsencePaysAtTheReachMaxStageOfTheLastReport) {
    Beat(0, true);
    SetReachMax(4);
    Beat(1000);
    EXPECT_EQ(Record().offlineStageId, 4);
    SetReachMax(6);
    Beat(61);  // no report: the stage stays
    EXPECT_EQ(Record().offlineStageId, 4);
    Beat(0, true);  // reported again at the new run's start
    EXPECT_EQ(Record().offlineStageId, 6);
}

TEST_F(AccessTime, ANegativeAccessTimeIsRefusedAndChangesNothing) {
    Beat(0, true);
    const FarmAccessRecord before = Record();
    clock->Advance(500);
    ServerReply reply =
        Post(kPath, fmt::format(R"({{"player_uid":{},"prev_access_timestamp":-1}})", player.playerUid), player.bearer);
    EXPECT_EQ(Int(Body(reply), "error_code"), static_cast<int>(ErrorCode::BadValue));
    EXPECT_EQ(Record().lastAccess, before.lastAccess);
    EXPECT_EQ(Record().offlineSeconds, 0);
}

}  // namespace
}  // namespace server::test
