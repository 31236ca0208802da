// The account: player-auth, creating the player and its knight, and leaving.

#include "net/records/account_records.h"
#include "net/records/endpoint_paths.h"
#include "server/areas/areas.h"
#include "server/core/server_error.h"
#include "server/core/typed_route.h"
#include "server/rules/new_player.h"
#include "server/rules/player_views.h"
#include "server/storage/account_store.h"
#include "server/storage/player_store.h"

namespace server {

namespace {

using namespace Varnholt;

// Verifies the sign-in and tells whether the member already has a player. A refused sign-in throws
// before the window opens, so a failed attempt gains nothing. A member without a player gets
// is_new as true and no player in the reply.
PlayerAuthResponse Auth(const PlayerAuthRequest& request, RequestContext& context) {
    if (!context.accounts.VerifySignIn(request.member_id, request.token))
        throw Refusal(ErrorCode::SignInRefused, "the sign-in could not be verified; sign in again");
    // For a minute this member may create its account and log in from here without a bearer.
    context.accounts.OpenWindow(request.member_id, context.request.remoteAddress, context.now);
    PlayerAuthResponse reply;
    reply.is_auth = true;
    std::optional<int> uid = context.players.PlayerOfMember(request.member_id);
    reply.is_new = !uid;
    if (uid) reply.player = context.players.Player(*uid);
    return reply;
}

/// The member's player, made on the first request; a repeat finds the one made before.
PlayerInfo_ServerData MemberPlayer(RequestContext& context, const std::string& memberId) {
    // An empty id would otherwise reach CreatePlayer and make a player that belongs to no member.
    if (memberId.empty()) throw Refusal(ErrorCode::NoAccount, "the request names no member");
    // Both lookups must succeed to return early: an id whose player record can't be found falls
    // through to CreatePlayer, just as a member with no id does.
    if (std::optional<int> uid = context.players.PlayerOfMember(memberId))
        if (std::optional<PlayerInfo_ServerData> player = context.players.Player(*uid)) return *player;
    return CreatePlayer(context, memberId);
}

// Can be repeated without making a second player, since MemberPlayer returns the one that exists;
// a session is issued on each call all the same.
PlayerCreateResponse Create(const PlayerCreateRequest& request, RequestContext& context) {
    PlayerCreateResponse reply;
    reply.player = MemberPlayer(context, request.member_id);
    std::vector<ItemResponseInfo_ServerData> items;
    // WalletLists fills currencies and items together. Only the currencies go into the reply, so
    // the item list is there just to receive the rest.
    WalletLists(context, reply.player->player_uid, reply.currency_list, items);
    reply.session_token = context.accounts.IssueSession(reply.player->player_uid, context.now);
    return reply;
}

PlayerKnightCreateResponse CreateWithKnight(const PlayerKnightCreateRequest& request, RequestContext& context) {
    PlayerInfo_ServerData player = MemberPlayer(context, request.member_id);
    std::optional<KnightInfo_ServerData> knight;
    // A selected id of 0 means that no knight is chosen. An id whose knight can't be found ends
    // the same way, with an empty optional, so the next line makes a knight in both cases. A
    // repeat that finds its knight makes none.
    if (player.selected_char_uid != 0) knight = context.players.Knight(player.selected_char_uid);
    if (!knight) knight = CreateKnight(context, player);
    PlayerKnightCreateResponse reply;
    reply.player = player;
    std::vector<ItemResponseInfo_ServerData> items;
    WalletLists(context, player.player_uid, reply.currency_list, items);
    reply.session_token = context.accounts.IssueSession(player.player_uid, context.now);
    // Asked for only once the knight is certain to exist. The view supplies the stat, training and
    // enhance lists, while the knight itself comes from the local copy.
    KnightGetAllResponse lists = KnightView(context, knight->char_uid, false);
    reply.knight = knight;
    reply.knight_stat_list = std::move(lists.knight_stat_list);
    reply.knight_training_list = std::move(lists.knight_training_list);
    reply.knight_enhance_list = std::move(lists.knight_enhance_list);
    return reply;
}

// The player who leaves is the one the caller is signed in as; the request's own contents aren't
// read. The record is kept and only marked with kLeftStatus, its name is released, and the reply
// shows the player as it was stored with that status.
PlayerLeaveResponse Leave(const PlayerLeaveRequest&, RequestContext& context) {
    std::optional<PlayerInfo_ServerData> player = context.players.Player(context.caller.playerUid);
    if (!player) throw Refusal(ErrorCode::NoAccount, "the player does not exist");
    std::string member = player->member_id;
    player->status = PlayerStore::kLeftStatus;
    context.players.PutPlayer(*player);
    context.players.ReleaseName(player->player_uid);
    // Every way back in goes: secrets, sign-in tokens, bearers and the window after player-auth.
    context.accounts.RevokeAll(member, player->player_uid);
    PlayerLeaveResponse reply;
    reply.player = player;
    return reply;
}

}  // namespace

// Auth has to be open because it is what opens the sign-in window that both creation paths rely
// on. Leaving takes a bearer, since Leave reads the player from the caller.
void AddAccountArea(RouteTable& routes) {
    routes.Add(std::string(EndpointPaths::API_Player_Auth),
               TypedRoute<PlayerAuthRequest, PlayerAuthResponse>(Access::Open, Auth));
    routes.Add(std::string(EndpointPaths::API_Player_Create),
               TypedRoute<PlayerCreateRequest, PlayerCreateResponse>(Access::SignInWindow, Create));
    routes.Add(
        std::string(EndpointPaths::API_Player_Knight_Create),
        TypedRoute<PlayerKnightCreateRequest, PlayerKnightCreateResponse>(Access::SignInWindow, CreateWithKnight));
    routes.Add(std::string(EndpointPaths::API_Player_Leave),
               TypedRoute<PlayerLeaveRequest, PlayerLeaveResponse>(Access::Bearer, Leave));
}

}  // namespace server
