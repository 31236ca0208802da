#pragma once
// The rules both battle decks share on the server: which pages and slots exist, buying the next slot on
// every page, and emptying a slot. The skill and ally areas differ only in their charts and tables.

#include <optional>
#include <string_view>
#include <vector>

#include "net/records/server_data.h"
#include "server/core/request_context.h"

namespace server {

/// The opening price of a slot, read from the deck's slot chart.
struct SlotPrice {
    int itemId = 0;
    double count = 0;
};

struct DeckSlotKind {
    std::string_view noun;  ///< "skill" or "ally", for refusals
    std::string_view table;
    std::string_view deckColumn;
    std::string_view slotColumn;
    int Varnholt::KnightInfo_ServerData::*openSlots;
    /// The slot chart's row of a page or slot id (the chart lists both by one id), or nothing.
    std::optional<SlotPrice> (*slotRow)(RequestContext& context, int id);
};

/// A deck page is a row of the slot chart, and a slot is one of the knight's open ones.
void CheckDeckSlot(RequestContext& context, const DeckSlotKind& kind, const Varnholt::KnightInfo_ServerData& knight,
                   int deckId, int slotId);

/// Buys the next slot, on every page, at its chart price; any level may buy it. Returns the knight as
/// it now stands; what was paid is added to `paid`.
Varnholt::KnightInfo_ServerData OpenDeckSlot(RequestContext& context, const DeckSlotKind& kind, int playerUid,
                                             int charUid, int slotId,
                                             std::vector<Varnholt::PlayerCurrencyInfo_ServerData>& paid);

/// Empties one slot of an open page; emptying an empty slot is no change.
void UnsetDeckSlot(RequestContext& context, const DeckSlotKind& kind, int charUid, int deckId, int slotId);

}  // namespace server
