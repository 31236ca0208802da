/*
 * Loads the price, level and draw tables and joins prices and levels into one group per gacha
 * type. Price rows create the groups, level rows then attach to them, and the draw tables stay
 * separate, parsed and sorted by their ids. Groups hold pointers into the loaded row vectors, so
 * those vectors must not be reordered or resized afterwards.
 */
#include "data/charts/gacha_local_chart.h"

#include "data/charts/chart_convert.h"
#include "data/charts/chart_index.h"
#include "data/charts/typed_chart.h"

#include <fmt/format.h>

namespace Varnholt {

namespace {
template <class Row, class Id>
void ParseDrawTable(const ChartSource& source, std::vector<Row>& rows, const char* file, Id id) {
    // Parsing runs before the sort so that i is still the row's place in the file, which the error
    // text and the mark report.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto mark = source.AtRow(file, static_cast<int>(i));
        rows[i].GachaTypeNameEnum =
            chart::ParseEnum<GachaTypeName>(rows[i].GachaTypeName, fmt::format("{}: row {}: GachaTypeName", file, i));
    }
    chart::SortBy(rows, id);
}
}  // namespace

void GachaLocalChart::InitData(const ChartSource& source) {
    m_gachaCostDataList =
        chart::ReadWrappedList(source, kCostFile, "GachaCostDatas", &GachaCostDataList::GachaCostDatas);
    std::vector<GachaCostData>& costs = m_gachaCostDataList.GachaCostDatas;
    for (std::size_t i = 0; i < costs.size(); ++i) {
        auto mark = source.AtRow(kCostFile, static_cast<int>(i));
        GachaCostData& row = costs[i];
        std::string where = fmt::format("{}: row {}: ", kCostFile, i);
        row.GachaTypeNameEnum = chart::ParseEnum<GachaTypeName>(row.GachaTypeName, where + "GachaTypeName");
        // A reference into the map: operator[] inserts a null pointer for a new type, and
        // assigning group below fills that entry. Price rows of Sword, Sword, Ring thus make two
        // groups.
        GachaTypeDataGroup*& group = m_gachaTypeDataGroup[row.GachaTypeNameEnum];
        if (!group) {
            m_groups.push_back(std::make_unique<GachaTypeDataGroup>());
            group = m_groups.back().get();
            // The raw type number comes from the type's first price row; later rows do not change
            // it.
            group->GachaTypeEnum = row.GachaTypeEnum;
            group->GachaTypeNameEnum = row.GachaTypeNameEnum;
        }
        group->GachaCostDatas.push_back(&row);
        row.CostTypeNameEnum = chart::ParseEnum<CostTypeName>(row.CostTypeName, where + "CostTypeName");
    }

    m_gachaLvDataList = chart::ReadWrappedList(source, kLvFile, "GachaLvDatas", &GachaLvDataList::GachaLvDatas);
    std::vector<GachaLvData>& levels = m_gachaLvDataList.GachaLvDatas;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        auto mark = source.AtRow(kLvFile, static_cast<int>(i));
        GachaLvData& row = levels[i];
        row.GachaTypeNameEnum =
            chart::ParseEnum<GachaTypeName>(row.GachaTypeName, fmt::format("{}: row {}: GachaTypeName", kLvFile, i));
        // Only a lookup, so a level row of a type without prices stays in the list but joins no
        // group.
        if (GachaTypeDataGroup* group = chart::Find(m_gachaTypeDataGroup, row.GachaTypeNameEnum))
            group->GachaLvDatas.push_back(&row);
    }

    m_gachaEquipDataList =
        chart::ReadWrappedList(source, kEquipFile, "GachaEquipDatas", &GachaEquipDataList::GachaEquipDatas);
    ParseDrawTable(source, m_gachaEquipDataList.GachaEquipDatas, kEquipFile,
                   [](const GachaEquipData& row) { return row.GachaEquipID; });
    m_gachaSkillDataList =
        chart::ReadWrappedList(source, kSkillFile, "GachaSkillDatas", &GachaSkillDataList::GachaSkillDatas);
    ParseDrawTable(source, m_gachaSkillDataList.GachaSkillDatas, kSkillFile,
                   [](const GachaSkillData& row) { return row.GachaSkillID; });
    m_gachaAllyDataList =
        chart::ReadWrappedList(source, kAllyFile, "GachaAllyDatas", &GachaAllyDataList::GachaAllyDatas);
    ParseDrawTable(source, m_gachaAllyDataList.GachaAllyDatas, kAllyFile,
                   [](const GachaAllyData& row) { return row.GachaAllyID; });

    // Sorts the pointers inside each group, leaving the level rows themselves in file order.
    for (auto& group : m_groups)
        chart::SortBy(group->GachaLvDatas, [](const GachaLvData* row) { return row->GachaLv; });
}

const GachaTypeDataGroup* GachaLocalChart::GetGachaTypeDataGroup(GachaTypeName type) const {
    return chart::Find(m_gachaTypeDataGroup, type);
}

// Compares the raw chart number, not the parsed enum, so it scans the groups in creation order;
// null when none matches.
const GachaTypeDataGroup* GachaLocalChart::GetGachaTypeDataGroup(int type) const {
    for (const auto& group : m_groups)
        if (group->GachaTypeEnum == type) return group.get();
    return nullptr;
}

}  // namespace Varnholt
