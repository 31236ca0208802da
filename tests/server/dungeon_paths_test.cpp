// The dungeon paths: a start checks the ticket and issues a token, a finish needs an open token of its
// mode and pays once (a re-send gets the stored reply), only a success spends and pays, records only rise,
// and a sweep needs a record, spends its count and changes none. Refusals leave everything as it was.

#include <fmt/format.h>

#include "base/json_record.h"
#include "data/charts/chart_tables.h"
#include "data/charts/dungeon_bounty_local_chart.h"
#include "data/charts/dungeon_phantom_local_chart.h"
#include "data/charts/dungeon_savage_local_chart.h"
#include "data/charts/dungeon_savage_reward_local_chart.h"
#include "data/charts/dungeon_well_local_chart.h"
#include "data/charts/item_local_chart.h"
#include "net/records/battle_records.h"
#include "server/storage/player_store.h"
#include "server_fixture.h"

namespace server::test {
namespace {

using namespace Varnholt;

// The item whose balance the Savage tests watch. SavageGoldAKill searches the reward row for the
// same id, so the expected pay and the measured balance speak of one item.
constexpr int kGold = 202;
// Replies are compared with these numbers. The tests expect kNotEnough for too few tickets,
// kBadValue for a field out of range or not matching the token or record, kLocked for a stage that
// is not open, and kStale for a token that is unknown, empty or of another mode.
constexpr int kNotEnough = 1201, kBadValue = 1301, kLocked = 1501, kStale = 1502;

// Tests act through requests and check through the store. Each store helper opens server.db in a
// local object that ends with the call, so a check reads what was saved rather than what a reply
// claims, and no helper's connection is held while the next request runs.
class DungeonPaths : public ServerFixture {
protected:
    void SetUp() override { player = NewPlayer(); }

    // The result of Get is dereferenced at once, so the chart asked for must be part of the built
    // content.
    template <class Chart>
    const Chart& Table() {
        return *BuiltContent()->Tables().Get<Chart>();
    }
    // Ticket ids come from the item chart by sort type, so the tests follow the chart if an id
    // changes.
    int Ticket(ItemSortTypeName kind) { return Table<ItemLocalChart>().GetItemData(kind)->ItemID; }

    // Gives a copy of the stored knight. Editing it changes nothing until PutKnight writes it
    // back, and a check after a request needs a new call.
    KnightInfo_ServerData Knight() {
        SqlDatabase db(folder.path / "server.db");
        return *PlayerStore(db).Knight(player.charUid);
    }
    // Writes the whole record, so callers start from Knight() and change single fields; a record
    // built from nothing would wipe the others.
    void PutKnight(const KnightInfo_ServerData& knight) {
        SqlDatabase db(folder.path / "server.db");
        PlayerStore(db).PutKnight(knight);
    }
    // Wallet rows are keyed by the player's uid, while the knight is keyed by charUid; mixing the
    // two reads another row or none.
    double Amount(int itemId) {
        SqlDatabase db(folder.path / "server.db");
        return PlayerStore(db).Amount(player.playerUid, itemId);
    }
    // Sets the balance outright instead of adding to it: after SetAmount(ticket, 3) the player
    // holds 3, whatever was there before.
    void SetAmount(int itemId, double amount) {
        SqlDatabase db(folder.path / "server.db");
        PlayerStore(db).SetAmount(player.playerUid, itemId, amount);
    }

