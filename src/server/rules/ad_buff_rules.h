#pragma once
// The ad buffs on the server: who owns the ad-free product, which buffs count in the knight's stats and
// reward boosts, and starting a buff after its ad within its interval and daily limit.

#include <map>
#include <vector>

#include "net/records/server_data.h"
#include "server/core/request_context.h"

namespace server {

/// True when the player owns one of the game rules' ad-free packages.
bool IsAdFreePlayer(RequestContext& context, int playerUid);

/// What the ad buffs add, by stat id: for an ad-free player every buff of the chart (which the stored
/// stats hold), else nothing (a running buff is the client's to add).
void AdFreeBuffParts(RequestContext& context, int playerUid, std::map<int, std::vector<double>>& parts);

/// What the running buffs add to the reward boosts, by stat id; nothing for an ad-free player, whose
/// stored stats already hold them.
void RunningBuffParts(RequestContext& context, int playerUid, std::map<int, std::vector<double>>& parts);

/// Starts the buff after an ad: the day's count returns to 0 once its reset time has come, the next ad
/// must wait for the interval, and the day allows LimitBuyCount ads. The buff runs BuffTime seconds from
/// now, or from its end when it still runs. Refused with BadValue otherwise (and for an ad-free player,
/// whose buffs always count). Returns the stored record.
Varnholt::AdBuffServerInfo_ServerData StartAdBuff(RequestContext& context, int playerUid, int buffId);

}  // namespace server
