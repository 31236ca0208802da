// Another player's profile from the server's replies.

#include "ui/global/other_user_info_builder.h"

#include <algorithm>

#include "app/define.h"
#include "base/log.h"
#include "data/charts/char_stat_local_chart.h"
#include "data/table_manager.h"
#include "player/ally/ally_data_manager.h"
#include "player/equipment/equip_data_manager.h"
#include "player/skill/skill_data_manager.h"

namespace Varnholt {

namespace {

// Returns `end()` when nothing matches, so callers compare before they dereference. `List` may be
// const or not: AddEquipment searches the player's read-only list with it, and also gets a
// writable entry of the knight's stat list.
template <class List, class Pred>
auto FindFirst(List& list, Pred pred) {
    return std::find_if(list.begin(), list.end(), pred);
}

void AddEquipment(OtherUserInfo& into, const PlayerGetAllResponse& player, KnightGetAllResponse& knight) {
    // Without the equipment manager the profile has no pieces, and the knight's stats stay as the
    // server sent them.
    engine::Ref<EquipDataManager> equips = EquipDataManager::Instance();
    if (!equips) return;
    for (const KnightEquipInfo_ServerData& worn : knight.knight_equip_list) {
        const EquipData* row = equips->GetEquipmentData(worn.equip_id);
        if (!row) {
            base::Warn("the profile's piece {} has no chart row", worn.equip_id);
            continue;
        }
        auto owned = FindFirst(player.equip_list, [&](const auto& e) { return e.equip_id == worn.equip_id; });
        // A piece that the player reply doesn't list has no known level, so it adds neither a card
        // nor a stat.
        if (owned == player.equip_list.end()) continue;
        PlayerEquipInfo& info = into.EquipInfo.emplace_back();
        info.Id = worn.equip_id;
        info.Level = owned->equip_level;
        // Id and Level are set before this point because the piece's value is worked out from
        // `info`. Only an entry that the knight already has is raised: 100 with a piece worth 20
        // becomes 120, and without an entry the piece adds nothing.
        auto stat = FindFirst(knight.knight_stat_list, [&](const auto& s) { return s.stat_id == row->StatID; });
        if (stat != knight.knight_stat_list.end()) stat->stat_value += equips->GetEquipStatValue(&info);
    }
}

void AddSkills(OtherUserInfo& into, const PlayerGetAllResponse& player, const KnightGetAllResponse& knight) {
    engine::Ref<SkillDataManager> skills = SkillDataManager::Instance();
    for (const SkillSlotInfo_ServerData& slot : knight.knight_skill_list) {
        // Slots of other decks are skipped, even when the player owns their skill.
        if (slot.skill_deck_id != 1) continue;
        auto owned = FindFirst(player.skill_list, [&](const auto& s) { return s.skill_id == slot.skill_id; });
        if (owned == player.skill_list.end()) continue;
        if (!skills || !skills->GetSkillData(slot.skill_id)) continue;
        // The braces fill the fields by position, with the count before the level.
        into.SkillInfo.push_back({slot.skill_id, owned->skill_count, owned->skill_level});
    }
}

void AddAllies(OtherUserInfo& into, const PlayerGetAllResponse& player, const KnightGetAllResponse& knight) {
    engine::Ref<AllyDataManager> allies = AllyDataManager::Instance();
    for (const AllySlotInfo_ServerData& slot : knight.knight_ally_list) {
        if (slot.ally_deck_id != 1) continue;
        auto owned = FindFirst(player.ally_list, [&](const auto& a) { return a.ally_id == slot.ally_id; });
        if (owned == player.ally_list.end()) continue;
        if (!allies || !allies->GetAllyData(slot.ally_id)) continue;
        PlayerAllyInfo& info = into.AllyInfo.emplace_back();
        info.AllyID = slot.ally_id;
        info.AllyLv = owned->ally_level;
        info.AllyCount = owned->ally_count;
    }
}

}  // namespace

void BuildOtherUserInfo(OtherUserInfo& into, const PlayerGetAllResponse& player, KnightGetAllResponse& knight) {
    into.Name = player.player ? player.player->player_name : std::string();
    into.EquipInfo.clear();
    into.SkillInfo.clear();
    into.AllyInfo.clear();
    // Must run before the stat loop below, which reads the entries it raises. The raise is made in
    // place, so building twice from the same `knight` would count the equipment twice.
    AddEquipment(into, player, knight);
    AddSkills(into, player, knight);
    AddAllies(into, player, knight);

    double atk = 0, atkPer = 0, hp = 0, hpPer = 0;
    const CharStatLocalChart* stats = TableManager::Instance()->GetTableClass<CharStatLocalChart>();
    for (const KnightStatInfo_ServerData& entry : knight.knight_stat_list) {
        const CharStatData* row = stats ? stats->GetPlayerStatData(entry.stat_id) : nullptr;
        if (!row) continue;
        switch (row->StatType) {
            // These cases assign rather than add, so the last entry wins when two rows share a
            // type.
            case StatType::ATK: atk = entry.stat_value; break;
            case StatType::ATKPer: atkPer = entry.stat_value; break;
            case StatType::HP: hp = entry.stat_value; break;
            case StatType::HPPer: hpPer = entry.stat_value; break;
            default: break;
        }
    }
    // With a flat 120 and a share that comes to 1.5 after the conversion, the result is 180.
    into.ATK = atk * (atkPer * Define::PerStatRecoverValue);
    into.HP = hp * (hpPer * Define::PerStatRecoverValue);
    // A reply without a player record leaves uid 0 and an empty name.
    into.Uid = player.player ? player.player->player_uid : 0;
}

}  // namespace Varnholt
