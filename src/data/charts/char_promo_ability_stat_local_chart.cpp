/*
 * Loads the rollable ability stats as a plain list in file order, with no index or derived fields.
 */
#include "data/charts/char_promo_ability_stat_local_chart.h"

#include "data/charts/typed_chart.h"

namespace Varnholt {

void CharPromoAbilityStatLocalChart::InitData(const ChartSource& source) {
    m_charPromoAbilityStatDatas_List = chart::ReadTypedList<CharPromoAbilityStatData>(source, kFile);
}

}  // namespace Varnholt
