// The quests built from the chart, the start with the login's list, the merge of the server's records,
// the daily reset, the display order and the quick view's quest.

#include "live/quest/quest_manager.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "data/charts/quest_local_chart.h"
#include "engine/templates/component_registry.h"
#include "net/orv_server_manager.h"

namespace Varnholt {

// Holds one record per chart row and keeps it in step with the server. BuildFromChart makes the
// records and the lists that point to them; the first quest list starts the manager, and later
// ones only pass through Merge, which applies each record by quest type. Changes gather in one
// refresh message, lists whose order may have changed are sorted, and then the message is sent.
// The server's reset event clears daily quests and ended weekly ones along the same path.
VARNHOLT_COMPONENT(QuestManager);

namespace {

bool CompleteKind(const QuestInfo* quest) {
    return quest->QuestSubType == QuestSubTypeNameEnum::DailyQuestComplete ||
           quest->QuestSubType == QuestSubTypeNameEnum::WeeklyQuestComplete;
}

// One server list may name a quest twice; the message still carries it once.
void AddOnce(std::vector<QuestInfo*>& list, QuestInfo* quest) {
    if (std::find(list.begin(), list.end(), quest) == list.end()) list.push_back(quest);
}

int Trunc(double value) {
    if (!std::isfinite(value)) return 0;
    return static_cast<int>(std::clamp(std::trunc(value), -2147483648.0, 2147483647.0));
}

}  // namespace

void QuestManager::Init() { BuildFromChart(); }

void QuestManager::Release() {
    m_tick.Stop();
    Unsubscribe();
}

// Later calls return as soon as records exist, so methods that need the quests can call it first
// at little cost. The raw pointers in the lists stay valid as m_quests grows, because each record
// sits in its own unique_ptr.
void QuestManager::BuildFromChart() {
    // A manager made before the charts are loaded builds its quests on the first use after.
    if (!m_quests.empty() || !m_questLocalChart) return;
    for (const QuestData& row : m_questLocalChart->GetQuestDatas_List()) {
        auto quest = std::make_unique<QuestInfo>();
        quest->QuestID = row.QuestID;
        quest->QuestType = row.QuestTypeNameEnum;
        quest->QuestSubType = row.QuestSubTypeNameEnum;
        quest->NeedCount = row.QuestCount;
        quest->ShortCut = row.ShortCut.empty() ? NoneShortCut : row.ShortCut;
        quest->QuestName = row.QuestName;
        quest->Sequence = row.Sequence;
        m_guideLastSequence = std::max(m_guideLastSequence, row.Sequence);
        QuestInfo* raw = quest.get();
        switch (row.QuestTypeNameEnum) {
            case QuestTypeNameEnum::Daily:
                m_dailyQuestInfo.push_back(raw);
                if (raw->QuestSubType == QuestSubTypeNameEnum::Playtime) DailyQuestLimitTime = raw->NeedCount;
                break;
            case QuestTypeNameEnum::Repeat: m_repeatQuestInfo.push_back(raw); break;
            case QuestTypeNameEnum::Guide: m_guideQuestInfo.push_back(raw); break;
            case QuestTypeNameEnum::Weekly: m_weeklyQuestInfo.push_back(raw); break;
            // Such a quest still gets its record, its id entry and its place by subtype, but Merge
            // passes over its server records.
            default: base::Warn("quest {} has an unknown type and is left out of the lists", row.QuestID);
        }
        auto kind = std::find_if(m_questRefreshList.begin(), m_questRefreshList.end(),
                                 [&](const auto& entry) { return entry.first == raw->QuestSubType; });
        if (kind == m_questRefreshList.end()) kind = m_questRefreshList.insert(kind, {raw->QuestSubType, {}});
        kind->second.push_back(raw);
        // Within a subtype the daily quests stay in front; the partition is stable, so chart order
        // holds otherwise.
        std::stable_partition(kind->second.begin(), kind->second.end(),
                              [](const QuestInfo* q) { return q->QuestType == QuestTypeNameEnum::Daily; });
        m_questDic_ID.emplace(raw->QuestID, raw);
        m_quests.push_back(std::move(quest));
    }
    std::stable_sort(m_guideQuestInfo.begin(), m_guideQuestInfo.end(),
                     [](const QuestInfo* a, const QuestInfo* b) { return a->Sequence < b->Sequence; });
    SetNextSaveTurm();
}

QuestInfo* QuestManager::GetQuest(int questId) {
    BuildFromChart();
    auto found = m_questDic_ID.find(questId);
    return found == m_questDic_ID.end() ? nullptr : found->second;
}

// Without a server manager the time reads 0, so MergePeriodic then treats no record with a
// positive end time as ended.
double QuestManager::ServerNow() const {
    return OrvServerManager::isAlive() ? OrvServerManager::Instance()->Server_TimeStamp() : 0.0;
}

void QuestManager::Subscribe() {
    // The result of Add is kept, so a call made while the server manager is missing leaves the
    // flag false and a later call can still subscribe.
    if (m_subscribed || !OrvServerManager::isAlive()) return;
    m_subscribed = OrvServerManager::Instance()->OnRefreshInitServer.Add(this, &QuestManager::OnRefreshInitServer);
}

void QuestManager::Unsubscribe() {
    if (!m_subscribed) return;
    m_subscribed = false;
    if (OrvServerManager::isAlive())
        OrvServerManager::Instance()->OnRefreshInitServer.Remove(this, &QuestManager::OnRefreshInitServer);
}

void QuestManager::InitQuestData(const std::vector<QuestInfo_ServerData>& quest_list) {
    StartQuestData(quest_list, true);
}

// A failed reply leaves the manager unstarted, so a later list can still start it.
void QuestManager::API_Init_Quest_Get_AllResponse(const QuestGetAllResponse& reply) {
    if (reply.error_code != 0) {
        base::Error("quest-get-all: {}", reply.error_message);
        return;
    }
    StartQuestData(reply.quest_list, false);
}

// Both start paths meet here, and only the login's list sets the play clocks. A second start of
// either kind becomes an ordinary merge, so the tick and the clocks are not restarted.
void QuestManager::StartQuestData(const std::vector<QuestInfo_ServerData>& quest_list, bool setClocks) {
    BuildFromChart();
    if (m_started) {
        base::Warn("the quests were started already; the list is merged instead");
        RefreshQuestInfo(quest_list);
        return;
    }
    m_started = true;
    Subscribe();
    m_tick.Stop();
    m_tick = StartRoutine(QuestTick());
    if (links.setCompleteGuideID && OrvServerManager::isAlive())
        if (const auto& player = OrvServerManager::Instance()->playerInfoData) links.setCompleteGuideID(*player);
    if (setClocks) SetInitPlayTime(quest_list);
    Merge(quest_list, true);
}

// Playtime counts are in minutes and the clocks in seconds: a count of 12 sets 720. A daily count
// whose period has already ended sets 0.
void QuestManager::SetInitPlayTime(const std::vector<QuestInfo_ServerData>& quest_list) {
    if (!OrvServerManager::isAlive()) return;
    engine::Ref<OrvServerManager> server = OrvServerManager::Instance();
    for (const QuestInfo_ServerData& record : quest_list) {
        const QuestInfo* quest = GetQuest(record.quest_id);
        if (!quest || quest->QuestSubType != QuestSubTypeNameEnum::Playtime) continue;
        if (quest->QuestType == QuestTypeNameEnum::Repeat)
            server->SetRepeatPlayTime(record.quest_count * 60);
        else if (quest->QuestType == QuestTypeNameEnum::Daily)
            server->SetDailyPlayTime(ServerNow() > record.quest_daily_init_timestamp ? 0 : record.quest_count * 60);
    }
}

void QuestManager::RefreshQuestInfo(const std::vector<QuestInfo_ServerData>& quest_list) { Merge(quest_list, false); }

// A record is skipped when the chart has no quest with its id. The message is started afresh on
// each merge, and it is sent even when no record changed anything.
void QuestManager::Merge(const std::vector<QuestInfo_ServerData>& quest_list, bool fromLogin) {
    BuildFromChart();
    m_refreshQuestUIMsg = {};
    const double now = ServerNow();
    for (const QuestInfo_ServerData& record : quest_list) {
        QuestInfo* quest = GetQuest(record.quest_id);
        if (!quest) continue;
        switch (quest->QuestType) {
            case QuestTypeNameEnum::Repeat: MergeRepeat(*quest, record, fromLogin); break;
            case QuestTypeNameEnum::Guide:
                // A claimed guide quest shows its full goal. Otherwise the stored count is capped
                // while the reward test uses the server's count: goal 5 and count 7 store 5 and
                // raise IsNeedReward. Guide quests are not added to the refresh message.
                if (record.quest_daily_reward_timestamp > 0) {
                    quest->CurrentCount = quest->NeedCount;
                    quest->IsNeedReward = false;
                    quest->IsComplete = true;
                } else if (quest->CurrentCount != record.quest_count) {
                    quest->CurrentCount = std::min(record.quest_count, static_cast<double>(quest->NeedCount));
                    quest->IsNeedReward = record.quest_count >= quest->NeedCount;
                    if (links.refreshGuideData) links.refreshGuideData(*quest);
                }
                break;
            case QuestTypeNameEnum::Daily:
            case QuestTypeNameEnum::Weekly: MergePeriodic(*quest, record, now); break;
            default: break;
        }
    }
    SortAndSend();
}

void QuestManager::MergeRepeat(QuestInfo& quest, const QuestInfo_ServerData& record, bool fromLogin) {
    // The total is passed on before the equal-count return below, so it goes out even when the
    // quest itself has not changed.
    if (quest.QuestSubType == QuestSubTypeNameEnum::MonsterClear && links.setPassCount)
        links.setPassCount(QuestSubTypeNameEnum::MonsterClear,
                           Trunc(record.quest_except_count) + Trunc(record.quest_count));
    const bool reached = record.quest_count >= quest.NeedCount;
    if (quest.QuestSubType == QuestSubTypeNameEnum::Playtime) {
        if (reached != quest.IsNeedReward) {
            m_refreshQuestUIMsg.NeedRepeatSorting = true;
            // The server's count fell below the goal, as after a claim: the minutes past the goal carry over.
            // A goal of 0 has nothing to carry and would never end the walk.
            if (!reached && quest.NeedCount > 0) {
                // A count of 25 with a goal of 10 leaves d at 15; ceil(15 / 10 - 1) is 1, so one
                // more goal comes off and 5 minutes remain, which sets the clock to 300 seconds.
                double d = quest.CurrentCount - quest.NeedCount;
                double lastPositive = 0;
                if (d > 0) {
                    // The same as subtracting the goal until nothing is left, without the walk.
                    lastPositive = d - std::ceil(d / quest.NeedCount - 1) * quest.NeedCount;
                    quest.CurrentCount = lastPositive;
                }
                if (OrvServerManager::isAlive())
                    OrvServerManager::Instance()->SetRepeatPlayTime(quest.CurrentCount * 60);
            }
        }
        quest.IsNeedReward = reached;
        LastSaveRepeatTime = record.quest_count * 60;
        AddOnce(m_refreshQuestUIMsg.questInfos, &quest);
        return;
    }
    if (quest.CurrentCount == record.quest_count) return;
    if (reached != quest.IsNeedReward) m_refreshQuestUIMsg.NeedRepeatSorting = true;
    // Taken before CurrentCount is overwritten below: going from 12 to 15 hands 3 to the guide,
    // provided the guide's current quest has this subtype too.
    const double growth = record.quest_count - quest.CurrentCount;
    // Only monsters beaten since the last merge reach the guide: a claim lowers the count, and the login's
    // list holds the whole stored count.
    if (quest.QuestSubType == QuestSubTypeNameEnum::MonsterClear && !fromLogin && growth >= 1 && links.addGuideCount &&
        links.currentGuideQuest)
        if (const QuestInfo* guide = links.currentGuideQuest();
            guide && guide->QuestSubType == QuestSubTypeNameEnum::MonsterClear)
            links.addGuideCount(Trunc(growth));
    // Left uncapped, so that a count of 25 with a goal of 10 can show the reward of two goals.
    quest.CurrentCount = record.quest_count;
    quest.IsNeedReward = reached;
    AddOnce(m_refreshQuestUIMsg.questInfos, &quest);
}

void QuestManager::MergePeriodic(QuestInfo& quest, const QuestInfo_ServerData& record, double now) {
    // Kept for OnRefreshInitServer, which uses it to tell which weekly quests have ended.
    quest.InitTimeStamp = record.quest_daily_init_timestamp;
    bool& flag = quest.QuestType == QuestTypeNameEnum::Daily ? m_refreshQuestUIMsg.NeedDailySorting
                                                             : m_refreshQuestUIMsg.NeedWeeklySorting;
    const bool ended = now > record.quest_daily_init_timestamp;
    if (quest.QuestSubType == QuestSubTypeNameEnum::Playtime) {
        // Playtime takes only the claim state from the record; its count goes to LastSaveDailyTime
        // in seconds, not to CurrentCount.
        if (record.quest_daily_reward_timestamp <= 0) {
            if (quest.IsComplete) flag = true;
            quest.IsComplete = false;
        } else {
            if (!quest.IsComplete) flag = true;
            quest.IsNeedReward = false;
            quest.IsComplete = true;
        }
        LastSaveDailyTime = ended ? 0 : record.quest_count * 60;
    } else if (ended) {
        // The ended period is tested ahead of the reward timestamp, so a reward taken in it does
        // not mark the new period complete. A change of count alone needs no sorting, since counts
        // play no part in the order.
        if (quest.IsComplete || quest.IsNeedReward) flag = true;
        quest.CurrentCount = 0;
        quest.IsNeedReward = false;
        quest.IsComplete = false;
    } else if (record.quest_daily_reward_timestamp > 0) {
        if (!quest.IsComplete) flag = true;
        quest.CurrentCount = quest.NeedCount;
        quest.IsNeedReward = false;
        quest.IsComplete = true;
    } else {
        if (quest.CurrentCount == record.quest_count) return;
        const bool reached = record.quest_count >= quest.NeedCount;
        if (reached != quest.IsNeedReward) flag = true;
        quest.CurrentCount = std::min(record.quest_count, static_cast<double>(quest.NeedCount));
        quest.IsNeedReward = reached;
    }
    AddOnce(m_refreshQuestUIMsg.questInfos, &quest);
}

void QuestManager::SortList(std::vector<QuestInfo*>& list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const QuestInfo* a, const QuestInfo* b) { return SortQuestInfo(a, b) < 0; });
}

