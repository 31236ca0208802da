#pragma once
// The farming stage's world in the game: its port over the real managers, and the links that set up
// the battle's mode owner. The hero's and the monsters' parts are links that their connectors fill,
// so this file needs neither.

#include <functional>
#include <memory>

#include "battle/dungeons/farm_stage_port.h"

namespace engine {
class Application;
}

namespace Varnholt {

class DungeonManager;

/// What the farm asks of the hero and the monsters; an unset one is skipped.
struct FarmBattleLinks {
    explicit FarmBattleLinks(engine::Application&) {}
    /// The links of an application, made on first use.
    static FarmBattleLinks& Of(engine::Application& app);

    std::function<void()> resetPlayer, playDirectionRun, playFarmStartDirection, startHunting, stopPlayer,
        actionAndStopPlayer;
    std::function<void(int monsterid, double atk, double hp, StageGenerateDirections direction, bool isboss,
                       int localid)>
        addSpawnMonster;
    std::function<void()> forceReleaseMonster;
    /// Starts or stops handing the monster events to the farm's receivers.
    std::function<void(bool on)> listenWaveKills, listenBoss;
};

std::unique_ptr<FarmStagePort> MakeFarmStageWorld();
/// The game's music, decks, heartbeat, server clock, hero and build check for the mode owner.
void ConnectDungeonManager(DungeonManager& manager);
/// The monsters' events, the hero and the drop icons for the farm world's links.
void ConnectFarmBattle(DungeonManager& manager);

}  // namespace Varnholt
