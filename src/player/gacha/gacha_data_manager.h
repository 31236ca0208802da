#pragma once
// The player's gacha state and draws: the server's record and level rewards of every gacha type, which
// rewarded-ad draws are available (worked out once a second, with their badges), and the equipment,
// skill and ally draws and level-reward claims, one of each in flight at a time.
//
//   GachaDataManager::Instance()->PlayGacha(costRow);      // after the dialog's own checks
//   GachaDataManager::Instance()->GetLvGachaReward(GetPlayerFirstGachaRewardInfo(type));

#include <memory>
#include <string>
#include <vector>

#include "app/messages/server_reply_messages.h"
#include "app/singletons/mono_singleton.h"
#include "data/charts/gacha_rows.h"
#include "engine/core/routine.h"
#include "net/records/growth_records.h"
#include "player/chart_handle.h"
#include "player/gacha/gacha_data_container.h"
#include "player/gacha/gacha_links.h"
#include "player/gacha/gacha_messages.h"

namespace Varnholt {

class GachaLocalChart;
struct GachaTypeDataGroup;

/// Where a gacha type stands within its level: draws made in it, out of the draws the level takes.
struct GachaLevelProgress {
    int level = 1;
    int count = 0;
    /// 0 past the last level of the chart (or with no level row).
    int levelCount = 0;
};

class GachaDataManager : public MonoSingleton<GachaDataManager> {
public:
    GachaLinks links;
    GachaDataContainer container;

    const GachaTypeDataGroup* GetGachaTypeDataGroup(GachaTypeName type) const;
    const GachaTypeDataGroup* GetGachaTypeDataGroup(int type) const;
    const std::vector<GachaEquipData>& GetGachaEquipDatas() const;
    const std::vector<GachaSkillData>& GetGachaSkillDatas() const;
    const std::vector<GachaAllyData>& GetGachaAllyDatas() const;

    const PlayerGachaInfo_ServerData* GetPlayerGachaInfo(int gachatype) const;
    PlayerGachaAdInfo* GetPlayerGachaAdInfo(int gachatype);
    const std::vector<PlayerGachaRewardInfo_ServerData>* GetPlayerGachaRewardInfo(int gachatype) const;
    /// The first unclaimed level reward of the type, in list order.
    const PlayerGachaRewardInfo_ServerData* GetPlayerFirstGachaRewardInfo(int gachatype) const;
    /// The level of the type as the server last reported it, and the draws made within it: a level
    /// ends at its GachaAccumCount, the lifetime draw total that completes it.
    GachaLevelProgress GetGachaLevelProgress(int gachatype) const;

    /// Stores a level reward; a level already stored only takes the new claim time.
    void AddPlayerGachaRewardInfo(const PlayerGachaRewardInfo_ServerData& record);
    void AddPlayerGachaRewardInfo_List(const std::vector<PlayerGachaRewardInfo_ServerData>& list);
    void SortPlayerGachaRewardInfo();
    void RefreshGachaInfo(const std::vector<PlayerGachaInfo_ServerData>& list);
    void RefreshAdInfo(const PlayerGachaInfo_ServerData& record, PlayerGachaAdInfo& state);
    void RefreshAdViewState();

    /// Sends the draw of a cost row; nothing while another draw waits or when the price is not there.
    void PlayGacha(const GachaCostData& row);
    void API_Gacha_Equip_Response(const GachaEquipResponse& reply);
    void API_Gacha_Skill_Response(const GachaSkillResponse& reply);
    void API_Gacha_Ally_Response(const GachaAllyResponse& reply);
    /// Claims a level reward; nothing for null or while another claim waits.
    void GetLvGachaReward(const PlayerGachaRewardInfo_ServerData* record);
    void API_Gacha_Reward_LevelUpResponse(const GachaRewardLevelUpResponse& reply);

    bool IsDrawWaiting() const { return m_banGachaPlay; }
    bool IsClaimWaiting() const { return m_banGachaLvReward; }
    const GachaCostData& CurrentGachaCostData() const { return m_currentGachaCostData; }

protected:
    void Init() override;

private:
    engine::Routine AdStateRoutine();
    /// Makes the ad states from the chart's ad prices, once the chart is there.
    void BuildAdStates();
    double ServerNow() const;
    void SetRedDot(int gachaType, bool on);
    template <class Reply, class Pick>
    void ApplyDraw(const Reply& reply, const std::vector<Pick>& picks);

    std::vector<std::shared_ptr<PlayerGachaAdInfo>> m_justUseRefresh;
    ChartHandle<GachaLocalChart> m_gachaLocalChart;
    bool m_adStatesBuilt = false;
    Event::GachaResultList_EquipMsg gachaResultList_EquipMsg;
    Event::GachaResultList_SkillMsg gachaResultList_SkillMsg;
    Event::GachaResultList_AllyMsg gachaResultList_AllyMsg;
    Event::GachaRewardLevelUpMsg gachaRewardLevelUpMsg;
    Event::RefreshPlayerGachaAdInfoMsg refreshPlayerGachaAdInfoMsg;
    std::vector<int> reward_type;
    std::vector<int> before_quan;
    std::vector<int> reward_quan;
    std::vector<int> after_quan;
    bool m_banGachaPlay = false;
    GachaCostData m_currentGachaCostData;
    bool m_banGachaLvReward = false;
    PlayerGachaRewardInfo_ServerData m_currPlayerGachaRewardInfo_ServerData;
    engine::RoutineHandle m_adRoutine;
};

}  // namespace Varnholt
