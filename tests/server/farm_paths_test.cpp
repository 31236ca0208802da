// The farm paths: a start rolls the stage's tables and opens only stages up to the one after the highest
// cleared, uploads pay count times each boosted amount, a clear pays its boss entry once and moves the
// knight up the ladder, and every refusal leaves the wallet and the knight as they were.

#include <fmt/format.h>

#include <set>

#include "base/json_record.h"
#include "data/charts/char_stat_local_chart.h"
#include "data/charts/chart_tables.h"
#include "data/charts/farm_stage_local_chart.h"
#include "net/records/battle_records.h"
#include "player/rules/growth_math.h"
#include "server/rules/farm_rules.h"
#include "server/storage/player_store.h"
#include "server_fixture.h"

namespace server::test {
namespace {

using namespace Varnholt;

// Farm rewards part here: gold goes into the wallet and is read with Amount, while exp is added to
// the knight's char_exp.
constexpr int kExp = 101, kGold = 202;
constexpr std::string_view kStartPath = "api/v1/battle-farm-start", kUpload = "api/v1/battle-farm-reward-monster",
                           kFinish = "api/v1/battle-farm-finish";

// A start hands out a table of reward ids, uploads cash in its normal ids, and a finish cashes in
// one boss id. Tests must therefore carry ids from the start's reply into the later requests; none
// can be made up in advance.
class FarmPaths : public ServerFixture {
protected:
    void SetUp() override { player = NewPlayer(); }

    const FarmStageLocalChart& Stages() { return *BuiltContent()->Tables().Get<FarmStageLocalChart>(); }
    const FarmStageData& Stage(int id) { return *Stages().GetStageData(id); }
    // The chart's amount before any boost, from the first reward with that item id, or 0 when the
    // stage does not give the item.
    double Fixed(int stageId, int itemId) {
        for (const RewardItemData& reward : Stage(stageId).NormalRewardItemDatas)
            if (reward.RewardItemID == itemId) return reward.RewardItemCount;
        return 0;
    }

    KnightInfo_ServerData Knight() {
        SqlDatabase db(folder.path / "server.db");
        return *PlayerStore(db).Knight(player.charUid);
    }
    void PutKnight(const KnightInfo_ServerData& knight) {
        SqlDatabase db(folder.path / "server.db");
        PlayerStore(db).PutKnight(knight);
    }
    // The store keeps stats by CharStatID, so the type is translated through the chart first. The
    // value is a percentage, and 100 means no boost.
    void SetStat(StatType type, double value) {
        const int statId = BuiltContent()->Tables().Get<CharStatLocalChart>()->GetPlayerStatData(type)->CharStatID;
        SqlDatabase db(folder.path / "server.db");
        PlayerStore::Tables().stats.Put(db, player.charUid, {player.charUid, statId, value});
    }
    double Amount(int itemId) {
        SqlDatabase db(folder.path / "server.db");
        return PlayerStore(db).Amount(player.playerUid, itemId);
    }

