// Owned equipment, skills and allies, read and grown inside the request's transaction.

#include "server/rules/owned_entries.h"

#include <algorithm>
#include <cstdint>

#include "data/charts/chart_tables.h"
#include "data/charts/equip_local_chart.h"
#include "server/rules/account_rules.h"
#include "server/rules/knight_growth.h"
#include "server/storage/player_store.h"

namespace server {

namespace {

using namespace Varnholt;

int Added(int have, int count) {
    std::int64_t sum = static_cast<std::int64_t>(std::max(have, 0)) + std::max(count, 0);
    return static_cast<int>(std::min<std::int64_t>(sum, kMaxOwnedCount));
}

template <class T, class Table>
std::optional<T> One(RequestContext& context, const Table& table, const char* key, int id, int playerUid) {
    std::vector<T> found =
        table.Select(context.db, playerUid, std::string("AND ") + key + " = ?", {static_cast<std::int64_t>(id)});
    if (found.empty()) return std::nullopt;
    return found.front();
}

}  // namespace

std::optional<EquipDataInfo_ServerData> OwnedEquip(RequestContext& context, int playerUid, int equipId) {
    return One<EquipDataInfo_ServerData>(context, PlayerStore::Tables().equips, "equip_id", equipId, playerUid);
}

std::optional<SkillInfo_ServerData> OwnedSkill(RequestContext& context, int playerUid, int skillId) {
    return One<SkillInfo_ServerData>(context, PlayerStore::Tables().skills, "skill_id", skillId, playerUid);
}

std::optional<AllyInfo_ServerData> OwnedAlly(RequestContext& context, int playerUid, int allyId) {
    return One<AllyInfo_ServerData>(context, PlayerStore::Tables().allies, "ally_id", allyId, playerUid);
}

EquipDataInfo_ServerData GainEquip(RequestContext& context, int playerUid, int equipId, int count) {
    EquipDataInfo_ServerData entry;
    if (std::optional<EquipDataInfo_ServerData> owned = OwnedEquip(context, playerUid, equipId)) {
        entry = *owned;
    } else {
        entry.player_uid = playerUid;
        entry.equip_id = equipId;
        entry.equip_level = 1;
        if (const EquipLocalChart* chart = context.content.Tables().Get<EquipLocalChart>())
            if (const EquipData* row = chart->GetEquipData(equipId)) entry.equip_grade = row->EquipGrade;
    }
    entry.equip_count = Added(entry.equip_count, count);
    PlayerStore::Tables().equips.Put(context.db, playerUid, entry);
    return entry;
}

SkillInfo_ServerData GainSkill(RequestContext& context, int playerUid, int skillId, int count) {
    SkillInfo_ServerData entry;
    if (std::optional<SkillInfo_ServerData> owned = OwnedSkill(context, playerUid, skillId)) {
        entry = *owned;
    } else {
        entry.player_uid = playerUid;
        entry.skill_id = skillId;
        entry.skill_level = 1;
    }
    entry.skill_count = Added(entry.skill_count, count);
    PlayerStore::Tables().skills.Put(context.db, playerUid, entry);
    return entry;
}

AllyInfo_ServerData GainAlly(RequestContext& context, int playerUid, int allyId, int count) {
    AllyInfo_ServerData entry;
    if (std::optional<AllyInfo_ServerData> owned = OwnedAlly(context, playerUid, allyId)) {
        entry = *owned;
    } else {
        entry.player_uid = playerUid;
        entry.ally_id = allyId;
        entry.ally_level = 1;
    }
    entry.ally_count = Added(entry.ally_count, count);
    PlayerStore::Tables().allies.Put(context.db, playerUid, entry);
    return entry;
}

void SpendItem(RequestContext& context, int playerUid, int itemId, double amount,
               std::vector<PlayerCurrencyInfo_ServerData>& changed) {
    if (itemId == kFreeGem || itemId == kPaidGem) {
        SpendGems(context, playerUid, amount, changed);
        return;
    }
    changed.push_back({playerUid, itemId, Pay(context, playerUid, itemId, amount)});
}

double GainItem(RequestContext& context, int playerUid, int itemId, double amount) {
    double total = context.players.Amount(playerUid, itemId) + std::max(amount, 0.0);
    context.players.SetAmount(playerUid, itemId, total);
    return total;
}

}  // namespace server
