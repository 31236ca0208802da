#pragma once
// The equipment enhance chart: the price of raising a piece of a grade from a level.

#include "data/charts/chart_source.h"
#include "data/charts/item_rows.h"

#include <map>
#include <vector>

namespace Varnholt {

class EquipEnhanceLocalChart {
public:
    static constexpr const char* kFile = "EquipEnhance.json";

    EquipEnhanceLocalChart() = default;
    EquipEnhanceLocalChart(const EquipEnhanceLocalChart&) = delete;
    EquipEnhanceLocalChart& operator=(const EquipEnhanceLocalChart&) = delete;

    void InitData(const ChartSource& source);

    /// The row of that grade and level; null when either is absent.
    const EquipEnhanceData* GetEquipEnhanceData(int equipgrade, int level) const;

private:
    std::vector<EquipEnhanceData> m_rows;
    std::map<int, std::map<int, const EquipEnhanceData*>> m_equipEnhanceData_Dic;
};

}  // namespace Varnholt
