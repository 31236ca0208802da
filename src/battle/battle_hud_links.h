#pragma once
// What the battle HUD asks of the battle around it: the stage being farmed, the automatic boss challenge
// flag, the running mode and the hero's figure. Their owners set these when they come alive; one left
// unset answers the neutral value given here, so the HUD runs on its own before they exist and in tests.

#include <functional>

#include "engine/core/application.h"

namespace Varnholt {

struct FarmStageData;

struct BattleHudLinks {
    explicit BattleHudLinks(engine::Application&) {}

    /// The chart row of the progress stage. Unset: none.
    std::function<const FarmStageData*()> GetFarmProgressStageData;
    /// The automatic boss challenge flag. Unset: off.
    std::function<bool()> AutoBossChallenge;
    /// Stores the flag (and its preference). Unset: nothing is stored.
    std::function<void(bool)> SetFarmAutoBossChallengeMode;
    /// The running battle mode as its dungeon type number (farm 0). Unset: the farm.
    std::function<int()> CurrentDungeonKinds;
    /// The tickets owned for a dungeon type's number (none for Bounty). Unset: 0.
    std::function<int(int dungeonType)> GetCurrentDungeonTicketCount;
    /// Plays one of the UI hero figure's attacks when the figure is loaded. Unset: nothing.
    std::function<void()> PlayAttackAni;
};

}  // namespace Varnholt
