/*
 * Reads the Savage waves as typed rows, then gives each its direction enum and an entry in the id
 * map. The map points into the row vector, so both must live and stay unchanged together.
 */
#include "data/charts/dungeon_savage_local_chart.h"

#include "data/charts/chart_index.h"
#include "data/charts/typed_chart.h"

namespace Varnholt {

void DungeonSavageLocalChart::InitData(const ChartSource& source) {
    m_dungeonSavageDatas_List = chart::ReadTypedList<DungeonSavageData>(source, kFile);
    for (std::size_t i = 0; i < m_dungeonSavageDatas_List.size(); ++i) {
        auto mark = source.AtRow(kFile, static_cast<int>(i));
        DungeonSavageData& row = m_dungeonSavageDatas_List[i];
        // WaveDirection keeps the number from the chart; the enum is the same number in typed
        // form.
        row.WaveDirectionEnum = static_cast<StageGenerateDirections>(row.WaveDirection);
        chart::AddStrict(m_dungeonSavageDatas_Dic, row.DungeonSavageID, &row, kFile, static_cast<int>(i),
                         "DungeonSavageID");
    }
}

const DungeonSavageData* DungeonSavageLocalChart::GetDungeonSavageData(int id) const {
    return chart::Find(m_dungeonSavageDatas_Dic, id);
}

}  // namespace Varnholt
