#pragma once
// The promotion stat chart: the stats that each promotion step grants.

#include "data/charts/character_rows.h"
#include "data/charts/chart_source.h"

#include <map>
#include <vector>

namespace Varnholt {

class CharPromoStatLocalChart {
public:
    static constexpr const char* kFile = "CharPromoStat.json";

    CharPromoStatLocalChart() = default;
    CharPromoStatLocalChart(const CharPromoStatLocalChart&) = delete;
    CharPromoStatLocalChart& operator=(const CharPromoStatLocalChart&) = delete;

    void InitData(const ChartSource& source);

    /// The step's rows in file order; null (not an empty list) for a step without rows.
    const std::vector<const CharPromoStatData*>* GetCharPromoStatDatas(int promoid) const;

private:
    std::vector<CharPromoStatData> m_rows;
    std::map<int, std::vector<const CharPromoStatData*>> m_CharPromoData_Dic;
};

}  // namespace Varnholt
