/*
 * Loads the training rows and gives each the StatType of the stat its StatID names, so the stat
 * chart must be loaded first. The rows are then reachable by stat type or training id, and listed
 * in id order.
 */
#include "data/charts/char_training_local_chart.h"

#include "data/charts/chart_index.h"
#include "data/charts/typed_chart.h"

#include <fmt/format.h>

namespace Varnholt {

void CharTrainingLocalChart::InitData(const ChartSource& source, const CharStatLocalChart& stats) {
    // The rows sit under the same "CharacterDataList" key that the stat chart uses.
    m_rows = chart::ReadWrappedList(source, kFile, "CharacterDataList", &CharTrainingDataList::CharacterDataList)
                 .CharacterDataList;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        auto mark = source.AtRow(kFile, static_cast<int>(i));
        CharTrainingData& row = m_rows[i];
        int index = static_cast<int>(i);
        const CharStatData* stat = stats.GetPlayerStatData(row.StatID);
        // An unknown stat stops the load, since the row would have no type to be indexed under.
        if (!stat) throw ChartError(kFile, index, fmt::format("StatID {} is no stat", row.StatID));
        row.StatType = stat->StatType;
        // At most one training per stat: a second row with the same StatID collides here even if
        // its CharTrainingID is new.
        chart::AddStrict(m_playerTrainingDatas_Type_Dic, row.StatType, &row, kFile, index, "StatType");
        chart::AddStrict(m_playerTrainingDatas_ID_Dic, row.CharTrainingID, &row, kFile, index, "CharTrainingID");
    }
    m_sorted = chart::Pointers(m_rows);
    chart::SortBy(m_sorted, [](const CharTrainingData* row) { return row->CharTrainingID; });
}

const CharTrainingData* CharTrainingLocalChart::GetPlayerTrainingData(StatType type) const {
    return chart::Find(m_playerTrainingDatas_Type_Dic, type);
}
const CharTrainingData* CharTrainingLocalChart::GetPlayerTrainingData(int id) const {
    return chart::Find(m_playerTrainingDatas_ID_Dic, id);
}

}  // namespace Varnholt
