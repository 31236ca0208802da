#pragma once
// What the pass paths read of the player: the progress count of each pass kind, as the server itself
// counted it.

#include "data/charts/live_rows.h"
#include "server/core/request_context.h"

namespace server {

/// Play minutes are counted by the client and reach the server in uploads every five minutes or so, so
/// a claim may name a goal up to this many minutes beyond the server's count.
inline constexpr int kPlaytimeLeadMinutes = 6;

/// The player's count of what a pass kind counts: attendance days, the selected knight's level, the best
/// cleared farm stage, monsters killed (the repeat hunting quest's whole count), or today's play minutes
/// (the daily play-time quest of the current day). 0 for any other kind.
int PassProgress(RequestContext& context, int playerUid, Varnholt::QuestSubTypeNameEnum kind);

}  // namespace server
