/*
 * Loads the skill enhancement rows from the list under the DataList key and makes them reachable
 * by ID, by rarity and level, and as one sorted list. The maps and the list all point into m_rows,
 * which stays unchanged in size after reading.
 */
#include "data/charts/skill_enhance_local_chart.h"

#include "data/charts/chart_index.h"
#include "data/charts/typed_chart.h"

#include <utility>

namespace Varnholt {

void SkillEnhanceLocalChart::InitData(const ChartSource& source) {
    m_rows = chart::ReadWrappedList(source, kFile, "DataList", &SkillEnhanceDataList::DataList).DataList;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        auto mark = source.AtRow(kFile, static_cast<int>(i));
        SkillEnhanceData& row = m_rows[i];
        int index = static_cast<int>(i);
        row.SkillRarityEnum = static_cast<RarityType>(row.SkillRarity);
        chart::AddStrict(m_skillEnhanceDatas_Dic, row.SkillEnhanceID, &row, kFile, index, "SkillEnhanceID");
        // Uses the rarity cast just above as the outer key; the inner map is created at its first
        // row.
        chart::AddStrict(m_skillEnhanceData[row.SkillRarityEnum], row.SkillLv, &row, kFile, index,
                         "SkillLv of its rarity:");
    }
    m_skillEnhanceDatas_List = chart::Pointers(m_rows);
    // Pairs compare rarity first and level second, so rarity 1 level 9 comes before rarity 2 level
    // 1.
    chart::SortBy(m_skillEnhanceDatas_List, [](const SkillEnhanceData* row) {
        return std::pair(static_cast<int>(row->SkillRarityEnum), row->SkillLv);
    });
}

// Looks up skillLv exactly as passed, without adding one; an unknown rarity gives null.
const SkillEnhanceData* SkillEnhanceLocalChart::GetSkillNextEnhanceData(RarityType rarityType, int skillLv) const {
    auto rarity = m_skillEnhanceData.find(rarityType);
    return rarity == m_skillEnhanceData.end() ? nullptr : chart::Find(rarity->second, skillLv);
}

}  // namespace Varnholt
