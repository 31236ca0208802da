// The quest manager's tick: today's minutes to the pass, play-time quests that become claimable, and the
// minutes played sent to the server every five minutes or so.

#include <cmath>

#include "app/util/list_extension.h"
#include "base/log.h"
#include "live/quest/quest_manager.h"
#include "net/orv_server_manager.h"

namespace Varnholt {

namespace {

/// Whole minutes of a clock in seconds, saturated.
int Minutes(double seconds) {
    // Zero, negative and non-finite spans give 0, so a save mark ahead of its clock yields nothing
    // to send. 119 seconds give 1 minute, since a started minute does not count.
    if (!std::isfinite(seconds) || seconds <= 0) return 0;
    // The cap is applied while the value is still a double, because converting one beyond the
    // range of int is undefined.
    return static_cast<int>(std::min(std::trunc(seconds / 60), 2147483647.0));
}

}  // namespace

engine::Routine QuestManager::QuestTick() {
    while (true) {
        TickOnce();
        co_await engine::Seconds(1);
    }
}

// One pass, run every second by QuestTick. The pass gets its minutes first, then the play-time
// quests are brought up to date and sent to the UI, and last the periodic save is checked. Without
// a server manager there is no clock to read, so nothing is touched.
void QuestManager::TickOnce() {
    if (!OrvServerManager::isAlive()) return;
    engine::Ref<OrvServerManager> server = OrvServerManager::Instance();
    // The cap also bounds the daily quests below: with a cap of 60, 4000 seconds are 66 minutes
    // and count as 60. A daily play-time goal above the cap would never be reached.
    const int minutes = std::min(DailyQuestLimitTime, Minutes(server->DailyPlayTime()));
    if (links.setPassCount) links.setPassCount(QuestSubTypeNameEnum::Playtime, minutes);

    auto kind = std::find_if(m_questRefreshList.begin(), m_questRefreshList.end(),
                             [](const auto& entry) { return entry.first == QuestSubTypeNameEnum::Playtime; });
    if (kind != m_questRefreshList.end()) {
        // Emptied on each pass, so the quests and sorting flags of the last second are not sent
        // again.
        m_refreshQuestUIMsg = {};
        const int repeatMinutes = Minutes(server->RepeatPlayTime());
        for (QuestInfo* quest : kind->second) {
            if (quest->IsComplete || quest->QuestType == QuestTypeNameEnum::Guide) continue;
            if (quest->QuestType == QuestTypeNameEnum::Daily) {
                if (minutes < quest->NeedCount) {
                    quest->IsNeedReward = false;
                    quest->CurrentCount = minutes;
                } else if (quest->IsNeedReward) {
                    // Already claimable, so the quest is not listed again each second and its
                    // minutes are not sent again from here.
                    continue;
                } else {
                    quest->IsNeedReward = true;
                    quest->CurrentCount = quest->NeedCount;
                    m_refreshQuestUIMsg.NeedDailySorting = true;
                    SaveDailyPlayTime();
                }
            } else {
                // Every type but daily and guide follows the repeat clock. Its count is not held
                // at the goal, so it can run past it.
                quest->CurrentCount = repeatMinutes;
                // The server's count must pass the goal before a claim pays, so one minute more is asked.
                if (repeatMinutes > quest->NeedCount && !quest->IsNeedReward) {
                    // With a goal of 10, the quest stays closed at 10 minutes and opens at 11. The
                    // flag then keeps this block from running again on the next tick.
                    quest->IsNeedReward = true;
                    m_refreshQuestUIMsg.NeedRepeatSorting = true;
                    SaveRepeatPlayTime();
                }
            }
            m_refreshQuestUIMsg.questInfos.push_back(quest);
        }
        SortAndSend();
    }
    // The next time is set whether or not the save found minutes to send, so an idle save waits
    // for the next round too.
    if (NextSavePlayTime < server->Server_TimeStamp()) {
        SavePlayTime();
        SetNextSaveTurm();
    }
}

// Picks a wait of 300 seconds plus a random part of up to 10. At server time 1000 a draw of 4 puts
// the next save at 1304. The app's random service is used when there is one, else the shared
// generator.
void QuestManager::SetNextSaveTurm() {
    base::Random* shared = App().FindService<base::Random>();
    base::Random& random = shared ? *shared : ListExtension::SharedRandom();
    CurrentSaveTurm = 300 + static_cast<double>(random.Range(0.0f, NextSavePlayTimeRandomTurm));
    NextSavePlayTime = ServerNow() + CurrentSaveTurm;
}

// Sends the whole minutes played since the last save mark to the first play-time quest of the
// list. Any type but Daily uses the repeat clock and list. A clock at 430 with the mark at 300
// leaves 130 seconds, which send 2 minutes; less than a full minute sends nothing.
void QuestManager::SendMinutes(QuestTypeNameEnum type) {
    if (!OrvServerManager::isAlive()) return;
    engine::Ref<OrvServerManager> server = OrvServerManager::Instance();
    const bool daily = type == QuestTypeNameEnum::Daily;
    double& lastSave = daily ? LastSaveDailyTime : LastSaveRepeatTime;
    const int add = Minutes((daily ? server->DailyPlayTime() : server->RepeatPlayTime()) - lastSave);
    if (add <= 0) return;
    const std::vector<QuestInfo*>& list = daily ? m_dailyQuestInfo : m_repeatQuestInfo;
    auto found = std::find_if(list.begin(), list.end(),
                              [](const QuestInfo* q) { return q->QuestSubType == QuestSubTypeNameEnum::Playtime; });
    // Leaves before the save mark moves, so minutes with no quest to go to stay unsent.
    if (found == list.end()) return;
    lastSave = ((*found)->CurrentCount + add) * 60;
    API_Quest_ProceedRequest((*found)->QuestID, add);
}

void QuestManager::SaveDailyPlayTime() { SendMinutes(QuestTypeNameEnum::Daily); }

void QuestManager::SaveRepeatPlayTime() { SendMinutes(QuestTypeNameEnum::Repeat); }

void QuestManager::SavePlayTime() {
    // Only the daily minutes go out here. The flag lets API_Quest_ProceedResponse send the repeat
    // minutes after the next reply without an error, so the two requests follow each other.
    needSavePeatTime = true;
    SaveDailyPlayTime();
}

void QuestManager::ForceSavePlayTime() {
    // Unlike SavePlayTime, this does not wait for the daily reply before it sends the repeat
    // minutes.
    SaveDailyPlayTime();
    SaveRepeatPlayTime();
}

void QuestManager::API_Quest_ProceedRequest(int quest_id, double quest_add_count) {
    const QuestInfo* quest = GetQuest(quest_id);
    if (!quest || !OrvServerManager::isAlive()) return;
    // Guide progress counts only while the guide runs.
    if (quest->QuestType == QuestTypeNameEnum::Guide && !(links.doingGuide && links.doingGuide())) return;
    // The reply can arrive after the manager is gone, so the callback holds a handle and tests it
    // first.
    engine::Ref<QuestManager> self(this);
    OrvServerManager::Instance()->API_Quest_ProceedRequest(quest_id, quest_add_count,
                                                           [self](QuestProceedResponse reply) {
                                                               if (self) self->API_Quest_ProceedResponse(reply);
                                                           });
}

void QuestManager::API_Quest_ProceedResponse(const QuestProceedResponse& reply) {
    // A failed reply merges nothing and leaves needSavePeatTime raised, so a later good reply
    // still sends the repeat minutes.
    if (reply.error_code != 0) {
        base::Error("quest-proceed: {}", reply.error_message);
        return;
    }
    RefreshQuestInfo(reply.quest_list);
    if (needSavePeatTime) {
        // Lowered before the send, so the reply to the repeat request does not start another one.
        needSavePeatTime = false;
        SaveRepeatPlayTime();
    }
}

}  // namespace Varnholt
