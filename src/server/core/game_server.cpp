// The local game server's framework around the areas' handlers.

#include "server/core/game_server.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "base/caught.h"
#include "base/log.h"
#include "server/core/server_error.h"
#include "server/storage/account_store.h"
#include "server/storage/chat_store.h"
#include "server/storage/dungeon_store.h"
#include "server/storage/farm_store.h"
#include "server/storage/player_store.h"
#include "server/storage/quest_store.h"
#include "server/storage/shop_order_store.h"

namespace server {

namespace {

/// Thrown when nobody, or somebody else, is asking: answered with HTTP 401.
class Unauthorized : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One row for each applied request that had a repeat key; kind holds the request path. The primary
// key spans all three columns, so the same key from another player or on another path counts as a
// new request.
constexpr std::string_view kReplaySchema = R"(
CREATE TABLE IF NOT EXISTS replays (player_uid INTEGER NOT NULL, kind TEXT NOT NULL, key TEXT NOT NULL,
    reply TEXT NOT NULL, PRIMARY KEY (player_uid, kind, key));
)";

// The code is an HTTP status when Status calls this, and an ErrorCode when Answer turns a Refusal
// into a reply.
std::string Envelope(int code, std::string_view message) {
    base::JsonValue body;
    body.Set("error_code", code);
    body.Set("error_message", message);
    body.Set("game_message", "");
    return body.Dump();
}

ServerReply Status(int status, std::string_view message) {
    ServerReply reply;
    reply.status = status;
    reply.body = Envelope(status, message);
    return reply;
}

std::string BearerToken(std::string_view authorization) {
    constexpr std::string_view kScheme = "Bearer ";
    // The match is exact, case included: "bearer x" yields an empty token, which Admit treats as
    // no token at all.
    if (authorization.size() < kScheme.size() || authorization.substr(0, kScheme.size()) != kScheme) return {};
    return std::string(authorization.substr(kScheme.size()));
}

/// A uid of the body, or none when the body names none; one that is no whole number of a uid's range is a
/// malformed body, never a number cut down to some other player's.
std::optional<int> UidMember(const base::JsonValue& body, std::string_view key) {
    std::optional<base::JsonReader> member = body.Member(key);
    if (!member) return std::nullopt;
    std::int64_t value = 0;
    // The value is read as 64 bits first, so 4294967297 is refused here instead of wrapping to uid
    // 1.
    if (!member->Read(value) || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        throw BadRequest(fmt::format("{} is not a uid", key));
    return static_cast<int>(value);
}

std::string TextMember(const base::JsonValue& body, std::string_view key) {
    std::optional<base::JsonReader> member = body.Member(key);
    std::string value;
    if (member) member->Read(value);
    return value;
}

std::string NormalisePath(std::string_view path) {
    // "//shop/list?x=1" becomes "shop/list", the form without a leading slash that the route
    // lookup is given.
    if (std::size_t query = path.find('?'); query != std::string_view::npos) path = path.substr(0, query);
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    return std::string(path);
}

}  // namespace

std::unique_ptr<GameServer> GameServer::Open(const ServerOptions& options, std::shared_ptr<const ServerContent> content,
                                             std::unique_ptr<ServerClock> clock, std::unique_ptr<base::Random> random,
                                             std::string& error) {
    auto opened = std::unique_ptr<GameServer>(new GameServer());
    opened->m_options = options;
    // The lock is taken before server.db is opened, so a second server never gets as far as the
    // database. m_lock is declared before m_db, so destruction closes the database first and
    // releases the folder last.
    opened->m_lock = DataFolderLock::Take(options.dataDir, error);
    if (!opened->m_lock) return nullptr;
    opened->m_content = std::move(content);
    opened->m_clock = std::move(clock);
    opened->m_random = std::move(random);
    try {
        opened->m_db = std::make_unique<SqlDatabase>(options.dataDir / "server.db");
        // The scripts run at every start, on a new database and on an existing one alike, so each
        // must tolerate tables that are already there, as kReplaySchema does with IF NOT EXISTS.
        opened->m_db->ExecuteScript(AccountStore::Schema());
        opened->m_db->ExecuteScript(PlayerStore::Schema());
        opened->m_db->ExecuteScript(kReplaySchema);
        opened->m_db->ExecuteScript(FarmStore::Schema());
        opened->m_db->ExecuteScript(DungeonStore::Schema());
        opened->m_db->ExecuteScript(ChatStore::Schema());
        opened->m_db->ExecuteScript(ShopOrderStore::Schema());
        opened->m_db->ExecuteScript(QuestStore::Schema());
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
    opened->m_accounts = std::make_unique<AccountStore>(*opened->m_db);
    opened->m_players = std::make_unique<PlayerStore>(*opened->m_db);
    AddAreas(opened->m_routes);
    return opened;
}

// Defined here because the header only forward-declares AccountStore and PlayerStore, and
// unique_ptr needs the complete types to delete them.
GameServer::~GameServer() = default;

void GameServer::SetBaseUrl(std::string url) {
    std::lock_guard lock(m_mutex);
    // Keeps the ending '/' that RequestContext promises to handlers.
    if (url.empty() || url.back() != '/') url.push_back('/');
    m_options.baseUrl = std::move(url);
}

std::string GameServer::BaseUrl() const {
    std::lock_guard lock(m_mutex);
    return m_options.baseUrl;
}

ServerReply GameServer::Handle(const ServerRequest& request) {
    // Held for the whole request, so transactions on the one database never interleave. A handler
    // must not call Handle, BaseUrl or SetBaseUrl on this server, since the mutex is not
    // recursive; it gets the address from its context.
    std::lock_guard lock(m_mutex);
    double now = m_clock->Now();
    ServerReply reply = Answer(request, now);
    Stamp(reply);
    return reply;
}

// Takes no lock: Handle calls it with m_mutex held, while the listener's error handler calls it
// without. It reads only the clock and the content, which are set once in Open.
void GameServer::Stamp(ServerReply& reply) const {
    // Every reply carries the clock and the chart version, refusals too.
    double now = m_clock->Now();
    // 1700000000.9 is sent as 1700000000. A clock value that is not finite becomes 0, because
    // casting it to an integer would be undefined.
    std::string seconds = fmt::format("{}", static_cast<std::int64_t>(std::floor(std::isfinite(now) ? now : 0)));
    reply.headers.emplace_back("server_timestamp", seconds);
    reply.headers.emplace_back("server_utc_timestamp", seconds);
    reply.headers.emplace_back("chart_version", m_content->Version());
}

ServerReply GameServer::Answer(const ServerRequest& request, double now) {
    // A body of exactly 262144 bytes still passes. In-process callers don't go through the
    // listener's own limit, so the size is checked here too.
    if (request.body.size() > kMaxBody) return Status(413, "the request body is too large");
    std::string path = NormalisePath(request.path);
    const Route* route = m_routes.Find(request.method, path);
    if (!route) return Status(404, fmt::format("nothing is served at {} {}", request.method, path));

    base::JsonValue body;
    // Only a POST body is parsed; for other methods the handler and Admit see a default JsonValue,
    // whatever text was sent.
    if (request.method == "POST") {
        std::string error;
        std::optional<base::JsonValue> parsed = base::JsonValue::Parse(request.body, path, &error);
        if (!parsed || !parsed->Reader().IsObject()) return Status(400, "the request body is not a JSON object");
        body = std::move(*parsed);
    }

    ServerRequest normalised = request;
    normalised.path = path;
    Caller caller;
    try {
        // Runs before the transaction and the replay lookup, so a refused caller never reaches a
        // stored reply. Unauthorized is a runtime_error, so its catch must stay ahead of the
        // std::exception one, or a 401 would turn into a 500.
        caller = Admit(*route, normalised, body, now);
    } catch (const Unauthorized& e) {
        // Only the path and the reason: never a token or a body.
        base::Log("server: {} refused: {}", path, e.what());
        return Status(401, e.what());
    } catch (const BadRequest& e) {
        return Status(400, e.what());
    } catch (const std::exception& e) {
        base::Caught("server: {} could not be checked: {}", path, e.what());
        return Status(500, "the server failed");
    }

    RequestContext context{normalised, *m_db,    *m_accounts, *m_players,       *m_content,       *m_random,
                           now,        *m_clock, caller,      m_options.cheats, m_options.baseUrl};
    ServerReply reply;
    reply.contentType = route->contentType;
    try {
        // The replay lookup, the handler's writes and the new replay row share one transaction. A
        // failure before the commit leaves neither the effect nor the row, so the client's repeat
        // is applied as a first request.
        m_db->Begin();
        std::string key = route->replayKey ? route->replayKey(body) : std::string();
        std::optional<SqlValue> stored;
        if (!key.empty())
            stored = m_db->QueryValue("SELECT reply FROM replays WHERE player_uid = ? AND kind = ? AND key = ?",
                                      {std::int64_t{caller.playerUid}, path, key});
        // A repeat gets the recorded reply and the handler doesn't run, so its effect isn't
        // applied twice.
        if (stored) {
            reply.body = SqlText(*stored);
        } else {
            if (route->access == Access::Cheat && !m_options.cheats)
                throw Refusal(ErrorCode::CheatsOff, "cheats are off on this server");
            reply.body = route->handle(context, body);
            // A refusal throws before this point and is not recorded, so repeating a refused
            // request runs the handler again.
            if (!key.empty())
                m_db->Execute("INSERT INTO replays (player_uid, kind, key, reply) VALUES (?, ?, ?, ?)",
                              {std::int64_t{caller.playerUid}, path, key, reply.body});
        }
        m_db->Commit();
        // Done after the row is stored, so an empty reply is recorded as empty and becomes "{}"
        // here on a replay as well.
        if (reply.body.empty()) reply.body = "{}";
        return reply;
    } catch (const Refusal& e) {
        // Undoes whatever the handler wrote before it refused. The reply keeps its initial status;
        // only the envelope's error_code tells the client of the refusal.
        m_db->Rollback();
        reply.body = Envelope(static_cast<int>(e.Code()), e.what());
        return reply;
    } catch (const BadRequest& e) {
        m_db->Rollback();
        return Status(400, e.what());
    } catch (const std::exception& e) {
        m_db->Rollback();
        base::Caught("server: {} failed: {}", path, e.what());
        return Status(500, "the server failed");
    }
}

// Returns who is asking or throws Unauthorized. The identity comes from the session or the sign-in
// window; uids in the body are only compared with it, apart from the window's member lookup.
Caller GameServer::Admit(const Route& route, const ServerRequest& request, const base::JsonValue& body, double now) {
    Caller caller;
    if (route.access == Access::Open) return caller;
    std::string token = BearerToken(request.authorization);
    std::optional<int> playerUid = UidMember(body, "player_uid");

    if (!token.empty()) {
        std::optional<int> owner = m_accounts->SessionPlayer(token);
        if (!owner) throw Unauthorized("the bearer token is not valid");
        caller = {*owner, true};
    } else if (route.access == Access::SignInWindow) {
        // The client sends no bearer before its first login: the member's recent player-auth stands for it.
        std::string member = TextMember(body, "member_id");
        // A member_id in the body wins; player_uid only serves to find the member when none is
        // given.
        if (member.empty() && playerUid) member = m_players->MemberOf(*playerUid);
        if (member.empty() || !m_accounts->WindowOpen(member, request.remoteAddress, now))
            throw Unauthorized("no bearer token, and no recent player-auth from this address");
        // A member without a player is admitted as player 0. If the body then names player 5, the
        // next check refuses it, since 5 is not 0.
        caller = {m_players->PlayerOfMember(member).value_or(0), false};
        if (playerUid && *playerUid != caller.playerUid) throw Unauthorized("the player does not belong to the member");
        return caller;
    } else {
        throw Unauthorized("the request needs a bearer token");
    }

    // Leaves before the ownership checks, so on these routes the body's uids may differ from
    // caller.playerUid.
    if (route.access == Access::Profile) return caller;
    if (route.access == Access::SignInWindow) {
        std::string member = TextMember(body, "member_id");
        if (!member.empty() && m_players->MemberOf(caller.playerUid) != member)
            throw Unauthorized("the bearer belongs to another member");
    }
    if (playerUid && *playerUid != caller.playerUid) throw Unauthorized("the bearer does not own player_uid");
    // With the bearer of player 7, player_uid 8 fails the check above and a missing one fails
    // here. Only a sign-in route may leave it out.
    if (route.access != Access::SignInWindow && !playerUid) throw Unauthorized("the request names no player_uid");
    std::optional<int> charUid = UidMember(body, "char_uid");
    // A char_uid of 0 counts as no knight and skips the ownership lookup.
    if (charUid && *charUid != 0 && !m_players->OwnsKnight(caller.playerUid, *charUid))
        throw Unauthorized("the bearer does not own char_uid");
    return caller;
}

}  // namespace server