    // `fields` is a run of JSON members without braces. The comma before it is written only when
    // it is not empty, so a start without arguments still sends valid JSON that ends after
    // char_uid. The body comes back as text, which lets a test compare two replies byte for byte.
    std::string Raw(std::string_view path, const std::string& fields = "") {
        return Post(path,
                    fmt::format(R"({{"player_uid":{},"char_uid":{}{}{}}})", player.playerUid, player.charUid,
                                fields.empty() ? "" : ",", fields),
                    player.bearer)
            .body;
    }
    // Without an `error` argument the call demands success. A mismatch is recorded with the path,
    // fields and body, but the test goes on with whatever was parsed, or with a default Response
    // if nothing was.
    template <class Response>
    Response Send(std::string_view path, const std::string& fields = "", int error = 0) {
        const std::string body = Raw(path, fields);
        std::optional<Response> parsed = base::FromJson<Response>(body, "reply");
        // The parsed test stands first, so error_code is read only when there is a reply to read.
        EXPECT_TRUE(parsed && parsed->error_code == error) << path << " " << fields << ": " << body;
        return parsed.value_or(Response{});
    }
    // The Savage start needs no fields beyond the two uids. If it is refused, Send has already
    // failed the test and the token is probably empty.
    std::string SavageStart() {
        return Send<DungeonSavageBattleStartResponse>("api/v1/dungeon-savage-battle-start").battle_token;
    }
    // Type 1 is a success, 2 and 3 are endings without one. retry_count is last and its single
    // digit ends the string; the re-send test relies on that when it swaps the final character.
    static std::string Finish(int type, const std::string& token, int kills) {
        return fmt::format(R"("battle_finish_type":{},"battle_token":"{}","monster_kill_count":{},"retry_count":0)",
                           type, token, kills);
    }
    /// Gold of one Savage kill at the knight's reach-max stage.
    double SavageGoldAKill() {
        // The row follows the farm ladder, not the Savage record, so a knight with a higher
        // farm_reach_max_stage_id earns by another row.
        const DungeonSavageRewardData* row =
            Table<DungeonSavageRewardLocalChart>().GetDungeonSavageRewardData(Knight().farm_reach_max_stage_id);
        // The two lists run in parallel: the count at index i belongs to the item id at index i.
        for (std::size_t i = 0; i < row->RewardItemIDsList.size(); ++i)
            if (row->RewardItemIDsList[i] == kGold) return row->RewardItemCountsList[i];
        // A row without gold counts as 0 a kill, and the gold checks then expect an unchanged
        // balance.
        return 0;
    }

