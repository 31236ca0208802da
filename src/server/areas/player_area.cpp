// The player: its state or another player's profile, and the nickname, free the first time and paid
// in gems after.

#include "net/records/account_records.h"
#include "net/records/endpoint_paths.h"
#include "server/areas/areas.h"
#include "server/core/server_error.h"
#include "server/core/typed_route.h"
#include "server/rules/account_rules.h"
#include "server/rules/player_views.h"
#include "server/storage/player_store.h"

namespace server {

namespace {

using namespace Varnholt;

PlayerInfo_ServerData Own(RequestContext& context) {
    std::optional<PlayerInfo_ServerData> player = context.players.Player(context.caller.playerUid);
    if (!player) throw Refusal(ErrorCode::NoAccount, "the player does not exist");
    return *player;
}

PlayerGetAllResponse GetAll(const PlayerGetAllRequest& request, RequestContext& context) {
    std::optional<PlayerInfo_ServerData> player = context.players.Player(request.player_uid);
    if (!player || player->status == PlayerStore::kLeftStatus) throw Refusal(ErrorCode::NoAccount, "no such player");
    return PlayerView(context, request.player_uid, request.player_uid != context.caller.playerUid);
}

PlayerSetNameResponse SetName(const PlayerSetNameRequest& request, RequestContext& context) {
    PlayerInfo_ServerData player = Own(context);
    // Only the first name is free; the same one again is a harmless repeat.
    if (!player.player_name.empty() && player.player_name != request.player_name)
        throw Refusal(ErrorCode::NameChosen, "the name is chosen already; a new one costs gems");
    TakeName(context, player, request.player_name);
    PlayerSetNameResponse reply;
    reply.player = player;
    return reply;
}

PlayerPaidSetNameResponse PaidSetName(const PlayerPaidSetNameRequest& request, RequestContext& context) {
    PlayerInfo_ServerData player = Own(context);
    PlayerPaidSetNameResponse reply;
    // The same name again changes nothing and costs nothing, so a repeated request is harmless.
    if (TakeName(context, player, request.player_name))
        SpendGems(context, player.player_uid, context.content.Rules().Player_NameReset_Cost_Gem_Count,
                  reply.currency_list);
    reply.player = player;
    return reply;
}

}  // namespace

void AddPlayerArea(RouteTable& routes) {
    routes.Add(std::string(EndpointPaths::API_Player_Get_All),
               TypedRoute<PlayerGetAllRequest, PlayerGetAllResponse>(Access::Profile, GetAll));
    routes.Add(std::string(EndpointPaths::API_Player_Set_Name),
               TypedRoute<PlayerSetNameRequest, PlayerSetNameResponse>(Access::Bearer, SetName));
    routes.Add(std::string(EndpointPaths::API_Player_Paid_Set_Name),
               TypedRoute<PlayerPaidSetNameRequest, PlayerPaidSetNameResponse>(Access::Bearer, PaidSetName));
}

}  // namespace server
