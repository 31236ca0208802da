#pragma once
// What the battle HUD asks of the battle around it that has no home of its own yet: the running mode,
// the dungeon tickets and the UI hero figure. Their owners set these when they come alive; one left
// unset answers the neutral value given here, so the HUD runs on its own before they exist and in tests.

#include <functional>

#include "engine/core/application.h"

namespace Varnholt {

struct BattleHudLinks {
    explicit BattleHudLinks(engine::Application&) {}

    /// The running battle mode as its dungeon type number (farm 0). Unset: the farm.
    std::function<int()> CurrentDungeonKinds;
    /// The tickets owned for a dungeon type's number (none for Bounty). Unset: 0.
    std::function<int(int dungeonType)> GetCurrentDungeonTicketCount;
    /// Plays one of the UI hero figure's attacks when the figure is loaded. Unset: nothing.
    std::function<void()> PlayAttackAni;
};

}  // namespace Varnholt