    // The comma before `fields` is always written, so callers must pass at least one member. The
    // whole reply is returned for tests that compare bodies.
    ServerReply Raw(std::string_view path, const std::string& fields) {
        return Post(path,
                    fmt::format(R"({{"player_uid":{},"char_uid":{},{}}})", player.playerUid, player.charUid, fields),
                    player.bearer);
    }
    // Accepts successes only; refusals go through ExpectRefused, which also checks that nothing
    // changed.
    template <class Response>
    Response Send(std::string_view path, const std::string& fields) {
        ServerReply reply = Raw(path, fields);
        std::optional<Response> parsed = base::FromJson<Response>(reply.body, "reply");
        EXPECT_TRUE(parsed && parsed->error_code == 0) << path << " " << fields << ": " << reply.body;
        return parsed.value_or(Response{});
    }
    BattleFarmStartResponse StartStage(int stageId) {
        return Send<BattleFarmStartResponse>(kStartPath, fmt::format(R"("farm_stage_id":{})", stageId));
    }
    // Builds one list element for each pair of id and count. An empty vector gives an empty list,
    // which is itself a refusal case.
    static std::string Upload(int stageId, const std::vector<std::pair<std::string, int>>& ids) {
        std::string list;
        // A comma goes in front of every element but the first, told by the list still being
        // empty.
        for (const auto& [id, count] : ids)
            list += fmt::format(R"({}{{"reward_id":"{}","reward_count":{}}})", list.empty() ? "" : ",", id, count);
        return fmt::format(R"("farm_stage_id":{},"reward_id_list":[{}],"monster_kill_count":0)", stageId, list);
    }
    // Type 1 is a clear and 2 a failure. Nothing here varies from call to call, so two calls with
    // the same arguments give the same text and can act as a re-send.
    static std::string Finish(int stageId, int type, const std::string& rewardId) {
        return fmt::format(R"("farm_stage_id":{},"battle_finish_type":{},"reward_id":"{}","monster_kill_count":1,)"
                           R"("retry_count":0)",
                           stageId, type, rewardId);
    }
    /// Every body is refused with `code` and changes neither the wallet nor the knight.
    void ExpectRefused(std::string_view path, const std::vector<std::string>& bodies, ErrorCode code) {
        // One picture is taken before all the bodies and compared after them. Gold stands for the
        // wallet, and exp and the three ladder fields for the knight.
        const KnightInfo_ServerData before = Knight();
        const double gold = Amount(kGold);
        for (const std::string& fields : bodies)
            EXPECT_EQ(Int(Body(Raw(path, fields)), "error_code"), static_cast<int>(code)) << path << " " << fields;
        const KnightInfo_ServerData after = Knight();
        EXPECT_EQ(Amount(kGold), gold) << path;
        EXPECT_EQ(after.char_exp, before.char_exp) << path;
        EXPECT_EQ(after.farm_progress_stage_id, before.farm_progress_stage_id) << path;
        EXPECT_EQ(after.farm_clear_max_stage_id, before.farm_clear_max_stage_id) << path;
        EXPECT_EQ(after.farm_reach_max_stage_id, before.farm_reach_max_stage_id) << path;
    }
    /// Clears stage 1 on a fresh table, as a player who beat its boss.
    void ClearFirstStage() {
        // Starts a table of its own, because a clear spends every boss id of its table. This lets
        // the query test call it twice and count two clears.
        BattleFarmStartResponse table = StartStage(1);
        Send<BattleFarmFinishResponse>(kFinish, Finish(1, 1, table.boss_reward_list.front().reward_id));
    }

