#pragma once
// The equipment collection: owned pieces with their copies and enhance levels, the worn piece of each
// slot and its share of the hero's stats, equipment set levels, and the equipment actions of the growth
// screens (equip, best pick, first reward, combine, enhance by tap or hold, set level-up), each one
// request that is refused while the last of its kind is unanswered.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "app/messages/collection_messages.h"
#include "app/messages/growth_messages.h"
#include "app/singletons/mono_singleton.h"
#include "data/charts/item_rows.h"
#include "engine/core/event.h"
#include "player/chart_handle.h"
#include "player/collection_links.h"
#include "player/equipment/equip_data_container.h"
#include "player/hold_repeat_upgrade.h"
#include "player/player_stat_records.h"

namespace engine {
class ObjectTemplate;
}

namespace Varnholt {

class EquipLocalChart;
class EquipSetLocalChart;
class EquipEnhanceLocalChart;
class CharStatLocalChart;
struct CharStatData;
struct EquipDataInfo_ServerData;
struct KnightEquipInfo_ServerData;
struct EquipCollectionInfo_ServerData;
struct EquipRewardFirstResponse;
struct KnightEquipGetAllResponse;
struct EquipCombineResponse;
struct EquipCombineBatchResponse;
struct EquipEnhanceResponse;
struct EquipCollectionSetResponse;

class EquipDataManager : public MonoSingleton<EquipDataManager> {
public:
    // ---- Pieces ----------------------------------------------------------------------------------------
    const EquipData* GetEquipmentData(int id) const;
    const PlayerEquipInfo* GetPlayerEquipmentInfo(const EquipData* row) const;
    const PlayerEquipInfo* GetPlayerEquipmentInfo(EquipTypeName type, int id) const;
    /// Copies owned; 0 for an unknown or unowned id.
    int GetEquipCount(int id) const;
    /// The stat at the owned level; a piece not owned counts as level 1.
    double GetEquipmentStatValue(const EquipData& row) const;
    /// The stat at the record's level; 0 for null or an id without row.
    double GetEquipStatValue(const PlayerEquipInfo* info) const;
    const CharStatData* GetEquipmentStatData(const EquipData& row) const;
    /// The price row at the record's level (level 0 without a record).
    const EquipEnhanceData* GetEquipEnhanceData(const EquipData& row, const PlayerEquipInfo* info) const;
    /// The price of the next level; 999999999 at the top.
    double GetNeedLevelUPEquipmentSton(const EquipData& row, const PlayerEquipInfo* info) const;
    bool IsMaxLevel(const EquipData& row) const;
    /// The worn id of a slot, or -1.
    int GetCurrentEquip(EquipTypeName type) const;
    const EquipData* GetCurrentEquipData(EquipTypeName type) const;
    /// The piece's effect template from "fx_resources", loaded once and kept (a failed load too).
    std::shared_ptr<const engine::ObjectTemplate> GetWeaponParticle(const EquipData* row);
    const std::vector<int>* GetContainEquipmentSetIDs(int id) const;
    const std::string& CurrentEquipWeaponName() const { return m_data.m_currentEquipWeaponName; }

    // ---- Sets ------------------------------------------------------------------------------------------
    /// The set's record, made at level 0 when missing.
    PlayerEquipSetInfo& GetEquipmentSetInfo(const EquipSetData& set);
    int GetCurrentEquipmentSetLevel(const EquipSetData& set);
    bool IsMaxEquipmentSetLevel(const EquipSetData& set);
    bool CheckCompleteCurrentEquipmentSet(const EquipSetData& set) { return IsMaxEquipmentSetLevel(set); }
    int GetCurrentEquipmentSetEquipmentElementTargetLevel(const EquipSetData& set);
    int GetCurrentRewardItemCount(const EquipSetData& set);
    /// For display only: the set bonus reaches the stats through the server's stat bases.
    double GetCurrentEquipmentSetStatValue(const EquipSetData& set);
    const CharStatData* GetEquipmentSetStatData(const EquipSetData& set) const;
    bool CheckEquipmentSetLevelUp(const EquipSetData& set);

    // ---- Login hand-over and replies -------------------------------------------------------------------
    void RefreshEquipInfo(const std::vector<EquipDataInfo_ServerData>& equip_list);
    void RefreshEquipIdList(const std::vector<KnightEquipInfo_ServerData>& knight_equip_list);
    void RefreshEquipSetInfo(const std::vector<EquipCollectionInfo_ServerData>& equip_collection_list);

