/*
 * Loads the promotion stats and groups them by promotion step, since one step can grant several
 * stats.
 */
#include "data/charts/char_promo_stat_local_chart.h"

#include "data/charts/loose_chart.h"

namespace Varnholt {

void CharPromoStatLocalChart::InitData(const ChartSource& source) {
    LooseChart chart(kFile, source.Text(kFile));
    m_rows.resize(static_cast<std::size_t>(chart.RowCount()));
    for (int i = 0; i < chart.RowCount(); ++i) {
        auto mark = source.AtRow(kFile, i);
        LooseRow cells = chart.Row(i);
        CharPromoStatData& row = m_rows[static_cast<std::size_t>(i)];
        row.CharPromoStatID = cells.Fast("CharPromoStatID");
        row.CharPromoID = cells.Fast("CharPromoID");
        row.StatID = cells.Fast("StatID");
        row.StatValue = cells.Fast("StatValue");
        // operator[] starts an empty group at a step's first row, so every stored group has at
        // least one row.
        m_CharPromoData_Dic[row.CharPromoID].push_back(&row);
    }
}

const std::vector<const CharPromoStatData*>* CharPromoStatLocalChart::GetCharPromoStatDatas(int promoid) const {
    auto found = m_CharPromoData_Dic.find(promoid);
    // The result points into the map and lives only as long as this chart.
    return found == m_CharPromoData_Dic.end() ? nullptr : &found->second;
}

}  // namespace Varnholt
