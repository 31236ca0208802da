/*
 * Reads the ally enhance rows into a list and indexes them by AllyEnhanceID for lookup by level.
 */
#include "data/charts/ally_enhance_local_chart.h"

#include "data/charts/chart_index.h"
#include "data/charts/typed_chart.h"

namespace Varnholt {

void AllyEnhanceLocalChart::InitData(const ChartSource& source) {
    m_allyEnhanceDatas_List = chart::ReadTypedList<AllyEnhanceData>(source, kFile);
    for (std::size_t i = 0; i < m_allyEnhanceDatas_List.size(); ++i) {
        auto mark = source.AtRow(kFile, static_cast<int>(i));
        const AllyEnhanceData& row = m_allyEnhanceDatas_List[i];
        // The map points into the list, so the list must be complete before this loop and must not
        // grow afterwards.
        chart::AddStrict(m_allyEnhanceDatas_Dic, row.AllyEnhanceID, &row, kFile, static_cast<int>(i), "AllyEnhanceID");
    }
}

const AllyEnhanceData* AllyEnhanceLocalChart::GetAllyNextEnhanceData(int targetlevel) const {
    return chart::Find(m_allyEnhanceDatas_Dic, targetlevel);
}

}  // namespace Varnholt
