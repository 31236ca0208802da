// The client's sign-in chain against the server: a new player's account and first login, a returning
// player's login through the window after player-auth, and what a new player starts with.

#include <fmt/format.h>

#include "server/rules/new_player.h"
#include "server_fixture.h"

namespace server::test {
namespace {

using SignInChain = ServerFixture;

std::string LoginBody(int uid) { return fmt::format(R"({{"player_uid":{},"refresh_token":""}})", uid); }

TEST_F(SignInChain, NewPlayerGetsAccountKnightAndWholeSnapshot) {
    TestPlayer player;
    player.secret = "a-fresh-device-secret-0001";
    SignInAndAuth(player);
    base::JsonValue auth = Body(Post("api/v1/player-auth", fmt::format(R"({{"member_id":"{}","token":"{}"}})",
                                                                       player.memberId, player.signInToken)));
    EXPECT_EQ(Text(auth, "player.player_name"), "");
    EXPECT_TRUE(auth.Member("is_new")->Dump() == "true");

    // No bearer: the window after player-auth admits the creation.
    base::JsonValue created =
        Body(Post("api/v1/player-knight-create", fmt::format(R"({{"member_id":"{}"}})", player.memberId)));
    ASSERT_EQ(Int(created, "error_code"), 0) << Text(created, "error_message");
    EXPECT_EQ(Int(created, "player.player_uid"), 1);
    EXPECT_EQ(Text(created, "player.player_name"), "");
    EXPECT_EQ(Int(created, "knight.char_uid"), 1);
    EXPECT_EQ(Int(created, "knight.char_level"), 1);
    EXPECT_EQ(Int(created, "knight.open_skill_slot_id"), 1);
    EXPECT_EQ(Int(created, "knight.open_ally_slot_id"), 1);
    EXPECT_EQ(Int(created, "knight.promo_ability_deck_id"), 1);
    EXPECT_EQ(Int(created, "knight.savage_monster_best_kill_count"), 0);
    EXPECT_EQ(Int(created, "player.selected_char_uid"), 1);
    const Varnholt::CharStatLocalChart* stats = BuiltContent()->Tables().Get<Varnholt::CharStatLocalChart>();
    EXPECT_EQ(Count(created, "knight_stat_list"), stats->GetPlayerStatList().size());
    ASSERT_FALSE(Text(created, "session_token").empty());

    base::JsonValue login = Body(Post("api/v1/login", LoginBody(1), Text(created, "session_token")));
    ASSERT_EQ(Int(login, "error_code"), 0);
    // All 22 lists are there, empty ones too.
    for (std::string_view list : {"item_list",
                                  "currency_list",
                                  "quest_list",
                                  "pass_list",
                                  "equip_list",
                                  "skill_list",
                                  "buff_list",
                                  "equip_collection_list",
                                  "player_gacha_list",
                                  "player_gacha_reward_list",
                                  "player_chat_block_list",
                                  "ally_list",
                                  "ally_party_reward_list",
                                  "knight_equip_list",
                                  "knight_skill_list",
                                  "knight_ally_list",
                                  "knight_stat_list",
                                  "knight_training_list",
                                  "knight_enhance_list",
                                  "knight_promo_ability_list",
                                  "mailbox_list",
                                  "shop_product_list"})
        EXPECT_TRUE(login.Member(list) && login.Member(list)->IsArray()) << list;
    EXPECT_EQ(Int(login, "player.attendance_count"), 1);
    EXPECT_EQ(Count(login, "knight_equip_list"), 1u);
    EXPECT_EQ(Int(login, "equip_list.0.equip_count"), 1);
    ASSERT_EQ(Count(login, "mailbox_list"), 1u);
    EXPECT_EQ(Text(login, "mailbox_list.0.title"), "Mail_Title_Welcome");
    EXPECT_NE(Text(login, "session_token"), Text(created, "session_token"));
}

TEST_F(SignInChain, StartingWalletAffordsAFirstDrawAndFullTickets) {
    TestPlayer player = NewPlayer();
    base::JsonValue all =
        Body(Post("api/v1/player-get-all", fmt::format(R"({{"player_uid":{}}})", player.playerUid), player.bearer));
    int gemId = 0;
    double price = FirstDrawPrice(*BuiltContent(), gemId);
    ASSERT_GT(price, 0);
    const Varnholt::GameRules& rules = BuiltContent()->Rules();
    std::map<std::int64_t, std::int64_t> wallet;
    for (std::size_t i = 0; i < Count(all, "currency_list"); ++i)
        wallet[Int(all, fmt::format("currency_list.{}.currency_id", i))] =
            Int(all, fmt::format("currency_list.{}.currency_amount", i));
    EXPECT_EQ(wallet[gemId], static_cast<std::int64_t>(price));
    EXPECT_EQ(wallet[402], rules.Dungeon_Savage_FreeTicket);
    EXPECT_EQ(wallet[401], rules.Dungeon_Phantom_FreeTicket);
    EXPECT_EQ(wallet[403], rules.Dungeon_Well_FreeTicket);
}

TEST_F(SignInChain, KnownPlayerLogsInWithoutBearerOnlyInsideTheWindow) {
    TestPlayer player = NewPlayer();
    now += 3600;
    clock->Set(now);
    SignInAndAuth(player);
    struct Case {
        const char* name;
        double after;
        const char* address;
        int status;
    };
    for (const Case& c : {Case{"another address", 5, "10.0.0.2", 401}, Case{"in time", 30, "127.0.0.1", 200},
                          Case{"too late", 61, "127.0.0.1", 401}}) {
        clock->Set(now + c.after);
        ServerReply reply = Post("api/v1/login", LoginBody(player.playerUid), "", c.address);
        EXPECT_EQ(reply.status, c.status) << c.name;
    }
}

TEST_F(SignInChain, LoginWithNeitherBearerNorPlayerAuthIsRefused) {
    TestPlayer player = NewPlayer();
    now += 120;
    clock->Set(now);
    EXPECT_EQ(Post("api/v1/login", LoginBody(player.playerUid)).status, 401);
    // Nor may another member's window stand in for it.
    TestPlayer other = NewPlayer();
    EXPECT_EQ(Post("api/v1/login", LoginBody(player.playerUid)).status, 401);
    EXPECT_EQ(Post("api/v1/login", LoginBody(other.playerUid)).status, 200);
}

TEST_F(SignInChain, PlayerAuthRefusesAForgedOrForeignSignInToken) {
    TestPlayer a = NewPlayer();
    TestPlayer b = NewPlayer();
    for (const std::string& token : {std::string("0123456789abcdef"), b.signInToken}) {
        ServerReply reply =
            Post("api/v1/player-auth", fmt::format(R"({{"member_id":"{}","token":"{}"}})", a.memberId, token));
        EXPECT_EQ(reply.status, 200);
        EXPECT_EQ(Int(Body(reply), "error_code"), static_cast<int>(ErrorCode::SignInRefused));
    }
}

TEST_F(SignInChain, LinkedSecretsReachTheSameMember) {
    TestPlayer player = NewPlayer();
    // The platform links with the member's sign-in token, as the device sends it.
    auto link = [&](int provider, std::string_view secret, std::string_view token) {
        return Body(Post("sdk/v1/link",
                         fmt::format(R"({{"provider":{},"secret":"{}","token":"{}"}})", provider, secret, token)));
    };
    base::JsonValue linked = link(2, "second-provider-secret-01", player.signInToken);
    EXPECT_EQ(Text(linked, "member_id"), player.memberId);
    base::JsonValue again = Body(Post("sdk/v1/sign-in", R"({"provider":2,"secret":"second-provider-secret-01"})"));
    EXPECT_EQ(Text(again, "member_id"), player.memberId);
    // A secret of another member can't be taken over by linking, nor linked with a token that is no one's.
    TestPlayer other = NewPlayer();
    for (const std::string& token : {player.signInToken, std::string("0123456789abcdef"), std::string()}) {
        base::JsonValue refused = link(9, other.secret, token);
        EXPECT_EQ(Int(refused, "error_code"), static_cast<int>(ErrorCode::SignInRefused)) << token;
        EXPECT_EQ(Text(refused, "member_id"), "");
    }
    base::JsonValue stillOthers =
        Body(Post("sdk/v1/sign-in", fmt::format(R"({{"provider":9,"secret":"{}"}})", other.secret)));
    EXPECT_EQ(Text(stillOthers, "member_id"), other.memberId);
    // A secret short enough to guess is no secret.
    EXPECT_EQ(Int(Body(Post("sdk/v1/sign-in", R"({"provider":9,"secret":"1234"})")), "error_code"),
              static_cast<int>(ErrorCode::BadValue));
}

// Beyond the main paths above: what the link's reply is good for, repeats, and tokens of the wrong kind.
TEST_F(SignInChain, ALinkAnswersAUsableTokenAndRefusalsLeaveNoTrace) {
    TestPlayer player = NewPlayer();
    auto link = [&](const std::string& secret, const std::string& token) {
        return Body(Post("sdk/v1/link", fmt::format(R"({{"provider":2,"secret":"{}","token":"{}"}})", secret, token)));
    };
    base::JsonValue linked = link("linked-provider-secret-01", player.signInToken);
    ASSERT_EQ(Int(linked, "error_code"), 0);
    // The reply's token is a sign-in token of that member, which player-auth takes.
    base::JsonValue auth = Body(Post("api/v1/player-auth", fmt::format(R"({{"member_id":"{}","token":"{}"}})",
                                                                       player.memberId, Text(linked, "token"))));
    EXPECT_EQ(Int(auth, "error_code"), 0);
    // Linking the same secret again is harmless.
    EXPECT_EQ(Text(link("linked-provider-secret-01", player.signInToken), "member_id"), player.memberId);

    struct Case {
        const char* what;
        std::string secret;
        std::string token;
        ErrorCode code;
    };
    const Case refused[] = {
        {"a bearer in place of a sign-in token", "unlinked-provider-secret-01", player.bearer,
         ErrorCode::SignInRefused},
        {"a secret too short to be one", "1234", player.signInToken, ErrorCode::BadValue},
    };
    for (const Case& c : refused) {
        base::JsonValue reply = link(c.secret, c.token);
        EXPECT_EQ(Int(reply, "error_code"), static_cast<int>(c.code)) << c.what;
        EXPECT_EQ(Text(reply, "member_id"), "") << c.what;
    }
    // The refused secret joined no one: on its own it signs in as a new member.
    base::JsonValue fresh = Body(Post("sdk/v1/sign-in", R"({"provider":2,"secret":"unlinked-provider-secret-01"})"));
    EXPECT_EQ(Int(fresh, "error_code"), 0);
    EXPECT_NE(Text(fresh, "member_id"), player.memberId);
}

}  // namespace
}  // namespace server::test
