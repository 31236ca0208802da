// The cheat paths for testing: set a wallet amount, set an item count, add experience to the knight. The
// framework serves them only while cheats are on; the requests' own cheat flag grants nothing.

#include <cmath>

#include "net/records/endpoint_paths.h"
#include "net/records/live_records.h"
#include "server/areas/areas.h"
#include "server/core/server_error.h"
#include "server/core/typed_route.h"
#include "server/rules/knight_growth.h"
#include "server/storage/player_store.h"

namespace server {

namespace {

using namespace Varnholt;

/// Far above anything the game pays, and exact in a double, so amounts stay whole and comparable.
constexpr double kMostCheated = 1e15;

// NaN makes both range comparisons false, so the finite test is what stops it. Both ends are
// allowed, and a fraction such as 2.5 passes here, so a caller that needs whole numbers tests for
// that itself.
double CheckedAmount(double amount) {
    if (!std::isfinite(amount) || amount < 0 || amount > kMostCheated)
        throw Refusal(ErrorCode::BadValue, "the amount must be a finite amount from 0 to 10^15");
    return amount;
}

// A missing item chart and an unknown id get the same refusal. Wallet currencies go through this
// check too, since they are rows of the same item chart.
void CheckItem(RequestContext& context, int itemId) {
    const ItemLocalChart* items = context.content.Tables().Get<ItemLocalChart>();
    if (!items || !items->GetItemData(itemId)) throw Refusal(ErrorCode::BadValue, "no such item");
}

// Looks the player up by the uid of the authenticated caller, so the setters below write to the
// caller's own account whatever the request says.
PlayerInfo_ServerData Own(RequestContext& context) {
    std::optional<PlayerInfo_ServerData> player = context.players.Player(context.caller.playerUid);
    if (!player) throw Refusal(ErrorCode::NoAccount, "the player does not exist");
    return *player;
}

CheatCurrencySetResponse CurrencySet(const CheatCurrencySetRequest& request, RequestContext& context) {
    PlayerInfo_ServerData player = Own(context);
    CheckItem(context, request.currency_id);
    context.players.SetAmount(player.player_uid, request.currency_id, CheckedAmount(request.currency_amount));
    CheatCurrencySetResponse reply;
    reply.player = player;
    // The amount is read back from the store instead of echoed from the request, so the reply
    // shows what is now held.
    reply.currency_list.push_back(
        {player.player_uid, request.currency_id, context.players.Amount(player.player_uid, request.currency_id)});
    return reply;
}

CheatItemSetResponse ItemSet(const CheatItemSetRequest& request, RequestContext& context) {
    PlayerInfo_ServerData player = Own(context);
    CheckItem(context, request.item_id);
    double count = CheckedAmount(request.item_count);
    // CheckedAmount lets fractions through, so 2.5 is refused here because its floor is 2, while
    // 3.0 passes.
    if (count != std::floor(count)) throw Refusal(ErrorCode::BadValue, "an item count is whole");
    context.players.SetAmount(player.player_uid, request.item_id, count);
    CheatItemSetResponse reply;
    reply.player = player;
    reply.item_list.push_back({request.item_id, context.players.Amount(player.player_uid, request.item_id)});
    return reply;
}

CheatIKnightExpAddResponse KnightExpAdd(const CheatIKnightExpAddRequest& request, RequestContext& context) {
    KnightInfo_ServerData knight = OwnKnight(context, request.char_uid);
    double exp = CheckedAmount(request.add_exp);
    // Zero is a valid amount to CheckedAmount but would add nothing, so it is refused here.
    if (exp <= 0) throw Refusal(ErrorCode::BadValue, "the experience to add must be above 0");
    CheatIKnightExpAddResponse reply;
    GainExp(context, knight, exp, reply.item_list);
    // Copied after GainExp has worked on the knight; a copy taken earlier would miss its changes.
    reply.knight = knight;
    return reply;
}

}  // namespace

// These routes ask for Access::Cheat, where the other areas ask for Access::Bearer.
void AddCheatArea(RouteTable& routes) {
    routes.Add(std::string(EndpointPaths::Cheat_Cheat_Currency_Set),
               TypedRoute<CheatCurrencySetRequest, CheatCurrencySetResponse>(Access::Cheat, CurrencySet));
    routes.Add(std::string(EndpointPaths::Cheat_Cheat_Item_Set),
               TypedRoute<CheatItemSetRequest, CheatItemSetResponse>(Access::Cheat, ItemSet));
    routes.Add(std::string(EndpointPaths::Cheat_Cheat_Knight_Exp_Add),
               TypedRoute<CheatIKnightExpAddRequest, CheatIKnightExpAddResponse>(Access::Cheat, KnightExpAdd));
}

}  // namespace server
