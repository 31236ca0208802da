#pragma once
// The local game server: routing, who is asking, one transaction a request, repeats and the reply headers,
// written once around the areas' handlers. The same object answers sockets and in-process callers.

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

#include "base/random.h"
#include "server/core/data_folder_lock.h"
#include "server/core/route_table.h"
#include "server/core/server_clock.h"
#include "server/core/server_content.h"
#include "server/core/server_request.h"
#include "server/core/sql_database.h"

namespace server {

class AccountStore;
class PlayerStore;

struct ServerOptions {
    std::filesystem::path dataDir;                   ///< the folder of the store, held for as long as the server runs
    bool cheats = false;                             ///< serve the cheat paths
    std::string baseUrl = "http://127.0.0.1:3013/";  ///< where clients reach this server, for the chart address
};

class GameServer {
public:
    /// A body larger than this is refused with HTTP 413.
    static constexpr std::size_t kMaxBody = 256 * 1024;
    /// The path the chart archive is served on by a plain GET.
    static constexpr std::string_view kArchivePath = "charts/chart.zip";

    /// Takes the data folder and opens its store; null with one line in `error` on failure.
    static std::unique_ptr<GameServer> Open(const ServerOptions& options, std::shared_ptr<const ServerContent> content,
                                            std::unique_ptr<ServerClock> clock, std::unique_ptr<base::Random> random,
                                            std::string& error);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    /// Answers one request; safe from any thread, one request at a time.
    ServerReply Handle(const ServerRequest& request);

    /// Adds the headers every reply carries: the server's clock and the chart version.
    void Stamp(ServerReply& reply) const;

    /// The address that clients use, once the port is known ("http://127.0.0.1:40123/").
    void SetBaseUrl(std::string url);
    std::string BaseUrl() const;

    /// The paths served; areas add theirs when the server opens, tests may add more.
    RouteTable& Routes() { return m_routes; }
    const ServerContent& Content() const { return *m_content; }
    const ServerClock& Clock() const { return *m_clock; }
    const std::filesystem::path& DataFolder() const { return m_lock->Folder(); }

private:
    GameServer() = default;
    ServerReply Answer(const ServerRequest& request, double now);
    Caller Admit(const Route& route, const ServerRequest& request, const base::JsonValue& body, double now);

    ServerOptions m_options;
    std::unique_ptr<DataFolderLock> m_lock;
    std::shared_ptr<const ServerContent> m_content;
    std::unique_ptr<ServerClock> m_clock;
    std::unique_ptr<base::Random> m_random;
    std::unique_ptr<SqlDatabase> m_db;
    std::unique_ptr<AccountStore> m_accounts;
    std::unique_ptr<PlayerStore> m_players;
    RouteTable m_routes;
    mutable std::mutex m_mutex;
};

/// Adds every area's paths; the server calls it when it opens.
void AddAreas(RouteTable& routes);

}  // namespace server
