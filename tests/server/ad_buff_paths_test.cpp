// The ad buffs: a buff starts after its ad within its interval and daily limit and runs its time; an
// ad-free player's stats hold every buff, and such a player starts none.

#include <fmt/format.h>

#include "base/json_record.h"
#include "data/charts/ad_buff_local_chart.h"
#include "data/charts/char_stat_local_chart.h"
#include "data/charts/chart_tables.h"
#include "net/records/account_records.h"
#include "net/records/live_records.h"
#include "server/storage/player_store.h"
#include "server_fixture.h"

namespace server::test {
namespace {

using namespace Varnholt;

// Posts buff-ad-set for one new player and checks each reply against three other sources: the
// chart row it came from, the rows stored in server.db, and the stats that knight-get-all reports.
// SetUp picks the chart's first buff, so limits, intervals and durations follow the loaded content
// and are not fixed here. Time passes only where a test advances the fixture's clock.
class AdBuffPaths : public ServerFixture {
protected:
    void SetUp() override {
        player = NewPlayer();
        const auto& rows = BuiltContent()->Tables().Get<AdBuffLocalChart>()->GetAdBuffDataList();
        ASSERT_FALSE(rows.empty());
        buff = rows.front();
    }

    // A reply that does not parse fails the test here but still yields a default record, so
    // callers can read the fields without a check of their own.
    BuffAdSetResponse SetBuff(int buffId) {
        ServerReply reply =
            Post("api/v1/buff-ad-set", fmt::format(R"({{"player_uid":{},"buff_id":{}}})", player.playerUid, buffId),
                 player.bearer);
        std::string error;
        std::optional<BuffAdSetResponse> parsed = base::FromJson<BuffAdSetResponse>(reply.body, "reply", &error);
        EXPECT_TRUE(parsed) << error;
        return parsed.value_or(BuffAdSetResponse{});
    }

    // Reads the rows through a second connection to the server's database file, so a test sees
    // what was kept and not only what a reply said.
    std::vector<AdBuffServerInfo_ServerData> Stored() {
        SqlDatabase db(folder.path / "server.db");
        return PlayerStore::Tables().buffs.Select(db, player.playerUid);
    }

    // Looks in the reply first and falls back to the chart's default, so a stat the reply leaves
    // out still compares as a number. The result is -1 when the chart has no row for it either.
    double StatOf(const KnightGetAllResponse& reply, int statId) {
        for (const KnightStatInfo_ServerData& stat : reply.knight_stat_list)
            if (stat.stat_id == statId) return stat.stat_value;
        const CharStatData* row = BuiltContent()->Tables().Get<CharStatLocalChart>()->GetPlayerStatData(statId);
        return row ? row->StatDefValue : -1;
    }

    KnightGetAllResponse KnightGetAll() {
        ServerReply reply =
            Post("api/v1/knight-get-all",
                 fmt::format(R"({{"player_uid":{},"char_uid":{}}})", player.playerUid, player.charUid), player.bearer);
        return base::FromJson<KnightGetAllResponse>(reply.body, "reply").value_or(KnightGetAllResponse{});
    }

    /// The day's count of the daily quest that asks for ad buffs.
    double AdBuffQuestCount() {
        SqlDatabase db(folder.path / "server.db");
        for (const QuestInfo_ServerData& quest : PlayerStore::Tables().quests.Select(db, player.playerUid))
            if (quest.quest_sub_type == static_cast<int>(QuestSubTypeNameEnum::GetAdBuff) &&
                quest.quest_type == static_cast<int>(QuestTypeNameEnum::Daily))
                return quest.quest_count;
        // Differs from a count of zero, so a player without the quest row is not mistaken for one
        // who made no progress.
        return -1;
    }

