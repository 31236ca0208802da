/*
 * Loads the stat rows, turns their type names into enums and derives the sprite, the cap flag and
 * the display pattern. Other charts resolve their StatID here, so this one has to be loaded before
 * them. Lookups go by id or by type, and the list is sorted by id.
 */
#include "data/charts/char_stat_local_chart.h"

#include "base/number_format.h"
#include "data/charts/chart_convert.h"
#include "data/charts/chart_index.h"
#include "data/charts/typed_chart.h"

#include <fmt/format.h>

namespace Varnholt {

std::string StatUnitPattern(double smallestUnit) {
    std::string text = base::ToString(smallestUnit);
    std::size_t point = text.find('.');
    // A whole unit shows whole numbers; the bare unit text would show that number for every value.
    if (point == std::string::npos) return "{0:0}%";
    std::string fraction = text.substr(point + 1);
    // Turns the unit's decimals into format digits: 0.001 has the fraction "001", which becomes
    // "##0" and gives "{0:0.##0}%". The else keeps a digit from being changed twice.
    for (char& digit : fraction) {
        if (digit == '0')
            digit = '#';
        else if (digit == '1')
            digit = '0';
    }
    return "{0:" + text.substr(0, point) + "." + fraction + "}%";
}

// The bases go into the caller's map, which is not cleared first, so loading twice into the same
// map hits the duplicate check. Passing null skips the seeding and changes nothing else.
void CharStatLocalChart::InitData(const ChartSource& source, std::map<StatType, double>* statBases) {
    std::shared_ptr<const ChartAtlas> atlas = source.Atlas(kFile, "ContentResources/GlobalContent", "GlobalAtlas");
    m_rows = chart::ReadWrappedList(source, kFile, "CharacterDataList", &CharStatDataList::CharacterDataList)
                 .CharacterDataList;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        auto mark = source.AtRow(kFile, static_cast<int>(i));
        CharStatData& row = m_rows[i];
        int index = static_cast<int>(i);
        // Prefix for the enum parser, so that its text names the file and row as well as the
        // column.
        std::string where = fmt::format("{}: row {}: ", kFile, i);
        row.StatType = chart::ParseEnum<StatType>(row.StatTypeName, where + "StatTypeName");
        row.StatDataSortType = chart::ParseEnum<StatDataSortType>(row.DataSort, where + "DataSort");
        row.StatSprite = FindSprite(atlas, row.StatIcon);
        // Any nonzero cell, negative ones included, turns the cap on.
        row.ApplyStatMaxValue = row.IsCheckStatValue != 0;
        row.StatSmallestUnitStr = StatUnitPattern(row.StatSmallestUnit);
        if (statBases) chart::AddStrict(*statBases, row.StatType, row.StatDefValue, kFile, index, "stat base of");
        chart::AddStrict(m_statDataID_Dic, row.CharStatID, &row, kFile, index, "CharStatID");
        // The type must be unique as well as the id, because lookups by type return a single row.
        chart::AddStrict(m_statDataType_Dic, row.StatType, &row, kFile, index, "StatType");
    }
    m_sorted = chart::Pointers(m_rows);
    chart::SortBy(m_sorted, [](const CharStatData* row) { return row->CharStatID; });
}

const CharStatData* CharStatLocalChart::GetPlayerStatData(int id) const { return chart::Find(m_statDataID_Dic, id); }
const CharStatData* CharStatLocalChart::GetPlayerStatData(StatType type) const {
    return chart::Find(m_statDataType_Dic, type);
}

}  // namespace Varnholt
