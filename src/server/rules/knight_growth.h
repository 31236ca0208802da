#pragma once
// Rules of the knight's growth that several paths share: the stats the server keeps, paying a price from
// the wallet, and the level climb that experience brings with its rewards and opened slots.

#include <vector>

#include "net/records/server_data.h"
#include "server/core/request_context.h"

namespace Varnholt {
struct CharStatData;
}

namespace server {

/// The knight's row, refused with NoKnight when the caller owns no such knight.
Varnholt::KnightInfo_ServerData OwnKnight(RequestContext& context, int charUid);

/// Every stat as the server keeps it: the chart default plus training, enhance, the promotion steps
/// reached, the equipment set steps and, for an ad-free player, every ad buff, held within the stat row's
/// bounds. Stores them and returns the
/// stats whose value changed.
std::vector<Varnholt::KnightStatInfo_ServerData> RecomputeStats(RequestContext& context,
                                                                const Varnholt::KnightInfo_ServerData& knight);

/// The stored value of one stat; a stat the knight has no record of yet stands at the row's default, as
/// the client takes it.
double StoredStat(RequestContext& context, int charUid, const Varnholt::CharStatData& row);

/// Takes `price` of the item from the wallet; refused with NotEnoughGoods when it holds less, and with
/// BadValue for a price that is not a finite amount of zero or more. Returns the new amount.
double Pay(RequestContext& context, int playerUid, int itemId, double price);

/// Adds lifetime experience and climbs the levels it reaches: each new level pays its reward into the
/// wallet and the slot charts may open more skill and ally slots. The knight is stored; each rewarded
/// item's new total is added to `changed`.
void GainExp(RequestContext& context, Varnholt::KnightInfo_ServerData& knight, double exp,
             std::vector<Varnholt::ItemResponseInfo_ServerData>& changed);

}  // namespace server
