#pragma once
// How a player and a knight begin: an empty name, a selected knight of level 1 with one open slot in each
// deck and ability deck 1, stats at their chart defaults, a starting kit and a welcome mail.

#include "net/records/server_data.h"
#include "server/core/request_context.h"

namespace server {

/// The title and text keys of the welcome mail, in the string table.
inline constexpr const char* kWelcomeMailTitle = "Mail_Title_Welcome";
inline constexpr const char* kWelcomeMailContent = "Mail_Content_Welcome";

/// Makes the member's player with its starting kit and welcome mail; the member must have none.
Varnholt::PlayerInfo_ServerData CreatePlayer(RequestContext& context, const std::string& memberId);

/// Makes the player's knight, selects it and writes its starting stats and worn equipment.
Varnholt::KnightInfo_ServerData CreateKnight(RequestContext& context, Varnholt::PlayerInfo_ServerData& player);

/// The gems of one small equipment draw: a new player can afford a first draw at once.
double FirstDrawPrice(const ServerContent& content, int& itemId);

}  // namespace server
