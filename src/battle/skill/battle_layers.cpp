/*
 * Gives the two battle layer numbers their names, so that layers can later be compared by name.
 */
#include "battle/skill/battle_layers.h"

#include "engine/physics/physics_world.h"

namespace Varnholt {

void BattleLayers::Name(engine::Application& app) {
    engine::PhysicsWorld& world = engine::PhysicsWorld::Of(app);
    world.NameLayer(kPlayer, kPlayerName);
    world.NameLayer(kMonster, kMonsterName);
}

}  // namespace Varnholt
