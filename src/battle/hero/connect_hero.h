#pragma once
// Joins the hero to the parts that ask for it through their links: the decks (whether cooldowns run, a
// skill's HP cost), the player's state (where the hero stands), hit resolution (heals, crowd control,
// recharges and the camera shake a hit asks of the hero) and the monsters (where the hero is, and the
// distance tracker they report to).

namespace engine {
class Application;
}

namespace Varnholt {

/// Sets the links; each reaches the hero through `PlayerManager` and does nothing while there is none.
void ConnectHero(engine::Application& app);

}  // namespace Varnholt
