#pragma once
// Connects the battle decks and the gacha state with the player's wallet and stats, both ways: the
// decks and draws read and set amounts through the wallet and follow the hero's cooldown stat, and the
// wallet's level-up check reads the decks' open slot counts and hands them the knight record that opens
// more. Called once the managers exist, by whoever starts the player's state.

namespace Varnholt {

void ConnectDecksToWallet();

}  // namespace Varnholt
