/*
 * Reads the promotion steps, attaches each one's grade sprite from the global atlas, and offers
 * them by id or as a list sorted by id. The row vector owns the data; the list and the map only
 * point into it.
 */
#include "data/charts/char_promo_local_chart.h"

#include "data/charts/chart_index.h"
#include "data/charts/loose_chart.h"

namespace Varnholt {

void CharPromoLocalChart::InitData(const ChartSource& source) {
    std::shared_ptr<const ChartAtlas> atlas = source.Atlas(kFile, "ContentResources/GlobalContent", "GlobalAtlas");
    LooseChart chart(kFile, source.Text(kFile));
    // All rows exist before the first pointer is taken, so filling them in place never moves them.
    m_rows.resize(static_cast<std::size_t>(chart.RowCount()));
    for (int i = 0; i < chart.RowCount(); ++i) {
        auto mark = source.AtRow(kFile, i);
        LooseRow cells = chart.Row(i);
        CharPromoData& row = m_rows[static_cast<std::size_t>(i)];
        row.CharPromoID = cells.Fast("CharPromoID");
        row.CostItemID = cells.Fast("CostItemID");
        row.CostItemCount = cells.Fast("CostItemCount");
        row.CharGradeName = cells.Text("CharGradeName");
        row.CharGradeIcon = cells.Text("CharGradeIcon");
        row.CharGradeSprite = FindSprite(atlas, row.CharGradeIcon);
        chart::AddStrict(m_CharPromoData_Dic, row.CharPromoID, &row, kFile, i, "CharPromoID");
    }
    // Built after the loop and sorted as pointers, which leaves m_rows in file order and the map
    // entries correct.
    m_CharPromoData_List = chart::Pointers(m_rows);
    chart::SortBy(m_CharPromoData_List, [](const CharPromoData* row) { return row->CharPromoID; });
}

const CharPromoData* CharPromoLocalChart::GetPromoData(int key) const { return chart::Find(m_CharPromoData_Dic, key); }

}  // namespace Varnholt
