#pragma once
// What the battle HUD asks of the battle that has no home of its own yet: the running mode and the dungeon
// tickets. Their owners set these when they come alive; one left unset answers the neutral value given
// here, so the HUD runs on its own before they exist and in tests.

#include <functional>

#include "engine/core/application.h"

namespace Varnholt {

struct BattleHudLinks {
    explicit BattleHudLinks(engine::Application&) {}

    /// The running battle mode as its dungeon type number (farm 0). Unset: the farm.
    std::function<int()> CurrentDungeonKinds;
    /// The tickets owned for a dungeon type's number (none for Bounty). Unset: 0.
    std::function<int(int dungeonType)> GetCurrentDungeonTicketCount;
};

}  // namespace Varnholt
