/*
 * Reads the whole ally table into one owning vector, then publishes the rows with a nonzero Array
 * through a pointer list and an id index. The skill chart has to be loaded first, because rows
 * take their skill link from it here.
 */
#include "data/charts/ally_local_chart.h"

#include "data/charts/chart_index.h"
#include "data/charts/typed_chart.h"

namespace Varnholt {

void AllyLocalChart::InitData(const ChartSource& source, const SkillLocalChart& skills) {
    std::shared_ptr<const ChartAtlas> atlas = source.Atlas(kFile, "TableResources/Textures/Ally", "AllyAtlas");
    m_rows = chart::ReadTypedList<AllyData>(source, kFile);
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        auto mark = source.AtRow(kFile, static_cast<int>(i));
        AllyData& row = m_rows[i];
        // A skipped row stays in m_rows without skill or sprite, and its id is never indexed.
        if (row.Array == 0) continue;
        row.SkillData = skills.GetSkillData(row.SkillID);
        row.AllyIconSprite = FindSprite(atlas, row.AllyIcon);
        m_allyDatas_List.push_back(&row);
        chart::AddStrict(m_allyDatas_Dic, row.AllyID, &row, kFile, static_cast<int>(i), "AllyID");
    }
}

const AllyData* AllyLocalChart::GetAllyData(int id) const { return chart::Find(m_allyDatas_Dic, id); }

}  // namespace Varnholt
