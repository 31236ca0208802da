#pragma once
// The local server over a loopback socket for the benchmarks, on a data folder of its own that goes with
// it, and players made in it through the sign-in chain.

#include <filesystem>
#include <memory>
#include <string>

#include "server/core/game_server.h"
#include "server/core/http_listener.h"

namespace Varnholt::Bench {

struct BenchPlayer {
    int uid = 0;
    int charUid = 0;  ///< the player's knight
    std::string bearer;
};

class BenchServer {
public:
    /// The server on the built content and a free port; null, with `error` set, when it can't be had.
    static std::unique_ptr<BenchServer> Open(std::string& error);
    ~BenchServer();

    server::GameServer& Game() { return *m_game; }
    int Port() const { return m_listener->Port(); }
    /// A new player through the sign-in chain, in-process; `n` makes its sign-in secret.
    BenchPlayer MakePlayer(int n);

private:
    BenchServer() = default;

    std::filesystem::path m_folder;
    std::unique_ptr<server::GameServer> m_game;
    std::unique_ptr<server::HttpListener> m_listener;
};

/// The string member `key` of a JSON reply, or "".
std::string ReplyMember(const std::string& body, std::string_view key);
/// The first whole number under `key` anywhere in a JSON text, or 0.
int FirstNumber(const std::string& text, std::string_view key);

}  // namespace Varnholt::Bench
