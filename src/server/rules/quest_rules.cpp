// Quest records: their periods, the counting of deeds and the records still to be sent.

#include "server/rules/quest_rules.h"

#include <algorithm>
#include <cmath>

#include "data/charts/quest_local_chart.h"
#include "server/storage/player_store.h"
#include "server/storage/quest_store.h"

namespace server {

namespace {

using namespace Varnholt;

/// Counts stop here, far below where a double loses whole numbers.
constexpr double kCountCeiling = 1e15;
constexpr double kDay = 86400;

/// 0 Sunday to 6 Saturday for the local day that starts at `dayStart`.
int Weekday(const ServerClock& clock, double dayStart) {
    double local = dayStart + clock.UtcOffsetSeconds(dayStart);
    long long days = static_cast<long long>(std::floor(local / kDay));
    return static_cast<int>(((days + 4) % 7 + 7) % 7);  // 1970-01-01 was a Thursday
}

bool Periodic(QuestTypeNameEnum type) { return type == QuestTypeNameEnum::Daily || type == QuestTypeNameEnum::Weekly; }

const QuestLocalChart* Chart(RequestContext& context) { return context.content.Tables().Get<QuestLocalChart>(); }

}  // namespace

double QuestPeriodEnd(const ServerClock& clock, double now, QuestTypeNameEnum type) {
    if (type == QuestTypeNameEnum::Daily) return clock.NextDayStart(now);
    if (type != QuestTypeNameEnum::Weekly) return 0;
    double end = clock.NextDayStart(now);
    for (int i = 0; i < 7 && Weekday(clock, end) != 1; ++i) end = clock.NextDayStart(end);
    return end;
}

QuestInfo_ServerData QuestRecord(RequestContext& context, int playerUid, const QuestData& row) {
    const PlayerTables& t = PlayerStore::Tables();
    std::vector<QuestInfo_ServerData> found =
        t.quests.Select(context.db, playerUid, "AND quest_id = ?", {std::int64_t{row.QuestID}});
    QuestInfo_ServerData record;
    bool fresh = found.empty();
    if (!fresh) record = found.front();
    record.player_uid = playerUid;
    record.quest_id = row.QuestID;
    record.quest_type = static_cast<int>(row.QuestTypeNameEnum);
    record.quest_sub_type = static_cast<int>(row.QuestSubTypeNameEnum);
    bool ended = Periodic(row.QuestTypeNameEnum) && context.now >= record.quest_daily_init_timestamp;
    if (ended) {
        record.quest_count = 0;
        record.quest_except_count = 0;
        record.quest_daily_reward_timestamp = 0;
        record.quest_daily_init_timestamp = QuestPeriodEnd(context.clock, context.now, row.QuestTypeNameEnum);
    }
    if (fresh || ended) PutQuest(context, record);
    return record;
}

void PutQuest(RequestContext& context, const QuestInfo_ServerData& record) {
    PlayerStore::Tables().quests.Put(context.db, record.player_uid, record);
    QuestStore::MarkChanged(context.db, record.player_uid, record.quest_id);
}

void CountQuest(RequestContext& context, int playerUid, QuestSubTypeNameEnum kind, double amount) {
    const QuestLocalChart* chart = Chart(context);
    if (!chart || !std::isfinite(amount) || amount <= 0) return;
    for (const QuestData& row : chart->GetQuestDatas_List()) {
        if (row.QuestSubTypeNameEnum != kind || row.QuestTypeNameEnum == QuestTypeNameEnum::Guide) continue;
        if (row.QuestTypeNameEnum == QuestTypeNameEnum{}) continue;
        QuestInfo_ServerData record = QuestRecord(context, playerUid, row);
        // A daily or weekly quest whose reward was taken counts no further in its period.
        if (record.quest_daily_reward_timestamp > 0) continue;
        record.quest_count = std::min(record.quest_count + amount, kCountCeiling);
        PutQuest(context, record);
    }
}

void RollQuests(RequestContext& context, int playerUid) {
    const QuestLocalChart* chart = Chart(context);
    if (!chart) return;
    for (const QuestData& row : chart->GetQuestDatas_List())
        if (row.QuestTypeNameEnum != QuestTypeNameEnum::Guide && row.QuestTypeNameEnum != QuestTypeNameEnum{})
            QuestRecord(context, playerUid, row);
}

std::vector<QuestInfo_ServerData> ChangedQuests(RequestContext& context, int playerUid) {
    std::vector<QuestInfo_ServerData> records;
    const PlayerTables& t = PlayerStore::Tables();
    for (int id : QuestStore::TakeChanged(context.db, playerUid)) {
        std::vector<QuestInfo_ServerData> found =
            t.quests.Select(context.db, playerUid, "AND quest_id = ?", {std::int64_t{id}});
        if (!found.empty()) records.push_back(found.front());
    }
    return records;
}

}  // namespace server
