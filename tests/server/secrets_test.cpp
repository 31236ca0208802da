// Secrets and tokens: never in a log line or a file of the data folder, and still valid after a restart.

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "base/log.h"
#include "server_fixture.h"

namespace server::test {
namespace {

using Secrets = ServerFixture;

// Looks for secrets as plain bytes in everything the server writes: log lines caught by a sink
// while requests run, and each file of the data folder once the server is closed. Files are read
// in binary, so database pages are searched as they lie on disk. The second test then shows that
// tokens handed out before a restart are accepted after it, and that a folder in use cannot be
// opened twice.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(Secrets, NoLogLineOrStoredFileHoldsASecretOrToken) {
    std::vector<std::string> lines;
    // Added before the player is made, so the lines of the whole sign-in chain are caught too. It
    // writes into lines by reference and must be removed while that vector still lives.
    int sink = base::AddLogSink([&](base::LogLevel, std::string_view line) { lines.emplace_back(line); });
    TestPlayer player = NewPlayer();
    const std::string linkedSecret = "a-second-provider-secret-77";
    ServerReply linked = Post(
        "sdk/v1/link", fmt::format(R"({{"provider":2,"secret":"{}","token":"{}"}})", linkedSecret, player.signInToken));
    EXPECT_EQ(Int(Body(linked), "error_code"), 0);
    // Refusals log too; they must not echo what was sent.
    Post("api/v1/player-set-name", fmt::format(R"({{"player_uid":{},"player_name":"x"}})", player.playerUid),
         player.bearer + "x");
    // The spoiled token, like the spoiled bearer above, still contains the real one as its
    // beginning, so a log line that echoed it would be found by the search.
    Post("api/v1/player-auth",
         fmt::format(R"({{"member_id":"{}","token":"{}x"}})", player.memberId, player.signInToken));
    Post("api/v1/login", "{not json", player.bearer);
    base::RemoveLogSink(sink);
    Close();  // so the write-ahead log is folded into the store as well

    std::vector<std::string> secrets{player.secret, linkedSecret, player.signInToken, player.bearer};
    for (const std::string& line : lines)
        for (const std::string& secret : secrets) EXPECT_EQ(line.find(secret), std::string::npos) << line;
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path)) {
        if (!entry.is_regular_file()) continue;
        // Counted so that an empty or wrong folder cannot let the search pass without having read
        // anything.
        ++files;
        std::string bytes = ReadAll(entry.path());
        for (const std::string& secret : secrets)
            EXPECT_EQ(bytes.find(secret), std::string::npos) << entry.path() << " holds a secret";
    }
    EXPECT_GT(files, 0);
}

TEST_F(Secrets, TokensSurviveARestartAndTheFolderIsHeldOnce) {
    TestPlayer player = NewPlayer();
    std::string error;
    ServerOptions options;
    options.dataDir = folder.path;
    // The fixture's server still holds the folder, so a second one must be turned away with a
    // message that says so.
    EXPECT_FALSE(GameServer::Open(options, BuiltContent(), std::make_unique<ManualServerClock>(now),
                                  std::make_unique<base::SeededRandom>(1), error));
    EXPECT_NE(error.find("used by another server"), std::string::npos) << error;

    // Closes the running server first, which frees the folder, then starts a new one on the same
    // files.
    Open();
    EXPECT_EQ(
        Post("api/v1/player-get-all", fmt::format(R"({{"player_uid":{}}})", player.playerUid), player.bearer).status,
        200);
    // No sign-in comes before this, so the token issued before the restart has to be enough by
    // itself.
    base::JsonValue auth = Body(Post("api/v1/player-auth", fmt::format(R"({{"member_id":"{}","token":"{}"}})",
                                                                       player.memberId, player.signInToken)));
    EXPECT_EQ(Int(auth, "error_code"), 0);
    EXPECT_EQ(Int(auth, "player.player_uid"), player.playerUid);
}

}  // namespace
}  // namespace server::test
