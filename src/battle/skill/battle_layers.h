#pragma once
// The physics layers of the battle: hit colliders of the hero and his allies stand on "Player", those of
// monsters on "Monster". Templates give objects their layer by number, so the numbers are fixed here.

namespace engine {
class Application;
}

namespace Varnholt::BattleLayers {

constexpr int kPlayer = 8;
constexpr int kMonster = 9;
inline constexpr const char* kPlayerName = "Player";
inline constexpr const char* kMonsterName = "Monster";

/// Names the two layers in the application's physics world; harmless to call again.
void Name(engine::Application& app);

}  // namespace Varnholt::BattleLayers
