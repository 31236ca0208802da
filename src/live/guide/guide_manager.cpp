// The guide's chain of quests, whether the current one runs, and the counting of its mission.

#include "live/guide/guide_manager.h"

#include <algorithm>
#include <cmath>

#include "app/define.h"
#include "base/log.h"
#include "battle/dungeons/dungeon_data_manager.h"
#include "data/charts/quest_local_chart.h"
#include "engine/templates/component_registry.h"
#include "live/mail/mail_manager.h"
#include "live/quest/quest_manager.h"
#include "live/shop/shop_manager.h"
#include "player/player_enhance_data_manager.h"
#include "player/player_training_data_manager.h"

namespace Varnholt {

VARNHOLT_COMPONENT(GuideManager);

// The guide quests may still be none at this point; SetCompleteGuideID then fetches them again. No
// current quest is chosen here.
void GuideManager::Init() {
    if (engine::Ref<QuestManager> quests = QuestManager::Instance()) m_questDatas_List = quests->GetGuideQuest();
    LoadMarker();
    StartRoutine(WatchTrigger());
}

// Starts a quest that was waiting for its trigger stage within about a second of the stage being
// reached, even if nothing else asks the guide. Once the quest runs, or during the hand-over, the
// loop just idles.
engine::Routine GuideManager::WatchTrigger() {
    while (true) {
        co_await engine::Seconds(1);
        if (m_currentGuide && !IsDoingGuide && !m_handOver) DoingGuide();
    }
}

// Null without a current quest, without the chart, or when the chart has no such row. A row in
// hand therefore also proves that m_currentGuide is set, which the callers rely on.
const QuestData* GuideManager::CurrentRow() const {
    return m_currentGuide && m_questLocalChart ? m_questLocalChart->GetQuestData(m_currentGuide->QuestID) : nullptr;
}

// Chooses the current quest from the last sequence the player completed. A null player or an empty
// list leaves no current quest.
void GuideManager::SetCompleteGuideID(const PlayerInfo_ServerData* player) {
    // The quest manager may have built its list after this manager came alive.
    if (m_questDatas_List.empty() && QuestManager::isAlive())
        m_questDatas_List = QuestManager::Instance()->GetGuideQuest();
    QuestInfo* previous = m_currentGuide;
    m_currentGuide = nullptr;
    if (player && !m_questDatas_List.empty()) {
        m_lastCompleteSequenceID = player->guide_last_complete_sequence;
        const int last = QuestManager::isAlive() ? QuestManager::Instance()->GuideLastSequence() : 0;
        // A player who has not yet done the first guide quest gets that one, whatever number it
        // starts with.
        if (m_lastCompleteSequenceID < m_questDatas_List.front()->Sequence) {
            m_currentGuide = m_questDatas_List.front();
        } else {
            // The quest after the last one done; a gap in the sequence numbers takes the next one there is.
            for (int sequence = m_lastCompleteSequenceID; sequence <= last && !m_currentGuide; ++sequence) {
                // With sequences 1, 2, 5: last done 2 is found, and its neighbour 5 is taken. Last
                // done 3 is not in the list, so the search passes 4 and stops at 5. Last done 5
                // has no neighbour, and the chain is over.
                auto found = std::find_if(m_questDatas_List.begin(), m_questDatas_List.end(),
                                          [sequence](const QuestInfo* quest) { return quest->Sequence == sequence; });
                if (found == m_questDatas_List.end()) continue;
                if (sequence == m_lastCompleteSequenceID) {
                    if (std::next(found) != m_questDatas_List.end()) m_currentGuide = *std::next(found);
                    break;
                }
                m_currentGuide = *found;
            }
        }
    }
    // Being told the same quest again keeps it running; a different one has to pass its trigger
    // stage afresh.
    if (m_currentGuide != previous) IsDoingGuide = false;
    if (m_currentGuide) {
        RunFulfilledCheck();
        StartGuideInteractor(m_currentGuide->QuestSubType);
    }
    // Sent without a current quest too, so that listeners also learn that the chain has ended.
    SendQuickRefresh();
}

// Answers whether the current quest runs and starts it on the first yes. With a trigger stage of
// 5, a player at stage 4 gets false; at stage 5 the first call runs the check and places the
// marker, and later calls just return true.
bool GuideManager::DoingGuide() {
    const QuestData* row = CurrentRow();
    if (!row) return false;
    // Without the dungeon manager the reached stage counts as 0, which holds back every quest with
    // a trigger above 0.
    const int reached = DungeonDataManager::isAlive() ? DungeonDataManager::Instance()->GetFarmReachMaxStageID() : 0;
    if (reached < row->TrigerStage) {
        IsDoingGuide = false;
        return false;
    }
    if (!IsDoingGuide) {
        // Set first, so that what the check and the marker ask of the guide sees it running.
        IsDoingGuide = true;
        RunFulfilledCheck();
        StartGuideInteractor(m_currentGuide->QuestSubType);
    }
    return true;
}

void GuideManager::PlayGuide() { StartGuideInteractor(GetGuideQuestSubTypeNameEnum()); }

// Max stands for no current quest.
QuestSubTypeNameEnum GuideManager::GetGuideQuestSubTypeNameEnum() const {
    return m_currentGuide ? m_currentGuide->QuestSubType : QuestSubTypeNameEnum::Max;
}

int GuideManager::GetGuideCondition(const QuestInfo* quest) const {
    const QuestData* row = quest && m_questLocalChart ? m_questLocalChart->GetQuestData(quest->QuestID) : nullptr;
    return row ? row->Condition : 0;
}

// Listeners are told of each change to the current quest, finished or not; other quests are
// ignored.
void GuideManager::RefreshGuideData(QuestInfo& quest) {
    if (!IsCurrnetGuide(&quest)) return;
    if (Done(quest)) HideFocus();
    SendQuickRefresh();
}

void GuideManager::SendQuickRefresh() { App().GetBus().Send(m_refreshQuestQuickUIMsg); }

// All counting goes through here to the quest manager's request. Zero and negative counts are
// dropped, so the level checks may pass 0 for no growth.
void GuideManager::Proceed(double count) {
    if (!m_currentGuide || count <= 0 || !QuestManager::isAlive()) return;
    QuestManager::Instance()->API_Quest_ProceedRequest(m_currentGuide->QuestID, count);
}

// Reports the full NeedCount at once, so one matching action fulfils the mission whatever was
// counted before.
void GuideManager::DoGuideMission(QuestSubTypeNameEnum kind) {
    if (!m_currentGuide || m_currentGuide->QuestSubType != kind || Done(*m_currentGuide)) return;
    Proceed(m_currentGuide->NeedCount);
}

// Unlike DoGuideMission it does not compare kinds; the caller must know that its count belongs to
// the current quest.
void GuideManager::AddGuideCount(int count) {
    if (!m_currentGuide || Done(*m_currentGuide)) return;
    Proceed(count);
}

void GuideManager::CheckClearFarmStage() {
    // A farm stage raised past the trigger stage may start the current mission, and that start runs this
    // check already: it is not counted twice.
    const bool wasRunning = IsDoingGuide;
    // Called from RunFulfilledCheck, m_checking is set and the start inside DoingGuide skips its
    // own check, so this call must go on and count. A false answer does not stop it either: a
    // quest still below its trigger stage can be counted.
    if (DoingGuide() && !wasRunning && !m_checking) return;
    const QuestData* row = CurrentRow();
    if (!row || m_currentGuide->QuestSubType != QuestSubTypeNameEnum::StageClearID || Done(*m_currentGuide)) return;
    if (!DungeonDataManager::isAlive() || DungeonDataManager::Instance()->GetMaxClearFarmStageStep() < row->Condition)
        return;
    Proceed(m_currentGuide->NeedCount);
}

namespace {

/// The level past the mission's count of a training or enhance mission, or 0.
double LevelGrowth(const QuestInfo& quest, int level) {
    // Level 7 against a count of 5 gives 2. Level 5 against 5, or a lower level, gives 0, which
    // Proceed drops.
    return quest.CurrentCount < level ? level - quest.CurrentCount : 0;
}

}  // namespace

// Reports the distance between the stat's level and the count so far, not one per training. Levels
// gained before the quest began count too, and a repeated check adds nothing once the count has
// caught up.
void GuideManager::CheckPlayerTrainingStat() {
    if (!m_currentGuide || Done(*m_currentGuide) || !PlayerTrainingDataManager::isAlive()) return;
    const QuestSubTypeNameEnum kind = m_currentGuide->QuestSubType;
    if (kind != QuestSubTypeNameEnum::CharTrainingATK && kind != QuestSubTypeNameEnum::CharTrainingHP) return;
    const StatType stat = kind == QuestSubTypeNameEnum::CharTrainingATK ? StatType::ATK : StatType::HP;
    Proceed(LevelGrowth(*m_currentGuide, PlayerTrainingDataManager::Instance()->GetCurrentTrainingStatLevel(stat)));
}

// Works like the training check, with the levels taken from the enhance manager.
void GuideManager::CheckPlayerEnhanceStat() {
    if (!m_currentGuide || Done(*m_currentGuide) || !PlayerEnhanceDataManager::isAlive()) return;
    const QuestSubTypeNameEnum kind = m_currentGuide->QuestSubType;
    if (kind != QuestSubTypeNameEnum::CharEnhanceMoveSpeed && kind != QuestSubTypeNameEnum::CharEnhanceATKSpeed) return;
    const StatType stat = kind == QuestSubTypeNameEnum::CharEnhanceMoveSpeed ? StatType::MoveSpeed : StatType::ATKSpeed;
    Proceed(LevelGrowth(*m_currentGuide, PlayerEnhanceDataManager::Instance()->GetCurrentEnhanceStatLevel(stat)));
}

void GuideManager::CheckBuyPackage() {
    const QuestData* row = CurrentRow();
    if (!row || m_currentGuide->QuestSubType != QuestSubTypeNameEnum::BuyPackage || Done(*m_currentGuide)) return;
    if (!ShopManager::isAlive()) return;
    // For this kind of quest the row's Condition is a shop product id. One earlier purchase is
    // enough.
    ShopManager::Product product = ShopManager::Instance()->GetShopProductInfo(row->Condition);
    if (product && product->PurchaseCount > 0) DoGuideMission(QuestSubTypeNameEnum::BuyPackage);
}

// Fulfilled as soon as no mail waits, so a player whose mailbox is already empty passes without
// receiving anything.
void GuideManager::CheckReceiveMail() {
    if (!m_currentGuide || m_currentGuide->QuestSubType != QuestSubTypeNameEnum::ReceiveMail) return;
    // Without the mailbox nothing tells that no mail waits.
    if (!MailManager::isAlive() || MailManager::Instance()->NeedRecvMail()) return;
    DoGuideMission(QuestSubTypeNameEnum::ReceiveMail);
}

void GuideManager::CheckGetAdBuff() {
    if (Define::IsAdFree) DoGuideMission(QuestSubTypeNameEnum::GetAdBuff);
}

// Until EndHandOver, the watch loop starts nothing and fulfilled checks are put off. It is a plain
// flag and not a counter, so the first EndHandOver ends it.
void GuideManager::BeginHandOver() { m_handOver = true; }

void GuideManager::EndHandOver() {
    // Must be cleared before the check runs, or RunFulfilledCheck would put it off again. However
    // many checks were asked for meanwhile, one runs now, for the quest current at this moment.
    m_handOver = false;
    if (!m_checkWaiting) return;
    m_checkWaiting = false;
    RunFulfilledCheck();
}

// Looks at what the player has already done, so that a mission fulfilled before its quest came up
// does not have to be repeated.
void GuideManager::RunFulfilledCheck() {
    if (!m_currentGuide) return;
    // During the hand-over the mail and the shop are not merged yet: the check would read empty state.
    if (m_handOver) {
        m_checkWaiting = true;
        return;
    }
    // A check reaches the quest manager, which asks whether the guide runs: that must not check again.
    if (m_checking) return;
    m_checking = true;
    switch (m_currentGuide->QuestSubType) {
        case QuestSubTypeNameEnum::StageClearID: CheckClearFarmStage(); break;
        case QuestSubTypeNameEnum::CharTrainingATK:
        case QuestSubTypeNameEnum::CharTrainingHP: CheckPlayerTrainingStat(); break;
        case QuestSubTypeNameEnum::BuyPackage: CheckBuyPackage(); break;
        case QuestSubTypeNameEnum::ReceiveMail: CheckReceiveMail(); break;
        case QuestSubTypeNameEnum::CharEnhanceMoveSpeed:
        case QuestSubTypeNameEnum::CharEnhanceATKSpeed: CheckPlayerEnhanceStat(); break;
        case QuestSubTypeNameEnum::GetAdBuff: CheckGetAdBuff(); break;
        // Other kinds have no state to look up here and advance through AddGuideCount or
        // DoGuideMission.
        default: break;
    }
    // Each case must break and reach this line; a return inside the switch would leave the flag
    // set and block all later checks.
    m_checking = false;
}

}  // namespace Varnholt
