/*
 * Loads the level rows, indexes them by level and tracks the highest level seen while doing so.
 * The next-level lookup relies on that maximum, so it is meaningful only after loading.
 */
#include "data/charts/char_lv_local_chart.h"

#include "data/charts/chart_index.h"
#include "data/charts/loose_chart.h"

namespace Varnholt {

void CharLvLocalChart::InitData(const ChartSource& source) {
    LooseChart chart(kFile, source.Text(kFile));
    m_expDatas.resize(static_cast<std::size_t>(chart.RowCount()));
    for (int i = 0; i < chart.RowCount(); ++i) {
        auto mark = source.AtRow(kFile, i);
        LooseRow cells = chart.Row(i);
        CharLvData& row = m_expDatas[static_cast<std::size_t>(i)];
        row.CharLvID = cells.Fast("CharLvID");
        row.RequiredEXP = cells.Double("RequiredEXP");
        row.AccumulatedExp = cells.Double("AccumulatedExp");
        row.RewardItemID = cells.Fast("RewardItemID");
        row.RewardItemCount = cells.Fast("RewardItemCount");
        // Taken from the ids, not the row count, so the file may list levels in any order.
        if (row.CharLvID > m_maxLevel) m_maxLevel = row.CharLvID;
        chart::AddStrict(m_expDatas_Dic, row.CharLvID, &row, kFile, i, "CharLvID");
    }
}

const CharLvData* CharLvLocalChart::GetLevelData(int level) const { return chart::Find(m_expDatas_Dic, level); }

const CharLvData* CharLvLocalChart::GetNextLevelData(int level) const {
    // With a highest level of 100, level 98 still gives row 99, but 99 and above give null. An
    // empty chart leaves the maximum at 0, so level 0 gives null too.
    if (level >= m_maxLevel - 1) return nullptr;
    return chart::Find(m_expDatas_Dic, level + 1);
}

}  // namespace Varnholt