    // Set anew for each test by SetUp, so no test sees tickets, gold or records left by another.
    TestPlayer player;
};

// Both balances are read before the start, so the later checks cover the start and the finish
// together: one ticket less and five kills' worth of gold more.
TEST_F(DungeonPaths, ASavageSuccessPaysOnceAndARepeatGetsTheStoredReply) {
    const int ticket = Ticket(ItemSortTypeName::TicketSavage);
    const double tickets = Amount(ticket), gold = Amount(kGold);
    // A new player has to hold a ticket already. Without one the start is refused, and nothing
    // after it would test the finish.
    ASSERT_GE(tickets, 1);
    const std::string token = SavageStart();
    // Stops the test here when the start failed, since the default reply's token would only lead
    // to misleading failures further down.
    ASSERT_EQ(token.size(), 32u);
    EXPECT_EQ(Amount(ticket), tickets);  // the start spends nothing

    // Raw is used instead of Send because the exact text is needed as the yardstick for the
    // repeats.
    const std::string finish = Raw("api/v1/dungeon-savage-battle-finish", Finish(1, token, 5));
    auto reply = base::FromJson<DungeonSavageBattleFinishResponse>(finish, "reply");
    ASSERT_TRUE(reply && reply->error_code == 0) << finish;
    EXPECT_EQ(reply->knight->savage_monster_best_kill_count, 5);
    EXPECT_EQ(Amount(ticket), tickets - 1);
    // The record was 0, so five kills set it to 5, and the pay is five times the per-kill gold
    // with no extra for a new record.
    EXPECT_EQ(Amount(kGold), gold + 5 * SavageGoldAKill());
    ASSERT_FALSE(reply->pick_item_list.empty());
    EXPECT_EQ(reply->pick_item_list[0].item_id, kGold);

    // The transport's re-sends of the same finish, with their count raised: the same answer, nothing paid again.
    EXPECT_EQ(Raw("api/v1/dungeon-savage-battle-finish", Finish(1, token, 5)), finish);
    // Dropping the last character and adding 1 turns a retry_count of 0 into 1 and leaves the rest
    // alone. The body now differs from the first one, so the stored reply cannot be found by
    // comparing whole bodies.
    const std::string resent = Finish(1, token, 5);
    EXPECT_EQ(Raw("api/v1/dungeon-savage-battle-finish", resent.substr(0, resent.size() - 1) + "1"),  // "retry_count":1
              finish);
    // Three sends of one finish have reached the server by now, and the total is still one ticket
    // and one payment.
    EXPECT_EQ(Amount(ticket), tickets - 1);
    EXPECT_EQ(Amount(kGold), gold + 5 * SavageGoldAKill());
    // A lower score another run leaves the record.
    Send<DungeonSavageBattleFinishResponse>("api/v1/dungeon-savage-battle-finish", Finish(1, SavageStart(), 2));
    // The second run scored 2 against a record of 5, and the higher number stays.
    EXPECT_EQ(Knight().savage_monster_best_kill_count, 5);
}

// Nine kills would raise the record and pay gold if these endings counted, so unchanged values
// show that the type alone decides.
TEST_F(DungeonPaths, FinishesThatDoNotSucceedOnlyEndTheirToken) {
    const int ticket = Ticket(ItemSortTypeName::TicketSavage);
    const double tickets = Amount(ticket), gold = Amount(kGold);
    // Each ending takes its own token, because an accepted finish uses up the one it names.
    for (int type : {2, 3}) {
        const std::string token = SavageStart();
        auto reply =
            Send<DungeonSavageBattleFinishResponse>("api/v1/dungeon-savage-battle-finish", Finish(type, token, 9));
        // The reply must claim nothing won and list no changed balance; the stored values are
        // checked after the loop.
        EXPECT_TRUE(reply.pick_item_list.empty());
        EXPECT_TRUE(reply.item_list.empty());
    }
    EXPECT_EQ(Amount(ticket), tickets);
    EXPECT_EQ(Amount(kGold), gold);
    EXPECT_EQ(Knight().savage_monster_best_kill_count, 0);
}

TEST_F(DungeonPaths, RefusedStartsAndFinishesChangeNothing) {
    const int ticket = Ticket(ItemSortTypeName::TicketSavage);
    // One open token serves every case below, so each refusal also has to leave it open for the
    // next case and for the valid finish later.
    const std::string token = SavageStart();
    // The number of chart rows bounds the kill count: with 50 rows, 51 is refused, and so is -1.
    const int rows = static_cast<int>(Table<DungeonSavageLocalChart>().GetDungeonSavageData_List().size());
    // Each case pairs the finish fields with the error they must give. Unknown or empty tokens are
    // stale; a good token with type 4 or a kill count outside the chart is a bad value.
    const struct {
        std::string fields;
        int error;
    } cases[] = {
        {Finish(1, "not-a-token", 1), kStale},   {Finish(1, "", 1), kStale},        {Finish(4, token, 1), kBadValue},
        {Finish(1, token, rows + 1), kBadValue}, {Finish(1, token, -1), kBadValue},
    };
    const double gold = Amount(kGold), tickets = Amount(ticket);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        Send<DungeonSavageBattleFinishResponse>("api/v1/dungeon-savage-battle-finish", c.fields, c.error);
    }
    // A token of another mode does not end this one.
    Send<DungeonWellBattleFinishResponse>("api/v1/dungeon-well-battle-finish",
                                          Finish(1, token, 1) + R"(,"clear_damage":1)", kStale);
    EXPECT_EQ(Amount(kGold), gold);
    EXPECT_EQ(Amount(ticket), tickets);
    // The token is still open after those refusals.
    Send<DungeonSavageBattleFinishResponse>("api/v1/dungeon-savage-battle-finish", Finish(1, token, 1));

