#pragma once
// The skill chart: every skill of the hero, allies, monsters and other actors, the default attack, and
// the hero's collectible skills by rarity.

#include "data/charts/chart_source.h"
#include "data/charts/skill_rows.h"

#include <map>
#include <vector>

namespace Varnholt {

class SkillLocalChart {
public:
    static constexpr const char* kFile = "Skill.json";
    static constexpr const char* kResourcePath = "TableResources/Textures/Skill";

    SkillLocalChart() = default;
    SkillLocalChart(const SkillLocalChart&) = delete;
    SkillLocalChart& operator=(const SkillLocalChart&) = delete;

    void InitData(const ChartSource& source);

    const SkillData* GetSkillData(int id) const;
    /// The hero's collectible skills (actor Knight, trigger not Basic) in file order.
    const std::vector<const SkillData*>& GetPlayerSkillAllData() const { return m_PlayerSkillDatas; }
    /// The collectible skills of a rarity in file order; null for a rarity without any.
    const std::vector<const SkillData*>* GetRaritySkill(RarityType rarityType) const;
    /// The default attack: the last Basic row of the file, whatever its actor; null without one.
    const SkillData* BaseSkill() const { return m_BaseSkill; }
    /// Every row in file order.
    const std::vector<SkillData>& GetSkillDatas() const { return m_SkillDatas; }

private:
    std::vector<SkillData> m_SkillDatas;
    const SkillData* m_BaseSkill = nullptr;
    std::vector<const SkillData*> m_PlayerSkillDatas;
    std::map<RarityType, std::vector<const SkillData*>> m_PlayerSkillRarityTypeDataList;
    std::map<int, const SkillData*> m_SkillDatas_Dic;
};

}  // namespace Varnholt
