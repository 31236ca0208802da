#pragma once
// Points the player state's quest link at the quest manager, so that every reply that carries quests
// merges them.

namespace Varnholt {

void ConnectQuests();

}  // namespace Varnholt
