#pragma once
// A game server over the built content in a temporary folder, with a stepped clock and fixed rolls, and
// helpers that walk the client's sign-in chain.

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include "base/json_value.h"
#include "server/core/game_server.h"
#include "server/core/server_error.h"

namespace server::test {

/// The content the build made, beside the test program's folder; loaded once for all tests.
std::shared_ptr<const ServerContent> BuiltContent();

/// A folder removed with everything in it when the object goes.
struct TempFolder {
    TempFolder();
    ~TempFolder();
    std::filesystem::path path;
};

/// A reply's body as a document; an empty object when it is no JSON.
base::JsonValue Body(const ServerReply& reply);
std::int64_t Int(const base::JsonValue& body, std::string_view path);  ///< "player.player_uid"
std::string Text(const base::JsonValue& body, std::string_view path);
std::size_t Count(const base::JsonValue& body, std::string_view list);

/// A signed-in player as the client holds it after its first login.
struct TestPlayer {
    std::string secret;
    std::string memberId;
    std::string signInToken;
    int playerUid = 0;
    int charUid = 0;
    std::string bearer;
};

class ServerFixture : public ::testing::Test {
protected:
    static constexpr double kStart = 1767225600.0 + 10 * 3600;  // 2026-01-01 10:00 UTC

    ServerFixture() { Open(); }

    /// Opens the server on the folder, as a restart would.
    void Open(int utcOffset = 0);
    void Close() { server.reset(); }

    ServerReply Post(std::string_view path, std::string body, const std::string& bearer = "",
                     const std::string& address = "127.0.0.1");
    ServerReply Get(std::string_view path);

    /// The sign-in chain of a new player: sign-in, player-auth, player-knight-create, login.
    TestPlayer NewPlayer(const std::string& secret = "");
    /// sign-in then player-auth for a returning device: opens the window, returns the sign-in token.
    std::string SignInAndAuth(TestPlayer& player, const std::string& address = "127.0.0.1");

    TempFolder folder;
    bool cheats = false;                 ///< serve the cheat paths from the next Open
    ManualServerClock* clock = nullptr;  // owned by the server
    double now = kStart;
    std::unique_ptr<GameServer> server;
};

}  // namespace server::test
