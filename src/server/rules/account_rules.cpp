// Rules of the account that several areas share.

#include "server/rules/account_rules.h"
#include "server/rules/quest_rules.h"

#include <cmath>

#include "base/enum_names.h"
#include "base/log.h"
#include "base/utf8.h"
#include "player/rules/prohibited_words.h"
#include "server/core/server_error.h"
#include "server/storage/player_store.h"

namespace server {

namespace {

using namespace Varnholt;

// Applies the account's shared rules to the request's player store: the daily login, ticket
// top-ups, names and gem payments. A request that breaks a rule is refused by a thrown Refusal
// before the player record or wallet is written. ApplyDailyLogin also tops up the tickets, and
// both it and SpendGems feed the quest counters. FreeTicket pairs an item kind with a pointer to
// the GameRules member that holds its free count, so a further ticket needs only a table row.
struct FreeTicket {
    ItemSortTypeName kind;
    int GameRules::*count;
};
constexpr FreeTicket kTickets[] = {
    {ItemSortTypeName::TicketSavage, &GameRules::Dungeon_Savage_FreeTicket},
    {ItemSortTypeName::TicketPhantom, &GameRules::Dungeon_Phantom_FreeTicket},
    {ItemSortTypeName::TicketWell, &GameRules::Dungeon_Well_FreeTicket},
};

}  // namespace

bool ApplyDailyLogin(RequestContext& context, PlayerInfo_ServerData& player) {
    // Compares with the start of the day, not with 24 hours ago: logins at 23:59 and 00:01 count
    // as two days, and another at 00:02 returns false.
    if (player.lasted_attendance_timestamp >= context.clock.DayStart(context.now)) return false;
    // Stops at the maximum, since overflowing a signed integer is undefined.
    if (player.attendance_count < INT32_MAX) ++player.attendance_count;
    // This stamp is what makes a repeat call on the same day return early, so tickets and the
    // quest count are granted once.
    player.lasted_attendance_timestamp = context.now;
    context.players.PutPlayer(player);
    TopUpTickets(context, player.player_uid);
    CountQuest(context, player.player_uid, QuestSubTypeNameEnum::Login, 1);
    return true;
}

void TopUpTickets(RequestContext& context, int playerUid) {
    // Null when the chart isn't loaded; each ticket then logs a warning and is skipped, and the
    // login still goes through.
    const ItemLocalChart* items = context.content.Tables().Get<ItemLocalChart>();
    for (const FreeTicket& ticket : kTickets) {
        const ItemData* row = items ? items->GetItemData(ticket.kind) : nullptr;
        if (!row) {
            base::Warn("server: the item chart has no {} row, so none is topped up", base::EnumName(ticket.kind));
            continue;
        }
        double free = context.content.Rules().*ticket.count;
        // Only ever raises the amount: with a free count of 3, a wallet of 1 becomes 3 and a
        // wallet of 5 stays at 5.
        if (context.players.Amount(playerUid, row->ItemID) < free)
            context.players.SetAmount(playerUid, row->ItemID, free);
    }
}

bool TakeName(RequestContext& context, PlayerInfo_ServerData& player, std::string_view name) {
    switch (CheckNickname(name, context.content.Words())) {
        case NameFault::Length: throw Refusal(ErrorCode::NameLength, "a name has 2 to 12 characters");
        case NameFault::Markup:
            throw Refusal(ErrorCode::NameMarkup, "a name may not hold markup or control characters");
        case NameFault::Prohibited:
            throw Refusal(ErrorCode::NameProhibited, "the name holds a word that is not allowed");
        case NameFault::None: break;
    }
    // An exact comparison, so changing only the case of a name is a real change and goes on to the
    // claim.
    if (player.player_name == name) return false;
    // Unique whatever the case or width, so no one can pass for another.
    if (!context.players.ClaimName(player.player_uid, base::CaseFoldUtf8(name)))
        throw Refusal(ErrorCode::NameTaken, "another player has that name");
    // The record keeps the spelling the player chose; only the claim uses the folded form.
    player.player_name = std::string(name);
    context.players.PutPlayer(player);
    return true;
}

void SpendGems(RequestContext& context, int playerUid, double amount,
               std::vector<PlayerCurrencyInfo_ServerData>& changed) {
    // NaN would pass the balance test below, because comparisons with it are false, and a negative
    // price would add gems.
    if (!std::isfinite(amount) || amount < 0) throw Refusal(ErrorCode::BadValue, "the price is not valid");
    double free = context.players.Amount(playerUid, kFreeGem);
    double paid = context.players.Amount(playerUid, kPaidGem);
    if (free + paid < amount) throw Refusal(ErrorCode::NotEnoughGoods, "not enough gems");
    // With 30 free and 50 paid gems, a price of 45 takes 30 free and 15 paid, leaving 0 and 35. A
    // price of 20 leaves the paid gems untouched.
    double fromFree = std::min(free, amount);
    context.players.SetAmount(playerUid, kFreeGem, free - fromFree);
    context.players.SetAmount(playerUid, kPaidGem, paid - (amount - fromFree));
    CountQuest(context, playerUid, QuestSubTypeNameEnum::SpendGem, amount);
    // Read back from the store, so the client is told what is held after the quest count as well.
    // Both gems are listed even if one didn't change.
    changed.push_back({playerUid, kFreeGem, context.players.Amount(playerUid, kFreeGem)});
    changed.push_back({playerUid, kPaidGem, context.players.Amount(playerUid, kPaidGem)});
}

}  // namespace server
