// Mutated requests to every game path: whatever arrives, the server answers with a status it may give,
// a refusal changes nothing, nothing it holds turns negative or endless, and no request of one player
// touches another's state.

#include <fmt/format.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <fmt/ranges.h>
#include "base/json_value.h"

#include "net/records/endpoint_paths.h"
#include "server/core/sql_database.h"
#include "server/storage/player_store.h"
#include "server_fixture.h"

namespace server::test {
namespace {

// Every member name that a request record has, so that mutations reach the fields the rules read.
constexpr const char* kFields[] = {"add_exp",
                                   "after",
                                   "ally_deck_id",
                                   "ally_enhance_id",
                                   "ally_id",
                                   "ally_monster_kill_count_list",
                                   "ally_party_reward_id",
                                   "ally_slot_id",
                                   "battle_finish_type",
                                   "battle_token",
                                   "block_player_uid",
                                   "bounty_id",
                                   "buff_id",
                                   "channel",
                                   "channels",
                                   "char_promo_id",
                                   "clear_damage",
                                   "clear_ms",
                                   "client_local_timestamp",
                                   "client_utc_timestamp",
                                   "combine_count",
                                   "content",
                                   "currency_amount",
                                   "currency_id",
                                   "enhance_count",
                                   "enhance_id",
                                   "equip_ehance_count",
                                   "equip_id",
                                   "equip_id_list",
                                   "equip_set_id",
                                   "equip_type",
                                   "farm_stage_id",
                                   "gacha_cost_id",
                                   "gacha_level",
                                   "gacha_type",
                                   "is_ad_offline_reward",
                                   "is_cheat",
                                   "item_count",
                                   "item_id",
                                   "limit",
                                   "lock_slot_id_list",
                                   "mail_uid",
                                   "mailbox_type_list",
                                   "member_id",
                                   "monster_kill_count",
                                   "newest_first",
                                   "pass_id",
                                   "phantom_id",
                                   "player_name",
                                   "prev_access_timestamp",
                                   "promo_ability_deck_id",
                                   "promo_ability_slot_id_list",
                                   "purchase_transation_token",
                                   "quest_add_count",
                                   "quest_id",
                                   "refresh_token",
                                   "retry_count",
                                   "reward_id",
                                   "reward_id_list",
                                   "shop_product_id",
                                   "skill_deck_id",
                                   "skill_enhance_id",
                                   "skill_id",
                                   "skill_id_list",
                                   "skill_rarity",
                                   "skill_slot_id",
                                   "sleep_seconds",
                                   "status",
                                   "sweep_count",
                                   "token",
                                   "training_count",
                                   "training_id",
                                   "unblock_player_uid",
                                   "up_to"};

// Values that have broken servers before: extremes, wrong types, odd texts and deep nesting.
constexpr const char* kValues[] = {"0",
                                   "1",
                                   "-1",
                                   "2",
                                   "3",
                                   "101",
                                   "201",
                                   "211",
                                   "1001",
                                   "2147483647",
                                   "-2147483648",
                                   "2147483648",
                                   "9223372036854775807",
                                   "1e308",
                                   "-1e308",
                                   "1e-300",
                                   "0.5",
                                   "-0.0",
                                   "true",
                                   "false",
                                   "null",
                                   "\"\"",
                                   "\"1\"",
                                   "\"-1\"",
                                   "\"x\"",
                                   "\"<#FF0000FF>a</color>\"",
                                   "\"\\u0000\"",
                                   "\"\\ud800\"",
                                   "[]",
                                   "[1]",
                                   "[-1,0,1]",
                                   "[\"a\"]",
                                   "[[1]]",
                                   "{}",
                                   "{\"a\":1}",
                                   "[2147483647,2147483647]",
                                   "[1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1]"};

// Ids and counts of the kind that the charts hold.
constexpr const char* kPlausible[] = {"1",    "1",    "1",    "2",     "3",   "0",    "101",
                                      "1001", "2001", "3001", "10001", "[1]", "[1,2]"};

/// The whole store as text, table by table, so that any change at all shows.
std::string Digest(const std::filesystem::path& file) {
    // Opens its own connection to the file, so the digest shows what has been committed to the
    // store and not what a request still holds in memory.
    SqlDatabase db(file);
    std::string text;
    // Table names come from SQLite's own catalogue, so a table added to the schema later is
    // covered without a change here. The sort keeps the order of tables the same between two
    // digests.
    for (const SqlRow& table : db.Query("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) {
        const std::string name = SqlText(table[0]);
        text += name + ':';
        // A table name can't be a bound parameter, so it is put into the text in double quotes.
        for (const SqlRow& row : db.Query(fmt::format("SELECT * FROM \"{}\"", name))) {
            // The separators keep neighbouring values apart: a table t with rows (1, 2) and (3, 4)
            // becomes "t:1,2,;3,4,;" and a line break. Without them, cells 1 and 23 would read the
            // same as 12 and 3.
            for (const SqlValue& cell : row) text += SqlText(cell) + ',';
            text += ';';
        }
        text += '\n';
    }
    return text;
}

/// One player's rows in the tables keyed by player, for the tables that hold what a player owns.
std::string PlayerDigest(const std::filesystem::path& file, int playerUid) {
    // Two digests are comparable because the tables are read in the fixed order of the list and
    // the rows are sorted by their second column. The uid is bound as a 64-bit integer; the table
    // names are literals from the list, so formatting them into the query is fine. A table outside
    // the list doesn't show here, though Digest would cover it.
    SqlDatabase db(file);
    std::string text;
    for (const char* table : {"wallet", "equips", "skills", "allies", "mails", "quests", "passes", "shop_products"})
        for (const SqlRow& row : db.Query(fmt::format("SELECT * FROM {} WHERE player_uid = ? ORDER BY 2", table),
                                          {std::int64_t{playerUid}})) {
            for (const SqlValue& cell : row) text += SqlText(cell) + ',';
            text += ';';
        }
    return text;
}

// Adds the path of the store and a generator of request bodies to the fixture. The generator keeps
// no state of its own: all chance comes from the engine passed in, so a fixed seed and the same
// order of calls give the same bodies again.
class MutatedRequests : public ServerFixture {
protected:
    std::filesystem::path Db() const { return folder.path / "server.db"; }

    /// A body for the path: the player's own uids (or, now and then, another's), mutated fields, and
    /// sometimes text that is no JSON at all.
    std::string MutatedBody(std::mt19937& dice, const TestPlayer& self, const TestPlayer& other) {
        // Gives 0 to n - 1, and n must not be 0. Taking the remainder directly avoids the standard
        // distributions, whose results may differ between libraries for the same seed.
        auto pick = [&](std::size_t n) { return static_cast<std::size_t>(dice() % n); };
        // Four of twelve outcomes, a third of all bodies, return at once without any field: empty
        // text, an object cut off, 0 to 63 open brackets, or a valid array where an object is
        // expected. The rest fall through to a proper object.
        switch (pick(12)) {
            case 0: return "";
            case 1: return "{\"player_uid\":";
            case 2: return std::string(pick(64), '[');
            case 3: return "[]";
            default: break;
        }
        // In one of eight objects the uids are the other player's, while the caller still signs in
        // as itself. These are the requests that try to reach across players.
        const TestPlayer& who = pick(8) == 0 ? other : self;
        // The object is left open here. Each field below starts with its own comma, and the
        // closing brace is added on return, so the body grows as {"player_uid":7,"char_uid":9 then
        // ,"limit":1 and finally }.
        std::string body = fmt::format(R"({{"player_uid":{},"char_uid":{})", who.playerUid, who.charUid);
        if (pick(2) == 0) {
            // Every field, mostly with small ids and counts that the charts know, so that many requests
            // pass the rules' checks and reach what they change; a few fields at an extreme.
            for (const char* field : kFields) {
                // One value in ten is an extreme. The others come from thirteen plausible entries,
                // three of which are 1, so the id or count most likely to exist is also the one
                // most often drawn.
                const char* value =
                    pick(10) == 0 ? kValues[pick(std::size(kValues))] : kPlausible[pick(std::size(kPlausible))];
                body += fmt::format(R"(,"{}":{})", field, value);
            }
            return body + "}";
        }
        // Draws 1 to 6 fields. The count is fixed in the loop's first part; drawn in the
        // condition, it would change on each pass. Fields are picked independently, so a body may
        // name the same member twice, with different values.
        for (std::size_t i = 0, n = 1 + pick(6); i < n; ++i)
            body += fmt::format(R"(,"{}":{})", kFields[pick(std::size(kFields))], kValues[pick(std::size(kValues))]);
        return body + "}";
    }
};

TEST_F(MutatedRequests, TheServerAnswersEveryOneOfItsPaths) {
    TestPlayer player = NewPlayer();
    std::vector<std::string> missing;
    for (std::string_view path : Varnholt::kEndpointPaths) {
        // An empty object lacks the fields that most rules need, so a refusal is a fine answer
        // here. Just 404, no such path, and 500, a fault while answering, count against a path.
        ServerReply reply = Post(path, "{}", player.bearer);
        // Failures are collected and not asserted one by one, so a single run names each failing
        // path with its status.
        if (reply.status == 404 || reply.status == 500) missing.push_back(fmt::format("{} ({})", path, reply.status));
    }
    // Pins the size of the list, since the loop above would also pass over an empty or shortened
    // one. Adding or removing an endpoint means changing this number.
    EXPECT_EQ(Varnholt::kEndpointPaths.size(), 74u);
    EXPECT_TRUE(missing.empty()) << fmt::format("{}", fmt::join(missing, ", "));
}

TEST_F(MutatedRequests, NoMutationFaultsTheServerChangesStateOnRefusalOrTouchesAnotherPlayer) {
    TestPlayer self = NewPlayer();
    TestPlayer other = NewPlayer();
    {
        // Wealth enough that draws, upgrades and purchases pass the wallet's check.
        SqlDatabase db(Db());
        // Written straight to the store, and for the first player alone. The braces end this
        // connection before the requests start.
        PlayerStore store(db);
        for (int item : {201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211})
            store.SetAmount(self.playerUid, item, 1e7);
    }
    // Taken after both players exist and before the first mutated request, so any later difference
    // must come from the requests.
    const std::string otherBefore = PlayerDigest(Db(), other.playerUid);
    // The fixed seed repeats the same run each time; together with the trace of path and body
    // below, a failure can be reproduced.
    std::mt19937 dice(20261229);
    // Both counters guard against a run that proves nothing, for instance one in which every body
    // is turned away before it reaches a rule.
    int answered = 0, applied = 0;
    // Up to 6 x 74 = 444 requests, less the skipped path. State carries over: what one accepted
    // request changed is what the next one meets, so later rounds also run on a store that earlier
    // mutations have altered.
    for (int round = 0; round < 6; ++round) {
        for (std::string_view path : Varnholt::kEndpointPaths) {
            // Leaving ends the player for the rest of the run; it is mutated once, at the very end.
            if (path == "api/v1/player-leave") continue;
            const std::string body = MutatedBody(dice, self, other);
            // Taken anew for each request, because accepted requests before it may have changed
            // the store.
            const std::string before = Digest(Db());
            ServerReply reply = Post(path, body, self.bearer);
            SCOPED_TRACE(fmt::format("{} {}", path, body));
            // A status outside these four, such as 500, ends the test at once; the remaining
            // requests would run against a server already known to have faulted.
            ASSERT_TRUE(reply.status == 200 || reply.status == 400 || reply.status == 401 || reply.status == 413)
                << reply.status << " " << reply.body;
            base::JsonValue answer = Body(reply);
            // A refusal comes in two forms: a status other than 200, or a 200 whose body has a
            // nonzero error_code. The code is read just for a 200, as the first test decides the
            // rest.
            const bool refused = reply.status != 200 || Int(answer, "error_code") != 0;
            if (refused) {
                // Compares the whole store, so a rule that writes part of its change before
                // refusing is caught, whichever table or player the write touched.
                EXPECT_EQ(Digest(Db()), before) << "a refusal changes nothing";
            }
            answered += reply.status == 200;
            // Counts each request accepted with error_code 0, whether or not it wrote anything.
            applied += !refused;
        }
    }
    EXPECT_GT(answered, 0);
    EXPECT_GT(applied, 0) << "some mutated requests pass the rules and change what they may";
    // Refused requests were checked one by one above; this covers the accepted ones, whose changes
    // to the sender are expected but must not reach the other player. It is checked once after all
    // rounds, so a failure here doesn't name the request.
    EXPECT_EQ(PlayerDigest(Db(), other.playerUid), otherBefore) << "another player's state is untouched";
    SqlDatabase db(Db());
    // Covers the wallets of both players. Amounts are doubles, and input such as 1e308 times 10
    // overflows to infinity, which isfinite rejects along with NaN. A plain check for negative
    // amounts would let infinity through.
    for (const SqlRow& row : db.Query("SELECT currency_id, currency_amount FROM wallet")) {
        const double amount = SqlReal(row[1]);
        EXPECT_TRUE(std::isfinite(amount) && amount >= 0) << "item " << SqlInt(row[0]) << ": " << amount;
    }
}

}  // namespace
}  // namespace server::test
