/*
 * Reads the friendship rows into a vector that owns them, then indexes them by AllyFriendshipID
 * with pointers into that vector, so a lookup hands out the stored row itself.
 */
#include "data/charts/ally_friendship_local_chart.h"

#include "data/charts/chart_index.h"
#include "data/charts/typed_chart.h"

namespace Varnholt {

void AllyFriendshipLocalChart::InitData(const ChartSource& source) {
    m_allyFriendshipDatas_List = chart::ReadTypedList<AllyFriendshipData>(source, kFile);
    for (std::size_t i = 0; i < m_allyFriendshipDatas_List.size(); ++i) {
        auto mark = source.AtRow(kFile, static_cast<int>(i));
        const AllyFriendshipData& row = m_allyFriendshipDatas_List[i];
        // The vector is already complete here; growing it after this point would leave the index
        // pointing at freed rows.
        chart::AddStrict(m_allyFriendshipDatas_Dic, row.AllyFriendshipID, &row, kFile, static_cast<int>(i),
                         "AllyFriendshipID");
    }
}

const AllyFriendshipData* AllyFriendshipLocalChart::GetAllyFriendshipData(int friendshipLv) const {
    return chart::Find(m_allyFriendshipDatas_Dic, friendshipLv);
}

}  // namespace Varnholt