    // With no Savage tickets the Savage start is refused, while the Well start right after it
    // still succeeds, so the refusal depends on the mode being started.
    SetAmount(ticket, 0);
    Send<DungeonSavageBattleStartResponse>("api/v1/dungeon-savage-battle-start", "", kNotEnough);
    Send<DungeonWellBattleStartResponse>("api/v1/dungeon-well-battle-start");
}

// bounty_best_id counts cleared rows and is not a DungeonBountyID. At 0 the open stage is rows[0]
// and rows[1] is locked; clearing rows[0] makes it 1, which opens rows[1].
TEST_F(DungeonPaths, BountyIsFreeAndItsRecordNamesTheNextStage) {
    const auto& rows = Table<DungeonBountyLocalChart>().GetDungeonBountyDatas_List();
    // With only two rows, rows[1] would be the last stage, which may be fought again, and the
    // locked second success below would not hold.
    ASSERT_GE(rows.size(), 3u);
    const double tickets = Amount(Ticket(ItemSortTypeName::TicketSavage));
    Send<DungeonBountyBattleStartResponse>("api/v1/dungeon-bounty-battle-start",
                                           fmt::format(R"("bounty_id":{})", rows[1]->DungeonBountyID), kLocked);
    const auto start = [&](int id) {
        return Send<DungeonBountyBattleStartResponse>("api/v1/dungeon-bounty-battle-start",
                                                      fmt::format(R"("bounty_id":{})", id))
            .battle_token;
    };
    // This token goes through a refused finish for the wrong stage and then a good one, so the
    // refusal must not use it up.
    const std::string token = start(rows[0]->DungeonBountyID);
    // The finish must name the token's own stage.
    Send<DungeonBountyBattleFinishResponse>(
        "api/v1/dungeon-bounty-battle-finish",
        fmt::format(R"("bounty_id":{},{})", rows[1]->DungeonBountyID, Finish(1, token, 3)), kBadValue);
    auto reply = Send<DungeonBountyBattleFinishResponse>(
        "api/v1/dungeon-bounty-battle-finish",
        fmt::format(R"("bounty_id":{},{})", rows[0]->DungeonBountyID, Finish(1, token, 3)));
    EXPECT_EQ(reply.knight->bounty_best_id, 1);
    // One entry is expected for each reward id in the row, so a multi-item reward arrives
    // complete.
    EXPECT_EQ(reply.pick_reward_item_list.size(), rows[0]->RewardItemIDs.size());
    EXPECT_EQ(Amount(Ticket(ItemSortTypeName::TicketSavage)), tickets);

    // Two tokens of the same stage: once the first has cleared it, the second's success pays nothing more,
    // and the token stays open for a finish that does not succeed.
    const std::string first = start(rows[1]->DungeonBountyID), second = start(rows[1]->DungeonBountyID);
    // Type 1 and 2 finishes for rows[1] differ only in this argument, so the token and the type
    // alone explain the different outcomes below.
    const auto finish = [&](const std::string& held, int type, int error = 0) {
        return Send<DungeonBountyBattleFinishResponse>(
            "api/v1/dungeon-bounty-battle-finish",
            fmt::format(R"("bounty_id":{},{})", rows[1]->DungeonBountyID, Finish(type, held, 3)), error);
    };
    EXPECT_EQ(finish(first, 1).knight->bounty_best_id, 2);
    // Read after the first clear has paid, so an equal balance later means the second token added
    // nothing.
    const double gems = Amount(rows[1]->RewardItemIDs.at(0));
    finish(second, 1, kLocked);
    EXPECT_EQ(Amount(rows[1]->RewardItemIDs.at(0)), gems);
    EXPECT_EQ(Knight().bounty_best_id, 2);
    // Expects success with the token that was just refused, which proves the refusal left it open.
    finish(second, 2);

    // Past the end the last stage is fought again, and the record stays at the row count.
    KnightInfo_ServerData knight = Knight();
    // The record is pushed past the end of the list: with 10 rows it becomes 14, which points at
    // no row. The last row must still start, and the win must leave the 14 as it is.
    knight.bounty_best_id = static_cast<int>(rows.size()) + 4;
    PutKnight(knight);
    const std::string last = start(rows.back()->DungeonBountyID);
    reply = Send<DungeonBountyBattleFinishResponse>(
        "api/v1/dungeon-bounty-battle-finish",
        fmt::format(R"("bounty_id":{},{})", rows.back()->DungeonBountyID, Finish(1, last, 1)));
    EXPECT_EQ(reply.knight->bounty_best_id, static_cast<int>(rows.size()) + 4);
}

// The start names the phantom to challenge, the finish names the last one beaten, and
// phantom_best_id stores that phantom's chart id instead of a row count as Bounty does.
TEST_F(DungeonPaths, PhantomStartsAtTheChallengeAndPaysTheLastBeaten) {
    const auto& rows = Table<DungeonPhantomLocalChart>().GetDungeonPhantomDatas_List();
    ASSERT_GE(rows.size(), 3u);
    const auto start = [&](int id, int error = 0) {
        return Send<DungeonPhantomBattleStartResponse>("api/v1/dungeon-phantom-battle-start",
                                                       fmt::format(R"("phantom_id":{})", id), error)
            .battle_token;
    };
    start(rows[1].DungeonPhantomID, kLocked);
    const std::string token = start(rows[0].DungeonPhantomID);
    // The token was opened for rows[0], yet the finish names rows[1]. This is accepted, since one
    // run may beat several phantoms; Bounty refuses the same mismatch.
    const std::string finish = fmt::format(R"("phantom_id":{},{})", rows[1].DungeonPhantomID, Finish(1, token, 2));
    auto reply = Send<DungeonPhantomBattleFinishResponse>("api/v1/dungeon-phantom-battle-finish", finish);
    EXPECT_EQ(reply.knight->phantom_best_id, rows[1].DungeonPhantomID);
    ASSERT_FALSE(reply.pick_item_list.empty());
    // The pay is that of the last beaten row alone, not rows[0] and rows[1] added up.
    EXPECT_EQ(reply.pick_item_list[0].item_count, rows[1].RewardItemCountsList[0]);
    // Its tickets come back in the item list, which is the reply's only wallet list.
    bool ticketListed = false;
    // The whole list is searched, so the check does not depend on where the ticket stands in it.
    for (const ItemResponseInfo_ServerData& item : reply.item_list)
        ticketListed = ticketListed || item.item_id == Ticket(ItemSortTypeName::TicketPhantom);
    EXPECT_TRUE(ticketListed);
    // A failure with no phantom beaten carries -1 and pays nothing.
    const std::string again = start(rows[1].DungeonPhantomID);
    // The -1 is accepted because the type is 2, and it must not overwrite the record set by the
    // earlier win.
    reply = Send<DungeonPhantomBattleFinishResponse>("api/v1/dungeon-phantom-battle-finish",
                                                     fmt::format(R"("phantom_id":-1,{})", Finish(2, again, 0)));
    EXPECT_TRUE(reply.pick_item_list.empty());
    EXPECT_EQ(Knight().phantom_best_id, rows[1].DungeonPhantomID);
}

TEST_F(DungeonPaths, TheWellPaysTheHighestTierReachedAndKeepsTheBestDamage) {
    const auto& tiers = Table<DungeonWellLocalChart>().DungeonWellDatas();
    ASSERT_GE(tiers.size(), 2u);
    // Every call opens and ends its own token. The kill count is 0, so only the damage can decide
    // the tier.
    const auto finish = [&](double damage) {
        const std::string token = Send<DungeonWellBattleStartResponse>("api/v1/dungeon-well-battle-start").battle_token;
        return Send<DungeonWellBattleFinishResponse>(
            "api/v1/dungeon-well-battle-finish", fmt::format(R"("clear_damage":{},{})", damage, Finish(1, token, 0)));
    };
    // One above the second threshold: if the tiers stood at 100 and 200, a damage of 201 would
    // reach the second and pay its row, not the first row or both.
    auto reply = finish(tiers[1].Damage + 1);
    ASSERT_FALSE(reply.pick_item_list.empty());
    EXPECT_EQ(reply.pick_item_list[0].item_count, tiers[1].RewardItemCountsList[0]);
    EXPECT_EQ(reply.knight->well_best_damage, tiers[1].Damage + 1);
    // One below the first threshold is still a successful finish, but it reaches no tier, so it
    // pays nothing and leaves the best damage alone.
    reply = finish(tiers[0].Damage - 1);
    EXPECT_TRUE(reply.pick_item_list.empty());
    EXPECT_EQ(Knight().well_best_damage, tiers[1].Damage + 1);
}

TEST_F(DungeonPaths, SweepsNeedARecordSpendTheirCountAndChangeNoRecord) {
    const int ticket = Ticket(ItemSortTypeName::TicketSavage);
    const double gold = Amount(kGold);
    // The new knight has no Savage record, so there is nothing to sweep; the answer is a bad value
    // rather than a ticket error.
    Send<DungeonSavageBattleSweepResponse>("api/v1/dungeon-savage-battle-sweep", R"("sweep_count":1)", kBadValue);
    // The record is written straight into the store, which avoids playing a run that would itself
    // move gold and tickets.
    KnightInfo_ServerData knight = Knight();
    knight.savage_monster_best_kill_count = 4;
    PutKnight(knight);
    // Three tickets make 4 the first count too many, and leave exactly one after the sweep of 2.
    SetAmount(ticket, 3);
    for (int count : {0, 4})
        Send<DungeonSavageBattleSweepResponse>("api/v1/dungeon-savage-battle-sweep",
                                               fmt::format(R"("sweep_count":{})", count),
                                               count == 0 ? kBadValue : kNotEnough);
    EXPECT_EQ(Amount(ticket), 3);
    auto reply = Send<DungeonSavageBattleSweepResponse>("api/v1/dungeon-savage-battle-sweep", R"("sweep_count":2)");
    EXPECT_EQ(Amount(ticket), 1);
    // Each sweep pays as a run at the record: 2 sweeps of 4 kills give 8 kills' worth of gold.
    EXPECT_EQ(Amount(kGold), gold + 2 * 4 * SavageGoldAKill());
    EXPECT_EQ(reply.knight->savage_monster_best_kill_count, 4);
    // Two equal sweeps are two requests.
    Send<DungeonSavageBattleSweepResponse>("api/v1/dungeon-savage-battle-sweep", R"("sweep_count":1)");
    // The last ticket is gone, so this sweep was carried out and not answered from a stored reply.
    EXPECT_EQ(Amount(ticket), 0);

    // The Phantom sweep pays the phantom of the record, and the Well sweep needs the first tier reached.
    Send<DungeonPhantomBattleSweepResponse>("api/v1/dungeon-phantom-battle-sweep", R"("phantom_id":0,"sweep_count":1)",
                                            kBadValue);
    knight = Knight();
    knight.phantom_best_id = 2;
    // The damage is one short of the first tier, so the Well sweep below is refused although a
    // record exists.
    knight.well_best_damage = Table<DungeonWellLocalChart>().DungeonWellDatas()[0].Damage - 1;
    PutKnight(knight);
    // Phantom 1 lies below the record of 2 and is refused all the same: the sweep must name the
    // record's own phantom.
    Send<DungeonPhantomBattleSweepResponse>("api/v1/dungeon-phantom-battle-sweep", R"("phantom_id":1,"sweep_count":1)",
                                            kBadValue);
    Send<DungeonPhantomBattleSweepResponse>("api/v1/dungeon-phantom-battle-sweep", R"("phantom_id":2,"sweep_count":1)");
    Send<DungeonWellBattleSweepResponse>("api/v1/dungeon-well-battle-sweep", R"("sweep_count":1)", kBadValue);
    EXPECT_EQ(Knight().phantom_best_id, 2);
}

}  // namespace
}  // namespace server::test
