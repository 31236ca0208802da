#pragma once
// The ally chart: every ally kept in the table, linked to its skill.

#include "data/charts/ally_rows.h"
#include "data/charts/chart_source.h"
#include "data/charts/skill_local_chart.h"

#include <map>
#include <vector>

namespace Varnholt {

class AllyLocalChart {
public:
    static constexpr const char* kFile = "Ally.json";

    AllyLocalChart() = default;
    AllyLocalChart(const AllyLocalChart&) = delete;
    AllyLocalChart& operator=(const AllyLocalChart&) = delete;

    /// Rows with Array 0 are left out; an ally whose skill the skill chart lacks keeps no SkillData.
    void InitData(const ChartSource& source, const SkillLocalChart& skills);

    const AllyData* GetAllyData(int id) const;
    /// The kept rows in file order.
    const std::vector<const AllyData*>& AllyDatas_List() const { return m_allyDatas_List; }

private:
    std::vector<AllyData> m_rows;
    std::vector<const AllyData*> m_allyDatas_List;
    std::map<int, const AllyData*> m_allyDatas_Dic;
};

}  // namespace Varnholt
