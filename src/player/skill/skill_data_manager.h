#pragma once
// The skill collection: owned skills with copies and levels, the skill enhance and rarity-up combine
// requests, a skill's effect value and crowd-control time at its owned level, and the stat shares of
// buff skills while the decks keep them applied.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "app/messages/collection_messages.h"
#include "app/singletons/mono_singleton.h"
#include "data/charts/skill_rows.h"
#include "player/chart_handle.h"
#include "player/collection_links.h"
#include "player/player_stat_records.h"
#include "player/skill/cc_state_data.h"
#include "player/skill/skill_data_container.h"

namespace Varnholt {

class SkillLocalChart;
class SkillEnhanceLocalChart;
struct SkillInfo_ServerData;
struct SkillEnhanceResponse;
struct SkillCombineResponse;

class SkillDataManager : public MonoSingleton<SkillDataManager> {
public:
    const SkillData* GetSkillData(int id) const;
    /// The basic attack row.
    const SkillData* GetDefaultSkillData() const;
    const PlayerSkillInfo* GetPlayerSkillInfo(const SkillData* skill) const;
    int GetPlayerSkillCount(int id) const;
    int GetPlayerSkillCount(const SkillData* skill) const;
    /// At the owned level, or level 1 when not owned; 0 for null.
    double GetSkillOptionValue(const SkillData* skill) const;
    /// At the owned level, or level 0 when not owned; 0 for null.
    float GetSkillCCTime(const SkillData* skill) const;
    /// The price row for the skill's rarity at the record's level (level 1 without a record).
    const SkillEnhanceData* GetEnhanceData(const SkillData& skill, const PlayerSkillInfo* info) const;
    /// Copies the next level needs; -1 without a row.
    int GetNeedEnhanceSkillCount(const SkillData& skill) const;
    /// Stones the next level needs; -1 without a record or row.
    int GetNeedEnhanceSkillSton(const SkillData& skill, const PlayerSkillInfo* info) const;
    bool CheckIsAlreadyEnhance(const SkillData& skill) const;

    /// The login hand-over and the replies that carry skills.
    void RefreshSkillDataInfo(const std::vector<SkillInfo_ServerData>& skill_list);

    bool SetSkillEnhance(const SkillData* skill);
    /// `ingredients` has one entry per copy; it is cut to a whole number of combines from its end.
    bool SetSkillCombine(std::vector<const SkillData*>& ingredients, RarityType rarity);
    void API_Skill_EnhanceResponse(const SkillEnhanceResponse& reply);
    void API_Skill_CombineResponse(const SkillCombineResponse& reply);

    /// Sets a buff skill's share to its effect value x `count`, replacing an earlier share.
    void ApplySkillBuff(const SkillData* skill, int count);
    /// Takes a buff skill's share away; the stat's element never drops below 0.
    void ReleaseSkillBuff(const SkillData* skill);
    void RemoveStatElementValue(const SkillData* skill) { ReleaseSkillBuff(skill); }
    double BuffValue(const SkillData* skill) const;

    /// The oldest record given back, as it was given back, or a new one when none waits. The taker owns
    /// it until it returns it with `PoolCCStateData`.
    std::unique_ptr<CCStateData> GetCCStateData();
    void PoolCCStateData(std::unique_ptr<CCStateData> state);

    template <class Reply>
    using Sender = std::function<void(Reply)>;
    std::function<void(int skill_id, int skill_enhance_id, Sender<SkillEnhanceResponse>)> sendEnhance;
    std::function<void(int skill_rarity, const std::vector<int>& skill_id_list, Sender<SkillCombineResponse>)>
        sendCombine;
    CollectionLinks links;

    const SkillDataContainer& Container() const { return m_data; }
    const std::vector<int>& CombineIngredientIds() const { return combineIngredientID; }

protected:
    void Init() override;

private:
    StatElementValue& Element(StatType type);

    SkillDataContainer m_data;
    std::map<StatType, std::shared_ptr<StatElementValue>> m_addStatValue;
    std::map<const SkillData*, double> m_skillbuffValue;
    std::deque<std::unique_ptr<CCStateData>> m_cCStateDataPool;
    Event::RefreshSkillInfoListMsg m_refreshSkillInfoListMsg;
    Event::ResultSkillPromoMsg m_resultSkillCombineMsg;
    ChartHandle<SkillLocalChart> m_skillLocalChart;
    ChartHandle<SkillEnhanceLocalChart> m_skillEnhanceLocalChart;
    bool isFirstRefreshInfo = true;
    bool m_banSkillEnhance = false;
    bool m_banSkillCombine = false;
    std::vector<int> combineIngredientID;
    RarityType currentcombineRarityType = RarityType::None;
    /// The stones the pending enhance paid, given back if it is refused.
    int m_enhanceCostItem = 0;
    double m_enhanceCostPaid = 0;
};

}  // namespace Varnholt