// Sorting comes first so that a receiver of the message finds the lists in their new order.
void QuestManager::SortAndSend() {
    if (m_refreshQuestUIMsg.NeedDailySorting) SortList(m_dailyQuestInfo);
    if (m_refreshQuestUIMsg.NeedWeeklySorting) SortList(m_weeklyQuestInfo);
    if (m_refreshQuestUIMsg.NeedRepeatSorting) SortList(m_repeatQuestInfo);
    App().GetBus().Send(m_refreshQuestUIMsg);
}

void QuestManager::OnRefreshInitServer(double resetTime) {
    BuildFromChart();
    m_currentInitTime = resetTime;
    if (OrvServerManager::isAlive()) OrvServerManager::Instance()->SetDailyPlayTime(0.0);
    LastSaveDailyTime = 0;
    m_refreshQuestUIMsg = {};
    for (QuestInfo* quest : m_dailyQuestInfo) {
        quest->CurrentCount = 0;
        quest->IsNeedReward = false;
        quest->IsComplete = false;
        m_refreshQuestUIMsg.questInfos.push_back(quest);
    }
    // A weekly quest starts again only when the period it was sent with has ended; repeat and guide quests
    // have no period.
    for (QuestInfo* quest : m_weeklyQuestInfo) {
        // With a reset at 1000, an end of 900 or 1000 restarts the quest and 1100 leaves it alone;
        // 0 or less means it has no period to end.
        if (quest->InitTimeStamp <= 0 || quest->InitTimeStamp > resetTime) continue;
        quest->CurrentCount = 0;
        quest->IsNeedReward = false;
        quest->IsComplete = false;
        m_refreshQuestUIMsg.questInfos.push_back(quest);
        m_refreshQuestUIMsg.NeedWeeklySorting = true;
    }
    m_refreshQuestUIMsg.NeedDailySorting = true;
    SortAndSend();
}

