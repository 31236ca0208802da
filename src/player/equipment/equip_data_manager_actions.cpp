// The equipment actions and their replies: equip and best pick, first reward, combine, the enhance run
// and equipment set levels.

#include <cmath>

#include "base/log.h"
#include "data/charts/equip_enhance_local_chart.h"
#include "data/charts/equip_local_chart.h"
#include "data/charts/live_rows.h"
#include "net/records/growth_records.h"
#include "player/equipment/equip_data_manager.h"
#include "player/player_data_manager.h"

namespace Varnholt {
namespace {

// The link is optional; without it the mission step is simply not reported.
void GuideMission(QuestSubTypeNameEnum mission) {
    PlayerDataManager& player = *PlayerDataManager::Instance();
    if (player.links.doGuideMission) player.links.doGuideMission(static_cast<int>(mission));
}

void Quests(const std::vector<QuestInfo_ServerData>& quests) {
    PlayerDataManager& player = *PlayerDataManager::Instance();
    if (player.links.refreshQuests) player.links.refreshQuests(quests);
}

}  // namespace

// ---- Equip and best pick -------------------------------------------------------------------------------

bool EquipDataManager::SetEquipElement(const EquipData* row) {
    // A record is enough to equip a piece, whatever its Count. The sender is tested here too, so
    // that the ban is not set without a request whose reply could lift it.
    if (m_banSetEquipElement || !row || !GetPlayerEquipmentInfo(row) || !sendEquip) return false;
    // The reply handler reads the change back from this member instead of from the reply. The ban
    // keeps a second equip from overwriting it in the meantime.
    m_changeEquipElementMsg.EquipementType = row->EquipTypeNameEnum;
    m_changeEquipElementMsg.BeforeEquipmentID = GetCurrentEquip(row->EquipTypeNameEnum);
    m_changeEquipElementMsg.AfterEquipmentID = row->EquipID;
    // Set before sending: if a sender answered within the call, the handler would lift the ban,
    // and setting it afterwards would leave it on for good.
    m_banSetEquipElement = true;
    sendEquip(row->EquipTypeEnum, row->EquipID,
              Reply_<KnightEquipGetAllResponse>(&EquipDataManager::API_Knight_Equip_SetRequest));
    return true;
}

void EquipDataManager::API_Knight_Equip_SetRequest(const KnightEquipGetAllResponse& reply) {
    // Lifted before the error check, so a refused equip does not block the next one. Worn piece
    // and stats change only after this check, so an error has nothing to undo.
    m_banSetEquipElement = false;
    if (reply.error_code != 0) {
        base::Error("{}", reply.error_message);
        return;
    }
    // A stored id of -1 means the slot was empty. The null row that results is ignored by
    // RemoveStatElementValue.
    const EquipData* before = m_changeEquipElementMsg.BeforeEquipmentID < 0
                                  ? nullptr
                                  : GetEquipmentData(m_changeEquipElementMsg.BeforeEquipmentID);
    const EquipData* after = GetEquipmentData(m_changeEquipElementMsg.AfterEquipmentID);
    m_data.m_equipId[m_changeEquipElementMsg.EquipementType] = m_changeEquipElementMsg.AfterEquipmentID;
    // The piece taken off may raise another stat than the one put on; both are recomputed.
    RemoveStatElementValue(before, false);
    AddStatElementValue(after, true);
    if (before) Recompute(before);
    if (after && m_changeEquipElementMsg.EquipementType == EquipTypeName::Sword) SetWeapon(*after);
    App().GetBus().Send(m_changeEquipElementMsg);
    // Has to follow the Send above, because equipping the next queued piece refills the same
    // m_changeEquipElementMsg. It also needs the ban already lifted, or SetEquipElement would
    // refuse.
    CheckBestPick();
    GuideMission(QuestSubTypeNameEnum::EquipInstall);
}

bool EquipDataManager::SetBestPickEquip() {
    // Queues the strongest piece of each slot that is not worn yet and sends only the first, as
    // one equip may be open at a time. Each successful reply then sends the next through
    // CheckBestPick. The result is false when there is nothing to change.
    m_playerBestPickEquipData_List.clear();
    for (int slot = 0; slot < static_cast<int>(EquipTypeName::Max); ++slot) {
        auto type = static_cast<EquipTypeName>(slot);
        auto owned = m_data.m_equipmentInfo.find(type);
        if (owned == m_data.m_equipmentInfo.end()) continue;
        const EquipData* pick = nullptr;
        double best = 0;
        for (const auto& [id, info] : owned->second) {
            const EquipData* row = GetEquipmentData(id);
            if (!row) continue;
            // Compared by size, so a stat that works by lowering something competes too: -8 beats
            // 5.
            double value = std::abs(GetEquipStatValue(&info));
            // Strictly greater, so of equal pieces the one added first wins, and a piece worth 0
            // is not picked.
            if (value > best) {
                best = value;
                pick = row;
            }
        }
        if (pick && pick->EquipID != GetCurrentEquip(type)) m_playerBestPickEquipData_List.push_back(pick);
    }
    if (m_playerBestPickEquipData_List.empty()) return false;
    const EquipData* first = m_playerBestPickEquipData_List.front();
    m_playerBestPickEquipData_List.pop_front();
    return SetEquipElement(first);
}

bool EquipDataManager::CheckBestPick() {
    if (m_playerBestPickEquipData_List.empty()) return false;
    const EquipData* next = m_playerBestPickEquipData_List.front();
    m_playerBestPickEquipData_List.pop_front();
    return SetEquipElement(next);
}

// ---- First reward --------------------------------------------------------------------------------------

bool EquipDataManager::OnFirstReward(const EquipData* row, const PlayerEquipInfo* info) {
    // The reward flag is not set here. It turns true when the reply's equip_list, taken in by
    // RefreshEquipInfo, carries the reward's timestamp.
    if (!row || !info || m_benFirstReward || info->IsGetReward || !sendFirstReward) return false;
    m_benFirstReward = true;
    sendFirstReward(row->EquipID, Reply_<EquipRewardFirstResponse>(&EquipDataManager::API_Equip_Reward_FirstResponse));
    return true;
}

void EquipDataManager::API_Equip_Reward_FirstResponse(const EquipRewardFirstResponse& reply) {
    m_benFirstReward = false;
    if (reply.error_code != 0) {
        base::Error("{}", reply.error_message);
        return;
    }
    PlayerDataManager::Instance()->SetCurrencyDatas(reply.currency_list);
    RefreshEquipInfo(reply.equip_list);
}

// ---- Combine -------------------------------------------------------------------------------------------

bool EquipDataManager::CombineEquipment(const EquipData* row, int amount) {
    if (amount <= 0 || benCombineEquipment || !row || !sendCombine) return false;
    // A piece with no next piece in the chart has nothing to combine into.
    if (!m_equipChart || !m_equipChart->GetNextEquipData(row->EquipID)) return false;
    // The need is amount times the row's count: 3 results at 5 copies each take 15. The copies are
    // not deducted locally; the new counts come with the reply.
    const PlayerEquipInfo* info = GetPlayerEquipmentInfo(row);
    // In double, so that a large amount cannot overflow into a small need.
    if (!info || info->Count < static_cast<double>(amount) * row->CombineEquipCount) return false;
    benCombineEquipment = true;
    sendCombine(row->EquipID, amount, Reply_<EquipCombineResponse>(&EquipDataManager::API_Equip_CombineResponse));
    return true;
}

// Both the single and the batch reply end here, so the batch reply type must stay usable as an
// EquipCombineResponse. Each caller lifts its own ban first, which keeps an error from blocking
// later requests.
void EquipDataManager::AfterCombine(const EquipCombineResponse& reply) {
    if (reply.error_code != 0) {
        base::Error("{}", reply.error_message);
        return;
    }
    RefreshEquipInfo(reply.equip_list);
    Quests(reply.quest_list);
    GuideMission(QuestSubTypeNameEnum::EquipCombine);
}

void EquipDataManager::API_Equip_CombineResponse(const EquipCombineResponse& reply) {
    benCombineEquipment = false;
    AfterCombine(reply);
}

void EquipDataManager::API_Equip_Combine_BatchRequest(EquipTypeName type) {
    // The batch has a ban of its own, so it does not wait for an open single combine.
    if (benEquipCombineBatch || !m_equipChart || !sendCombineBatch) return;
    const std::vector<const EquipData*>* rows = m_equipChart->GetEquipDataList(type);
    if (!rows || rows->empty()) return;
    benEquipCombineBatch = true;
    // The request wants the row's numeric EquipTypeEnum, not the enum passed in, and any row of
    // the type can supply it. That is why an empty list returns above.
    sendCombineBatch(rows->front()->EquipTypeEnum,
                     Reply_<EquipCombineBatchResponse>(&EquipDataManager::API_Equip_Combine_BatchResponse));
}

void EquipDataManager::API_Equip_Combine_BatchResponse(const EquipCombineBatchResponse& reply) {
    benEquipCombineBatch = false;
    AfterCombine(reply);
}

// ---- Enhance -------------------------------------------------------------------------------------------

bool EquipDataManager::SetEnhanceUpEquipment_Push(const EquipData* row) {
    // Each call pays for one level and shows it at once; the server hears of it only in
    // SetEnhanceUpEquipment_PushEnd. While that request is open no further level is accepted.
    if (m_enhanceRun.InFlight() || !row) return false;
    PlayerEquipInfo* info = OwnedRecord(*row);
    if (!info) return false;
    // One run raises one piece: its request carries a single id and count.
    bool open = m_EnhancePushStartLv != 0;
    if (open && m_EnhancePushEquipID != row->EquipID) return false;
    int start = open ? m_EnhancePushStartLv : info->Level;
    // Start plus paid pushes is the level shown now. From level 7 with MaxLv 10, three pushes
    // pass; the fourth sees 7 + 3 = 10 and is refused.
    if (static_cast<double>(start) + m_enhanceRun.PushCount() >= row->MaxLv) return false;
    // Since info->Level rises with each push, each level of a run is charged at its own price.
    const EquipEnhanceData* price = GetEquipEnhanceData(*row, info);
    if (!price) return false;
    // Payment is the last check, so a refused push costs nothing and opens no run.
    if (!m_enhanceRun.Pay(*PlayerDataManager::Instance(), price->CostItemID, price->CostItemCount)) return false;
    if (!open) {
        // The start level stays fixed for the whole run. It marks the run as open, and the level
        // noted beside it is what a failed request falls back to.
        m_EnhancePushStartLv = info->Level;
        m_enhanceRun.NoteRaise(row->EquipID, info->Level);
    }
    // From here until the run closes, RefreshEquipInfo skips this piece, so a list sent earlier
    // cannot undo the levels already shown.
    m_EnhancePushEquipID = row->EquipID;
    bool worn = GetCurrentEquip(row->EquipTypeNameEnum) == row->EquipID;
    // The share must leave at the old level. Count then comes before the new level is worked out:
    // from start 7, the second push makes the count 2 and the level 9.
    if (worn) RemoveStatElementValue(row, false);
    m_enhanceRun.Count();
    info->Level = m_EnhancePushStartLv + m_enhanceRun.PushCount();
    if (worn) AddStatElementValue(row, true);
    m_refreshEquipmentInfoListResponseMsg.datas.assign(1, row);
    App().GetBus().Send(m_refreshEquipmentInfoListResponseMsg);
    return true;
}

void EquipDataManager::SetEnhanceUpEquipment_PushEnd(const EquipData* row) {
    if (m_enhanceRun.PushCount() <= 0 || m_enhanceRun.InFlight() || !row || row->EquipID != m_EnhancePushEquipID)
        return;
    // The whole run goes out as one request carrying the number of levels, not the level reached:
    // three pushes from 7 send 3.
    int count = m_enhanceRun.Send();
    if (sendEnhance)
        sendEnhance(row->EquipID, count, Reply_<EquipEnhanceResponse>(&EquipDataManager::API_Equip_EnhanceResponse));
}

// A start level of 0 is the sign that no run is open, and id 0 lets refreshes reach the piece
// again.
void EquipDataManager::CloseEnhanceRun() {
    m_EnhancePushStartLv = 0;
    m_EnhancePushEquipID = 0;
}

void EquipDataManager::API_Equip_EnhanceResponse(const EquipEnhanceResponse& reply) {
    PlayerDataManager& player = *PlayerDataManager::Instance();
    bool failed = reply.error_code != 0;
    // Looked up first, because CloseEnhanceRun wipes the id.
    const EquipData* row = GetEquipmentData(m_EnhancePushEquipID);
    // The shared run lifts the ban and, on an error, gives the paid stones back and names the start level.
    m_enhanceRun.Finish(player, failed, [this, row](int, int level) {
        // Puts the piece back to its start level. A worn piece swaps its share around the change,
        // as in the push, so the stats fall back with it.
        PlayerEquipInfo* info = row ? OwnedRecord(*row) : nullptr;
        if (!info) return;
        bool worn = GetCurrentEquip(row->EquipTypeNameEnum) == row->EquipID;
        if (worn) RemoveStatElementValue(row, false);
        info->Level = level;
        if (worn) AddStatElementValue(row, true);
        m_refreshEquipmentInfoListResponseMsg.datas.assign(1, row);
        App().GetBus().Send(m_refreshEquipmentInfoListResponseMsg);
    });
    // Must come before RefreshEquipInfo: while the id is held, the reply's own entry for this
    // piece would be skipped.
    CloseEnhanceRun();
    if (failed) {
        base::Error("{}", reply.error_message);
        return;
    }
    RefreshEquipInfo(reply.equip_list);
    player.SetItemDatas(reply.item_list);
    Quests(reply.quest_list);
    GuideMission(QuestSubTypeNameEnum::EquipEnhance);
}

// ---- Sets ----------------------------------------------------------------------------------------------

bool EquipDataManager::DoEquipmentSetLevelUp(const EquipSetData& set) {
    if (benEquipmentSetLevelUp || !CheckEquipmentSetLevelUp(set) || !sendSetLevelUp) return false;
    // The present level doubles as the index of the next step: at level 2, entry 2 is the step to
    // level 3. The check below covers a reward list shorter than the list of target levels.
    auto level = static_cast<std::size_t>(GetCurrentEquipmentSetLevel(set));
    if (level >= set.SetRewardIDs.size()) {
        base::Error("the equipment set {} has no reward step for level {}", set.EquipSetID, level + 1);
        return false;
    }
    // The set level itself is not raised here; it changes when the reply reaches
    // RefreshEquipSetInfo.
    benEquipmentSetLevelUp = true;
    // The request names the reward step of the level being reached, not the set.
    sendSetLevelUp(set.SetRewardIDs[level],
                   Reply_<EquipCollectionSetResponse>(&EquipDataManager::API_Equip_Collection_SetRequest));
    return true;
}

void EquipDataManager::API_Equip_Collection_SetRequest(const EquipCollectionSetResponse& reply) {
    benEquipmentSetLevelUp = false;
    if (reply.error_code != 0) {
        base::Error("{}", reply.error_message);
        return;
    }
    PlayerDataManager& player = *PlayerDataManager::Instance();
    // The set's bonus is already in the server's stat bases; nothing of it is added here.
    for (const KnightStatInfo_ServerData& stat : reply.knight_stat_list) {
        // The reply names stats by chart id, while the player keeps them by StatType, so each id
        // is translated first. An unknown id is logged and the rest still apply.
        if (const CharStatData* row = player.GetPlayerStatData(stat.stat_id))
            player.SetServerOperStatValue(row->StatType, stat.stat_value);
        else
            base::Error("the set reply names the stat {}, which the chart lacks", stat.stat_id);
    }
    player.SetCurrencyDatas(reply.currency_list);
    RefreshEquipSetInfo(reply.equip_collection_list);
}

}  // namespace Varnholt
