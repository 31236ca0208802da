#pragma once
// The quest chart: daily, weekly, repeat and guide quests, with the guide's steps on a list of their own.

#include "data/charts/chart_source.h"
#include "data/charts/live_rows.h"

#include <map>
#include <vector>

namespace Varnholt {

class QuestLocalChart {
public:
    static constexpr const char* kFile = "Quest.json";

    QuestLocalChart() = default;
    QuestLocalChart(const QuestLocalChart&) = delete;
    QuestLocalChart& operator=(const QuestLocalChart&) = delete;

    /// Each of the six reward columns must be present, though it may be empty.
    void InitData(const ChartSource& source);

    /// Every quest in file order.
    const std::vector<QuestData>& GetQuestDatas_List() const { return m_questDatas_List; }
    /// The guide's quests in file order.
    const std::vector<const QuestData*>& GetGuideQuestDatas_List() const { return m_guideQuestDatas_List; }
    const QuestData* GetQuestData(int id) const;

private:
    std::vector<QuestData> m_questDatas_List;
    std::vector<const QuestData*> m_guideQuestDatas_List;
    std::map<int, const QuestData*> m_questDatas_Dic;
};

}  // namespace Varnholt
