// The player: its state or another player's profile, the nickname, free the first time and paid in gems
// after, and the players it blocks in chat.

#include <algorithm>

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

/// Enough for any player's chat; a bound keeps one player from growing the store without end.
constexpr std::size_t kMostBlocked = 100;

std::vector<PlayerChatBlockData_ServerData> BlockList(RequestContext& context) {
    return PlayerStore::Tables().chatBlocks.Select(context.db, context.caller.playerUid);
}

PlayerChatBlockResponse Block(const PlayerChatBlockRequest& request, RequestContext& context) {
    int uid = context.caller.playerUid;
    std::optional<PlayerInfo_ServerData> blocked = context.players.Player(request.block_player_uid);
    if (request.block_player_uid == uid) throw Refusal(ErrorCode::BadValue, "a player can't block itself");
    if (!blocked || blocked->status == PlayerStore::kLeftStatus) throw Refusal(ErrorCode::NoAccount, "no such player");
    std::vector<PlayerChatBlockData_ServerData> list = BlockList(context);
    bool known = std::any_of(list.begin(), list.end(), [&](const PlayerChatBlockData_ServerData& entry) {
        return entry.block_player_uid == request.block_player_uid;
    });
    // Blocking again changes nothing.
    if (!known) {
        if (list.size() >= kMostBlocked) throw Refusal(ErrorCode::BadValue, "the block list is full");
        PlayerStore::Tables().chatBlocks.Put(context.db, uid, {uid, blocked->player_uid, blocked->player_name});
    }
    PlayerChatBlockResponse reply;
    reply.player_chat_block_list = BlockList(context);
    return reply;
}

PlayerChatUnBlockResponse UnBlock(const PlayerChatUnBlockRequest& request, RequestContext& context) {
    // Unblocking a player who is not blocked changes nothing, so a repeat is harmless.
    context.db.Execute("DELETE FROM chat_blocks WHERE player_uid = ? AND block_player_uid = ?",
                       {std::int64_t{context.caller.playerUid}, std::int64_t{request.unblock_player_uid}});
    PlayerChatUnBlockResponse reply;
    reply.player_chat_block_list = BlockList(context);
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
    routes.Add(std::string(EndpointPaths::API_Player_Chat_Block),
               TypedRoute<PlayerChatBlockRequest, PlayerChatBlockResponse>(Access::Bearer, Block));
    routes.Add(std::string(EndpointPaths::API_Player_Chat_UnBlock),
               TypedRoute<PlayerChatUnBlockRequest, PlayerChatUnBlockResponse>(Access::Bearer, UnBlock));
}

}  // namespace server
