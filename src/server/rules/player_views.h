#pragma once
// What replies show of a player: the whole login snapshot, the lists of player-get-all and knight-get-all,
// and the little a profile shows to other players.

#include "net/records/account_records.h"
#include "server/core/request_context.h"

namespace server {

/// The 22 lists of the login snapshot; the knight lists are empty without a knight.
Varnholt::LoginSnapshot Snapshot(RequestContext& context, int playerUid, int charUid);

/// Whether an item id is one of the wallet kinds that replies list as currencies (EXP to the Well ticket,
/// or an id no row defines); every other countable item goes in `item_list`.
bool IsCurrency(const ServerContent& content, int itemId);

/// Splits the wallet: the kinds counted as currencies, and every other countable item.
void WalletLists(RequestContext& context, int playerUid,
                 std::vector<Varnholt::PlayerCurrencyInfo_ServerData>& currencies,
                 std::vector<Varnholt::ItemResponseInfo_ServerData>& items);

/// The player's own state, or when `profile`, only what a profile shows: name, worn equipment and the
/// skills and allies of the first decks.
Varnholt::PlayerGetAllResponse PlayerView(RequestContext& context, int playerUid, bool profile);
Varnholt::KnightGetAllResponse KnightView(RequestContext& context, int charUid, bool profile);

/// The player record as another player may see it: no member id or account details.
Varnholt::PlayerInfo_ServerData PublicPlayer(const Varnholt::PlayerInfo_ServerData& player);

}  // namespace server
