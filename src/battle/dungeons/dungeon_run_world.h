#pragma once
// The dungeon runs' world in the game: their port over the real managers.

#include <memory>

#include "battle/dungeons/dungeon_run_port.h"

namespace engine {
class Object;
}

namespace Varnholt {

/// `owner` holds the monster-event subscriptions and outlives the port.
std::unique_ptr<DungeonRunPort> MakeDungeonRunWorld(const engine::Object& owner);

}  // namespace Varnholt