    // ---- Actions (true when a request went out) --------------------------------------------------------
    bool SetEquipElement(const EquipData* row);
    bool SetBestPickEquip();
    bool CheckBestPick();
    bool OnFirstReward(const EquipData* row, const PlayerEquipInfo* info);
    bool CombineEquipment(const EquipData* row, int amount);
    void API_Equip_Combine_BatchRequest(EquipTypeName type);
    bool SetEnhanceUpEquipment_Push(const EquipData* row);
    void SetEnhanceUpEquipment_PushEnd(const EquipData* row);
    bool DoEquipmentSetLevelUp(const EquipSetData& set);

    void API_Equip_Reward_FirstResponse(const EquipRewardFirstResponse& reply);
    void API_Knight_Equip_SetRequest(const KnightEquipGetAllResponse& reply);
    void API_Equip_CombineResponse(const EquipCombineResponse& reply);
    void API_Equip_Combine_BatchResponse(const EquipCombineBatchResponse& reply);
    void API_Equip_EnhanceResponse(const EquipEnhanceResponse& reply);
    void API_Equip_Collection_SetRequest(const EquipCollectionSetResponse& reply);

    /// Raised with the new sword's row whenever the worn sword changes.
    engine::Event<const EquipData&> ChangeWeapon;

    // ---- Wiring ----------------------------------------------------------------------------------------
    template <class Reply>
    using Sender = std::function<void(Reply)>;
    std::function<void(int equip_id, Sender<EquipRewardFirstResponse>)> sendFirstReward;
    std::function<void(int equip_type, int equip_id, Sender<KnightEquipGetAllResponse>)> sendEquip;
    std::function<void(int equip_id, int combine_count, Sender<EquipCombineResponse>)> sendCombine;
    std::function<void(int equip_type, Sender<EquipCombineBatchResponse>)> sendCombineBatch;
    std::function<void(int equip_id, int equip_ehance_count, Sender<EquipEnhanceResponse>)> sendEnhance;
    std::function<void(int equip_set_id, Sender<EquipCollectionSetResponse>)> sendSetLevelUp;
    CollectionLinks links;

    const EquipDataContainer& Container() const { return m_data; }
    /// The piece an enhance run or its request holds, 0 when none.
    int EnhancePushEquipID() const { return m_EnhancePushEquipID; }
    std::size_t BestPickQueueSize() const { return m_playerBestPickEquipData_List.size(); }

protected:
    void Init() override;

private:
    /// Lists each piece's sets once the set chart is there.
    void LinkSets();
    PlayerEquipInfo* OwnedRecord(const EquipData& row);
    void AddStatElementValue(const EquipData* row, bool recompute);
    void RemoveStatElementValue(const EquipData* row, bool recompute);
    void Recompute(const EquipData* row);
    void SetWeapon(const EquipData& sword);
    void Badge(EquipTypeName type);
    void AfterCombine(const EquipCombineResponse& reply);
    void CloseEnhanceRun();
    template <class Reply, class Handler>
    Sender<Reply> Reply_(Handler handler);

    EquipDataContainer m_data;
    std::map<StatType, std::shared_ptr<StatElementValue>> m_addStatValue;
    Event::ChangeEquipElementMsg m_changeEquipElementMsg;
    Event::RefreshEquipmentInfoListMsg m_refreshEquipmentInfoListResponseMsg;
    Event::RefreshEquipmentSetInfoListMsg m_refreshEquipmentSetInfoListMsg;
    std::deque<const EquipData*> m_playerBestPickEquipData_List;
    ChartHandle<EquipLocalChart> m_equipChart;
    ChartHandle<EquipSetLocalChart> m_equipSetChart;
    ChartHandle<EquipEnhanceLocalChart> m_equipUpgradeChart;
    ChartHandle<CharStatLocalChart> m_playerStatChart;
    std::map<const EquipData*, std::shared_ptr<const engine::ObjectTemplate>> m_weaponParticle;
    bool isFirstRefreshInfo = true;
    bool m_setsLinked = false;

    bool m_benFirstReward = false;
    bool m_banSetEquipElement = false;
    bool benCombineEquipment = false;
    bool benEquipCombineBatch = false;
    bool benEquipmentSetLevelUp = false;
    /// The enhance run: paid levels and their bans live in the shared run.
    HoldRepeatUpgrade m_enhanceRun;
    int m_EnhancePushStartLv = 0;
    int m_EnhancePushEquipID = 0;
};

template <class Reply, class Handler>
EquipDataManager::Sender<Reply> EquipDataManager::Reply_(Handler handler) {
    engine::Ref<EquipDataManager> self(this);
    return [self, handler](Reply reply) {
        if (EquipDataManager* manager = self.GetIfAlive()) (manager->*handler)(reply);
    };
}

}  // namespace Varnholt
