// A game server with its HTTP listener.

#include "server/local_server.h"

#include <cstdlib>
#include <random>

namespace server {

// Starts a server in the order its parts depend on each other: content, then the GameServer on its
// data folder, then the listener that is given that server. A failing step returns null with its
// reason in `error`, and whatever was already built is destroyed on the way out.
std::unique_ptr<LocalServer> LocalServer::Start(const LocalServerOptions& options, std::string& error) {
    std::shared_ptr<const ServerContent> content = ServerContent::Load(options.content, error);
    if (!content) return nullptr;
    auto local = std::unique_ptr<LocalServer>(new LocalServer());
    ServerOptions serverOptions;
    serverOptions.dataDir = options.dataDir;
    serverOptions.cheats = options.cheats;
    // The device gives 32 bits a draw, so two draws make up the 64-bit seed.
    std::random_device device;
    local->m_server =
        GameServer::Open(serverOptions, std::move(content), std::make_unique<SystemServerClock>(),
                         std::make_unique<base::SeededRandom>((std::uint64_t{device()} << 32) | device()), error);
    if (!local->m_server) return nullptr;
    local->m_listener = HttpListener::Start(*local->m_server, options.host, options.port, error);
    if (!local->m_listener) return nullptr;
    // Known only once the listener is up, since port 0 lets it take a free port.
    local->m_server->SetBaseUrl(local->m_listener->Url());
    return local;
}

LocalServer::~LocalServer() { m_listener.reset(); }

std::filesystem::path LocalServer::DefaultDataDir() {
    // An empty variable counts as unset. With no HOME either, the folder is relative to the
    // working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "varnholt" / "server";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "varnholt" / "server";
}

}  // namespace server
