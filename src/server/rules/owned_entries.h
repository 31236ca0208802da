#pragma once
// The player's owned equipment, skills and allies: reading an entry and adding copies, so that every area
// that grants or spends them keeps the same rules (an entry once owned stays, at count 0 if need be).

#include <optional>
#include <vector>

#include "net/records/server_data.h"
#include "server/core/request_context.h"

namespace server {

/// The largest count of one entry; gains beyond it saturate.
inline constexpr int kMaxOwnedCount = 1'000'000'000;

std::optional<Varnholt::EquipDataInfo_ServerData> OwnedEquip(RequestContext& context, int playerUid, int equipId);
std::optional<Varnholt::SkillInfo_ServerData> OwnedSkill(RequestContext& context, int playerUid, int skillId);
std::optional<Varnholt::AllyInfo_ServerData> OwnedAlly(RequestContext& context, int playerUid, int allyId);

/// Adds `count` copies (a first copy makes the entry at level 1) and returns the entry as it now stands.
Varnholt::EquipDataInfo_ServerData GainEquip(RequestContext& context, int playerUid, int equipId, int count);
Varnholt::SkillInfo_ServerData GainSkill(RequestContext& context, int playerUid, int skillId, int count);
Varnholt::AllyInfo_ServerData GainAlly(RequestContext& context, int playerUid, int allyId, int count);

/// Takes `amount` of an item (gems free before paid); refused with NotEnoughGoods when the wallet holds
/// less. Each changed wallet entry's new total is added to `changed`.
void SpendItem(RequestContext& context, int playerUid, int itemId, double amount,
               std::vector<Varnholt::PlayerCurrencyInfo_ServerData>& changed);

/// Adds `amount` of an item to the wallet and returns the new total.
double GainItem(RequestContext& context, int playerUid, int itemId, double amount);

}  // namespace server
