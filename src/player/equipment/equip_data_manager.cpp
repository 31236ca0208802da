// The equipment collection's records, queries, stat shares and the refreshes from the server.

#include "player/equipment/equip_data_manager.h"

#include <map>

#include "app/assets/asset_bundle_manager.h"
#include "base/log.h"
#include "data/charts/char_stat_local_chart.h"
#include "data/charts/equip_enhance_local_chart.h"
#include "data/charts/equip_local_chart.h"
#include "data/charts/equip_set_local_chart.h"
#include "data/table_manager.h"
#include "engine/templates/object_template.h"
#include "net/orv_server_manager.h"
#include "net/records/growth_records.h"
#include "player/player_data_manager.h"
#include "player/rules/collection_rules.h"

namespace Varnholt {
namespace {

/// The badge of a slot type's equipment page.
ContentDetailList SlotBadge(EquipTypeName type) {
    switch (type) {
        case EquipTypeName::Sword: return ContentDetailList::EquipmentViewSword;
        case EquipTypeName::Gloves: return ContentDetailList::EquipmentViewGloves;
        case EquipTypeName::Shoes: return ContentDetailList::EquipmentViewShoes;
        case EquipTypeName::Armor: return ContentDetailList::EquipmentViewArmor;
        case EquipTypeName::Helmet: return ContentDetailList::EquipmentViewHelmet;
        case EquipTypeName::Ring: return ContentDetailList::EquipmentViewRing;
        default:
            // A type outside the six cases still returns a value, so Badge can pass the result on
            // without testing it.
            base::Warn("equipment of type {} has no badge", static_cast<int>(type));
            return ContentDetailList::None;  // the badge service ignores it
    }
}

}  // namespace

// Senders and the red dot link are filled only while empty, so a function assigned before Init
// stays in place. The equipCount link is set regardless.
void EquipDataManager::Init() {
    LinkSets();
    if (!links.showRedDot) links.showRedDot = ShowCollectionRedDot;
    // The lambda holds a Ref instead of a bare this, so a count asked for after the manager is
    // gone comes back as 0 rather than reading a dead object.
    PlayerDataManager::Instance()->links.equipCount = [self = engine::Ref<EquipDataManager>(this)](int id) {
        const EquipDataManager* manager = self.GetIfAlive();
        return manager ? static_cast<double>(manager->GetEquipCount(id)) : 0.0;
    };

    // A sender only forwards the id and the reply handler. The actions build that handler with
    // Reply_, which drops a reply that arrives once the manager no longer exists.
    if (!sendFirstReward)
        sendFirstReward = [](int id, Sender<EquipRewardFirstResponse> reply) {
            OrvServerManager::Instance()->API_Equip_Reward_FirstRequest({id}, std::move(reply));
        };
    if (!sendEquip)
        sendEquip = [](int type, int id, Sender<KnightEquipGetAllResponse> reply) {
            OrvServerManager::Instance()->API_Knight_Equip_SetRequest(type, id, std::move(reply));
        };
    if (!sendCombine)
        sendCombine = [](int id, int count, Sender<EquipCombineResponse> reply) {
            OrvServerManager::Instance()->API_Equip_CombineRequest(id, count, std::move(reply));
        };
    if (!sendCombineBatch)
        sendCombineBatch = [](int type, Sender<EquipCombineBatchResponse> reply) {
            OrvServerManager::Instance()->API_Equip_Combine_BatchRequest(type, std::move(reply));
        };
    if (!sendEnhance)
        sendEnhance = [](int id, int count, Sender<EquipEnhanceResponse> reply) {
            OrvServerManager::Instance()->API_Equip_EnhanceRequest(id, count, std::move(reply));
        };
    if (!sendSetLevelUp)
        sendSetLevelUp = [](int step, Sender<EquipCollectionSetResponse> reply) {
            OrvServerManager::Instance()->API_Equip_Collection_SetRequest(step, std::move(reply));
        };
}

// Both Init and RefreshEquipInfo call this, since the set chart may not be there the first time;
// the flag is set only once it is. Without the flag, a second pass would append every set id
// again. If sets 1 and 2 both list piece 50, its entry becomes {1, 2}.
void EquipDataManager::LinkSets() {
    if (m_setsLinked || !m_equipSetChart) return;
    m_setsLinked = true;
    for (const EquipSetData* set : m_equipSetChart->GetEquipmentSetDataList())
        for (int member : set->EquipSetEquipIDs) m_data.m_equipmentLinkSetID[member].push_back(set->EquipSetID);
}

// ---- Pieces --------------------------------------------------------------------------------------------

const EquipData* EquipDataManager::GetEquipmentData(int id) const {
    return m_equipChart ? m_equipChart->GetEquipData(id) : nullptr;
}

// A null row gives null, so the result of GetEquipmentData can be passed in unchecked.
const PlayerEquipInfo* EquipDataManager::GetPlayerEquipmentInfo(const EquipData* row) const {
    return row ? GetPlayerEquipmentInfo(row->EquipTypeNameEnum, row->EquipID) : nullptr;
}

// Null means that no record was ever made for the piece. A record whose Count is 0 is still
// returned, so a caller that needs copies has to look at Count as well.
const PlayerEquipInfo* EquipDataManager::GetPlayerEquipmentInfo(EquipTypeName type, int id) const {
    auto slot = m_data.m_equipmentInfo.find(type);
    if (slot == m_data.m_equipmentInfo.end()) return nullptr;
    auto found = slot->second.find(id);
    return found == slot->second.end() ? nullptr : &found->second;
}

// The cast is legal because m_data is a plain member and this method is not const. It spares a
// second, writable copy of the lookup.
PlayerEquipInfo* EquipDataManager::OwnedRecord(const EquipData& row) {
    return const_cast<PlayerEquipInfo*>(GetPlayerEquipmentInfo(&row));
}

int EquipDataManager::GetEquipCount(int id) const {
    const PlayerEquipInfo* info = GetPlayerEquipmentInfo(GetEquipmentData(id));
    return info ? info->Count : 0;
}

// The value follows the record's level at the moment of the call. Whoever changes the level of a
// worn piece must therefore remove its share before the change and add it after.
double EquipDataManager::GetEquipmentStatValue(const EquipData& row) const {
    const PlayerEquipInfo* info = GetPlayerEquipmentInfo(&row);
    return EquipStatValueAt(row, info ? info->Level : 1);
}

double EquipDataManager::GetEquipStatValue(const PlayerEquipInfo* info) const {
    const EquipData* row = info ? GetEquipmentData(info->Id) : nullptr;
    return row ? EquipStatValueAt(*row, info->Level) : 0;
}

const CharStatData* EquipDataManager::GetEquipmentStatData(const EquipData& row) const {
    return m_playerStatChart ? m_playerStatChart->GetPlayerStatData(row.StatID) : nullptr;
}

// The price row is keyed by the level the piece has now, not the one it will reach: going from 3
// to 4 reads the row for level 3.
const EquipEnhanceData* EquipDataManager::GetEquipEnhanceData(const EquipData& row, const PlayerEquipInfo* info) const {
    return m_equipUpgradeChart ? m_equipUpgradeChart->GetEquipEnhanceData(row.EquipGrade, info ? info->Level : 0)
                               : nullptr;
}

// The large number keeps a comparison with the owned stones from passing when there is no price
// row, where 0 would look like a free level.
double EquipDataManager::GetNeedLevelUPEquipmentSton(const EquipData& row, const PlayerEquipInfo* info) const {
    const EquipEnhanceData* price = GetEquipEnhanceData(row, info);
    return price ? price->CostItemCount : 999999999;
}

// A piece without a record does not count as maxed, even if its MaxLv is 1.
bool EquipDataManager::IsMaxLevel(const EquipData& row) const {
    const PlayerEquipInfo* info = GetPlayerEquipmentInfo(&row);
    return info && info->Level >= row.MaxLv;
}

int EquipDataManager::GetCurrentEquip(EquipTypeName type) const {
    auto found = m_data.m_equipId.find(type);
    return found == m_data.m_equipId.end() ? -1 : found->second;
}

const EquipData* EquipDataManager::GetCurrentEquipData(EquipTypeName type) const {
    int id = GetCurrentEquip(type);
    return id < 0 ? nullptr : GetEquipmentData(id);
}

// The cache is keyed by the row's address, not its id, so a hit needs the same row object. A row
// named "None" has no effect and never enters the cache.
std::shared_ptr<const engine::ObjectTemplate> EquipDataManager::GetWeaponParticle(const EquipData* row) {
    if (!row || row->ResName_FX == "None") return nullptr;
    if (auto found = m_weaponParticle.find(row); found != m_weaponParticle.end()) return found->second;
    std::shared_ptr<const engine::ObjectTemplate> loaded;
    if (std::optional<engine::ObjectTemplate> read =
            AssetBundleManager::GetAsset<engine::ObjectTemplate>("fx_resources", row->ResName_FX))
        loaded = std::make_shared<const engine::ObjectTemplate>(std::move(*read));
    // Stored even when null, so a missing asset is not read again on each call.
    m_weaponParticle.emplace(row, loaded);
    return loaded;
}

// Null when no set lists the piece, and also as long as LinkSets has not found its chart.
const std::vector<int>* EquipDataManager::GetContainEquipmentSetIDs(int id) const {
    auto found = m_data.m_equipmentLinkSetID.find(id);
    return found == m_data.m_equipmentLinkSetID.end() ? nullptr : &found->second;
}

// ---- Stat shares ---------------------------------------------------------------------------------------

void EquipDataManager::AddStatElementValue(const EquipData* row, bool recompute) {
    // All pieces that raise the same stat type share one element: shares of 10 and 5 leave 15 in
    // it. A null row or one without a stat row changes nothing.
    const CharStatData* stat = row ? GetEquipmentStatData(*row) : nullptr;
    if (!stat) return;
    std::shared_ptr<StatElementValue>& element = m_addStatValue[stat->StatType];
    if (!element) {
        element = std::make_shared<StatElementValue>();
        // The element is handed to the player only when it is created. Later changes are written
        // into that same element, followed by a recompute.
        PlayerDataManager::Instance()->AddStatElementValue(stat->StatType, element);
    }
    element->StatValue += GetEquipmentStatValue(*row);
    // Passing false lets a caller change several shares first and recompute the stat once at the
    // end.
    if (recompute) PlayerDataManager::Instance()->SetOutPutStatValue(stat->StatType);
}

// Subtracts the value at the record's present level, so it has to run before that level changes.
// With 10 at level 1 and 12 at level 2, raising the level first would take 12 from a share of 10
// and leave -2.
void EquipDataManager::RemoveStatElementValue(const EquipData* row, bool recompute) {
    const CharStatData* stat = row ? GetEquipmentStatData(*row) : nullptr;
    if (!stat) return;
    auto found = m_addStatValue.find(stat->StatType);
    // Without an element no share was ever added for this stat type. An element whose sum falls
    // back to 0 stays in the map and is reused.
    if (found == m_addStatValue.end()) return;
    found->second->StatValue -= GetEquipmentStatValue(*row);
    if (recompute) PlayerDataManager::Instance()->SetOutPutStatValue(stat->StatType);
}

// Completes a removal made with recompute off, for a stat that the newly added piece may not
// touch.
void EquipDataManager::Recompute(const EquipData* row) {
    if (const CharStatData* stat = row ? GetEquipmentStatData(*row) : nullptr)
        PlayerDataManager::Instance()->SetOutPutStatValue(stat->StatType);
}

// The id becomes part of the sprite name: 1110 gives "Morvaine_Weapon_1110". The name is stored
// before the event is raised, so a listener that reads CurrentEquipWeaponName gets the new one.
void EquipDataManager::SetWeapon(const EquipData& sword) {
    m_data.m_currentEquipWeaponName = fmt::format("Morvaine_Weapon_{}", sword.EquipID);
    ChangeWeapon.Invoke(sword);
}

// Silent until the first equipment list has been taken in; otherwise that list would badge the
// slot of each owned piece.
void EquipDataManager::Badge(EquipTypeName type) {
    if (!isFirstRefreshInfo && links.showRedDot) links.showRedDot(SlotBadge(type));
}

// ---- Refreshes -----------------------------------------------------------------------------------------

void EquipDataManager::RefreshEquipInfo(const std::vector<EquipDataInfo_ServerData>& equip_list) {
    LinkSets();
    std::vector<const EquipData*>& datas = m_refreshEquipmentInfoListResponseMsg.datas;
    // The message is a member reused by each refresh and by the enhance run, so rows from the last
    // use must go first.
    datas.clear();
    for (const EquipDataInfo_ServerData& entry : equip_list) {
        const EquipData* row = GetEquipmentData(entry.equip_id);
        if (!row) {
            base::Error("the equipment {} from the server has no chart row", entry.equip_id);
            continue;
        }
        // A local enhance run on this piece is newer than whatever the server sent before its reply.
        if (row->EquipID == m_EnhancePushEquipID) continue;
        base::OrderedMap<int, PlayerEquipInfo>& slot = m_data.m_equipmentInfo[row->EquipTypeNameEnum];
        // A new record starts at one copy and level 1, and the entry's real numbers are written
        // below. The added flag is needed because an entry of one copy at level 1 would otherwise
        // look unchanged and go unreported.
        auto [found, added] =
            slot.insert(row->EquipID, PlayerEquipInfo{row->EquipID, 1, 1, entry.first_rewarded_timestamp != 0});
        PlayerEquipInfo& info = found->second;
        // Keeps a piece from being listed twice when its numbers and its reward flag change in the
        // same entry.
        bool listed = false;
        if (added || info.Count != entry.equip_count || info.Level != entry.equip_level) {
            bool worn = GetCurrentEquip(row->EquipTypeNameEnum) == row->EquipID;
            // Only a level change moves the stats; more copies do not. The old share is taken out
            // while info.Level still holds the old level, then the new one goes in.
            if (worn && info.Level != entry.equip_level) {
                RemoveStatElementValue(row, false);
                info.Level = entry.equip_level;
                AddStatElementValue(row, true);
            } else {
                info.Level = entry.equip_level;
            }
            info.Count = entry.equip_count;
            datas.push_back(row);
            listed = true;
            Badge(row->EquipTypeNameEnum);
        }
        // The flag only goes from false to true, so an entry without a timestamp cannot take a
        // collected reward back. A record just inserted already carries its flag and does not come
        // through here.
        if (!info.IsGetReward && entry.first_rewarded_timestamp != 0) {
            info.IsGetReward = true;
            if (!listed) datas.push_back(row);
        }
    }
    // Cleared after the loop, so that Badge stays silent for the whole first list and not just its
    // first entry.
    isFirstRefreshInfo = false;
    App().GetBus().Send(m_refreshEquipmentInfoListResponseMsg);
}

void EquipDataManager::RefreshEquipIdList(const std::vector<KnightEquipInfo_ServerData>& knight_equip_list) {
    // The last piece named for a slot is the one worn there.
    std::map<EquipTypeName, const EquipData*> worn;
    // The list is first reduced to one piece per slot. Adding shares straight from it would count
    // both pieces if a slot were named twice.
    for (const KnightEquipInfo_ServerData& entry : knight_equip_list) {
        const EquipData* row = GetEquipmentData(entry.equip_id);
        if (!row) {
            base::Error("the worn equipment {} has no chart row", entry.equip_id);
            continue;
        }
        auto [slot, added] = worn.try_emplace(row->EquipTypeNameEnum, row);
        if (!added) {
            base::Error("the worn list names two pieces for one slot; {} replaces {}", row->EquipID,
                        slot->second->EquipID);
            slot->second = row;
        }
    }
    // A piece worn before this list (a second snapshot) gives up its share first, so that no share is
    // counted twice and a piece taken off no longer counts.
    std::vector<const EquipData*> takenOff;
    for (const auto& [type, row] : worn) {
        // The old piece must be read before m_equipId is overwritten two steps further on, or the
        // new piece would lose a share it does not have yet.
        if (const EquipData* before = GetCurrentEquipData(type)) {
            RemoveStatElementValue(before, false);
            takenOff.push_back(before);
        }
        m_data.m_equipId[type] = row->EquipID;
        if (type == EquipTypeName::Sword) SetWeapon(*row);
    }
    // Shares are added once all old ones are out, since pieces of different slots may feed the
    // same stat element.
    for (const auto& [type, row] : worn) AddStatElementValue(row, true);
    // A former piece may raise a stat that no new piece touches; without this pass its output
    // would keep the old value.
    for (const EquipData* before : takenOff) Recompute(before);
}

void EquipDataManager::RefreshEquipSetInfo(const std::vector<EquipCollectionInfo_ServerData>& equip_collection_list) {
    std::vector<int>& ids = m_refreshEquipmentSetInfoListMsg.ids;
    ids.clear();
    for (const EquipCollectionInfo_ServerData& entry : equip_collection_list) {
        // The field equip_set_type is used as the set's id here, both for the chart lookup and,
        // through the row, for the record.
        const EquipSetData* set =
            m_equipSetChart ? m_equipSetChart->GetEquipmentSetData(entry.equip_set_type) : nullptr;
        if (!set) {
            base::Error("the equipment set {} from the server has no chart row", entry.equip_set_type);
            continue;
        }
        // A set seen for the first time is reported even at level 0, because added is true. A
        // known set is reported only when its level rises.
        auto [found, added] =
            m_data.m_equipmentSetInfo.try_emplace(set->EquipSetID, PlayerEquipSetInfo{set->EquipSetID, 0});
        // A set level never goes down.
        if (added || found->second.CurrentSetLevel < entry.equip_set_level) {
            // The maximum matters for a new record alone: a negative level from the server is then
            // kept at 0.
            found->second.CurrentSetLevel = std::max(found->second.CurrentSetLevel, entry.equip_set_level);
            ids.push_back(set->EquipSetID);
        }
    }
    App().GetBus().Send(m_refreshEquipmentSetInfoListMsg);
}

// ---- Sets ----------------------------------------------------------------------------------------------

PlayerEquipSetInfo& EquipDataManager::GetEquipmentSetInfo(const EquipSetData& set) {
    // An existing record is left as it is. Since a mere question may create a record, the set
    // getters built on this are not const. The reference outlives later inserts, as std::map does
    // not move its elements.
    return m_data.m_equipmentSetInfo.try_emplace(set.EquipSetID, PlayerEquipSetInfo{set.EquipSetID, 0}).first->second;
}

int EquipDataManager::GetCurrentEquipmentSetLevel(const EquipSetData& set) {
    return GetEquipmentSetInfo(set).CurrentSetLevel;
}

bool EquipDataManager::IsMaxEquipmentSetLevel(const EquipSetData& set) {
    // A set level counts finished steps, so with three entries in EquipSetEquipLvs level 3 is the
    // top, and a set with no entries is at its top from the start. The clamp keeps a negative
    // level from becoming a huge unsigned number.
    return static_cast<std::size_t>(std::max(0, GetCurrentEquipmentSetLevel(set))) >= set.EquipSetEquipLvs.size();
}

int EquipDataManager::GetCurrentEquipmentSetEquipmentElementTargetLevel(const EquipSetData& set) {
    // Guards the back() below, which is undefined on an empty vector. With targets {10, 20, 30},
    // level 0 asks for 10, level 2 for 30, and the finished level 3 goes on showing 30.
    if (set.EquipSetEquipLvs.empty()) return 0;
    std::size_t level = static_cast<std::size_t>(std::max(0, GetCurrentEquipmentSetLevel(set)));
    return level < set.EquipSetEquipLvs.size() ? set.EquipSetEquipLvs[level] : set.EquipSetEquipLvs.back();
}

int EquipDataManager::GetCurrentRewardItemCount(const EquipSetData& set) {
    std::size_t level = static_cast<std::size_t>(std::max(0, GetCurrentEquipmentSetLevel(set)));
    // Unlike the target level, the reward does not repeat its last entry: past the end there is
    // nothing more to earn, so the count is 0.
    return level < set.EquipSetRewardItemCounts.size() ? set.EquipSetRewardItemCounts[level] : 0;
}

double EquipDataManager::GetCurrentEquipmentSetStatValue(const EquipSetData& set) {
    return EquipSetStatValueAt(set, GetCurrentEquipmentSetLevel(set));
}

const CharStatData* EquipDataManager::GetEquipmentSetStatData(const EquipSetData& set) const {
    return m_playerStatChart ? m_playerStatChart->GetPlayerStatData(set.EquipSetStatID) : nullptr;
}

bool EquipDataManager::CheckEquipmentSetLevelUp(const EquipSetData& set) {
    // The rule gets each member's level through this callback. An empty optional stands for a
    // piece without record or chart row, which keeps it apart from an owned piece at a low level.
    // Count plays no part: a record with no copies left still reports its level.
    return EquipSetCanLevelUp(set, GetCurrentEquipmentSetLevel(set), [this](int member) -> std::optional<int> {
        const PlayerEquipInfo* info = GetPlayerEquipmentInfo(GetEquipmentData(member));
        return info ? std::optional<int>(info->Level) : std::nullopt;
    });
}

}  // namespace Varnholt
