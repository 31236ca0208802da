#pragma once
// The player's quests: daily, weekly and repeat quests for the quest dialog and the guide's quests, built
// from the chart once and merged with the server's records; the minutes played, sent once in a while;
// reward claims; the daily reset; the display order and the quest of the quick view.
//
//   QuestManager::Instance()->RefreshQuestInfo(reply.quest_list);   // in every reply that carries quests
//   QuestManager::Instance()->OnClick_ClearQuest(quest);

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/singletons/mono_singleton.h"
#include "data/charts/chart_sprites.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "live/quest/quest_info.h"
#include "net/records/live_records.h"
#include "player/chart_handle.h"

namespace Varnholt {

class QuestLocalChart;

/// What the pass service and the tutorial guide lend the quest manager. Each is set by its owner; one left
/// unset is skipped, and an unset `doingGuide` means the guide is not running.
struct QuestLinks {
    /// The pass counters that quests feed: today's minutes and the monsters of the repeat quest.
    std::function<void(QuestSubTypeNameEnum kind, int count)> setPassCount;
    std::function<bool()> doingGuide;
    std::function<QuestInfo*()> currentGuideQuest;
    std::function<void(const PlayerInfo_ServerData&)> setCompleteGuideID;
    std::function<void(QuestInfo&)> refreshGuideData;
    std::function<void(QuestInfo&)> onCompleteQuest;
    /// Monsters beaten since the last merge, while the guide's quest counts them: only growth, never a
    /// negative count and nothing from the login's list.
    std::function<void(int)> addGuideCount;
};

class QuestManager : public MonoSingleton<QuestManager> {
public:
    static constexpr const char* NoneShortCut = "None";

    /// Start-up with the login's list: the daily reset, the tick, the guide's place, the play clocks and
    /// the merge. Runs once a run.
    void InitQuestData(const std::vector<QuestInfo_ServerData>& quest_list);
    /// The same from a quest-get-all reply, without setting the play clocks.
    void API_Init_Quest_Get_AllResponse(const QuestGetAllResponse& reply);
    /// Merges server records; ids that match no quest are skipped.
    void RefreshQuestInfo(const std::vector<QuestInfo_ServerData>& quest_list);
    /// The daily reset, with the reset time just passed.
    void OnRefreshInitServer(double resetTime);

    const std::vector<QuestInfo*>& GetDailyQuest() const { return m_dailyQuestInfo; }
    const std::vector<QuestInfo*>& GetWeeklyQuest() const { return m_weeklyQuestInfo; }
    const std::vector<QuestInfo*>& GetRepeatQuest() const { return m_repeatQuestInfo; }
    const std::vector<QuestInfo*>& GetGuideQuest() const { return m_guideQuestInfo; }
    QuestInfo* GetQuest(int questId);
    int GuideLastSequence() const { return m_guideLastSequence; }

    /// The quest of the quick view, or null.
    QuestInfo* GetQuickQuestInfo();
    ChartSpritePtr GetQuestRewardIcon(const QuestInfo* quest) const;
    /// The first reward's count, times the goals reached when the count has reached the goal.
    int GetQuestRewardAmount(const QuestInfo* quest) const;
    std::string GetQuestRewardAmount_Text(const QuestInfo* quest) const;
    std::string GetQuestSubNameLocalID(const QuestInfo* quest) const;
    bool IsNoneShortCut(const QuestInfo* quest) const { return !quest || quest->ShortCut == NoneShortCut; }

    void OnClick_ClearQuest(QuestInfo* quest) { API_Quest_RewardRequest(quest); }
    /// Claims a claimable quest, one at a time; a guide quest goes to the guide.
    void API_Quest_RewardRequest(QuestInfo* quest);
    void API_Quest_RewardResponse(const QuestRewardResponse& reply, int questId);
    /// Opens the dialog a quest's shortcut names; nothing for "None" or a guide quest.
    void GoShortCutDialog(const QuestInfo* quest);

    void SavePlayTime();
    void SaveDailyPlayTime();
    void SaveRepeatPlayTime();
    /// Sends both clocks' unsent minutes now: when the app is paused and before it quits.
    void ForceSavePlayTime();
    void API_Quest_ProceedRequest(int quest_id, double quest_add_count);
    void API_Quest_ProceedResponse(const QuestProceedResponse& reply);

    /// The display order as a comparison: negative when `a` goes first.
    static int SortQuestInfo(const QuestInfo* a, const QuestInfo* b);
    static int GetQuestIDSort(const QuestInfo* a, const QuestInfo* b);

    bool IsClaimWaiting() const { return m_benQuest_RewardRequest; }
    /// How many times a claim of the quest pays: whole goals reached for a repeat quest, else 1; 0 for a
    /// goal of 0, which never divides.
    static int CompletionCount(const QuestInfo& quest);

    /// Cap of today's minutes fed to the pass; the daily play-time quest's goal once the chart is read.
    int DailyQuestLimitTime = 60;
    double LastSaveDailyTime = 0;
    double LastSaveRepeatTime = 0;
    double NextSavePlayTime = 0;
    double CurrentSaveTurm = 0;
    static constexpr float NextSavePlayTimeRandomTurm = 10;
    QuestLinks links;

protected:
    void Init() override;
    void Release() override;

private:
    void BuildFromChart();
    void SetInitPlayTime(const std::vector<QuestInfo_ServerData>& quest_list);
    void StartQuestData(const std::vector<QuestInfo_ServerData>& quest_list, bool setClocks);
    void Merge(const std::vector<QuestInfo_ServerData>& quest_list, bool fromLogin);
    void MergeRepeat(QuestInfo& quest, const QuestInfo_ServerData& record, bool fromLogin);
    void MergePeriodic(QuestInfo& quest, const QuestInfo_ServerData& record, double now);
    void SortAndSend();
    void SortList(std::vector<QuestInfo*>& list);
    engine::Routine QuestTick();
    void TickOnce();
    void SetNextSaveTurm();
    void SendMinutes(QuestTypeNameEnum type);
    double ServerNow() const;
    void Subscribe();
    void Unsubscribe();

    std::vector<std::unique_ptr<QuestInfo>> m_quests;
    std::vector<QuestInfo*> m_dailyQuestInfo, m_weeklyQuestInfo, m_repeatQuestInfo, m_guideQuestInfo;
    std::vector<std::pair<QuestSubTypeNameEnum, std::vector<QuestInfo*>>> m_questRefreshList;
    std::map<int, QuestInfo*> m_questDic_ID;
    int m_guideLastSequence = 0;
    ChartHandle<QuestLocalChart> m_questLocalChart;
    Event::RefreshQuestUIMsg m_refreshQuestUIMsg;
    double m_currentInitTime = 0;
    bool needSavePeatTime = false;
    bool m_benQuest_RewardRequest = false;
    const QuestInfo* m_logQuestInfo = nullptr;
    int m_logQuestCount = 1;
    bool m_started = false;
    bool m_subscribed = false;
    engine::RoutineHandle m_tick;
};

}  // namespace Varnholt
