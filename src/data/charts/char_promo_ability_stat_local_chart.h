#pragma once
// The promotion-ability stat chart: which stats an ability can roll, in what range, at what rate.

#include "data/charts/character_rows.h"
#include "data/charts/chart_source.h"

#include <vector>

namespace Varnholt {

class CharPromoAbilityStatLocalChart {
public:
    static constexpr const char* kFile = "CharPromoAbilityStat.json";

    void InitData(const ChartSource& source);

    /// The rows in file order.
    const std::vector<CharPromoAbilityStatData>& GetCharPromoAbilityStatData_List() const {
        return m_charPromoAbilityStatDatas_List;
    }

private:
    std::vector<CharPromoAbilityStatData> m_charPromoAbilityStatDatas_List;
};

}  // namespace Varnholt
