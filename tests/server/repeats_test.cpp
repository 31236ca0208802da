// Repeats: creation, login and names are harmless when sent again, a keyed request is applied once and
// its repeat gets the stored reply, and a refused request changes nothing.

#include <fmt/format.h>

#include "server/core/server_error.h"
#include "server/rules/account_rules.h"
#include "server/storage/player_store.h"
#include "server_fixture.h"

namespace server::test {
namespace {

using Repeats = ServerFixture;

// The first two tests send real account requests twice and compare ids, error codes and balances.
// The KeyedRoutes tests add two routes of their own to the running server, both served by one
// handler that counts its runs in memory and also writes a row for each run. Comparing the two
// counts tells how often the handler ran from how often its work was committed, which is how
// replayed replies and rollbacks become visible.
TEST_F(Repeats, CreationAndNamesAreHarmlessWhenRepeated) {
    TestPlayer player = NewPlayer();
    std::string create = fmt::format(R"({{"member_id":"{}"}})", player.memberId);
    // The member already has a player and a knight from NewPlayer, so the same body must bring
    // back their ids and not make new ones.
    base::JsonValue again = Body(Post("api/v1/player-knight-create", create, player.bearer));
    EXPECT_EQ(Int(again, "player.player_uid"), player.playerUid);
    EXPECT_EQ(Int(again, "knight.char_uid"), player.charUid);
    base::JsonValue knight =
        Body(Post("api/v1/knight-create", fmt::format(R"({{"player_uid":{}}})", player.playerUid), player.bearer));
    EXPECT_EQ(Int(knight, "knight.char_uid"), player.charUid);
    base::JsonValue created = Body(Post("api/v1/player-create", create, player.bearer));
    EXPECT_EQ(Int(created, "player.player_uid"), player.playerUid);

    std::string name = fmt::format(R"({{"player_uid":{},"player_name":"Ysolde"}})", player.playerUid);
    EXPECT_EQ(Int(Body(Post("api/v1/player-set-name", name, player.bearer)), "error_code"), 0);
    // The name is taken by now, but by this same player, so setting it again succeeds.
    EXPECT_EQ(Int(Body(Post("api/v1/player-set-name", name, player.bearer)), "error_code"), 0);
}

TEST_F(Repeats, PaidRenameChargesOnceAndRefusalChangesNothing) {
    TestPlayer player = NewPlayer();
    // The price comes from the loaded rules, so the amounts below follow the content.
    double cost = BuiltContent()->Rules().Player_NameReset_Cost_Gem_Count;
    {
        // Enough gems for one rename: half free, half paid, spent free first.
        SqlDatabase db(folder.path / "server.db");
        PlayerStore store(db);
        // With a cost of 100 this gives 50 free and 100 paid gems. The rename takes all 50 free
        // and 50 of the paid, leaving 0 and 50, which is too little for a second rename.
        store.SetAmount(player.playerUid, kFreeGem, cost / 2);
        store.SetAmount(player.playerUid, kPaidGem, cost);
    }
    std::string rename = fmt::format(R"({{"player_uid":{},"player_name":"Brannoc"}})", player.playerUid);
    base::JsonValue paid = Body(Post("api/v1/player-paid-set-name", rename, player.bearer));
    ASSERT_EQ(Int(paid, "error_code"), 0) << Text(paid, "error_message");
    ASSERT_EQ(Count(paid, "currency_list"), 2u);
    EXPECT_EQ(Int(paid, "currency_list.0.currency_amount"), 0);
    EXPECT_EQ(Int(paid, "currency_list.1.currency_amount"), static_cast<std::int64_t>(cost / 2));
    // The player already bears this name, so nothing is charged and no balance is sent. The repeat
    // succeeds even though the gems left would not cover the cost.
    base::JsonValue repeat = Body(Post("api/v1/player-paid-set-name", rename, player.bearer));
    EXPECT_EQ(Int(repeat, "error_code"), 0);
    EXPECT_EQ(Count(repeat, "currency_list"), 0u);

    // Too few gems for another: refused with the envelope alone, name and wallet as they were.
    ServerReply refused =
        Post("api/v1/player-paid-set-name",
             fmt::format(R"({{"player_uid":{},"player_name":"Other"}})", player.playerUid), player.bearer);
    // A refusal is still an HTTP success; only error_code in the body tells it apart.
    EXPECT_EQ(refused.status, 200);
    base::JsonValue body = Body(refused);
    EXPECT_EQ(Int(body, "error_code"), static_cast<int>(ErrorCode::NotEnoughGoods));
    EXPECT_FALSE(Text(body, "error_message").empty());
    EXPECT_FALSE(body.Member("player"));
    base::JsonValue state =
        Body(Post("api/v1/player-get-all", fmt::format(R"({{"player_uid":{}}})", player.playerUid), player.bearer));
    EXPECT_EQ(Text(state, "player.player_name"), "Brannoc");
}

class KeyedRoutes : public ServerFixture {
protected:
    // The base constructor has opened the server by now, so its route table exists. The routes
    // belong to that server object, so a test that calls Open() again would have to add them
    // again.
    KeyedRoutes() {
        // A finish keyed on its token, and a draw with no key: equal bodies are separate requests.
        auto count = [this](RequestContext& context, const base::JsonValue&) {
            // Raised before anything can fail and kept in memory, so a rollback does not take it
            // back.
            ++applied;
            context.db.Execute("CREATE TABLE IF NOT EXISTS applied (n INTEGER)");
            context.db.Execute("INSERT INTO applied (n) VALUES (?)", {std::int64_t{applied}});
            // Thrown after the insert on purpose, so that there is a written row for the rollback
            // to undo.
            if (refuse) throw Refusal(ErrorCode::BadValue, "refused after writing");
            return fmt::format(R"({{"error_code":0,"applied":{}}})", applied);
        };
        // The last member works out the key of a request from its body; here that is the battle
        // token. The draw route below leaves it out, so each draw runs the handler.
        Route keyed{"POST", Access::Bearer, count, [](const base::JsonValue& body) {
                        std::string token;
                        if (std::optional<base::JsonReader> member = body.Member("battle_token")) member->Read(token);
                        return token;
                    }};
        server->Routes().Add("test/finish", keyed);
        server->Routes().Add("test/draw", {"POST", Access::Bearer, count});
    }
    // Reads through its own connection and so sees only committed rows. The table is made by the
    // handler, so a request has to succeed before this is called.
    int Stored() {
        std::optional<SqlValue> rows =
            SqlDatabase(folder.path / "server.db").QueryValue("SELECT COUNT(*) FROM applied");
        return rows ? static_cast<int>(SqlInt(*rows)) : 0;
    }
    // Runs of the handler, refused ones included; Stored() counts only those that were committed.
    int applied = 0;
    bool refuse = false;
};

TEST_F(KeyedRoutes, AKeyedRequestIsAppliedOnceAndAnUnkeyedOneEachTime) {
    TestPlayer player = NewPlayer();
    std::string finish = fmt::format(R"({{"player_uid":{},"battle_token":"t-1"}})", player.playerUid);
    ServerReply first = Post("test/finish", finish, player.bearer);
    ServerReply second = Post("test/finish", finish, player.bearer);
    // The body holds the run number, so equal bodies mean the second came from the store: a fresh
    // run would have answered 2.
    EXPECT_EQ(first.body, second.body);
    EXPECT_EQ(applied, 1);
    Post("test/finish", fmt::format(R"({{"player_uid":{},"battle_token":"t-2"}})", player.playerUid), player.bearer);
    EXPECT_EQ(applied, 2);
    std::string draw = fmt::format(R"({{"player_uid":{}}})", player.playerUid);
    Post("test/draw", draw, player.bearer);
    Post("test/draw", draw, player.bearer);
    EXPECT_EQ(applied, 4);
    EXPECT_EQ(Stored(), 4);
}

TEST_F(KeyedRoutes, ARefusalRollsBackAndStoresNoReply) {
    TestPlayer player = NewPlayer();
    // This first draw is run 1 and commits the table, so the count at the end has something to
    // read.
    Post("test/draw", fmt::format(R"({{"player_uid":{}}})", player.playerUid), player.bearer);
    refuse = true;
    std::string finish = fmt::format(R"({{"player_uid":{},"battle_token":"t-9"}})", player.playerUid);
    EXPECT_EQ(Int(Body(Post("test/finish", finish, player.bearer)), "error_code"),
              static_cast<int>(ErrorCode::BadValue));
    refuse = false;
    // The draw was run 1 and the refused finish run 2, so 3 shows that the same token ran the
    // handler again. Had the refusal been stored as the reply, it would have come back here
    // without an applied member.
    EXPECT_EQ(Int(Body(Post("test/finish", finish, player.bearer)), "applied"), 3);
    // Runs 1 and 3 left rows; the row of run 2 was rolled back.
    EXPECT_EQ(Stored(), 2);
}

}  // namespace
}  // namespace server::test
