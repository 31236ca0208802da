#pragma once
// The ally enhance chart: the copies an ally needs to rise from each level.

#include "data/charts/ally_rows.h"
#include "data/charts/chart_source.h"

#include <map>
#include <vector>

namespace Varnholt {

class AllyEnhanceLocalChart {
public:
    static constexpr const char* kFile = "AllyEnhance.json";

    AllyEnhanceLocalChart() = default;
    AllyEnhanceLocalChart(const AllyEnhanceLocalChart&) = delete;
    AllyEnhanceLocalChart& operator=(const AllyEnhanceLocalChart&) = delete;

    void InitData(const ChartSource& source);

    /// The row of the ally's current level (AllyEnhanceID).
    const AllyEnhanceData* GetAllyNextEnhanceData(int targetlevel) const;
    const std::vector<AllyEnhanceData>& AllyEnhanceDatas_List() const { return m_allyEnhanceDatas_List; }

private:
    std::vector<AllyEnhanceData> m_allyEnhanceDatas_List;
    std::map<int, const AllyEnhanceData*> m_allyEnhanceDatas_Dic;
};

}  // namespace Varnholt
