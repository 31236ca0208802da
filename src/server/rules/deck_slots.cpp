/*
 * Checks, opens and empties battle deck slots with one code path for every kind of deck: the
 * DeckSlotKind passed in supplies the chart lookup, the table and column names, and the knight
 * field that holds the open slots. Slots open strictly in order, so that single number tells which
 * ones are open. Opening makes its own checks before it spends, and stores the knight last.
 */
#include "server/rules/deck_slots.h"

#include <fmt/format.h>

#include <cstdint>
#include <string>

#include "server/core/server_error.h"
#include "server/rules/knight_growth.h"
#include "server/rules/owned_entries.h"
#include "server/storage/player_store.h"

namespace server {

void CheckDeckSlot(RequestContext& context, const DeckSlotKind& kind, const Varnholt::KnightInfo_ServerData& knight,
                   int deckId, int slotId) {
    if (!kind.slotRow(context, deckId))
        throw Refusal(ErrorCode::BadValue, fmt::format("there is no {} deck {}", kind.noun, deckId));
    if (slotId < 1 || slotId > knight.*kind.openSlots)
        throw Refusal(ErrorCode::BadValue, fmt::format("{} slot {} is not open", kind.noun, slotId));
}

Varnholt::KnightInfo_ServerData OpenDeckSlot(RequestContext& context, const DeckSlotKind& kind, int playerUid,
                                             int charUid, int slotId,
                                             std::vector<Varnholt::PlayerCurrencyInfo_ServerData>& paid) {
    Varnholt::KnightInfo_ServerData knight = OwnKnight(context, charUid);
    // With 3 slots open only slot 4 passes. Asking for 4 again once it is open ends here, before
    // anything is paid.
    if (slotId != knight.*kind.openSlots + 1)
        throw Refusal(ErrorCode::BadValue, fmt::format("{} slot {} is not the next to open", kind.noun, slotId));
    std::optional<SlotPrice> price = kind.slotRow(context, slotId);
    if (!price) throw Refusal(ErrorCode::BadValue, fmt::format("there is no {} slot {}", kind.noun, slotId));
    // Payment comes before the slot is raised: should it throw, the knight is not stored. A price
    // of zero skips the wallet.
    if (price->count > 0) SpendItem(context, playerUid, price->itemId, price->count, paid);
    knight.*kind.openSlots = slotId;
    context.players.PutKnight(knight);
    return knight;
}

void UnsetDeckSlot(RequestContext& context, const DeckSlotKind& kind, int charUid, int deckId, int slotId) {
    // The names come from the two kinds above, never from a request.
    const std::string sql = fmt::format("DELETE FROM {} WHERE char_uid = ? AND {} = ? AND {} = ?", kind.table,
                                        kind.deckColumn, kind.slotColumn);
    context.db.Execute(sql, {static_cast<std::int64_t>(charUid), static_cast<std::int64_t>(deckId),
                             static_cast<std::int64_t>(slotId)});
}

}  // namespace server
