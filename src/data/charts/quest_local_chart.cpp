/*
 * Loads the quests, turning type names into enums and the six reward texts into integer lists. The
 * guide list and the ID index hold pointers into the row vector, which is complete before the
 * first pointer is taken. Call InitData once per object, because the guide list is appended to and
 * not cleared.
 */
#include "data/charts/quest_local_chart.h"

#include "data/charts/chart_convert.h"
#include "data/charts/chart_index.h"
#include "data/charts/typed_chart.h"

#include <fmt/format.h>

namespace Varnholt {

void QuestLocalChart::InitData(const ChartSource& source) {
    m_questDatas_List = chart::ReadTypedList<QuestData>(source, kFile,
                                                        {"RewardItemIDs", "RewardItemCounts", "RewardSkillIDs",
                                                         "RewardSkillCounts", "RewardAllyIDs", "RewardAllyCounts"});
    for (std::size_t i = 0; i < m_questDatas_List.size(); ++i) {
        auto mark = source.AtRow(kFile, static_cast<int>(i));
        QuestData& row = m_questDatas_List[i];
        // A common prefix for both enum conversions, giving texts such as "Quest.json: row 4:
        // QuestTypeName".
        std::string where = fmt::format("{}: row {}: ", kFile, i);
        row.QuestTypeNameEnum = chart::ParseEnum<QuestTypeNameEnum>(row.QuestTypeName, where + "QuestTypeName");
        row.QuestSubTypeNameEnum =
            chart::ParseEnum<QuestSubTypeNameEnum>(row.QuestSubTypeName, where + "QuestSubTypeName");
        chart::ConvertRewardList(row.RewardItemIDs, row.RewardItemIDsList);
        chart::ConvertRewardList(row.RewardItemCounts, row.RewardItemCountsList);
        chart::ConvertRewardList(row.RewardSkillIDs, row.RewardSkillIDsList);
        chart::ConvertRewardList(row.RewardSkillCounts, row.RewardSkillCountsList);
        chart::ConvertRewardList(row.RewardAllyIDs, row.RewardAllyIDsList);
        chart::ConvertRewardList(row.RewardAllyCounts, row.RewardAllyCountsList);
        // Tests the enum parsed from the name column, not the QuestType number, so it has to come
        // after that conversion.
        if (row.QuestTypeNameEnum == QuestTypeNameEnum::Guide) m_guideQuestDatas_List.push_back(&row);
        chart::AddStrict(m_questDatas_Dic, row.QuestID, &row, kFile, static_cast<int>(i), "QuestID");
    }
}

const QuestData* QuestLocalChart::GetQuestData(int id) const { return chart::Find(m_questDatas_Dic, id); }

}  // namespace Varnholt
