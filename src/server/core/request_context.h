#pragma once
// What a handler sees besides its typed request: the store inside the request's transaction, the charts,
// the clock and random source, and who is asking.

#include <string>

#include "base/random.h"
#include "server/core/server_clock.h"
#include "server/core/server_content.h"
#include "server/core/server_request.h"
#include "server/core/sql_database.h"

namespace server {

class AccountStore;
class PlayerStore;

/// Who the framework found to be asking, before the handler runs.
struct Caller {
    int playerUid = 0;    ///< the bearer's player, or the player the sign-in window admitted; 0 for none
    bool bearer = false;  ///< admitted by a bearer token rather than the window after player-auth
};

struct RequestContext {
    const ServerRequest& request;
    SqlDatabase& db;
    AccountStore& accounts;
    PlayerStore& players;
    const ServerContent& content;
    base::Random& random;
    double now;  ///< the request's moment, the same for every rule it runs
    const ServerClock& clock;
    Caller caller;
    bool cheats;          ///< cheat paths are served
    std::string baseUrl;  ///< where clients reach this server, ending in '/'
};

}  // namespace server
