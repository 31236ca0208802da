// How a player and a knight begin.

#include "server/rules/new_player.h"

#include <algorithm>
#include <climits>

#include "base/log.h"
#include "server/rules/account_rules.h"
#include "server/rules/mail_rules.h"
#include "server/storage/player_store.h"

namespace server {

namespace {

using namespace Varnholt;

/// The hero's first weapon: the lowest sword of the equipment chart.
const EquipData* DefaultEquipment(const ServerContent& content) {
    const EquipLocalChart* equips = content.Tables().Get<EquipLocalChart>();
    if (!equips) return nullptr;
    const std::vector<const EquipData*>* swords = equips->GetEquipDataList(EquipTypeName::Sword);
    // The empty case must be caught here, since min_element would return the end iterator and
    // reading through it is undefined.
    if (!swords || swords->empty()) return nullptr;
    return *std::min_element(swords->begin(), swords->end(),
                             [](const EquipData* a, const EquipData* b) { return a->EquipID < b->EquipID; });
}

}  // namespace

// Gives two results: the price, and through `itemId` the item it is paid in. Both are 0 when the
// chart is missing or has no fitting row, so the caller can tell that there is no price.
double FirstDrawPrice(const ServerContent& content, int& itemId) {
    itemId = 0;
    const GachaLocalChart* gacha = content.Tables().Get<GachaLocalChart>();
    if (!gacha) return 0;
    const GachaCostData* cheapest = nullptr;
    for (const GachaCostData& cost : gacha->GetGachaCostDatas()) {
        // Equipment draws are the types from Sword to Ring.
        bool equipment = cost.GachaTypeEnum >= static_cast<int>(GachaTypeName::Sword) &&
                         cost.GachaTypeEnum <= static_cast<int>(GachaTypeName::Ring);
        // Draws paid by watching an ad and draws without a positive cost are passed over, or the
        // cheapest would come out as free.
        if (!equipment || cost.CostTypeNameEnum == CostTypeName::Ad || cost.CostItemCount <= 0) continue;
        // The strict comparison keeps the first of equal prices: with 300, 100, 100 the second row
        // wins.
        if (!cheapest || cost.CostItemCount < cheapest->CostItemCount) cheapest = &cost;
    }
    if (!cheapest) return 0;
    itemId = cheapest->CostItemSortTypeEnum;
    return cheapest->CostItemCount;
}

// The player is stored without a knight; CreateKnight fills in selected_char_uid later. The uid
// has to be drawn first, since the tickets, the wallet and the mail are all stored under it.
Varnholt::PlayerInfo_ServerData CreatePlayer(RequestContext& context, const std::string& memberId) {
    PlayerStore& store = context.players;
    PlayerInfo_ServerData player;
    player.player_uid = store.NextPlayerUid();
    player.player_id = std::to_string(player.player_uid);
    player.member_id = memberId;
    player.player_level = 1;
    player.create_at_timestamp = context.now;
    store.PutPlayer(player);

    TopUpTickets(context, player.player_uid);
    int gemId = 0;
    double gems = FirstDrawPrice(context.content, gemId);
    if (gemId != 0 && gems > 0) {
        // The price is granted twice over, once straight into the wallet and once as mail. At a
        // price of 100 the player starts with 100 and gets another 100 on receiving the mail.
        store.SetAmount(player.player_uid, gemId, gems);
        MailBoxInfo_ServerData mail;
        // Must stay equal to MailKind::Item, because MailPayout::Add casts it back and then reads
        // reward_group_id as an item id.
        mail.mailbox_type = 2;  // an item
        mail.reward_group_id = gemId;
        // The limit is applied while the value is still a double, since casting a larger one to
        // int is undefined. A fraction is dropped.
        mail.reward_count = static_cast<int>(std::min<double>(gems, INT_MAX));
        mail.expired_timestamp = 0;  // never
        mail.sender_id = "Varnholt";
        mail.title = kWelcomeMailTitle;
        mail.content = kWelcomeMailContent;
        PostMail(store, player.player_uid, mail);
    } else {
        // A chart without a price does not stop the player from being made; only the gems and the
        // welcome mail are left out.
        base::Warn("server: the gacha chart has no priced equipment draw; a new player gets no gems");
    }
    return player;
}

// Writes the knight, its stats and its sword under the new char uid, then the selection into the
// player. `player` is changed in place, so the caller's copy also names the new knight.
Varnholt::KnightInfo_ServerData CreateKnight(RequestContext& context, Varnholt::PlayerInfo_ServerData& player) {
    PlayerStore& store = context.players;
    const PlayerTables& tables = PlayerStore::Tables();
    KnightInfo_ServerData knight;
    knight.char_uid = store.NextCharUid();
    knight.player_uid = player.player_uid;
    knight.char_id = 1;
    knight.char_level = 1;
    knight.is_selected = true;
    knight.is_enabled = true;
    knight.open_skill_slot_id = 1;
    knight.open_ally_slot_id = 1;
    knight.promo_ability_deck_id = 1;
    // Both stage fields start at the first stage in the chart's list order, which need not be the
    // lowest id. Without a chart or stages they keep the record's defaults.
    if (const FarmStageLocalChart* farm = context.content.Tables().Get<FarmStageLocalChart>();
        farm && !farm->GetFarmStageAllList().empty()) {
        knight.farm_progress_stage_id = farm->GetFarmStageAllList().front()->FarmStageID;
        knight.farm_reach_max_stage_id = knight.farm_progress_stage_id;
    }
    store.PutKnight(knight);

    // One row for each player stat in the chart. Without the chart the knight is still made, but
    // with no stat rows.
    if (const CharStatLocalChart* stats = context.content.Tables().Get<CharStatLocalChart>())
        for (const CharStatData* row : stats->GetPlayerStatList())
            tables.stats.Put(store.Db(), knight.char_uid, {knight.char_uid, row->CharStatID, row->StatDefValue});

    // The sword needs two records: the owned entry under the player, with count, grade and level,
    // and the worn entry under the knight, with type and id. PlayerView matches the two by equip
    // id, so a worn sword without its owned entry would not show in a profile.
    if (const EquipData* sword = DefaultEquipment(context.content)) {
        EquipDataInfo_ServerData owned;
        owned.player_uid = player.player_uid;
        owned.equip_id = sword->EquipID;
        owned.equip_count = 1;
        owned.equip_grade = sword->EquipGrade;
        owned.equip_level = 1;
        tables.equips.Put(store.Db(), player.player_uid, owned);
        tables.knightEquips.Put(store.Db(), knight.char_uid, {knight.char_uid, sword->EquipTypeEnum, sword->EquipID});
    } else {
        base::Warn("server: the equipment chart has no sword; a new knight wears nothing");
    }

    // The player was stored before the knight existed, so it is stored again to keep the
    // selection. Rules that look up the selected knight, such as PassProgress, start from this
    // field.
    player.selected_char_uid = knight.char_uid;
    store.PutPlayer(player);
    return knight;
}

}  // namespace server
