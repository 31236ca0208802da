// Allies: opening, filling and emptying the knight's ally deck slots, enhancing an ally with its own
// copies, and the rewards of ally party levels.

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

#include "data/charts/ally_enhance_local_chart.h"
#include "data/charts/ally_local_chart.h"
#include "data/charts/ally_party_list_local_chart.h"
#include "data/charts/ally_slot_local_chart.h"
#include "data/charts/chart_tables.h"
#include "net/records/endpoint_paths.h"
#include "net/records/growth_records.h"
#include "player/rules/collection_rules.h"
#include "server/areas/areas.h"
#include "server/core/server_error.h"
#include "server/core/typed_route.h"
#include "server/rules/deck_slots.h"
#include "server/rules/knight_growth.h"
#include "server/rules/need_chart.h"
#include "server/rules/owned_entries.h"
#include "server/rules/quest_rules.h"
#include "server/storage/player_store.h"

namespace server {

namespace {

using namespace Varnholt;

// Gives the shared deck slot rules the price of opening an ally slot: the kind of goods and the
// amount. A slot id that the chart doesn't hold gives nullopt, not a price of zero.
std::optional<SlotPrice> AllySlotRow(RequestContext& context, int id) {
    const AllySlotLocalData* row = Need<AllySlotLocalChart>(context, "ally slot").GetAllySlotData_SlotId(id);
    if (!row) return std::nullopt;
    return SlotPrice{row->CostItemSortTypeEnum, static_cast<double>(row->CostItemCount)};
}

// Adapts the shared deck slot rules to allies: the names to use, the knight's field that holds its
// opened slots, and the price lookup above. Opening, setting and unsetting all pass this same
// value, so they work on the same slots.
const DeckSlotKind kAllyDeck{
    "ally", "ally_slots", "ally_deck_id", "ally_slot_id", &KnightInfo_ServerData::open_ally_slot_id, &AllySlotRow};

KnightAllySlotOpenResponse OpenSlot(const KnightAllySlotOpenRequest& request, RequestContext& context) {
    KnightAllySlotOpenResponse reply;
    // The shared rule does the checking and the paying; it returns the knight for the reply and
    // fills the currency list through its last argument.
    reply.knight = OpenDeckSlot(context, kAllyDeck, request.player_uid, request.char_uid, request.ally_slot_id,
                                reply.currency_list);
    return reply;
}

/// Puts an owned ally in a slot; it may still sit in another slot, whose unset follows.
KnightAllySlotSetResponse SetSlot(const KnightAllySlotSetRequest& request, RequestContext& context) {
    KnightInfo_ServerData knight = OwnKnight(context, request.char_uid);
    // The knight must be the caller's and the slot valid before the ally is looked at, so nothing
    // is written for a request that fails any of the checks.
    CheckDeckSlot(context, kAllyDeck, knight, request.ally_deck_id, request.ally_slot_id);
    if (!Need<AllyLocalChart>(context, "ally").GetAllyData(request.ally_id))
        throw Refusal(ErrorCode::BadValue, fmt::format("there is no ally {}", request.ally_id));
    // Kept apart from the chart check above so that an ally that doesn't exist and one that the
    // player merely lacks are refused with different messages.
    if (!OwnedAlly(context, request.player_uid, request.ally_id))
        throw Refusal(ErrorCode::BadValue, fmt::format("ally {} is not owned", request.ally_id));
    AllySlotInfo_ServerData slot{request.char_uid, request.ally_deck_id, request.ally_slot_id, request.ally_id};
    PlayerStore::Tables().allySlots.Put(context.db, request.char_uid, slot);
    KnightAllySlotSetResponse reply;
    reply.knight_ally_list.push_back(slot);
    return reply;
}

KnightAllySlotUnSetResponse UnsetSlot(const KnightAllySlotUnSetRequest& request, RequestContext& context) {
    KnightInfo_ServerData knight = OwnKnight(context, request.char_uid);
    CheckDeckSlot(context, kAllyDeck, knight, request.ally_deck_id, request.ally_slot_id);
    UnsetDeckSlot(context, kAllyDeck, request.char_uid, request.ally_deck_id, request.ally_slot_id);
    // The slot as it now stands: empty, which a repeat finds too.
    KnightAllySlotUnSetResponse reply;
    // The closing 0 is the ally id, which stands for an empty slot.
    reply.knight_ally_list.push_back({request.char_uid, request.ally_deck_id, request.ally_slot_id, 0});
    return reply;
}

/// One level for the enhance row of the ally's level, paid in copies of the ally.
AllyEnhanceResponse Enhance(const AllyEnhanceRequest& request, RequestContext& context) {
    if (!Need<AllyLocalChart>(context, "ally").GetAllyData(request.ally_id))
        throw Refusal(ErrorCode::BadValue, fmt::format("there is no ally {}", request.ally_id));
    std::optional<AllyInfo_ServerData> owned = OwnedAlly(context, request.player_uid, request.ally_id);
    if (!owned) throw Refusal(ErrorCode::BadValue, fmt::format("ally {} is not owned", request.ally_id));
    // The step is looked up by the level the ally has now, not by the id in the request; no row
    // means that there is no level above.
    const AllyEnhanceData* step =
        Need<AllyEnhanceLocalChart>(context, "ally enhance").GetAllyNextEnhanceData(owned->ally_level);
    if (!step) throw Refusal(ErrorCode::BadValue, fmt::format("ally {} is at its top level", request.ally_id));
    // The request must name the step it expects. Once an enhancement has gone through, the level
    // has moved on, so a repeat that names the old step is refused and pays nothing, as long as
    // each level has a row of its own.
    if (step->AllyEnhanceID != request.ally_enhance_id)
        throw Refusal(ErrorCode::BadValue,
                      fmt::format("enhance step {} is not the ally's next", request.ally_enhance_id));
    // A row with a cost below 1 is refused too: zero would make the level free, and a negative
    // cost would add copies in the subtraction below. With 5 copies at level 2 and a cost of 3,
    // the ally is stored with 2 copies at level 3.
    if (step->AllyCount < 1 || owned->ally_count < step->AllyCount)
        throw Refusal(ErrorCode::NotEnoughGoods, fmt::format("too few copies of ally {}", request.ally_id));
    owned->ally_count -= step->AllyCount;
    ++owned->ally_level;
    PlayerStore::Tables().allies.Put(context.db, request.player_uid, *owned);
    AllyEnhanceResponse reply;
    reply.ally_list.push_back(*owned);
    reply.player = context.players.Player(request.player_uid);
    // Counted before the changed quests are read, so that this enhancement can show in the same
    // reply.
    CountQuest(context, request.player_uid, QuestSubTypeNameEnum::AllyEnhance, 1);
    reply.quest_list = ChangedQuests(context, request.player_uid);
    return reply;
}

/// Raises a party one level when every member has the level it needs, and pays that level's reward once.
AllyPartyRewardResponse PartyReward(const AllyPartyRewardRequest& request, RequestContext& context) {
    const AllyPartyListData* party = nullptr;
    std::size_t step = 0;
    // Finds the party by its reward: the first row whose list holds the requested id wins, and the
    // id's position in that list becomes the step. With the ids 11, 12 and 13, a request for 12
    // gives step 1, which needs a party at level 1 and takes it to level 2.
    for (const AllyPartyListData* row : Need<AllyPartyListLocalChart>(context, "ally party").GetAllyPartyDataList()) {
        if (!row) continue;
        auto found =
            std::find(row->AllyPartyRewardID.begin(), row->AllyPartyRewardID.end(), request.ally_party_reward_id);
        if (found == row->AllyPartyRewardID.end()) continue;
        party = row;
        step = static_cast<std::size_t>(found - row->AllyPartyRewardID.begin());
        break;
    }
    if (!party)
        throw Refusal(ErrorCode::BadValue, fmt::format("there is no party reward {}", request.ally_party_reward_id));
    const PlayerTables& t = PlayerStore::Tables();
    std::vector<AllyPartyReward_ServerData> known = t.allyParties.Select(
        context.db, request.player_uid, "AND ally_party_type = ?", {static_cast<std::int64_t>(party->AllyPartyID)});
    // A party with no stored record starts at level 0, so its first reward, at step 0, is the only
    // one it can claim.
    AllyPartyReward_ServerData record{request.player_uid, party->AllyPartyID, 0, 0};
    if (!known.empty()) record = known.front();
    // The level must equal the step, which makes rewards go in order and only once: a claim at
    // step 1 stores level 2, so a repeat no longer matches, and neither does a jump to step 3. A
    // negative level is read as 0, because the cast would turn it into a huge unsigned number.
    if (static_cast<std::size_t>(std::max(record.ally_party_level, 0)) != step)
        throw Refusal(ErrorCode::BadValue, fmt::format("party {} is not at the level before reward {}",
                                                       party->AllyPartyID, request.ally_party_reward_id));
    // An ally that isn't owned gives nullopt and not a level of 0, so the party rule can tell a
    // missing member from a low one.
    auto memberLevel = [&](int allyId) -> std::optional<int> {
        std::optional<AllyInfo_ServerData> ally = OwnedAlly(context, request.player_uid, allyId);
        return ally ? std::optional<int>(ally->ally_level) : std::nullopt;
    };
    if (!AllyPartyCanLevelUp(*party, record.ally_party_level, memberLevel))
        throw Refusal(ErrorCode::BadValue, fmt::format("party {} cannot level up yet", party->AllyPartyID));

    AllyPartyRewardResponse reply;
    // The item and count lists may be shorter than the list of reward ids. A missing entry reads
    // as 0, and the party then still gains its level, but nothing is paid.
    int item = step < party->RewardItemIDs.size() ? party->RewardItemIDs[step] : 0;
    int count = step < party->RewardItemCounts.size() ? party->RewardItemCounts[step] : 0;
    if (item != 0 && count > 0)
        reply.currency_list.push_back({request.player_uid, item, GainItem(context, request.player_uid, item, count)});
    // Steps count from 0 and levels from 1, so claiming step 0 leaves the party at level 1.
    record.ally_party_level = static_cast<int>(step) + 1;
    // Converting a double outside the range of int is undefined, so the time is held within it
    // first. The lower bound of 1 also keeps a claimed record's time apart from the 0 of a fresh
    // one.
    record.rewarded_timestamp = static_cast<int>(std::clamp(context.now, 1.0, 2147483647.0));
    t.allyParties.Put(context.db, request.player_uid, record);
    reply.ally_party_reward_list.push_back(record);
    return reply;
}

}  // namespace

// All five paths ask for a bearer, unlike the creation paths of the account area, which are
// reached through the sign-in window.
void AddAllyArea(RouteTable& routes) {
    routes.Add(std::string(EndpointPaths::API_Knight_Ally_Slot_Open),
               TypedRoute<KnightAllySlotOpenRequest, KnightAllySlotOpenResponse>(Access::Bearer, OpenSlot));
    routes.Add(std::string(EndpointPaths::API_Knight_Ally_Slot_Set),
               TypedRoute<KnightAllySlotSetRequest, KnightAllySlotSetResponse>(Access::Bearer, SetSlot));
    routes.Add(std::string(EndpointPaths::API_Knight_Ally_Slot_UnSet),
               TypedRoute<KnightAllySlotUnSetRequest, KnightAllySlotUnSetResponse>(Access::Bearer, UnsetSlot));
    routes.Add(std::string(EndpointPaths::API_Ally_Enhance),
               TypedRoute<AllyEnhanceRequest, AllyEnhanceResponse>(Access::Bearer, Enhance));
    routes.Add(std::string(EndpointPaths::API_Ally_Party_Reward),
               TypedRoute<AllyPartyRewardRequest, AllyPartyRewardResponse>(Access::Bearer, PartyReward));
}

}  // namespace server
