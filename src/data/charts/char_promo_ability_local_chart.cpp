/*
 * Loads the ability price rows in file order, without an id index, so position selects the row.
 */
#include "data/charts/char_promo_ability_local_chart.h"

#include "data/charts/typed_chart.h"

namespace Varnholt {

void CharPromoAbilityLocalChart::InitData(const ChartSource& source) {
    m_playerGradeAbilityData_List = chart::ReadTypedList<CharPromoAbilityData>(source, kFile);
}

}  // namespace Varnholt
