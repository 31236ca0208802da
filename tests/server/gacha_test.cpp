// Draws: paid in gems free first or by an ad within its interval and daily limit, whole chart rows picked
// by weight, levels that end at their draw totals, and level rewards that pay once.

#include <fmt/format.h>

#include <cmath>
#include <map>

#include "base/json_record.h"
#include "data/charts/chart_tables.h"
#include "data/charts/gacha_local_chart.h"
#include "net/records/growth_records.h"
#include "server/rules/account_rules.h"
#include "server/storage/player_store.h"
#include "server_fixture.h"

namespace server::test {
namespace {

using namespace Varnholt;

// Ids of draw options in the chart. kSwordAd is paid by watching an ad; a kSwordTen draw takes 500
// gems for ten cards, the price the gem arithmetic below rests on.
constexpr int kSwordAd = 111, kSwordTen = 112, kSkillThirty = 203, kAllyTen = 302;

// Draws go to the server as HTTP-style posts, while wallets and draw records are prepared or
// inspected directly in server.db, so a test can check what was stored and not just what a reply
// claims.
class Gacha : public ServerFixture {
protected:
    void SetUp() override { player = NewPlayer(); }

    // Response must be the record type that belongs to the path. A body that doesn't parse marks
    // the test as failed and yields a default Response, because an ASSERT can't be used in a
    // function that returns a value.
    template <class Response>
    Response Draw(std::string_view path, int costId) {
        ServerReply reply = Post(
            path, fmt::format(R"({{"player_uid":{},"gacha_cost_id":{}}})", player.playerUid, costId), player.bearer);
        std::string error;
        std::optional<Response> parsed = base::FromJson<Response>(reply.body, "reply", &error);
        EXPECT_TRUE(parsed) << error;
        return parsed.value_or(Response{});
    }

    // Opens its own connection for the length of the call, so the amounts are in place and the
    // connection is closed before the next request is posted.
    void SetGems(double free, double paid) {
        SqlDatabase db(folder.path / "server.db");
        PlayerStore store(db);
        store.SetAmount(player.playerUid, kFreeGem, free);
        store.SetAmount(player.playerUid, kPaidGem, paid);
    }

    std::vector<PlayerGachaInfo_ServerData> GachaRecords() {
        SqlDatabase db(folder.path / "server.db");
        return PlayerStore::Tables().gachas.Select(db, player.playerUid);
    }

