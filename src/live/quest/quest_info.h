#pragma once
// One quest as the game holds it: the chart row's goal and texts with the server's progress. The quest
// manager owns every record for the whole run; the quest dialog and the guide share them by pointer.

#include <string>
#include <vector>

#include "data/charts/live_rows.h"

namespace Varnholt {

struct QuestInfo {
    int QuestID = 0;
    QuestTypeNameEnum QuestType{};
    QuestSubTypeNameEnum QuestSubType = QuestSubTypeNameEnum::Max;
    int NeedCount = 0;        ///< the goal
    double CurrentCount = 0;  ///< the progress shown
    std::string ShortCut = "None";
    std::string QuestName;      ///< string key of the title
    int Sequence = 0;           ///< the guide's order
    bool IsNeedReward = false;  ///< reached and not yet claimed
    bool IsComplete = false;    ///< the reward of the current period was taken
    double InitTimeStamp = 0;   ///< end of the record's period as the server sent it; 0 for none
};

namespace Event {

/// Sent after every change of quests: the records changed, and which lists were re-sorted.
struct RefreshQuestUIMsg {
    std::vector<QuestInfo*> questInfos;
    bool NeedDailySorting = false;
    bool NeedWeeklySorting = false;
    bool NeedRepeatSorting = false;
};

}  // namespace Event

}  // namespace Varnholt
