/*
 * Indexes the enhance rows by grade and then by level, with both map layers pointing into m_rows.
 */
#include "data/charts/equip_enhance_local_chart.h"

#include "data/charts/chart_index.h"
#include "data/charts/typed_chart.h"

namespace Varnholt {

void EquipEnhanceLocalChart::InitData(const ChartSource& source) {
    m_rows = chart::ReadWrappedList(source, kFile, "DataList", &EquipEnhancDataList::DataList).DataList;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        auto mark = source.AtRow(kFile, static_cast<int>(i));
        const EquipEnhanceData& row = m_rows[i];
        // Indexing by grade creates its inner map on first use, so level 5 may occur in both grade
        // 2 and grade 3.
        chart::AddStrict(m_equipEnhanceData_Dic[row.EquipGrade], row.EquipLv, &row, kFile, static_cast<int>(i),
                         "EquipLv of its grade:");
    }
}

const EquipEnhanceData* EquipEnhanceLocalChart::GetEquipEnhanceData(int equipgrade, int level) const {
    // Uses find because a lookup must not add an empty grade.
    auto grade = m_equipEnhanceData_Dic.find(equipgrade);
    return grade == m_equipEnhanceData_Dic.end() ? nullptr : chart::Find(grade->second, level);
}

}  // namespace Varnholt
