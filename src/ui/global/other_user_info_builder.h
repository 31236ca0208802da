#pragma once
// Builds another player's profile from the player and knight replies of the server.

#include "app/messages/profile_messages.h"
#include "net/records/account_records.h"

namespace Varnholt {

/// Fills `into` from the two replies as far as they go: a worn piece, skill or ally is shown only when the
/// player reply lists it too and a chart row defines it, and a stat entry without a row counts for nothing.
/// The worn equipment's stats are added into `knight`'s stat list, which the caller keeps as its copy.
/// Attack and health are the flat stat times its percent share; a missing percent share gives 0.
void BuildOtherUserInfo(OtherUserInfo& into, const PlayerGetAllResponse& player, KnightGetAllResponse& knight);

}  // namespace Varnholt