    TestPlayer player;
};

TEST_F(FarmPaths, AStartRollsUniqueUnboostedTablesAndRaisesReachMax) {
    // The boost is set before the start, so a table that already included it would show 1.5 times
    // the chart's gold below.
    SetStat(StatType::Gold, 150);  // a boost shows only in what an upload pays
    BattleFarmStartResponse table = StartStage(1);
    EXPECT_EQ(table.farm_stage_id, 1);
    ASSERT_EQ(table.normal_reward_list.size(), static_cast<std::size_t>(kFarmNormalEntries));
    ASSERT_EQ(table.boss_reward_list.size(), static_cast<std::size_t>(kFarmBossEntries));
    // The set drops repeats, so its size equals the two entry counts together only if no id occurs
    // twice within a list or across both.
    std::set<std::string> ids;
    for (const auto* list : {&table.normal_reward_list, &table.boss_reward_list})
        for (const FarmStageMonsterInfo_ServerData& entry : *list) ids.insert(entry.reward_id);
    EXPECT_EQ(ids.size(), static_cast<std::size_t>(kFarmNormalEntries + kFarmBossEntries));
    const std::vector<ItemResponseInfo_ServerData>& first = table.normal_reward_list.front().reward_list;
    ASSERT_GE(first.size(), 2u);
    EXPECT_EQ(first[0].item_id, kGold);
    EXPECT_EQ(first[0].item_count, Fixed(1, kGold));
    // A boss entry is worth kFarmBossKillWorth normal kills, again without the boost.
    EXPECT_EQ(table.boss_reward_list.front().reward_list[0].item_count, Fixed(1, kGold) * kFarmBossKillWorth);
    ASSERT_TRUE(table.knight);
    EXPECT_EQ(table.knight->farm_progress_stage_id, 1);
    EXPECT_EQ(Knight().farm_reach_max_stage_id, 1);

    // With stage 1 cleared, the next one opens and stage 2 can be started.
    ClearFirstStage();
    StartStage(2);
    EXPECT_EQ(Knight().farm_reach_max_stage_id, 2);
    StartStage(1);  // going back keeps reach-max
    // Progress follows the stage just started, down as well as up, while reach-max only rises.
    EXPECT_EQ(Knight().farm_progress_stage_id, 1);
    EXPECT_EQ(Knight().farm_reach_max_stage_id, 2);
}

TEST_F(FarmPaths, AStartRefusesLockedAndUnknownStages) {
    // A new knight has cleared nothing, so only stage 1 is open. Stages 2 and 3 exist and are
    // therefore locked, unlike the ids below, which are in no chart row and count as bad values.
    ExpectRefused(kStartPath, {R"("farm_stage_id":2)", R"("farm_stage_id":3)"}, ErrorCode::StageLocked);
    ExpectRefused(kStartPath, {R"("farm_stage_id":0)", R"("farm_stage_id":-4)", R"("farm_stage_id":99999)"},
                  ErrorCode::BadValue);
}

TEST_F(FarmPaths, AnUploadPaysCountTimesEachBoostedAmount) {
    struct Case {
        double goldPercent, expPercent;
        int count;
    };
    // The first case has no boost, the second brings a fraction and a count above 1, and the third
    // uses different boosts for gold and exp, so mixing up the two stats would show.
    for (Case c : {Case{100, 100, 1}, Case{125, 100, 7}, Case{150, 250, 3}}) {
        SetStat(StatType::Gold, c.goldPercent);
        SetStat(StatType::EXP, c.expPercent);
        BattleFarmStartResponse table = StartStage(1);
        const double gold = Amount(kGold), exp = Knight().char_exp;
        const FarmStageMonsterInfo_ServerData& entry = table.normal_reward_list[3];
        BattleFarmRewardMonsterResponse reply =
            Send<BattleFarmRewardMonsterResponse>(kUpload, Upload(1, {{entry.reward_id, c.count}}));
        // Each amount is rounded before it is multiplied. For a fixed 10 at 125 percent that is
        // 12.5, rounded to the even 12, and 7 kills pay 84; rounding the product 87.5 instead
        // would give 88.
        const double goldEach = RoundHalfEven(Fixed(1, kGold) * PercentThroughFloat(c.goldPercent));
        const double expEach = RoundHalfEven(Fixed(1, kExp) * PercentThroughFloat(c.expPercent));
        EXPECT_EQ(Amount(kGold), gold + goldEach * c.count) << c.goldPercent;
        EXPECT_EQ(Knight().char_exp, exp + expEach * c.count) << c.expPercent;
        ASSERT_TRUE(reply.knight);
        EXPECT_EQ(reply.knight->char_exp, Knight().char_exp);
        bool listed = false;
        // The reply must carry the total after the payment, not the gain, and gold may stand
        // anywhere in the list.
        for (const PlayerCurrencyInfo_ServerData& currency : reply.currency_list)
            listed |= currency.currency_id == kGold && currency.currency_amount == Amount(kGold);
        EXPECT_TRUE(listed) << "the reply holds gold's new total";
    }
}

TEST_F(FarmPaths, ThePreviousTableStaysValidAndOlderOnesAreStale) {
    // Three starts leave the third table current and the second previous; the first has dropped
    // out.
    BattleFarmStartResponse oldest = StartStage(1);
    BattleFarmStartResponse previous = StartStage(1);
    StartStage(1);
    const double gold = Amount(kGold);
    // Keeping one earlier table lets an upload for it still pay after a new start has replaced it.
    Send<BattleFarmRewardMonsterResponse>(kUpload, Upload(1, {{previous.normal_reward_list[0].reward_id, 2}}));
    EXPECT_GT(Amount(kGold), gold);
    ExpectRefused(kUpload, {Upload(1, {{oldest.normal_reward_list[0].reward_id, 1}})}, ErrorCode::StaleReward);
}

TEST_F(FarmPaths, AnUploadRefusesBadCountsAndStaleIdsWhole) {
    // Clearing stage 1 opens stage 2, so the upload that names stage 2 below fails because the id
    // belongs to another stage, not because of a lock.
    ClearFirstStage();
    BattleFarmStartResponse table = StartStage(1);
    const std::string normal = table.normal_reward_list[0].reward_id;
    const std::string boss = table.boss_reward_list[0].reward_id;
    // The limit covers the whole upload: the last case has one entry exactly at the limit and
    // another of 1, which together go one over.
    ExpectRefused(kUpload,
                  {Upload(1, {}), Upload(1, {{normal, 0}}), Upload(1, {{normal, -3}}),
                   Upload(1, {{normal, kFarmMostKillsAnUpload + 1}}),
                   Upload(1, {{normal, kFarmMostKillsAnUpload}, {table.normal_reward_list[1].reward_id, 1}})},
                  ErrorCode::BadValue);
    // A good id beside a bad one pays nothing either.
    ExpectRefused(kUpload,
                  {Upload(1, {{normal, 1}, {"not-a-reward", 1}}), Upload(1, {{boss, 1}}), Upload(2, {{normal, 1}})},
                  ErrorCode::StaleReward);
    // The id is good here and only the stage is unknown, which makes it a bad value rather than a
    // stale reward.
    ExpectRefused(kUpload, {Upload(99999, {{normal, 1}})}, ErrorCode::BadValue);
}

TEST_F(FarmPaths, AClearPaysItsBossEntryOnceAndMovesUpTheLadder) {
    BattleFarmStartResponse table = StartStage(1);
    // Takes the second boss entry, which leaves the first unused for the check that a clear spends
    // them all.
    const FarmStageMonsterInfo_ServerData& boss = table.boss_reward_list[1];
    const double gold = Amount(kGold);
    ServerReply first = Raw(kFinish, Finish(1, 1, boss.reward_id));
    EXPECT_EQ(Int(Body(first), "error_code"), 0) << first.body;
    // The amount is taken from the table the server sent, so what was promised at the start is
    // what is paid.
    EXPECT_EQ(Amount(kGold), gold + boss.reward_list[0].item_count) << "the boss entry pays unboosted";
    KnightInfo_ServerData knight = Knight();
    EXPECT_EQ(knight.farm_clear_max_stage_id, 1);
    EXPECT_EQ(knight.farm_progress_stage_id, 2);
    EXPECT_EQ(knight.farm_reach_max_stage_id, 1) << "reach-max waits for the next start";
    EXPECT_EQ(Int(Body(first), "knight.farm_progress_stage_id"), 2);

    // The same clear again (a re-send) gets the stored reply and pays nothing more.
    ServerReply again = Raw(kFinish, Finish(1, 1, boss.reward_id));
    // The bodies must match byte for byte, which shows that the first reply was kept and sent
    // again.
    EXPECT_EQ(again.body, first.body);
    EXPECT_EQ(Amount(kGold), gold + boss.reward_list[0].item_count);
    // The table's other boss ids are spent with it; a normal id is no boss.
    ExpectRefused(kFinish,
                  {Finish(1, 1, table.boss_reward_list[0].reward_id),
                   Finish(1, 1, table.normal_reward_list[0].reward_id), Finish(1, 1, "")},
                  ErrorCode::StaleReward);
    // The last body carries a boss id that is already spent, yet the answer is a bad value, so the
    // type is judged before the id.
    ExpectRefused(kFinish, {Finish(99999, 2, ""), Finish(1, 0, ""), Finish(1, 7, boss.reward_id)}, ErrorCode::BadValue);
}

TEST_F(FarmPaths, TheBattleQueryCountsEachStagesClearsAndNoFailures) {
    constexpr std::string_view kQuery = "api/v1/battle-get-all";
    // A stage never cleared has no entry at all, rather than one with a count of 0.
    EXPECT_TRUE(Send<BattleFarmGetAllResponse>(kQuery, R"("is_cheat":false)").battle_farm_list.empty());
    ClearFirstStage();
    ClearFirstStage();
    BattleFarmStartResponse table = StartStage(2);
    // The failure names a valid boss id of stage 2, so only its type keeps it from counting as a
    // clear.
    Send<BattleFarmFinishResponse>(kFinish, Finish(2, 2, table.boss_reward_list[0].reward_id));
    BattleFarmGetAllResponse reply = Send<BattleFarmGetAllResponse>(kQuery, R"("is_cheat":false)");
    ASSERT_EQ(reply.battle_farm_list.size(), 1u) << "a failed attempt is no clear";
    EXPECT_EQ(reply.battle_farm_list[0].farm_stage_id, 1);
    // Both clears of stage 1 add to one entry, although each used its own table.
    EXPECT_EQ(reply.battle_farm_list[0].clear_count, 2);
    EXPECT_EQ(reply.battle_farm_list[0].player_uid, player.playerUid);
    ASSERT_TRUE(reply.knight);
    EXPECT_EQ(reply.knight->farm_clear_max_stage_id, 1);
    // Another player's knight is not this bearer's to ask about.
    ServerReply other =
        Post(kQuery, fmt::format(R"({{"player_uid":{},"char_uid":{}}})", player.playerUid, NewPlayer().charUid),
             player.bearer);
    // The uid and bearer are this player's and the knight is a real one of another player, so
    // ownership is the only thing wrong.
    EXPECT_NE(Int(Body(other), "error_code"), 0) << other.body;
}

TEST_F(FarmPaths, AFailedFinishPaysNothingWhateverIdItCarries) {
    BattleFarmStartResponse table = StartStage(1);
    const double gold = Amount(kGold);
    // An empty id, an unknown one and a valid boss id are all accepted, so a failure does not need
    // a matching reward id.
    for (const std::string& id : {std::string(), std::string("stale"), table.boss_reward_list[0].reward_id}) {
        BattleFarmFinishResponse reply = Send<BattleFarmFinishResponse>(kFinish, Finish(1, 2, id));
        EXPECT_TRUE(reply.currency_list.empty());
    }
    EXPECT_EQ(Amount(kGold), gold);
    EXPECT_EQ(Knight().farm_clear_max_stage_id, 0);
    EXPECT_EQ(Knight().farm_progress_stage_id, 1);
    // The boss was not beaten, so its entry still pays once.
    Send<BattleFarmFinishResponse>(kFinish, Finish(1, 1, table.boss_reward_list[0].reward_id));
    // The same boss id went through a failed finish before this clear, so the failure did not
    // spend it.
    EXPECT_EQ(Knight().farm_clear_max_stage_id, 1);
}

TEST_F(FarmPaths, ClearingTheLastStageKeepsTheKnightThere) {
    const int last = Stages().GetFarmStageAllList().back()->FarmStageID;
    // The last two stages are taken by their place in the list, which avoids assuming that stage
    // ids are consecutive.
    const int beforeLast = Stages().GetFarmStageAllList()[Stages().GetFarmStageAllList().size() - 2]->FarmStageID;
    KnightInfo_ServerData knight = Knight();
    // Only the highest clear is raised, which is enough to open the last stage without playing the
    // ones before it.
    knight.farm_clear_max_stage_id = beforeLast;
    PutKnight(knight);
    BattleFarmStartResponse table = StartStage(last);
    Send<BattleFarmFinishResponse>(kFinish, Finish(last, 1, table.boss_reward_list[0].reward_id));
    EXPECT_EQ(Knight().farm_clear_max_stage_id, last);
    // There is no stage after the last, so progress stays where it is instead of moving to an id
    // without a chart row.
    EXPECT_EQ(Knight().farm_progress_stage_id, last);
    // A lower clear later does not lower clear-max.
    table = StartStage(1);
    Send<BattleFarmFinishResponse>(kFinish, Finish(1, 1, table.boss_reward_list[0].reward_id));
    EXPECT_EQ(Knight().farm_clear_max_stage_id, last);
    // Progress goes to the stage after the one just cleared, here 1 and so 2, even though the
    // highest clear is the last stage.
    EXPECT_EQ(Knight().farm_progress_stage_id, 2);
}

}  // namespace
}  // namespace server::test
