/*
 * Loads the deck slot rows and indexes their addresses by unlock level and by slot id, which the
 * two lookups search for an exact match. CheckSlotCount goes over the rows themselves instead,
 * because a level between two unlock levels has no entry of its own.
 */
#include "data/charts/skill_slot_local_chart.h"

#include "data/charts/chart_convert.h"
#include "data/charts/chart_index.h"
#include "data/charts/typed_chart.h"

#include <fmt/format.h>

namespace Varnholt {

void SkillSlotLocalChart::InitData(const ChartSource& source) {
    m_rows = chart::ReadTypedList<SkillSlotLocalData>(source, kFile);
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        auto mark = source.AtRow(kFile, static_cast<int>(i));
        SkillSlotLocalData& row = m_rows[i];
        row.CostItemSortTypeNameEnum = chart::ParseEnum<ItemSortTypeName>(
            row.CostItemSortTypeName, fmt::format("{}: row {}: CostItemSortTypeName", kFile, i));
        // try_emplace keeps the first row of a key: if two slots unlock at level 10, this index
        // finds the earlier one.
        m_skillSlotDataDic_Level.try_emplace(row.UnlockCharLv, &row);
        m_skillSlotDataDic_SlotID.try_emplace(row.SkillSlotID, &row);
    }
}

const SkillSlotLocalData* SkillSlotLocalChart::GetSkillSlotLocalData_Level(int level) const {
    return chart::Find(m_skillSlotDataDic_Level, level);
}
const SkillSlotLocalData* SkillSlotLocalChart::GetSkillSlotLocalData_SlotID(int slotid) const {
    return chart::Find(m_skillSlotDataDic_SlotID, slotid);
}
int SkillSlotLocalChart::CheckSlotCount(int level) const {
    return chart::HighestOpenSlot(m_rows, level, [](const SkillSlotLocalData& row) { return row.SkillSlotID; });
}

}  // namespace Varnholt