int QuestManager::GetQuestIDSort(const QuestInfo* a, const QuestInfo* b) {
    return a->QuestID < b->QuestID ? -1 : (a->QuestID > b->QuestID ? 1 : 0);
}

// A negative result puts a first. Waiting rewards lead, and among the rest the two complete kinds
// go last, with ids settling ties: a complete-kind quest 1, a plain quest 2 and a quest 3 with its
// reward waiting come out as 3, 2, 1.
int QuestManager::SortQuestInfo(const QuestInfo* a, const QuestInfo* b) {
    if (a->IsNeedReward != b->IsNeedReward) return a->IsNeedReward ? -1 : 1;
    if (!a->IsNeedReward && CompleteKind(a) != CompleteKind(b)) return CompleteKind(a) ? 1 : -1;
    return GetQuestIDSort(a, b);
}

// Falls through in order: the guide's quest while a guide runs, a waiting reward, the first
// unfinished daily quest, then an unfinished MonsterClear quest in chart order, else null.
QuestInfo* QuestManager::GetQuickQuestInfo() {
    BuildFromChart();
    if (links.doingGuide && links.currentGuideQuest && links.doingGuide()) return links.currentGuideQuest();
    // Looking at the front is enough because sorting puts waiting rewards there, so a change of
    // IsNeedReward has to set its list's sorting flag.
    for (const std::vector<QuestInfo*>* list : {&m_dailyQuestInfo, &m_weeklyQuestInfo, &m_repeatQuestInfo})
        if (!list->empty() && list->front()->IsNeedReward) return list->front();
    for (QuestInfo* quest : m_dailyQuestInfo)
        if (!quest->IsComplete) return quest;
    for (const std::unique_ptr<QuestInfo>& quest : m_quests)
        if (quest->QuestSubType == QuestSubTypeNameEnum::MonsterClear && !quest->IsComplete &&
            quest->QuestType != QuestTypeNameEnum::Guide)
            return quest.get();
    return nullptr;
}

}  // namespace Varnholt
