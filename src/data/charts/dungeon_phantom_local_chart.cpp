/*
 * Loads the Phantom rows straight into typed structs, then fills the derived fields in a second
 * pass. The rows stay in file order, and the id map points into the same vector, so its elements
 * must not move once the pass has begun.
 */
#include "data/charts/dungeon_phantom_local_chart.h"

#include "data/charts/chart_convert.h"
#include "data/charts/chart_index.h"
#include "data/charts/typed_chart.h"

namespace Varnholt {

void DungeonPhantomLocalChart::InitData(const ChartSource& source) {
    m_dungeonPhantomDatas_List =
        chart::ReadTypedList<DungeonPhantomData>(source, kFile, {"RewardItemIDs", "RewardItemCounts"});
    for (std::size_t i = 0; i < m_dungeonPhantomDatas_List.size(); ++i) {
        auto mark = source.AtRow(kFile, static_cast<int>(i));
        DungeonPhantomData& row = m_dungeonPhantomDatas_List[i];
        row.WaveDirectionEnum = static_cast<StageGenerateDirections>(row.WaveDirection);
        // The stripped text replaces the raw one before the split, so the string and the list
        // built from it describe the same ids.
        row.RewardItemIDs = chart::StripBrackets(row.RewardItemIDs);
        row.RewardItemIDsList = chart::BracketSplit(row.RewardItemIDs, chart::ToInt);
        row.RewardItemCounts = chart::StripBrackets(row.RewardItemCounts);
        row.RewardItemCountsList = chart::BracketSplit(row.RewardItemCounts, chart::ToInt);
        // Stores the row's address, not a copy, under its id.
        chart::AddStrict(m_dungeonPhantomDatas_Dic, row.DungeonPhantomID, &row, kFile, static_cast<int>(i),
                         "DungeonPhantomID");
    }
}

const DungeonPhantomData* DungeonPhantomLocalChart::GetDungeonPhantomData(int id) const {
    return chart::Find(m_dungeonPhantomDatas_Dic, id);
}

}  // namespace Varnholt
