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

// Adds in 64 bits, so that two large ints can't overflow before the cap. Negative values on either
// side count as 0: -5 and 3 give 3, while 999,999,999 and 5 give 1,000,000,000.
int Added(int have, int count) {
    std::int64_t sum = static_cast<std::int64_t>(std::max(have, 0)) + std::max(count, 0);
    return static_cast<int>(std::min<std::int64_t>(sum, kMaxOwnedCount));
}

// `key` is joined into the SQL text, so it must be a column name fixed in the code; only the id is
// bound as a value. At most one row is expected for a player and id, and the first is taken.
template <class T, class Table>
std::optional<T> One(RequestContext& context, const Table& table, const char* key, int id, int playerUid) {
    std::vector<T> found =
        table.Select(context.db, playerUid, std::string("AND ") + key + " = ?", {static_cast<std::int64_t>(id)});
    if (found.empty()) return std::nullopt;
    return found.front();
}

}  // namespace

// An empty result means there is no entry at all. An entry with count 0 is still returned, so a
// caller that needs a copy to spend must check the count too.
std::optional<EquipDataInfo_ServerData> OwnedEquip(RequestContext& context, int playerUid, int equipId) {
    return One<EquipDataInfo_ServerData>(context, PlayerStore::Tables().equips, "equip_id", equipId, playerUid);
}

std::optional<SkillInfo_ServerData> OwnedSkill(RequestContext& context, int playerUid, int skillId) {
    return One<SkillInfo_ServerData>(context, PlayerStore::Tables().skills, "skill_id", skillId, playerUid);
}

std::optional<AllyInfo_ServerData> OwnedAlly(RequestContext& context, int playerUid, int allyId) {
    return One<AllyInfo_ServerData>(context, PlayerStore::Tables().allies, "ally_id", allyId, playerUid);
}

/// Adds copies to an owned entry, or makes it at level 1 with what `fresh` fills in for its kind.
template <class Entry, class Table, class Fresh>
Entry Gain(RequestContext& context, Table& table, std::optional<Entry> owned, int playerUid, int Entry::*countField,
           int count, Fresh fresh) {
    // The three Gain functions read the owned entry first and hand it in; `countField` tells this
    // shared body which member holds the copies.
    Entry entry;
    if (owned) {
        entry = *owned;
    } else {
        entry.player_uid = playerUid;
        // Runs for a new entry only, so that another copy never sets an owned entry back to level
        // 1.
        fresh(entry);
    }
    // A count of 0 or less adds nothing, yet the entry is still stored. Gaining 0 copies of
    // something not owned therefore creates its entry.
    entry.*countField = Added(entry.*countField, count);
    table.Put(context.db, playerUid, entry);
    return entry;
}

EquipDataInfo_ServerData GainEquip(RequestContext& context, int playerUid, int equipId, int count) {
    return Gain(context, PlayerStore::Tables().equips, OwnedEquip(context, playerUid, equipId), playerUid,
                &EquipDataInfo_ServerData::equip_count, count, [&](EquipDataInfo_ServerData& entry) {
                    entry.equip_id = equipId;
                    entry.equip_level = 1;
                    // The grade is copied from the chart once, when the entry is made. If the
                    // chart or the row is missing, the entry is made all the same with the
                    // record's default grade.
                    if (const EquipLocalChart* chart = context.content.Tables().Get<EquipLocalChart>())
                        if (const EquipData* row = chart->GetEquipData(equipId)) entry.equip_grade = row->EquipGrade;
                });
}

// The id is not checked against the skill chart here, so the caller must know that it exists, as
// MailPayout::AddSkill makes sure before picking it.
SkillInfo_ServerData GainSkill(RequestContext& context, int playerUid, int skillId, int count) {
    return Gain(context, PlayerStore::Tables().skills, OwnedSkill(context, playerUid, skillId), playerUid,
                &SkillInfo_ServerData::skill_count, count, [&](SkillInfo_ServerData& entry) {
                    entry.skill_id = skillId;
                    entry.skill_level = 1;
                });
}

// As with skills, the ally id is taken as given and must have been checked by the caller.
AllyInfo_ServerData GainAlly(RequestContext& context, int playerUid, int allyId, int count) {
    return Gain(context, PlayerStore::Tables().allies, OwnedAlly(context, playerUid, allyId), playerUid,
                &AllyInfo_ServerData::ally_count, count, [&](AllyInfo_ServerData& entry) {
                    entry.ally_id = allyId;
                    entry.ally_level = 1;
                });
}

void SpendItem(RequestContext& context, int playerUid, int itemId, double amount,
               std::vector<PlayerCurrencyInfo_ServerData>& changed) {
    // Free and paid gems are one purse when spending: naming either id hands the whole amount to
    // SpendGems, which may change both entries and so takes the list itself.
    if (itemId == kFreeGem || itemId == kPaidGem) {
        SpendGems(context, playerUid, amount, changed);
        return;
    }
    // Pay returns the total left over, and that is what is reported, not the amount spent.
    // `changed` is appended to, so one list can collect several spends.
    changed.push_back({playerUid, itemId, Pay(context, playerUid, itemId, amount)});
}

// A negative amount counts as 0, so this can't be used to take goods: from 250, a gain of 50 gives
// 300 and one of -20 leaves 250. Unlike copies of entries, wallet totals are not capped here.
double GainItem(RequestContext& context, int playerUid, int itemId, double amount) {
    double total = context.players.Amount(playerUid, itemId) + std::max(amount, 0.0);
    context.players.SetAmount(playerUid, itemId, total);
    return total;
}

}  // namespace server
