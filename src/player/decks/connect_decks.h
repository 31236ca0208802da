#pragma once
// Connects the battle decks and the gacha state with the rest of the player's state, both ways: the
// wallet and the hero's cooldown stat, the skill, ally and equipment collections, the ally parties, the
// quests and guide missions the wallet passes on, the badges and analytics. The wallet's level-up check
// and the party count in turn read the decks. Called once the managers exist, by whoever starts the
// player's state; what is still unset afterwards (the hero, the ally actors, the guide's draw count) is
// left to its owner.

namespace Varnholt {

void ConnectDecks();

}  // namespace Varnholt
