#pragma once
// The server's quest counting. Daily, weekly and repeat quests count the deeds of every path; guide quests
// and play minutes come only from the client's quest-proceed. Periods roll over when a request next touches
// a record, and every changed record goes out with the next reply that carries quests.

#include <vector>

#include "data/charts/live_rows.h"
#include "net/records/server_data.h"
#include "server/core/request_context.h"

namespace server {

/// The end of the period that holds `now`: the next local midnight for daily quests, the next Monday's
/// for weekly ones, 0 ("never") for the others.
double QuestPeriodEnd(const ServerClock& clock, double now, Varnholt::QuestTypeNameEnum type);

/// The record of a chart row as it stands now: made at 0 on first use, and back at 0 with the new period's
/// end once a daily or weekly period has ended.
Varnholt::QuestInfo_ServerData QuestRecord(RequestContext& context, int playerUid, const Varnholt::QuestData& row);

/// Stores a record and marks it to be sent.
void PutQuest(RequestContext& context, const Varnholt::QuestInfo_ServerData& record);

/// Adds `amount` to every daily, weekly and repeat quest of the kind; nothing for a kind no quest counts or
/// an amount that is not positive.
void CountQuest(RequestContext& context, int playerUid, Varnholt::QuestSubTypeNameEnum kind, double amount);

/// Makes every daily, weekly and repeat record that is missing and rolls those whose period has ended.
void RollQuests(RequestContext& context, int playerUid);

/// The records changed since a reply last carried them; the marks are cleared.
std::vector<Varnholt::QuestInfo_ServerData> ChangedQuests(RequestContext& context, int playerUid);

}  // namespace server
