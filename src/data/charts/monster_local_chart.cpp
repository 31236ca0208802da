/*
 * Reads the monster rows, derives their lane list and two enums, and indexes them by MonsterID.
 * The index points into the row vector, which therefore must not change size once the loop has
 * started.
 */
#include "data/charts/monster_local_chart.h"

#include "data/charts/chart_convert.h"
#include "data/charts/chart_index.h"
#include "data/charts/typed_chart.h"

namespace Varnholt {

void MonsterLocalChart::InitData(const ChartSource& source) {
    m_monsterDatas = chart::ReadTypedList<MonsterData>(source, kFile, {"Rows", "SkillIDs"});
    for (std::size_t i = 0; i < m_monsterDatas.size(); ++i) {
        auto mark = source.AtRow(kFile, static_cast<int>(i));
        MonsterData& row = m_monsterDatas[i];
        // Split at commas only: a bracket makes its lane unreadable, so 0.
        std::string_view rest = row.Rows;
        // With no comma left, substr takes the whole rest and the loop ends after adding it. So
        // "1,3" gives two lanes, and an empty text still gives one entry.
        while (true) {
            std::size_t comma = rest.find(',');
            row.RowsArr.push_back(chart::ToInt(rest.substr(0, comma)));
            if (comma == std::string_view::npos) break;
            rest.remove_prefix(comma + 1);
        }
        row.ATKTypeEnum = static_cast<MonsterAttackType>(row.ATKType);
        row.ElementEnum = static_cast<ElementType>(row.Element);
        chart::AddStrict(m_monsterDatas_Dic, row.MonsterID, &row, kFile, static_cast<int>(i), "MonsterID");
    }
}

const MonsterData* MonsterLocalChart::GetMonsterData(int id) const { return chart::Find(m_monsterDatas_Dic, id); }

}  // namespace Varnholt
