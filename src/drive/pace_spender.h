#pragma once
// A test player who spends what the farm earns as a sensible new player would: he takes what is free,
// draws with his gems, wears the best of what he owns and raises it, fills his decks, and trains the
// knight with gold and level points. Everything goes through the game's own managers and their server
// requests, one request of a kind at a time, so the server's rules decide as they do for a player.

namespace Varnholt {
struct GachaCostData;
}

namespace Varnholt::Drive {

/// One round of spending; whatever is still waiting for its answer is left until a later round.
void SpendRound();

/// The cheapest draw paid with an item (not an ad); null without the gacha chart.
const GachaCostData* CheapestPaidDraw();

}  // namespace Varnholt::Drive