    TestPlayer player;
};

TEST_F(Gacha, EquipmentDrawSpendsFreeGemsFirstAndGrantsEveryPick) {
    // The price of 500 takes the 300 free gems and then 200 paid ones, which leaves 0 and 1000 -
    // 200 = 800.
    SetGems(300, 1000);
    auto reply = Draw<GachaEquipResponse>("api/v1/gacha-equip", kSwordTen);
    ASSERT_EQ(reply.error_code, 0) << reply.error_message;
    ASSERT_EQ(reply.pick_equip_list.size(), 10u);
    std::map<int, int> picked;
    for (const GachaEquipData& pick : reply.pick_equip_list) {
        EXPECT_EQ(pick.GachaTypeEnum, 11);
        EXPECT_EQ(pick.GachaLv, 1);
        ++picked[pick.EquipID];
    }
    // Each distinct pick once in the collection, at its new total (the starting sword is owned already).
    ASSERT_EQ(reply.equip_list.size(), picked.size());
    // At least, not equal: equip_count is the total owned, so a pick of the starting sword shows
    // one more than this draw gave.
    for (const EquipDataInfo_ServerData& owned : reply.equip_list)
        EXPECT_GE(owned.equip_count, picked[owned.equip_id]) << owned.equip_id;
    ASSERT_EQ(reply.currency_list.size(), 2u);
    EXPECT_EQ(reply.currency_list[0].currency_id, kFreeGem);
    EXPECT_EQ(reply.currency_list[0].currency_amount, 0);
    EXPECT_EQ(reply.currency_list[1].currency_amount, 800);
    ASSERT_EQ(reply.player_gacha_list.size(), 1u);
    EXPECT_EQ(reply.player_gacha_list[0].gacha_count, 10);
    EXPECT_EQ(reply.player_gacha_list[0].gacha_level, 1);

    // Equal bodies are separate draws.
    auto again = Draw<GachaEquipResponse>("api/v1/gacha-equip", kSwordTen);
    ASSERT_EQ(again.error_code, 0);
    EXPECT_EQ(again.player_gacha_list[0].gacha_count, 20);
    // No free gems remain, so the second draw is wholly paid: 800 - 500 = 300. An identical body
    // must be charged again, not answered with the first reply.
    EXPECT_EQ(again.currency_list[1].currency_amount, 300);
}

TEST_F(Gacha, RefusedDrawsChangeNothing) {
    // Together 200 gems, short of the 500 a sword draw costs, and both amounts are above zero so
    // that a partial charge to either would show.
    SetGems(100, 100);
    struct Case {
        const char* path;
        int costId;
        const char* why;
    };
    const Case cases[] = {
        {"api/v1/gacha-equip", kSwordTen, "unaffordable"},
        {"api/v1/gacha-equip", 0, "zero id"},
        {"api/v1/gacha-equip", -112, "negative id"},
        {"api/v1/gacha-equip", 2147483647, "huge id"},
        {"api/v1/gacha-equip", kSkillThirty, "another gacha's option"},
        {"api/v1/gacha-skill", kSwordAd, "an equipment option on the skill path"},
        {"api/v1/gacha-ally", kSkillThirty, "a skill option on the ally path"},
    };
    for (const Case& c : cases) {
        ServerReply reply =
            Post(c.path, fmt::format(R"({{"player_uid":{},"gacha_cost_id":{}}})", player.playerUid, c.costId),
                 player.bearer);
        // Read as plain JSON, since the cases span three paths with different response records.
        base::JsonValue body = Body(reply);
        // A refusal is still HTTP status 200; callers have to look at error_code to see it.
        EXPECT_EQ(reply.status, 200) << c.why;
        EXPECT_NE(Int(body, "error_code"), 0) << c.why;
        EXPECT_EQ(Count(body, "pick_equip_list"), 0u) << c.why;
    }
    SqlDatabase db(folder.path / "server.db");
    PlayerStore store(db);
    EXPECT_EQ(store.Amount(player.playerUid, kFreeGem), 100);
    EXPECT_EQ(store.Amount(player.playerUid, kPaidGem), 100);
    // Not even an empty draw record may be created by a refused request.
    EXPECT_TRUE(PlayerStore::Tables().gachas.Select(db, player.playerUid).empty());
}

TEST_F(Gacha, AdDrawsKeepTheirIntervalAndDailyLimit) {
    const GachaCostData* ad = nullptr;
    // Interval, card count and daily limit are taken from the chart row, so the test follows the
    // chart when those numbers change.
    for (const GachaCostData& row : BuiltContent()->Tables().Get<GachaLocalChart>()->GetGachaCostDatas())
        if (row.GachaCostID == kSwordAd) ad = &row;
    ASSERT_TRUE(ad);
    ASSERT_EQ(ad->CostTypeNameEnum, CostTypeName::Ad);
    // Each round draws once, is refused once for drawing too early, then waits out the interval.
    // The count must be exactly n in the next round, which shows that the refused attempt wasn't
    // counted. The rounds together have to fit within one server day, or the count would restart
    // midway.
    for (int n = 1; n <= ad->LimitBuyCount; ++n) {
        auto reply = Draw<GachaEquipResponse>("api/v1/gacha-equip", kSwordAd);
        ASSERT_EQ(reply.error_code, 0) << n << ": " << reply.error_message;
        EXPECT_EQ(reply.pick_equip_list.size(), static_cast<std::size_t>(ad->GachaCount));
        // An ad draw moves no currency, so there is no wallet entry to report.
        EXPECT_TRUE(reply.currency_list.empty());
        EXPECT_EQ(reply.player_gacha_list[0].gacha_today_buy_count, n);
        EXPECT_EQ(reply.player_gacha_list[0].gacha_ad_limit_timestamp, clock->Now() + ad->AdInterval);
        // Too soon after the last one.
        EXPECT_NE(Draw<GachaEquipResponse>("api/v1/gacha-equip", kSwordAd).error_code, 0);
        clock->Advance(ad->AdInterval + 1);
    }
    // The clock is already past the interval here, which leaves the daily limit as the reason for
    // refusal.
    EXPECT_NE(Draw<GachaEquipResponse>("api/v1/gacha-equip", kSwordAd).error_code, 0) << "over the daily limit";
    EXPECT_EQ(GachaRecords().at(0).gacha_today_buy_count, ad->LimitBuyCount);
    clock->Advance(24 * 3600);  // the next day starts the count again
    auto tomorrow = Draw<GachaEquipResponse>("api/v1/gacha-equip", kSwordAd);
    ASSERT_EQ(tomorrow.error_code, 0) << tomorrow.error_message;
    EXPECT_EQ(tomorrow.player_gacha_list[0].gacha_today_buy_count, 1);
}

TEST_F(Gacha, LevelEndsAtItsTotalAndItsRewardPaysOnce) {
    // Type 11 is the one the sword draws belong to. Two levels are needed because the draw below
    // crosses from the first into the second.
    const GachaTypeDataGroup* swords = BuiltContent()->Tables().Get<GachaLocalChart>()->GetGachaTypeDataGroup(11);
    ASSERT_TRUE(swords && swords->GachaLvDatas.size() >= 2);
    const GachaLvData& first = *swords->GachaLvDatas[0];
    {
        SqlDatabase db(folder.path / "server.db");
        PlayerGachaInfo_ServerData record;
        record.gacha_type = 11;
        record.gacha_level = 1;
        // Four cards short of the end of level 1. A ten-card draw then takes picks 0 to 3 at level
        // 1 and picks 4 to 9 at level 2.
        record.gacha_count = first.GachaAccumCount - 4;
        PlayerStore::Tables().gachas.Put(db, player.playerUid, record);
    }
    SetGems(500, 0);
    auto reply = Draw<GachaEquipResponse>("api/v1/gacha-equip", kSwordTen);
    ASSERT_EQ(reply.error_code, 0) << reply.error_message;
    // The count runs on across levels instead of restarting: total - 4 + 10 = total + 6.
    EXPECT_EQ(reply.player_gacha_list[0].gacha_count, first.GachaAccumCount + 6);
    EXPECT_EQ(reply.player_gacha_list[0].gacha_level, 2);
    // Cards after the level's end come from the next level.
    EXPECT_EQ(reply.pick_equip_list[3].GachaLv, 1);
    EXPECT_EQ(reply.pick_equip_list[4].GachaLv, 2);
    ASSERT_EQ(reply.player_gacha_reward_list.size(), 1u);
    EXPECT_EQ(reply.player_gacha_reward_list[0].gacha_level, 1);
    // Zero marks a reward that is due but not yet claimed; the claim below fills in the time.
    EXPECT_EQ(reply.player_gacha_reward_list[0].rewarded_timestamp, 0);

    // Kept in a variable because the same body is sent again later as the second claim. Level 2 is
    // refused there too: the player is in it, but a reward falls due only when its level ends.
    std::string claim = fmt::format(R"({{"player_uid":{},"gacha_type":11,"gacha_level":1}})", player.playerUid);
    std::string error;
    auto paid = base::FromJson<GachaRewardLevelUpResponse>(
        Post("api/v1/gacha-reward-levelup", claim, player.bearer).body, "reply", &error);
    ASSERT_TRUE(paid) << error;
    ASSERT_EQ(paid->error_code, 0) << paid->error_message;
    ASSERT_EQ(paid->equip_list.size(), 1u);
    EXPECT_EQ(paid->equip_list[0].equip_id, first.RewardItemID);
    ASSERT_EQ(paid->player_gacha_reward_list.size(), 1u);
    EXPECT_NE(paid->player_gacha_reward_list[0].rewarded_timestamp, 0);

    // A second claim, a level not reached and an unknown type are refused.
    for (std::string body :
         {claim, fmt::format(R"({{"player_uid":{},"gacha_type":11,"gacha_level":2}})", player.playerUid),
          fmt::format(R"({{"player_uid":{},"gacha_type":99,"gacha_level":1}})", player.playerUid),
          fmt::format(R"({{"player_uid":{},"gacha_type":11,"gacha_level":-1}})", player.playerUid)})
        EXPECT_NE(Int(Body(Post("api/v1/gacha-reward-levelup", body, player.bearer)), "error_code"), 0) << body;
}

TEST_F(Gacha, AllyDrawGrantsAllies) {
    SetGems(10000, 0);
    auto reply = Draw<GachaAllyResponse>("api/v1/gacha-ally", kAllyTen);
    ASSERT_EQ(reply.error_code, 0) << reply.error_message;
    EXPECT_EQ(reply.pick_ally_list.size(), 10u);
    int total = 0;
    for (const AllyInfo_ServerData& ally : reply.ally_list) total += ally.ally_count;
    // Exactly ten, as a new player owns none of these allies beforehand and the totals are
    // therefore just this draw.
    EXPECT_EQ(total, 10);
}

TEST_F(Gacha, DrawFrequenciesFollowTheChartWeights) {
    // Enough gems for 200 draws in a row; running out would stop the test at the error_code check.
    SetGems(1e7, 0);
    constexpr int kDraws = 200;  // 6000 cards
    std::map<int, int> seen;
    int cards = 0;
    for (int n = 0; n < kDraws; ++n) {
        auto reply = Draw<GachaSkillResponse>("api/v1/gacha-skill", kSkillThirty);
        ASSERT_EQ(reply.error_code, 0) << reply.error_message;
        for (const GachaSkillData& pick : reply.pick_skill_list) ++seen[pick.GachaSkillID];
        cards += static_cast<int>(reply.pick_skill_list.size());
    }
    // Expected shares come from the level 1 rows alone, so weights are divided by the sum for that
    // level and not by the sum of the whole chart.
    const auto& rows = BuiltContent()->Tables().Get<GachaLocalChart>()->GetGachaSkillDatas();
    double total = 0;
    for (const GachaSkillData& row : rows)
        if (row.GachaLv == 1) total += row.AcquiredRate;
    for (const GachaSkillData& row : rows) {
        if (row.GachaLv != 1) continue;
        double p = row.AcquiredRate / total;
        double expected = p * cards;
        // Standard deviation of a binomial count. For a row with p = 0.1 and 6000 cards, 600 are
        // expected and sigma is about 23.2, so counts from about 495 to 705 pass. The wide 4.5
        // sigma keeps chance failures rare over many rows, and the extra 1 gives room to very rare
        // rows. A row that was not drawn reads as 0 from the map.
        double sigma = std::sqrt(cards * p * (1 - p));
        EXPECT_NEAR(seen[row.GachaSkillID], expected, 4.5 * sigma + 1) << "skill row " << row.GachaSkillID;
    }
}

}  // namespace
}  // namespace server::test
