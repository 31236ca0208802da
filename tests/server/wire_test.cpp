// The wire: headers on every reply, the statuses the client may hear, the charts by address and GET.

#include <fmt/format.h>

#include "server/core/token_vault.h"
#include "server_fixture.h"

namespace server::test {
namespace {

using Wire = ServerFixture;

TEST_F(Wire, EveryReplyCarriesClockAndChartVersionAndTheRightStatus) {
    TestPlayer player = NewPlayer();
    clock->Set(kStart + 12.75);
    struct Case {
        const char* name;
        std::string path;
        std::string body;
        std::string bearer;
        int status;
    };
    std::string own = fmt::format(R"({{"player_uid":{}}})", player.playerUid);
    for (const Case& c : {
             Case{"success", "api/v1/player-get-all", own, player.bearer, 200},
             Case{"refusal", "api/v1/player-set-name",
                  fmt::format(R"({{"player_uid":{},"player_name":"a"}})", player.playerUid), player.bearer, 200},
             Case{"unknown path", "api/v1/no-such-thing", "{}", player.bearer, 404},
             Case{"malformed", "api/v1/player-get-all", "{\"player_uid\":", player.bearer, 400},
             Case{"not an object", "api/v1/player-get-all", "[1]", player.bearer, 400},
             Case{"wrong type", "api/v1/player-set-name",
                  fmt::format(R"({{"player_uid":{},"player_name":7}})", player.playerUid), player.bearer, 400},
             Case{"oversized", "api/v1/player-get-all", std::string(GameServer::kMaxBody + 1, ' '), player.bearer, 413},
             Case{"bad bearer", "api/v1/player-get-all", own, "nope", 401},
             // A uid past 32 bits is no uid, and never the one it would wrap to.
             Case{"player uid out of range", "api/v1/player-get-all",
                  fmt::format(R"({{"player_uid":{}}})", (std::int64_t{1} << 32) + player.playerUid), player.bearer,
                  400},
             Case{"knight uid out of range", "api/v1/player-set-name",
                  fmt::format(R"({{"player_uid":{},"char_uid":{},"player_name":"Wrapped"}})", player.playerUid,
                              (std::int64_t{1} << 32) + player.charUid),
                  player.bearer, 400},
         }) {
        ServerReply reply = Post(c.path, c.body, c.bearer);
        EXPECT_EQ(reply.status, c.status) << c.name;
        EXPECT_EQ(reply.Header("server_timestamp"), fmt::format("{}", static_cast<std::int64_t>(kStart + 12)))
            << c.name;
        EXPECT_EQ(reply.Header("server_utc_timestamp"), reply.Header("server_timestamp")) << c.name;
        EXPECT_EQ(reply.Header("chart_version"), BuiltContent()->Version()) << c.name;
        EXPECT_FALSE(reply.Header("chart_version").empty());
    }
}

TEST_F(Wire, ChartsAreServedByAddressAndPlainGet) {
    server->SetBaseUrl("http://127.0.0.1:4321");
    base::JsonValue address = Body(Post("admin/v1/cdn-address-get", "{}"));
    EXPECT_EQ(Text(address, "cdn_address"), "http://127.0.0.1:4321/charts/chart.zip");
    // A client on another machine is sent back the way it came; an odd Host header is not repeated.
    for (const auto& [host, expected] : {std::pair{"192.168.1.20:3013", "http://192.168.1.20:3013/charts/chart.zip"},
                                         std::pair{"[::1]:3013", "http://[::1]:3013/charts/chart.zip"},
                                         std::pair{"elsewhere/x?", "http://127.0.0.1:4321/charts/chart.zip"}}) {
        ServerRequest request;
        request.path = "admin/v1/cdn-address-get";
        request.body = "{}";
        request.host = host;
        EXPECT_EQ(Text(Body(server->Handle(request)), "cdn_address"), expected) << host;
    }
    ServerReply archive = Get("/charts/chart.zip");
    EXPECT_EQ(archive.status, 200);
    EXPECT_EQ(archive.contentType, "application/zip");
    EXPECT_EQ(archive.body, BuiltContent()->Archive());
    EXPECT_EQ(TokenVault::Digest(archive.body), archive.Header("chart_version"));
    EXPECT_EQ(Text(Body(Post("admin/v1/chart-version-get", "{}")), "chart_version"), BuiltContent()->Version());
    ServerReply root = Get("/");
    EXPECT_EQ(root.status, 200);
    EXPECT_EQ(root.body, "{}");
    EXPECT_EQ(Get("/api/v1/login").status, 404);
}

}  // namespace
}  // namespace server::test
