// Login: a new bearer and the whole player state; the day's first login counts attendance and tops up
// the dungeon tickets.

#include "net/records/account_records.h"
#include "net/records/endpoint_paths.h"
#include "server/areas/areas.h"
#include "server/core/server_error.h"
#include "server/core/typed_route.h"
#include "server/rules/account_rules.h"
#include "server/rules/player_views.h"
#include "server/rules/quest_rules.h"
#include "server/storage/account_store.h"
#include "server/storage/player_store.h"

namespace server {

namespace {

using namespace Varnholt;

LoginResponse Login(const LoginRequest&, RequestContext& context) {
    std::optional<PlayerInfo_ServerData> player = context.players.Player(context.caller.playerUid);
    if (!player || player->status == PlayerStore::kLeftStatus)
        throw Refusal(ErrorCode::NoAccount, "the player does not exist");
    ApplyDailyLogin(context, *player);
    // Every daily and weekly record goes out current; a login's own changes go out again with the next list.
    RollQuests(context, player->player_uid);
    LoginResponse reply;
    std::optional<KnightInfo_ServerData> knight;
    if (player->selected_char_uid != 0) knight = context.players.Knight(player->selected_char_uid);
    static_cast<LoginSnapshot&>(reply) = Snapshot(context, player->player_uid, knight ? knight->char_uid : 0);
    reply.player = *player;
    reply.knight = knight;  // none makes the client create its knight
    // Older bearers stay valid: requests in flight still carry them.
    reply.session_token = context.accounts.IssueSession(player->player_uid, context.now);
    return reply;
}

}  // namespace

void AddLoginArea(RouteTable& routes) {
    routes.Add(std::string(EndpointPaths::API_Login),
               TypedRoute<LoginRequest, LoginResponse>(Access::SignInWindow, Login));
}

}  // namespace server
