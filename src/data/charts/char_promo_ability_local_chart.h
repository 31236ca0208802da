#pragma once
// The promotion-ability price chart: row n is the price of a draw with n ability slots locked.

#include "data/charts/character_rows.h"
#include "data/charts/chart_source.h"

#include <vector>

namespace Varnholt {

class CharPromoAbilityLocalChart {
public:
    static constexpr const char* kFile = "CharPromoAbility.json";

    void InitData(const ChartSource& source);

    /// The rows in file order.
    const std::vector<CharPromoAbilityData>& GetPlayerGradeAbilityData_List() const {
        return m_playerGradeAbilityData_List;
    }

private:
    std::vector<CharPromoAbilityData> m_playerGradeAbilityData_List;
};

}  // namespace Varnholt
