#pragma once
// The ally collection: owned allies with copies and levels, in-memory friendship, the ally enhance
// request, the hit an ally deals, and the ally parties, whose levels rise by request and whose stat
// bonus counts while all their members sit in the current ally deck page.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "app/messages/collection_messages.h"
#include "app/messages/growth_messages.h"
#include "app/singletons/mono_singleton.h"
#include "data/charts/ally_rows.h"
#include "net/records/server_data.h"
#include "player/ally/ally_data_container.h"
#include "player/chart_handle.h"
#include "player/collection_links.h"
#include "player/damage_data.h"
#include "player/player_stat_records.h"

namespace Varnholt {

class AllyLocalChart;
class AllyEnhanceLocalChart;
class AllyFriendshipLocalChart;
class AllyPartyListLocalChart;
struct CharStatData;
struct AllyEnhanceResponse;
struct AllyPartyRewardResponse;

class AllyDataManager : public MonoSingleton<AllyDataManager> {
public:
    const AllyData* GetAllyData(int id) const;
    const PlayerAllyInfo* GetPlayerAllyInfo(const AllyData* ally) const;
    int GetPlayerAllyCount(const AllyData* ally) const;
    /// Copies the next level needs; 0 without a row.
    int GetNeedEnhanceAllyCount(const AllyData& ally) const;
    /// The enhance row at the record's level (level 1 without a record).
    const AllyEnhanceData* GetEnhanceData(const AllyData& ally, const PlayerAllyInfo* info) const;
    bool CheckIsAlreadyEnhance(const AllyData& ally) const;
    double GetAllySkillOptionValue(const AllyData& ally) const;
    float GetAllySkillCCTime(const AllyData& ally) const;
    /// The ally's hit from the hero's attack and critical roll; it carries `attackerPos`, where the
    /// acting ally stands, for the knock-backs.
    DamageData GetAllyAttackDamage(const AllyData& ally, glm::vec3 attackerPos = {0, 0, 0});
    /// Points the next friendship level needs; -1 for null or at the last level.
    int GetAllyNeedFriendshipPoint(const PlayerAllyInfo* info) const;
    float GetCurrentAllyCoolDownRatio(const AllyData& ally) const;

    const std::vector<int>* GetContainAllyPartyIDs(int allyId) const;
    const PlayerAllyPartyInfo* GetAllyPartyInfo(const AllyPartyListData& party) const;
    int GetCurrentAllyPartyLevel(const AllyPartyListData& party) const;
    bool IsMaxAllyPartyLevel(const AllyPartyListData& party) const;
    bool CheckCompleteCurrentAllyParty(const AllyPartyListData& party) const { return IsMaxAllyPartyLevel(party); }
    int GetCurrentAllyPartyEquipmentElementTargetLevel(const AllyPartyListData& party) const;
    int GetCurrentRewardItemCount(const AllyPartyListData& party) const;
    const CharStatData* GetAllyPartyStatData(const AllyPartyListData& party) const;
    double GetCurrentAllyPartyStatValue(const AllyPartyListData& party) const;
    bool IsActivationAllyParty(const AllyPartyListData& party) const;
    bool CheckAllyPartyLevelUp(const AllyPartyListData& party) const;

    /// The login hand-over and the replies that carry allies.
    void RefreshAllyDataInfo(const std::vector<AllyInfo_ServerData>& ally_list);
    void RefreshAllyPartyReward(const std::vector<AllyPartyReward_ServerData>& ally_party_reward_list);
    /// Puts every party bonus together anew from the current deck page.
    void RefreshPartyActivationStat();
    void RefreshActivePartyUI();

    bool SetAllyEnhance(const AllyData* ally);
    void SetFriendshipLevelUp(const AllyData* ally);
    bool DoAllyPartyLevelUp(const AllyPartyListData& party);
    void API_Ally_EnhanceResponse(const AllyEnhanceResponse& reply);
    void API_Ally_Party_RewardResponse(const AllyPartyRewardResponse& reply);

    /// The kills by ally that dungeon finishes report; nothing fills it.
    const std::vector<PlayerAllyFriendshipCount>& FriendshipCounts() const { return m_playerAllyFriendshipCount_List; }

    template <class Reply>
    using Sender = std::function<void(Reply)>;
    std::function<void(int ally_id, int ally_enhance_id, Sender<AllyEnhanceResponse>)> sendEnhance;
    std::function<void(int ally_party_reward_id, Sender<AllyPartyRewardResponse>)> sendPartyReward;
    /// The ally ids placed in the current ally deck page, or nothing while there is no page. The deck
    /// storage sets it.
    std::function<std::optional<std::vector<int>>()> currentAllyPage;
    CollectionLinks links;

    const AllyDataContainer& Container() const { return m_data; }
    /// Friendship is local; this is the one way points arrive.
    PlayerAllyInfo* MutableAllyInfo(const AllyData* ally);

protected:
    void Init() override;

private:
    /// Makes the party records and lists each ally's parties once the party chart is there.
    void LinkParties();
    bool IsActive(const AllyPartyListData& party, const std::optional<std::vector<int>>& page) const;
    void AddStatElementValue(const AllyPartyListData& party);
    void RemoveStatElementValue(const AllyPartyListData& party);

    AllyDataContainer m_data;
    std::map<StatType, std::shared_ptr<StatElementValue>> m_addAllyPartyStatValue;
    std::vector<PlayerAllyFriendshipCount> m_playerAllyFriendshipCount_List;
    Event::RefreshAllyInfoListMsg m_refreshAllyInfoListMsg;
    Event::RefreshAllyPartyInfoListMsg m_refreshAllyPartyInfoListMsg;
    ChartHandle<AllyLocalChart> m_allyLocalChart;
    ChartHandle<AllyEnhanceLocalChart> allyEnhanceLocalChart;
    ChartHandle<AllyFriendshipLocalChart> m_allyFriendshipLocalChart;
    ChartHandle<AllyPartyListLocalChart> m_allyPartyLocalChart;
    bool isFirstRefreshInfo = true;
    bool m_partiesLinked = false;
    bool m_banAllyEnhance = false;
    bool benEquipmentSetLevelUp = false;
    const AllyPartyListData* allyPartyListData = nullptr;
};

}  // namespace Varnholt
