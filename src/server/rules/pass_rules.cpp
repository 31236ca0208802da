// The counts behind the pass steps.

#include "server/rules/pass_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "data/charts/chart_tables.h"
#include "data/charts/quest_local_chart.h"
#include "server/rules/knight_growth.h"
#include "server/storage/player_store.h"

namespace server {

namespace {

using namespace Varnholt;

// Drops the fraction and clamps to the int range before the cast, which would be undefined outside
// it: 12.9 gives 12 and -3 gives 0.
int Whole(double value) { return static_cast<int>(std::clamp(std::trunc(value), 0.0, 2147483647.0)); }

/// The stored record of the first quest of that type and kind; none when the player has none yet.
std::optional<QuestInfo_ServerData> QuestRecord(RequestContext& context, int playerUid, QuestTypeNameEnum type,
                                                QuestSubTypeNameEnum kind) {
    const QuestLocalChart* quests = context.content.Tables().Get<QuestLocalChart>();
    if (!quests) return std::nullopt;
    // The first chart row of the type and kind decides. If the player has no record for it the
    // result is empty, and later rows of the same kind are not tried.
    for (const QuestData& row : quests->GetQuestDatas_List()) {
        if (row.QuestTypeNameEnum != type || row.QuestSubTypeNameEnum != kind) continue;
        std::vector<QuestInfo_ServerData> found = PlayerStore::Tables().quests.Select(
            context.db, playerUid, "AND quest_id = ?", {static_cast<std::int64_t>(row.QuestID)});
        return found.empty() ? std::nullopt : std::optional(found.front());
    }
    return std::nullopt;
}

}  // namespace

// Returns the server's own count without adding kPlaytimeLeadMinutes; a caller that grants that
// lead must add it itself. An unknown player counts as 0.
int PassProgress(RequestContext& context, int playerUid, QuestSubTypeNameEnum kind) {
    std::optional<PlayerInfo_ServerData> player = context.players.Player(playerUid);
    if (!player) return 0;
    switch (kind) {
        case QuestSubTypeNameEnum::Login: return player->attendance_count;
        case QuestSubTypeNameEnum::CharLevelUp: return OwnKnight(context, player->selected_char_uid).char_level;
        case QuestSubTypeNameEnum::BestStageUpdate:
            return OwnKnight(context, player->selected_char_uid).farm_clear_max_stage_id;
        case QuestSubTypeNameEnum::MonsterClear: {
            std::optional<QuestInfo_ServerData> hunt =
                QuestRecord(context, playerUid, QuestTypeNameEnum::Repeat, QuestSubTypeNameEnum::MonsterClear);
            // Both parts are whole numbers of up to 2,147,483,647, so they are added in 64 bits
            // and then capped. Counts of 150 and 30 give 180; no record gives 0.
            return hunt ? static_cast<int>(std::min<std::int64_t>(
                              std::int64_t{Whole(hunt->quest_except_count)} + Whole(hunt->quest_count), 2147483647))
                        : 0;
        }
        case QuestSubTypeNameEnum::Playtime: {
            // The record may still hold an earlier day's minutes, so its reset time is compared
            // first. With a reset at 1000 the count holds at 999 and reads as 0 from 1000 on. The
            // stored record itself is not changed here.
            std::optional<QuestInfo_ServerData> today =
                QuestRecord(context, playerUid, QuestTypeNameEnum::Daily, QuestSubTypeNameEnum::Playtime);
            // A record of a day gone by counts nothing today.
            if (!today || context.now >= today->quest_daily_init_timestamp) return 0;
            return Whole(today->quest_count);
        }
        default: return 0;
    }
}

}  // namespace server
