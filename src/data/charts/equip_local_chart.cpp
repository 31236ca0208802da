/*
 * Loads the equipment pieces, derives their type, rarity, star count, label and sprite, and
 * indexes them twice. One map finds a piece by id, the other groups the pieces by type. Once all
 * rows are grouped, each group is sorted by grade and its pieces are chained through NextData.
 * Both maps and the chain point into m_rows.
 */
#include "data/charts/equip_local_chart.h"

#include "data/charts/chart_convert.h"
#include "data/charts/chart_index.h"
#include "data/charts/typed_chart.h"

#include <fmt/format.h>

namespace Varnholt {

// With j counted from 0, five stars give the letter for j = 0 to 2 and a plus for 3 and 4. Zero or
// negative stars give an empty label.
std::string EquipGradeLabel(RarityType rarity, int star) {
    std::string label;
    for (int j = 0; j < star; ++j) label += j <= 2 ? std::string(base::EnumName(rarity)) : std::string("+");
    return label;
}

void EquipLocalChart::InitData(const ChartSource& source) {
    std::shared_ptr<const ChartAtlas> atlas =
        source.Atlas(kFile, "TableResources/Textures/Equipment", "EquipmentAtlas");
    m_rows = chart::ReadWrappedList(source, kFile, "DataList", &EquipDataList::DataList).DataList;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        auto mark = source.AtRow(kFile, static_cast<int>(i));
        EquipData& row = m_rows[i];
        int index = static_cast<int>(i);
        row.EquipTypeNameEnum =
            chart::ParseEnum<EquipTypeName>(row.EquipTypeName, fmt::format("{}: row {}: EquipTypeName", kFile, i));
        row.EquipRarityEnum = static_cast<RarityType>(row.EquipRarity);
        // Saturating: a wild grade or rarity gives a wild star count, never an overflow.
        long long star = static_cast<long long>(row.EquipGrade) - 4LL * row.EquipRarity + 4;
        // Each rarity spans four grades: at rarity 2, grade 5 gives 5 - 8 + 4 = 1 star and grade 8
        // gives 4. The clamp also limits how long the label can get.
        row.EquipStar = static_cast<int>(std::clamp<long long>(star, -1000, 1000));
        row.EquipGradeString += EquipGradeLabel(row.EquipRarityEnum, row.EquipStar);
        row.EquipmentSprite = FindSprite(atlas, row.EquipIcon);
        chart::AddStrict(m_equipData_Dic, row.EquipID, &row, kFile, index, "EquipID");
        // Needs the type enum set above, since that is the key of the group.
        m_equipDataList_Dic[row.EquipTypeNameEnum].push_back(&row);
    }
    // Runs after the row loop because a piece's successor is known only when its whole type is
    // collected and sorted.
    for (auto& [type, list] : m_equipDataList_Dic) {
        chart::SortBy(list, [](const EquipData* row) { return row->EquipGrade; });
        for (std::size_t k = 0; k < list.size(); ++k) {
            EquipData& row = m_rows[static_cast<std::size_t>(list[k] - m_rows.data())];
            row.NextData = k + 1 < list.size() ? list[k + 1] : nullptr;
        }
    }
}

const EquipData* EquipLocalChart::GetEquipData(int id) const { return chart::Find(m_equipData_Dic, id); }

const std::vector<const EquipData*>* EquipLocalChart::GetEquipDataList(EquipTypeName type) const {
    auto found = m_equipDataList_Dic.find(type);
    return found == m_equipDataList_Dic.end() ? nullptr : &found->second;
}

const EquipData* EquipLocalChart::GetNextEquipData(int id) const {
    const EquipData* row = GetEquipData(id);
    if (!row) return nullptr;
    const std::vector<const EquipData*>* list = GetEquipDataList(row->EquipTypeNameEnum);
    if (!list || list->size() < 2) return nullptr;
    return row->NextData == list->front() ? nullptr : row->NextData;
}

}  // namespace Varnholt
