/*
 * Loads the deck slots into one vector and indexes them by unlock level and by slot id. Exact
 * lookups use the two maps, while the open slot count works on the rows themselves.
 */
#include "data/charts/ally_slot_local_chart.h"

#include "data/charts/chart_convert.h"
#include "data/charts/chart_index.h"
#include "data/charts/typed_chart.h"

#include <fmt/format.h>

namespace Varnholt {

void AllySlotLocalChart::InitData(const ChartSource& source) {
    m_rows = chart::ReadTypedList<AllySlotLocalData>(source, kFile);
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        auto mark = source.AtRow(kFile, static_cast<int>(i));
        AllySlotLocalData& row = m_rows[i];
        row.CostItemSortTypeNameEnum = chart::ParseEnum<ItemSortTypeName>(
            row.CostItemSortTypeName, fmt::format("{}: row {}: CostItemSortTypeName", kFile, i));
        // try_emplace keeps the first row for a key: if two slots unlock at level 10, the level
        // index holds the earlier one, and the other is still found by slot id.
        m_allySlotDataDic_Level.try_emplace(row.UnlockCharLv, &row);
        m_allySlotDataDic_SlotID.try_emplace(row.AllySlotID, &row);
    }
}

const AllySlotLocalData* AllySlotLocalChart::GetAllySlotData_Level(int level) const {
    return chart::Find(m_allySlotDataDic_Level, level);
}
const AllySlotLocalData* AllySlotLocalChart::GetAllySlotData_SlotId(int slotid) const {
    return chart::Find(m_allySlotDataDic_SlotID, slotid);
}
// The level index can't answer this, since a level between two unlock levels has no entry there.
int AllySlotLocalChart::CheckSlotCount(int level) const {
    return chart::HighestOpenSlot(m_rows, level, [](const AllySlotLocalData& row) { return row.AllySlotID; });
}

}  // namespace Varnholt