    TestPlayer player;
    AdBuffData buff;
};

TEST_F(AdBuffPaths, ABuffStartsWithinItsIntervalAndDailyLimitAndRunsItsTime) {
    // At least two starts are needed, or the loop would never watch a buff again while it runs.
    ASSERT_GT(buff.LimitBuyCount, 1);
    ASSERT_LT(buff.AdInterval, buff.BuffTime) << "the chart lets a running buff be watched again";
    double end = 0;
    for (int n = 1; n <= buff.LimitBuyCount; ++n) {
        BuffAdSetResponse reply = SetBuff(buff.BuffID);
        ASSERT_EQ(reply.error_code, 0) << n << ": " << reply.error_message;
        ASSERT_EQ(reply.buff_list.size(), 1u);
        const AdBuffServerInfo_ServerData& record = reply.buff_list[0];
        EXPECT_EQ(record.buff_count, n);
        // The match is exact, so it relies on the clock standing still between the request and
        // this line.
        EXPECT_EQ(record.expired_ad_timestamp, clock->Now() + buff.AdInterval);
        // A buff watched again while it runs goes on from its end.
        end = std::max(end, clock->Now()) + buff.BuffTime;
        // For example, with BuffTime 100 and AdInterval 30, starts at 0 and 31 give ends of 100
        // and then max(100, 31) + 100 = 200, not 131.
        EXPECT_EQ(record.expired_buff_timestamp, end);
        EXPECT_EQ(record.init_timestamp, clock->NextDayStart(clock->Now()));
        // Sent at the same instant as the accepted start. If it were counted all the same, the
        // next round would find buff_count one too high.
        EXPECT_NE(SetBuff(buff.BuffID).error_code, 0) << "the next ad waits for the interval";
        clock->Advance(buff.AdInterval + 1);
    }
    // The last round moved the clock past the interval, so the daily limit is what is left to
    // refuse this one.
    EXPECT_NE(SetBuff(buff.BuffID).error_code, 0) << "over the daily limit";
    EXPECT_EQ(Stored().at(0).buff_count, buff.LimitBuyCount) << "refusals change nothing";
    EXPECT_EQ(AdBuffQuestCount(), buff.LimitBuyCount) << "each buff started counts once for the quests";

    // A whole day crosses a day start wherever the clock stands. It must also outlast the time
    // stacked up above, or the new start would extend the old end and the last expectation would
    // fail.
    clock->Advance(24 * 3600);  // the next day starts the count again
    BuffAdSetResponse tomorrow = SetBuff(buff.BuffID);
    ASSERT_EQ(tomorrow.error_code, 0) << tomorrow.error_message;
    EXPECT_EQ(tomorrow.buff_list.at(0).buff_count, 1);
    EXPECT_EQ(tomorrow.buff_list.at(0).expired_buff_timestamp, clock->Now() + buff.BuffTime) << "the old one ended";
}

TEST_F(AdBuffPaths, AnUnknownBuffOrAnotherPlayersUidIsRefused) {
    EXPECT_NE(SetBuff(999).error_code, 0);
    EXPECT_TRUE(Stored().empty());
    // The bearer is valid but belongs to another uid than the body names. That is refused by HTTP
    // status, not by an error code in a normal reply.
    ServerReply other =
        Post("api/v1/buff-ad-set",
             fmt::format(R"({{"player_uid":{},"buff_id":{}}})", player.playerUid + 1, buff.BuffID), player.bearer);
    EXPECT_EQ(other.status, 401);
}

TEST_F(AdBuffPaths, AnAdFreePlayersStatsHoldEveryBuffAndNoAdIsTaken) {
    const auto& rules = BuiltContent()->Rules();
    ASSERT_FALSE(rules.Adfree_ShopProductID.empty());
    const KnightGetAllResponse before = KnightGetAll();
    {
        // The purchase goes straight into the store, so no shop path has to run first. The block
        // drops this connection before the server is asked again.
        SqlDatabase db(folder.path / "server.db");
        ShopProductInfo_ServerData bought{player.playerUid, rules.Adfree_ShopProductID.front(), 1, 1, 0, 0, true};
        PlayerStore::Tables().shopProducts.Put(db, player.playerUid, bought);
    }
    const KnightGetAllResponse after = KnightGetAll();
    ASSERT_EQ(after.error_code, 0) << after.error_message;
    // Each row is compared by itself, which holds only while no two buffs raise the same stat:
    // rows adding 10 and 20 to one stat would show +30 against both.
    for (const AdBuffData& row : BuiltContent()->Tables().Get<AdBuffLocalChart>()->GetAdBuffDataList())
        EXPECT_EQ(StatOf(after, row.StatID), StatOf(before, row.StatID) + row.StatValue) << "buff " << row.BuffID;
    EXPECT_NE(SetBuff(buff.BuffID).error_code, 0);
    EXPECT_TRUE(Stored().empty());
}

}  // namespace
}  // namespace server::test
