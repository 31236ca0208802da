#pragma once
// The skill enhance chart: the copies and price of raising a skill of a rarity from a level.

#include "data/charts/chart_source.h"
#include "data/charts/skill_rows.h"

#include <map>
#include <vector>

namespace Varnholt {

class SkillEnhanceLocalChart {
public:
    static constexpr const char* kFile = "SkillEnhance.json";

    SkillEnhanceLocalChart() = default;
    SkillEnhanceLocalChart(const SkillEnhanceLocalChart&) = delete;
    SkillEnhanceLocalChart& operator=(const SkillEnhanceLocalChart&) = delete;

    void InitData(const ChartSource& source);

    /// The row for enhancing a skill of that rarity from `skillLv`; null when either key is absent.
    const SkillEnhanceData* GetSkillNextEnhanceData(RarityType rarityType, int skillLv) const;
    /// The rows by rarity, then level.
    const std::vector<const SkillEnhanceData*>& GetSkillEnhanceDataList() const { return m_skillEnhanceDatas_List; }

private:
    std::vector<SkillEnhanceData> m_rows;
    std::map<int, const SkillEnhanceData*> m_skillEnhanceDatas_Dic;
    std::vector<const SkillEnhanceData*> m_skillEnhanceDatas_List;
    std::map<RarityType, std::map<int, const SkillEnhanceData*>> m_skillEnhanceData;
};

}  // namespace Varnholt
