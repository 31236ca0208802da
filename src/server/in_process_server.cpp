// The server for callers in the same process.

#include "server/in_process_server.h"

#include <unistd.h>

#include <fmt/format.h>

#include <random>

#include "base/log.h"

namespace server {

namespace {

class CallerClock final : public ServerClock {
public:
    explicit CallerClock(InProcessServer::Clock clock) : m_clock(std::move(clock)) {}
    double Now() const override { return m_clock.now(); }
    int UtcOffsetSeconds(double now) const override { return m_clock.utcOffset ? m_clock.utcOffset(now) : 0; }

private:
    InProcessServer::Clock m_clock;
};

/// The path of a whole address: what follows the host, without the leading '/'.
std::string PathOf(std::string_view url) {
    std::size_t scheme = url.find("://");
    if (scheme != std::string_view::npos) {
        url.remove_prefix(scheme + 3);
        std::size_t slash = url.find('/');
        url = slash == std::string_view::npos ? std::string_view() : url.substr(slash);
    }
    return std::string(url);
}

}  // namespace

InProcessServer::InProcessServer(std::filesystem::path content, Clock clock, std::uint64_t seed, bool cheats)
    : m_content(std::move(content)), m_clock(std::move(clock)), m_seed(seed), m_cheats(cheats) {}

InProcessServer::~InProcessServer() {
    m_server.reset();
    if (m_folder.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(m_folder, ec);
}

ServerReply InProcessServer::Answer(std::string method, std::string_view url, std::string authorization,
                                    std::string body) {
    if (!m_server && !m_failed) {
        std::string error;
        std::shared_ptr<const ServerContent> content = ServerContent::Load(m_content, error);
        std::random_device device;
        m_folder = std::filesystem::temp_directory_path() /
                   fmt::format("varnholt-in-process-server-{}-{}", ::getpid(), device());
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
    return m_server->Handle({std::move(method), PathOf(url), std::move(authorization), std::move(body), "127.0.0.1"});
}

}  // namespace server
