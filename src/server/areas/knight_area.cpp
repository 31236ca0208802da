// The knight: making the player's knight, and its state or another player's as a profile shows it.

#include "net/records/account_records.h"
#include "net/records/endpoint_paths.h"
#include "server/areas/areas.h"
#include "server/core/server_error.h"
#include "server/core/typed_route.h"
#include "server/rules/new_player.h"
#include "server/rules/player_views.h"
#include "server/storage/player_store.h"

namespace server {

namespace {

using namespace Varnholt;

// The request carries nothing that is used: the player is the caller. The reply is built from
// KnightView whether the knight is new or was found, so both cases answer in the same form.
KnightCreateResponse Create(const KnightCreateRequest&, RequestContext& context) {
    std::optional<PlayerInfo_ServerData> player = context.players.Player(context.caller.playerUid);
    if (!player) throw Refusal(ErrorCode::NoAccount, "the player does not exist");
    std::optional<KnightInfo_ServerData> knight;
    // A selected id of 0 means that no knight was chosen yet. If an id is set but no knight is
    // found for it, the value stays empty and a knight is created as well.
    if (player->selected_char_uid != 0) knight = context.players.Knight(player->selected_char_uid);
    // A repeat finds the knight made before.
    if (!knight) knight = CreateKnight(context, *player);
    // The last argument says whether someone else is looking, as GetAll shows; here the player
    // sees their own knight.
    KnightGetAllResponse lists = KnightView(context, knight->char_uid, false);
    KnightCreateResponse reply;
    reply.knight = knight;
    reply.knight_stat_list = std::move(lists.knight_stat_list);
    reply.knight_training_list = std::move(lists.knight_training_list);
    reply.knight_enhance_list = std::move(lists.knight_enhance_list);
    return reply;
}

KnightGetAllResponse GetAll(const KnightGetAllRequest& request, RequestContext& context) {
    std::optional<PlayerInfo_ServerData> owner = context.players.Player(request.player_uid);
    if (!owner || owner->status == PlayerStore::kLeftStatus) throw Refusal(ErrorCode::NoAccount, "no such player");
    // The knight must belong to the player named in the request, not to the caller. An id of 0 is
    // refused without a lookup.
    if (request.char_uid == 0 || !context.players.OwnsKnight(request.player_uid, request.char_uid))
        throw Refusal(ErrorCode::NoKnight, "the player has no such knight");
    // The flag is true when the caller asks about another player, so that KnightView can tell the
    // two views apart.
    return KnightView(context, request.char_uid, request.player_uid != context.caller.playerUid);
}

}  // namespace

// Creating needs a bearer, while reading uses profile access, because it also serves views of
// other players.
void AddKnightArea(RouteTable& routes) {
    routes.Add(std::string(EndpointPaths::API_Knight_Create),
               TypedRoute<KnightCreateRequest, KnightCreateResponse>(Access::Bearer, Create));
    routes.Add(std::string(EndpointPaths::API_Knight_Get_All),
               TypedRoute<KnightGetAllRequest, KnightGetAllResponse>(Access::Profile, GetAll));
}

}  // namespace server
