// Who may ask: a bearer owns its player and knight, a forged one is refused, and another player's state
// is seen only as a profile shows it.

#include <fmt/format.h>

#include "server_fixture.h"

namespace server::test {
namespace {

class WhoIsAsking : public ServerFixture {
protected:
    WhoIsAsking() : me(NewPlayer()), other(NewPlayer()) {}
    TestPlayer me;
    TestPlayer other;
};

TEST_F(WhoIsAsking, ForgedOrMissingBearerIsUnauthorised) {
    std::string body = fmt::format(R"({{"player_uid":{},"player_name":"Morgan","is_cheat":false}})", me.playerUid);
    EXPECT_EQ(Post("api/v1/player-set-name", body, std::string(64, 'a')).status, 401);
    EXPECT_EQ(Post("api/v1/player-set-name", body).status, 401);
    // A sign-in token is no bearer.
    EXPECT_EQ(Post("api/v1/player-set-name", body, me.signInToken).status, 401);
    EXPECT_EQ(Post("api/v1/player-set-name", body, me.bearer).status, 200);
}

TEST_F(WhoIsAsking, AnotherPlayersUidOrKnightIsRefused) {
    struct Case {
        const char* path;
        std::string body;
    };
    for (const Case& c : {
             Case{"api/v1/player-set-name",
                  fmt::format(R"({{"player_uid":{},"player_name":"Thief"}})", other.playerUid)},
             Case{"api/v1/player-leave", fmt::format(R"({{"player_uid":{},"status":11}})", other.playerUid)},
             Case{"api/v1/login", fmt::format(R"({{"player_uid":{},"refresh_token":""}})", other.playerUid)},
             Case{"api/v1/knight-create", R"({"is_cheat":false})"},
         }) {
        EXPECT_EQ(Post(c.path, c.body, me.bearer).status, 401) << c.path;
    }
    // The own player with another's knight.
    EXPECT_EQ(
        Post("api/v1/player-set-name",
             fmt::format(R"({{"player_uid":{},"char_uid":{},"player_name":"Thief"}})", me.playerUid, other.charUid),
             me.bearer)
            .status,
        401);
    base::JsonValue still =
        Body(Post("api/v1/player-get-all", fmt::format(R"({{"player_uid":{}}})", other.playerUid), other.bearer));
    EXPECT_EQ(Text(still, "player.player_name"), "");
}

TEST_F(WhoIsAsking, ProfileReadsShowOnlyWhatAProfileShows) {
    ASSERT_EQ(Post("api/v1/player-set-name",
                   fmt::format(R"({{"player_uid":{},"player_name":"Rowan"}})", other.playerUid), other.bearer)
                  .status,
              200);
    base::JsonValue player =
        Body(Post("api/v1/player-get-all", fmt::format(R"({{"player_uid":{}}})", other.playerUid), me.bearer));
    ASSERT_EQ(Int(player, "error_code"), 0);
    EXPECT_EQ(Text(player, "player.player_name"), "Rowan");
    EXPECT_EQ(Int(player, "player.selected_char_uid"), other.charUid);
    EXPECT_EQ(Text(player, "player.member_id"), "");
    EXPECT_EQ(Count(player, "equip_list"), 1u);  // the worn sword
    for (std::string_view hidden : {"currency_list", "item_list", "quest_list", "buff_list", "player_gacha_list"})
        EXPECT_EQ(Count(player, hidden), 0u) << hidden;

    base::JsonValue knight =
        Body(Post("api/v1/knight-get-all",
                  fmt::format(R"({{"player_uid":{},"char_uid":{}}})", other.playerUid, other.charUid), me.bearer));
    ASSERT_EQ(Int(knight, "error_code"), 0);
    EXPECT_EQ(Int(knight, "knight.char_uid"), other.charUid);
    EXPECT_GT(Count(knight, "knight_stat_list"), 0u);
    EXPECT_EQ(Count(knight, "knight_equip_list"), 1u);

    // The own state is whole.
    base::JsonValue own =
        Body(Post("api/v1/player-get-all", fmt::format(R"({{"player_uid":{}}})", me.playerUid), me.bearer));
    EXPECT_GT(Count(own, "currency_list"), 0u);
    EXPECT_EQ(Text(own, "player.member_id"), me.memberId);

    // A knight that is not the named player's is refused by the rules.
    base::JsonValue mismatched =
        Body(Post("api/v1/knight-get-all",
                  fmt::format(R"({{"player_uid":{},"char_uid":{}}})", other.playerUid, me.charUid), me.bearer));
    EXPECT_EQ(Int(mismatched, "error_code"), static_cast<int>(ErrorCode::NoKnight));
}

TEST_F(WhoIsAsking, OlderBearerStaysValidAfterReloginAndLeaveRevokesAll) {
    std::string first = me.bearer;
    base::JsonValue relogin =
        Body(Post("api/v1/login", fmt::format(R"({{"player_uid":{},"refresh_token":""}})", me.playerUid), first));
    std::string second = Text(relogin, "session_token");
    std::string body = fmt::format(R"({{"player_uid":{}}})", me.playerUid);
    EXPECT_EQ(Post("api/v1/player-get-all", body, first).status, 200);
    EXPECT_EQ(Post("api/v1/player-get-all", body, second).status, 200);

    base::JsonValue left =
        Body(Post("api/v1/player-leave", fmt::format(R"({{"player_uid":{},"status":11}})", me.playerUid), second));
    EXPECT_EQ(Int(left, "player.status"), 11);
    EXPECT_EQ(Post("api/v1/player-get-all", body, first).status, 401);
    EXPECT_EQ(Post("api/v1/player-get-all", body, second).status, 401);
    ServerReply auth =
        Post("api/v1/player-auth", fmt::format(R"({{"member_id":"{}","token":"{}"}})", me.memberId, me.signInToken));
    EXPECT_EQ(Int(Body(auth), "error_code"), static_cast<int>(ErrorCode::SignInRefused));
    // The device's secret now makes a new member, with a new account.
    base::JsonValue again = Body(Post("sdk/v1/sign-in", fmt::format(R"({{"provider":9,"secret":"{}"}})", me.secret)));
    EXPECT_NE(Text(again, "member_id"), me.memberId);
    EXPECT_EQ(
        Int(Body(Post("api/v1/player-get-all", fmt::format(R"({{"player_uid":{}}})", me.playerUid), other.bearer)),
            "error_code"),
        static_cast<int>(ErrorCode::NoAccount));
}

}  // namespace
}  // namespace server::test
