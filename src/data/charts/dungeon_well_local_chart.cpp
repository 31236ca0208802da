/*
 * Loads the Well tiers and splits their reward columns into number lists; no id index is built, so
 * callers walk the tiers in file order.
 */
#include "data/charts/dungeon_well_local_chart.h"

#include "data/charts/chart_convert.h"
#include "data/charts/typed_chart.h"

namespace Varnholt {

void DungeonWellLocalChart::InitData(const ChartSource& source) {
    m_dungeonWellDatas = chart::ReadTypedList<DungeonWellData>(source, kFile, {"RewardItemIDs", "RewardItemCounts"});
    for (std::size_t i = 0; i < m_dungeonWellDatas.size(); ++i) {
        auto mark = source.AtRow(kFile, static_cast<int>(i));
        DungeonWellData& row = m_dungeonWellDatas[i];
        // Both reward columns are stored back stripped first, and the lists are then split from
        // that stored text.
        row.RewardItemIDs = chart::StripBrackets(row.RewardItemIDs);
        row.RewardItemIDsList = chart::BracketSplit(row.RewardItemIDs, chart::FastStringToInt);
        row.RewardItemCounts = chart::StripBrackets(row.RewardItemCounts);
        row.RewardItemCountsList = chart::BracketSplit(row.RewardItemCounts, chart::FastStringToInt);
    }
}

}  // namespace Varnholt
