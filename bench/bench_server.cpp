/*
 * Brings up a game server inside the benchmark's own process and makes players in it. Open builds
 * in order the folder name, the content, the game and the listener on it, and a failure at any
 * point returns null while the destructor clears what was already made. MakePlayer skips the
 * socket and hands its requests straight to the game, each built from values read out of an
 * earlier reply.
 */
#include "bench_server.h"

#include <fmt/format.h>

#include <random>
#include <regex>

#include "base/json_value.h"

namespace Varnholt::Bench {

std::string ReplyMember(const std::string& body, std::string_view key) {
    std::optional<base::JsonValue> parsed = base::JsonValue::Parse(body, "reply");
    std::string value;
    if (parsed)
        if (std::optional<base::JsonReader> member = parsed->Member(key)) member->Read(value);
    return value;
}

// The pattern allows no space after the colon and no minus sign, so
// {"char_uid":12,"pet":{"char_uid":7}} gives 12 for char_uid, while "char_uid": 12 gives 0. The
// key goes into the pattern as it is, so it must hold no regex signs.
int FirstNumber(const std::string& text, std::string_view key) {
    std::smatch found;
    if (!std::regex_search(text, found, std::regex(fmt::format(R"("{}":(\d+))", key)))) return 0;
    return std::stoi(found[1]);
}

std::unique_ptr<BenchServer> BenchServer::Open(std::string& error) {
    std::unique_ptr<BenchServer> bench(new BenchServer());
    std::random_device device;
    bench->m_folder = std::filesystem::temp_directory_path() / fmt::format("varnholt-bench-{}", device());
    // Two steps up from the executable: /x/bin/bench looks for its charts in /x/content.
    std::filesystem::path content =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
    std::shared_ptr<const server::ServerContent> charts = server::ServerContent::Load(content, error);
    if (!charts) return nullptr;
    server::ServerOptions options;
    options.dataDir = bench->m_folder;
    bench->m_game = server::GameServer::Open(options, charts, std::make_unique<server::SystemServerClock>(),
                                             std::make_unique<base::SeededRandom>(1), error);
    if (!bench->m_game) return nullptr;
    // Port 0 lets the system pick a free one, which Port() then reports.
    bench->m_listener = server::HttpListener::Start(*bench->m_game, "127.0.0.1", 0, error);
    if (!bench->m_listener) return nullptr;
    return bench;
}

BenchServer::~BenchServer() {
    // The listener works on a reference to the game, so it goes first; the folder goes last, once
    // the game that keeps its data there is gone.
    m_listener.reset();
    m_game.reset();
    std::error_code ec;
    if (!m_folder.empty()) std::filesystem::remove_all(m_folder, ec);
}

BenchPlayer BenchServer::MakePlayer(int n) {
    auto post = [&](std::string path, std::string body, std::string bearer = "") {
        return m_game->Handle(
            {"POST", std::move(path), bearer.empty() ? "" : "Bearer " + bearer, std::move(body), "127.0.0.1"});
    };
    // Padded to six digits, so 7 signs in with bench-secret-000007; a repeated n sends the same
    // secret again.
    std::string signIn =
        post("sdk/v1/sign-in", fmt::format(R"({{"provider":9,"secret":"bench-secret-{:06}"}})", n)).body;
    std::string member = ReplyMember(signIn, "member_id");
    post("api/v1/player-auth",
         fmt::format(R"({{"member_id":"{}","token":"{}"}})", member, ReplyMember(signIn, "token")));
    server::ServerReply created = post("api/v1/player-knight-create", fmt::format(R"({{"member_id":"{}"}})", member));
    BenchPlayer player;
    std::optional<base::JsonValue> parsed = base::JsonValue::Parse(created.body, "reply");
    std::int64_t uid = 0;
    if (parsed)
        if (std::optional<base::JsonReader> made = parsed->Member("player"))
            if (std::optional<base::JsonReader> id = made->Member("player_uid")) id->Read(uid);
    player.uid = static_cast<int>(uid);
    player.bearer = ReplyMember(created.body, "session_token");
    player.charUid = FirstNumber(created.body, "char_uid");
    return player;
}

}  // namespace Varnholt::Bench
