/*
 * Fills the enhance rows cell by cell and resolves each row's StatID to a StatType through the
 * stat chart, which must therefore be loaded first. Rows can then be found by stat type or by
 * enhance id, and are listed in id order.
 */
#include "data/charts/char_enhance_local_chart.h"

#include "data/charts/chart_index.h"
#include "data/charts/loose_chart.h"

#include <fmt/format.h>

namespace Varnholt {

void CharEnhanceLocalChart::InitData(const ChartSource& source, const CharStatLocalChart& stats) {
    LooseChart chart(kFile, source.Text(kFile));
    // Sized once up front, because the maps below keep pointers to the elements and a reallocation
    // would break them.
    m_rows.resize(static_cast<std::size_t>(chart.RowCount()));
    for (int i = 0; i < chart.RowCount(); ++i) {
        auto mark = source.AtRow(kFile, i);
        LooseRow cells = chart.Row(i);
        CharEnhanceData& row = m_rows[static_cast<std::size_t>(i)];
        row.CharEnhanceID = cells.Int("CharEnhanceID");
        row.StatID = cells.Int("StatID");
        row.StatValue = cells.Double("StatValue");
        row.CharEnhanceMaxLv = cells.Int("CharEnhanceMaxLv");
        row.CostItemID = cells.Int("CostItemID");
        row.CostItemCount = cells.Int("CostItemCount");
        const CharStatData* stat = stats.GetPlayerStatData(row.StatID);
        // Failing here also guards the dereference of stat on the next line.
        if (!stat) cells.Fail(fmt::format("StatID {} is no stat", row.StatID));
        row.StatType = stat->StatType;
        // Keyed strictly by stat type, so two enhances can't share one stat.
        chart::AddStrict(m_charEnhanceDatas_Type_Dic, row.StatType, &row, kFile, i, "StatType");
        chart::AddStrict(m_charEnhanceDatas_ID_Dic, row.CharEnhanceID, &row, kFile, i, "CharEnhanceID");
    }
    m_charEnhanceDatas_List = chart::Pointers(m_rows);
    // Only the pointer list is reordered; sorting m_rows itself would make the map entries point
    // at other rows.
    chart::SortBy(m_charEnhanceDatas_List, [](const CharEnhanceData* row) { return row->CharEnhanceID; });
}

const CharEnhanceData* CharEnhanceLocalChart::GetPlayerEnhanceData(StatType type) const {
    return chart::Find(m_charEnhanceDatas_Type_Dic, type);
}
const CharEnhanceData* CharEnhanceLocalChart::GetPlayerEnhanceData(int id) const {
    return chart::Find(m_charEnhanceDatas_ID_Dic, id);
}

}  // namespace Varnholt
