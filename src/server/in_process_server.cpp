// The server for callers in the same process.

#include "server/in_process_server.h"

#include <unistd.h>

#include <fmt/format.h>

#include <random>

#include "base/log.h"

namespace server {

namespace {

// Runs a game server inside the caller's process: Answer opens it on first use, turns the address
// into a request and passes it to Handle. The content path, seed, clock and folder belong to
// InProcessServer and outlive the GameServer, so a restart reopens the same stored state. A failed
// opening is remembered, and later calls answer 500 without trying again. CallerClock forwards the
// caller's time functions; `utcOffset` may be left empty and then counts as UTC, but `now` must be
// set.
class CallerClock final : public ServerClock {
public:
    explicit CallerClock(InProcessServer::Clock clock) : m_clock(std::move(clock)) {}
    double Now() const override { return m_clock.now(); }
    int UtcOffsetSeconds(double now) const override { return m_clock.utcOffset ? m_clock.utcOffset(now) : 0; }

private:
    InProcessServer::Clock m_clock;
};

/// Splits a whole address into its host ("127.0.0.1:3013") and its path (what follows the host).
std::pair<std::string, std::string> HostAndPath(std::string_view url) {
    std::size_t scheme = url.find("://");
    if (scheme == std::string_view::npos) return {std::string(), std::string(url)};
    url.remove_prefix(scheme + 3);
    std::size_t slash = url.find('/');
    if (slash == std::string_view::npos) return {std::string(url), std::string()};
    return {std::string(url.substr(0, slash)), std::string(url.substr(slash))};
}

}  // namespace

InProcessServer::InProcessServer(std::filesystem::path content, Clock clock, std::uint64_t seed, bool cheats)
    : m_content(std::move(content)), m_clock(std::move(clock)), m_seed(seed), m_cheats(cheats) {}

InProcessServer::~InProcessServer() {
    // The server goes first because its state lives in the folder deleted below.
    m_server.reset();
    if (m_folder.empty()) return;
    std::error_code ec;
    // The error_code form reports failure without throwing, as a destructor must not let an
    // exception out.
    std::filesystem::remove_all(m_folder, ec);
}

// The folder stays, so stored state survives, but the next opening builds its random source from
// m_seed again and the rolls start over.
void InProcessServer::Restart() { m_server.reset(); }

ServerReply InProcessServer::Answer(std::string method, std::string_view url, std::string authorization,
                                    std::string body) {
    if (!m_server && !m_failed) {
        std::string error;
        // On failure `content` is null, the opening below is skipped, and the error reaches the
        // same log line as a failed Open.
        std::shared_ptr<const ServerContent> content = ServerContent::Load(m_content, error);
        // Chosen once per object, so a reopened server finds its data. The process id and a random
        // number keep servers running side by side apart.
        if (m_folder.empty()) {
            std::random_device device;
            m_folder = std::filesystem::temp_directory_path() /
                       fmt::format("varnholt-in-process-server-{}-{}", ::getpid(), device());
        }
        ServerOptions options;
        options.dataDir = m_folder;
        options.cheats = m_cheats;
        if (content)
            m_server = GameServer::Open(options, std::move(content), std::make_unique<CallerClock>(m_clock),
                                        std::make_unique<base::SeededRandom>(m_seed), error);
        if (!m_server) {
            base::Error("the in-process game server can't open: {}", error);
            m_failed = true;
        }
    }
    if (!m_server) {
        ServerReply reply;
        reply.status = 500;
        reply.body = R"({"error_code":500,"error_message":"the game server can't open","game_message":""})";
        return reply;
    }
    // The braces below fill ServerRequest by position, so their order must follow its fields.
    auto [host, path] = HostAndPath(url);
    return m_server->Handle(
        {std::move(method), std::move(path), std::move(authorization), std::move(body), "127.0.0.1", std::move(host)});
}

}  // namespace server
