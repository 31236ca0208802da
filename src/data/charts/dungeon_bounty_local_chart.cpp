/*
 * Turns the Bounty chart into rows linked by id. InitData converts the cells of each row in file
 * order, then sorts a list of pointers by DungeonBountyID and walks it to set positions and
 * neighbours. The list, the map and the neighbour links all point into m_rows, so that vector must
 * not grow or be reordered after the load.
 */
#include "data/charts/dungeon_bounty_local_chart.h"

#include "data/charts/chart_index.h"
#include "data/charts/loose_chart.h"

#include <fmt/format.h>

namespace Varnholt {

void DungeonBountyLocalChart::InitData(const ChartSource& source) {
    LooseChart chart(kFile, source.Text(kFile));
    // Sized once before the loop, because the map keeps the address of each row and a later
    // reallocation would leave it dangling.
    m_rows.resize(static_cast<std::size_t>(chart.RowCount()));
    for (int i = 0; i < chart.RowCount(); ++i) {
        auto mark = source.AtRow(kFile, i);
        LooseRow cells = chart.Row(i);
        DungeonBountyData& row = m_rows[static_cast<std::size_t>(i)];
        row.DungeonBountyID = cells.Int("DungeonBountyID");
        row.LimitTime = cells.Float("LimitTime");
        row.WaveInterval = cells.Float("WaveInterval");
        row.WaveCount = cells.Int("WaveCount");
        for (int side : chart::BracketSplit(cells.Text("WaveDirections"), chart::FastStringToInt))
            row.WaveDirections.push_back(static_cast<StageGenerateDirections>(side));
        row.MonsterATK = cells.Double("MonsterATK");
        row.MonsterHP = cells.Double("MonsterHP");
        // WaveCount decides how many key pairs are read: 2 reads waves 1 and 2, and 0 leaves the
        // wave list empty.
        for (int wave = 1; wave <= row.WaveCount; ++wave) {
            BountyWaveMonsterData monsters;
            monsters.WaveMonsterIDs =
                chart::BracketSplit(cells.Text(fmt::format("Wave0{}MonsterIDs", wave)), chart::ToInt);
            monsters.WaveMonsterCounts =
                chart::BracketSplit(cells.Text(fmt::format("Wave0{}MonsterCounts", wave)), chart::FastStringToInt);
            row.bountyWaveMonsterDatas.push_back(std::move(monsters));
        }
        row.RewardItemIDs = chart::BracketSplit(cells.Text("RewardItemIDs"), chart::ToInt);
        row.RewardItemCounts = chart::BracketSplit(cells.Text("RewardItemCounts"), chart::ToInt);
        chart::AddStrict(m_dungeonBountyDatas_Dic, row.DungeonBountyID, &row, kFile, i, "DungeonBountyID");
    }
    m_dungeonBountyDatas_List = chart::Pointers(m_rows);
    chart::SortBy(m_dungeonBountyDatas_List, [](const DungeonBountyData* row) { return row->DungeonBountyID; });
    std::size_t count = m_dungeonBountyDatas_List.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The list holds const pointers, so the distance from m_rows.data() gives the index of the
        // writable row.
        DungeonBountyData& row = m_rows[static_cast<std::size_t>(m_dungeonBountyDatas_List[i] - m_rows.data())];
        row.IsDataIndex = static_cast<int>(i);
        // Adding count before subtracting 1 keeps the unsigned index from wrapping. With 3 rows,
        // position 0 gets (0 + 3 - 1) % 3 = 2 as its previous and position 2 gets 3 % 3 = 0 as its
        // next; a single row links to itself.
        row.PrevData = m_dungeonBountyDatas_List[(i + count - 1) % count];
        row.NextData = m_dungeonBountyDatas_List[(i + 1) % count];
        row.IsMax = i + 1 == count;
    }
}

const DungeonBountyData* DungeonBountyLocalChart::GetDungeonBountyData(int id) const {
    return chart::Find(m_dungeonBountyDatas_Dic, id);
}

}  // namespace Varnholt
