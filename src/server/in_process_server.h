#pragma once
// The server for callers in the same process, such as the scenario driver: no sockets, a folder of its
// own that goes with it, the caller's clock, and fixed rolls.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "server/core/game_server.h"

namespace server {

class InProcessServer {
public:
    struct Clock {
        std::function<double()> now;
        std::function<int(double)> utcOffset;
    };

    InProcessServer(std::filesystem::path content, Clock clock, std::uint64_t seed, bool cheats);
    ~InProcessServer();
    InProcessServer(const InProcessServer&) = delete;
    InProcessServer& operator=(const InProcessServer&) = delete;

    /// Answers a request for a whole address ("http://127.0.0.1:3013/api/v1/login"); the server opens on
    /// the first. A server that can't open answers 500 and says why in the log.
    ServerReply Answer(std::string method, std::string_view url, std::string authorization, std::string body);
    /// Closes the server as a stopped process would; the next request opens it again on the same folder.
    void Restart();
    /// The folder the server keeps its state in once open; empty before.
    const std::filesystem::path& DataFolder() const { return m_folder; }

private:
    std::filesystem::path m_content;
    Clock m_clock;
    std::uint64_t m_seed;
    bool m_cheats;
    std::filesystem::path m_folder;
    std::unique_ptr<GameServer> m_server;
    bool m_failed = false;
};

}  // namespace server
