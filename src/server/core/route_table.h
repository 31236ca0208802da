#pragma once
// The paths the server answers, and who may ask each.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/json_value.h"
#include "server/core/request_context.h"

namespace server {

enum class Access {
    Open,          ///< anyone: sign-in, player-auth, the charts
    SignInWindow,  ///< a bearer, or no bearer within the window after that member's player-auth
    Bearer,        ///< a bearer that owns `player_uid` and `char_uid`
    Profile,       ///< a bearer; `player_uid` and `char_uid` may name another player
    Cheat,         ///< as Bearer, and only while cheats are on
};

/// A handler's outcome: the reply body of a success. A refusal is thrown as a Refusal.
using RouteHandler = std::function<std::string(RequestContext& context, const base::JsonValue& body)>;
/// The repeat key of a request, or empty when it has none (see GameServer).
using ReplayKey = std::function<std::string(const base::JsonValue& body)>;

struct Route {
    std::string method = "POST";
    Access access = Access::Bearer;
    RouteHandler handle;
    ReplayKey replayKey;  ///< unset: every request is applied
    std::string contentType = "application/json";
};

class RouteTable {
public:
    void Add(std::string path, Route route);
    /// The route of that method and path; null when there is none.
    const Route* Find(std::string_view method, std::string_view path) const;
    /// True when some method serves the path.
    bool Knows(std::string_view path) const;

private:
    std::map<std::string, Route, std::less<>> m_routes;  // keyed by "METHOD path"
};

}  // namespace server
