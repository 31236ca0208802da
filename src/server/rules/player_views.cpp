// What replies show of a player.

#include "server/rules/player_views.h"

#include <algorithm>

#include "server/rules/knight_growth.h"
#include "server/rules/mail_rules.h"
#include "server/storage/player_store.h"

namespace server {

namespace {

using namespace Varnholt;

// Keeps the entries for which `keep` is true, in their old order. The list is taken by value, so a
// fresh query result can be passed straight in. remove_if only moves the kept entries forward; the
// erase then cuts off the rest.
template <class T, class F>
std::vector<T> Filter(std::vector<T> list, F keep) {
    list.erase(std::remove_if(list.begin(), list.end(), [&](const T& entry) { return !keep(entry); }), list.end());
    return list;
}

}  // namespace

// An id without a chart row counts as a currency, and so does every id when the item chart is
// missing. Otherwise the sort type decides, with both ends included: 12 is a currency, 13 an item.
bool IsCurrency(const ServerContent& content, int itemId) {
    const ItemLocalChart* items = content.Tables().Get<ItemLocalChart>();
    const ItemData* row = items ? items->GetItemData(itemId) : nullptr;
    return !row || (row->ItemSortTypeEnum >= 1 && row->ItemSortTypeEnum <= 12);
}

// Currencies and items share one wallet table, and each entry goes into exactly one of the two
// lists. Both lists are appended to, so the caller should pass them in empty.
void WalletLists(RequestContext& context, int playerUid, std::vector<PlayerCurrencyInfo_ServerData>& currencies,
                 std::vector<ItemResponseInfo_ServerData>& items) {
    for (const PlayerCurrencyInfo_ServerData& entry : PlayerStore::Tables().wallet.Select(context.db, playerUid)) {
        if (IsCurrency(context.content, entry.currency_id))
            currencies.push_back(entry);
        else
            items.push_back({entry.currency_id, entry.currency_amount});
    }
}

// Gathers the player's lists under the player uid and the knight's under the char uid. A charUid
// of 0 means that there is no knight yet, and the knight lists stay empty.
LoginSnapshot Snapshot(RequestContext& context, int playerUid, int charUid) {
    const PlayerTables& t = PlayerStore::Tables();
    SqlDatabase& db = context.db;
    LoginSnapshot s;
    WalletLists(context, playerUid, s.currency_list, s.item_list);
    s.quest_list = t.quests.Select(db, playerUid);
    s.pass_list = t.passes.Select(db, playerUid);
    s.equip_list = t.equips.Select(db, playerUid);
    s.skill_list = t.skills.Select(db, playerUid);
    s.buff_list = t.buffs.Select(db, playerUid);
    s.equip_collection_list = t.equipSets.Select(db, playerUid);
    s.player_gacha_list = t.gachas.Select(db, playerUid);
    s.player_gacha_reward_list = t.gachaRewards.Select(db, playerUid);
    s.player_chat_block_list = t.chatBlocks.Select(db, playerUid);
    s.ally_list = t.allies.Select(db, playerUid);
    s.ally_party_reward_list = t.allyParties.Select(db, playerUid);
    if (charUid != 0) {
        // The stats are recomputed before the stat table is read below, or the snapshot would
        // carry the values from before. The knight loaded here serves only for that and is not
        // part of the result.
        if (std::optional<KnightInfo_ServerData> knight = context.players.Knight(charUid))
            RecomputeStats(context, *knight);
        s.knight_equip_list = t.knightEquips.Select(db, charUid);
        s.knight_skill_list = t.skillSlots.Select(db, charUid);
        s.knight_ally_list = t.allySlots.Select(db, charUid);
        s.knight_stat_list = t.stats.Select(db, charUid);
        s.knight_training_list = t.trainings.Select(db, charUid);
        s.knight_enhance_list = t.enhances.Select(db, charUid);
        s.knight_promo_ability_list = t.promoAbilities.Select(db, charUid);
    }
    // Only mail that is still to be received and has not expired.
    s.mailbox_list = WaitingMail(context, playerUid);
    // Only products really bought.
    s.shop_product_list = t.shopProducts.Select(db, playerUid, "AND purchase_accumulate_count > 0");
    return s;
}

// Copies only the named fields into an empty record, so everything else, such as member_id and
// attendance_count, stays at its default. A field added to the player record remains hidden from
// others until it is also copied here.
PlayerInfo_ServerData PublicPlayer(const PlayerInfo_ServerData& player) {
    PlayerInfo_ServerData shown;
    shown.player_uid = player.player_uid;
    shown.player_name = player.player_name;
    shown.player_level = player.player_level;
    shown.selected_char_uid = player.selected_char_uid;
    shown.create_at_timestamp = player.create_at_timestamp;
    return shown;
}

// Has two shapes: the owner's view with full lists, and the profile with only what the selected
// knight uses. An unknown player gives a default reply, not an error, so the caller has to check
// for that.
PlayerGetAllResponse PlayerView(RequestContext& context, int playerUid, bool profile) {
    const PlayerTables& t = PlayerStore::Tables();
    SqlDatabase& db = context.db;
    PlayerGetAllResponse reply;
    std::optional<PlayerInfo_ServerData> player = context.players.Player(playerUid);
    if (!player) return reply;
    // The owner gets the stored record whole, with every owned entry whether in use or not.
    // Passes, mail and shop products are sent by Snapshot but not here.
    if (!profile) {
        reply.player = *player;
        reply.quest_list = t.quests.Select(db, playerUid);
        WalletLists(context, playerUid, reply.currency_list, reply.item_list);
        reply.equip_list = t.equips.Select(db, playerUid);
        reply.skill_list = t.skills.Select(db, playerUid);
        reply.buff_list = t.buffs.Select(db, playerUid);
        reply.equip_collection_list = t.equipSets.Select(db, playerUid);
        reply.player_gacha_list = t.gachas.Select(db, playerUid);
        reply.player_gacha_reward_list = t.gachaRewards.Select(db, playerUid);
        reply.ally_list = t.allies.Select(db, playerUid);
        reply.ally_party_reward_list = t.allyParties.Select(db, playerUid);
        return reply;
    }
    reply.player = PublicPlayer(*player);
    // A profile always describes the selected knight, and only that knight's equipment and first
    // decks decide what is shown.
    int charUid = player->selected_char_uid;
    std::vector<KnightEquipInfo_ServerData> worn = t.knightEquips.Select(db, charUid);
    // Only deck 1 is public. KnightView applies the same limit, so the entries listed here match
    // the slots it shows; change both together.
    std::vector<SkillSlotInfo_ServerData> skillDeck = t.skillSlots.Select(db, charUid, "AND skill_deck_id = 1");
    std::vector<AllySlotInfo_ServerData> allyDeck = t.allySlots.Select(db, charUid, "AND ally_deck_id = 1");
    // The worn rows say which equipment is used, while the level, grade and count are in the owned
    // entries, so the owned list is read and narrowed. Owning 10, 11 and 12 and wearing 11 leaves
    // only 11.
    reply.equip_list = Filter(t.equips.Select(db, playerUid), [&](const EquipDataInfo_ServerData& e) {
        return std::any_of(worn.begin(), worn.end(), [&](const auto& w) { return w.equip_id == e.equip_id; });
    });
    // The filter walks the owned skills, not the slots, so a skill is listed at most once per
    // owned entry, in the order of the owned list rather than of the deck.
    reply.skill_list = Filter(t.skills.Select(db, playerUid), [&](const SkillInfo_ServerData& s) {
        return std::any_of(skillDeck.begin(), skillDeck.end(), [&](const auto& d) { return d.skill_id == s.skill_id; });
    });
    reply.ally_list = Filter(t.allies.Select(db, playerUid), [&](const AllyInfo_ServerData& a) {
        return std::any_of(allyDeck.begin(), allyDeck.end(), [&](const auto& d) { return d.ally_id == a.ally_id; });
    });
    return reply;
}

// When there is no such knight, reply.knight is left empty and so are all the lists; the caller
// must test it before use.
KnightGetAllResponse KnightView(RequestContext& context, int charUid, bool profile) {
    const PlayerTables& t = PlayerStore::Tables();
    SqlDatabase& db = context.db;
    KnightGetAllResponse reply;
    reply.knight = context.players.Knight(charUid);
    if (!reply.knight) return reply;
    // The owner's own view reads the stats afresh, so that an ad-free package bought since shows in them.
    if (!profile) RecomputeStats(context, *reply.knight);
    reply.knight_equip_list = t.knightEquips.Select(db, charUid);
    // Has to come after RecomputeStats, or the owner would be sent the old values. A profile skips
    // that step and shows the stats as last stored.
    reply.knight_stat_list = t.stats.Select(db, charUid);
    // A profile ends here with the first decks only. Its training, enhancement and promo ability
    // lists stay empty.
    if (profile) {
        reply.knight_skill_list = t.skillSlots.Select(db, charUid, "AND skill_deck_id = 1");
        reply.knight_ally_list = t.allySlots.Select(db, charUid, "AND ally_deck_id = 1");
        return reply;
    }
    // The owner gets the slots of every deck, so the client must tell them apart by the deck id in
    // each row.
    reply.knight_skill_list = t.skillSlots.Select(db, charUid);
    reply.knight_ally_list = t.allySlots.Select(db, charUid);
    reply.knight_training_list = t.trainings.Select(db, charUid);
    reply.knight_enhance_list = t.enhances.Select(db, charUid);
    reply.knight_promo_ability_list = t.promoAbilities.Select(db, charUid);
    return reply;
}

}  // namespace server
