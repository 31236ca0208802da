#pragma once
// Rules of the account that several areas share: the day's first login, names and paying in gems.

#include <string_view>
#include <vector>

#include "net/records/server_data.h"
#include "server/core/request_context.h"

namespace server {

/// The free and the paid gem: spent in that order, and both reported.
inline constexpr int kFreeGem = 201;
inline constexpr int kPaidGem = 211;

/// On the day's first login (days end at the host's midnight): raises `attendance_count` and tops the
/// dungeon tickets up to their free counts. True when it was the first.
bool ApplyDailyLogin(RequestContext& context, Varnholt::PlayerInfo_ServerData& player);

/// Raises each dungeon ticket to its free count from the game rules; more than that stays.
void TopUpTickets(RequestContext& context, int playerUid);

/// Checks the name against the rules and takes it for the player; throws a Refusal naming the fault.
/// False when the player already has that very name, so nothing changes.
bool TakeName(RequestContext& context, Varnholt::PlayerInfo_ServerData& player, std::string_view name);

/// Takes `amount` gems, free ones first; throws a Refusal when the wallet holds too few. The new totals
/// of both gems are added to `changed`.
void SpendGems(RequestContext& context, int playerUid, double amount,
               std::vector<Varnholt::PlayerCurrencyInfo_ServerData>& changed);

}  // namespace server
