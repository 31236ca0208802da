#pragma once
// The tutorial guide: the chain of guide quests, one current at a time in sequence order; the counting of
// the current mission; the marker that points at the control to press next, walking the steps that the
// screens register for the mission's kind; and the claim that moves the chain on.
//
//   GuideManager::Instance()->DoGuideMission(QuestSubTypeNameEnum::EquipInstall);   // in a reply handler
//   GuideManager::Instance()->SetNextGuideInterator();                              // a screen opened

#include <map>
#include <vector>

#include "app/messages/live_messages.h"
#include "app/singletons/mono_singleton.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "live/quest/quest_info.h"
#include "net/records/live_records.h"
#include "net/records/server_data.h"
#include "player/chart_handle.h"

namespace engine {
class GameObject;
}

namespace Varnholt {

class QuestLocalChart;
class UIGuideInteractor;
struct QuestData;

class GuideManager : public MonoSingleton<GuideManager> {
public:
    /// The package and name of the focus marker.
    static constexpr const char* kMarkerPackage = "FX_Resources";
    static constexpr const char* kMarkerName = "UI_QuestClick";

    /// Chooses the current guide quest after the player's last completed sequence; null: none.
    void SetCompleteGuideID(const PlayerInfo_ServerData* player);
    /// True while the current mission runs: its trigger stage is reached. The first time it is found
    /// running, a deed already done is counted and the marker starts.
    bool DoingGuide();
    /// Starts pointing at the first step of the current mission.
    void PlayGuide();
    QuestSubTypeNameEnum GetGuideQuestSubTypeNameEnum() const;
    int GetGuideCondition(const QuestInfo* quest) const;
    QuestInfo* GetCurrentGuideData() const { return m_currentGuide; }
    bool IsCurrnetGuide(const QuestInfo* quest) const { return quest && quest == m_currentGuide; }
    /// The quest merge changed a guide quest's count.
    void RefreshGuideData(QuestInfo& quest);

    /// Counts the current mission in full when it is of this kind.
    void DoGuideMission(QuestSubTypeNameEnum kind);
    /// Adds to the current mission.
    void AddGuideCount(int count);
    void CheckClearFarmStage();
    void CheckPlayerTrainingStat();
    void CheckPlayerEnhanceStat();
    void CheckBuyPackage();
    void CheckReceiveMail();
    void CheckGetAdBuff();

    /// The login hand-over: while it runs, the "already done" checks wait, since the quests, the mail
    /// and the shop are not merged yet; its end runs them once.
    void BeginHandOver();
    void EndHandOver();

    /// The quest manager's claim of a guide quest; only the current one is claimed.
    void OnCompleteQuest(QuestInfo& quest);
    void API_Quest_RewardRequest(QuestInfo* quest);
    void API_Quest_RewardResponse(const QuestRewardResponse& reply);
    bool IsClaimWaiting() const { return m_benQuest_RewardRequest; }

    /// Registers a step control; one without a kind, a step id or focus is ignored.
    void ConnecctGuideInterator(UIGuideInteractor& control);
    void StartGuideInteractor(QuestSubTypeNameEnum kind);
    void OnClick_GuideInterator(UIGuideInteractor& control);
    void SetNextGuideInterator();
    void SetGuideFocus();
    void HideFocus();
    /// Makes a control a step of a kind: `next` moves the marker on when pressed, else a press leaves it.
    void ConnectStep(engine::GameObject& target, QuestSubTypeNameEnum kind, int step, bool next);

    UIGuideInteractor* FocusedControl() const;
    engine::GameObject* Marker() const;
    /// Puts a marker in place without the asset (tests).
    void SetMarker(engine::GameObject& marker);

protected:
    void Init() override;

private:
    const QuestData* CurrentRow() const;
    bool Done(const QuestInfo& quest) const { return quest.CurrentCount >= quest.NeedCount; }
    void Proceed(double count);
    void SendQuickRefresh();
    /// The check of the current kind, if it has one: run now, or held for the end of the hand-over.
    void RunFulfilledCheck();
    void LoadMarker();
    /// Once a second: a waiting mission starts as soon as the farm reaches its trigger stage.
    engine::Routine WatchTrigger();
    std::vector<engine::Ref<UIGuideInteractor>>* Steps(QuestSubTypeNameEnum kind);
    void Focus(UIGuideInteractor* control);

    std::vector<QuestInfo*> m_questDatas_List;
    ChartHandle<QuestLocalChart> m_questLocalChart;
    int m_lastCompleteSequenceID = 0;
    QuestInfo* m_currentGuide = nullptr;
    bool IsDoingGuide = false;
    Event::RefreshQuestQuickUIMsg m_refreshQuestQuickUIMsg;
    std::map<QuestSubTypeNameEnum, std::vector<engine::Ref<UIGuideInteractor>>> m_guideInteractors;
    engine::Ref<UIGuideInteractor> m_currentFocusGuideInteractor;
    /// A `Next` press that found no step after it yet: the step the press opened may register later.
    engine::Ref<UIGuideInteractor> m_waitingNext;
    engine::Ref<engine::GameObject> m_guideFocusInteration;
    bool m_benQuest_RewardRequest = false;
    /// The guide quest whose claim is under way (the quest manager keeps every quest for the run).
    QuestInfo* m_claimQuest = nullptr;
    bool m_handOver = false;
    bool m_checkWaiting = false;
    bool m_checking = false;
};

}  // namespace Varnholt
