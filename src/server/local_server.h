#pragma once
// A game server with its HTTP listener, as `varnholt-server` runs it and as the game starts it in-process.

#include <filesystem>
#include <memory>
#include <string>

#include "server/core/game_server.h"
#include "server/core/http_listener.h"

namespace server {

struct LocalServerOptions {
    std::string host = "127.0.0.1";
    int port = 3013;  ///< 0 takes a free port
    std::filesystem::path dataDir;
    std::filesystem::path content;  ///< the built content folder, which holds chart.zip
    bool cheats = false;
};

class LocalServer {
public:
    /// Loads the content, opens the store and listens; null with one line in `error` on any failure.
    static std::unique_ptr<LocalServer> Start(const LocalServerOptions& options, std::string& error);
    ~LocalServer();

    GameServer& Server() { return *m_server; }
    HttpListener& Listener() { return *m_listener; }
    /// Where clients reach it: "http://127.0.0.1:3013/".
    std::string Url() const { return m_listener->Url(); }

    /// $XDG_DATA_HOME/varnholt/server, else ~/.local/share/varnholt/server.
    static std::filesystem::path DefaultDataDir();

private:
    LocalServer() = default;
    std::unique_ptr<GameServer> m_server;
    std::unique_ptr<HttpListener> m_listener;  // stops before the server goes
};

}  // namespace server
