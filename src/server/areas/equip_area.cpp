// Equipment: wearing and taking off, first-get rewards, combining copies into the next grade, enhancing
// levels, and the equipment set levels.

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>

#include "data/charts/chart_tables.h"
#include "data/charts/equip_enhance_local_chart.h"
#include "data/charts/equip_local_chart.h"
#include "data/charts/equip_set_local_chart.h"
#include "net/records/endpoint_paths.h"
#include "net/records/growth_records.h"
#include "player/rules/collection_rules.h"
#include "server/areas/areas.h"
#include "server/core/server_error.h"
#include "server/core/typed_route.h"
#include "server/rules/knight_growth.h"
#include "server/rules/owned_entries.h"
#include "server/rules/quest_rules.h"
#include "server/storage/player_store.h"

namespace server {

namespace {

using namespace Varnholt;

// Refuses when the chart isn't loaded, so callers can use the reference without a test of their
// own.
const EquipLocalChart& Chart(RequestContext& context) {
    const EquipLocalChart* chart = context.content.Tables().Get<EquipLocalChart>();
    if (!chart) throw Refusal(ErrorCode::BadValue, "the equipment chart is missing");
    return *chart;
}

// Turns an id from a request into its chart row or refuses, so code after it can rely on the piece
// existing.
const EquipData& Row(RequestContext& context, int equipId) {
    const EquipData* row = Chart(context).GetEquipData(equipId);
    if (!row) throw Refusal(ErrorCode::BadValue, fmt::format("there is no equipment {}", equipId));
    return *row;
}

// Returns a copy of the stored entry. A caller that changes it has to write it back with
// equips.Put, as the methods below do.
EquipDataInfo_ServerData Owned(RequestContext& context, int playerUid, int equipId) {
    std::optional<EquipDataInfo_ServerData> owned = OwnedEquip(context, playerUid, equipId);
    if (!owned) throw Refusal(ErrorCode::BadValue, fmt::format("equipment {} is not owned", equipId));
    return *owned;
}

/// A slot type's rows by the number requests carry (`EquipTypeEnum`); empty for an unknown type.
std::vector<const EquipData*> RowsOfType(RequestContext& context, int equipType) {
    // The chart lists its rows by EquipTypeName while requests carry a number, so the six lists
    // are walked and a row is kept when its own number matches. Callers read an empty result as an
    // unknown type.
    std::vector<const EquipData*> rows;
    for (EquipTypeName type : {EquipTypeName::Sword, EquipTypeName::Gloves, EquipTypeName::Shoes, EquipTypeName::Armor,
                               EquipTypeName::Helmet, EquipTypeName::Ring})
        if (const std::vector<const EquipData*>* list = Chart(context).GetEquipDataList(type))
            for (const EquipData* row : *list)
                if (row && row->EquipTypeEnum == equipType) rows.push_back(row);
    return rows;
}

// Reads the knight's worn pieces from the store. SetEquip and UnsetEquip call it after their
// write, so the client gets the complete new state and not just the slot that changed.
KnightEquipGetAllResponse Worn(RequestContext& context, int charUid) {
    KnightEquipGetAllResponse reply;
    reply.knight_equip_list = PlayerStore::Tables().knightEquips.Select(context.db, charUid);
    return reply;
}

/// Wears an owned piece in its own slot; a piece owned at count 0 still counts as owned.
KnightEquipGetAllResponse SetEquip(const KnightEquipSetRequest& request, RequestContext& context) {
    OwnKnight(context, request.char_uid);
    const EquipData& row = Row(context, request.equip_id);
    // The slot is a property of the piece. The request's slot has to agree with it, and the row's
    // own number is what gets stored.
    if (row.EquipTypeEnum != request.equip_type)
        throw Refusal(ErrorCode::BadValue,
                      fmt::format("equipment {} does not go in slot {}", row.EquipID, request.equip_type));
    Owned(context, request.player_uid, request.equip_id);
    PlayerStore::Tables().knightEquips.Put(context.db, request.char_uid,
                                           {request.char_uid, row.EquipTypeEnum, row.EquipID});
    return Worn(context, request.char_uid);
}

/// Empties a slot; an empty slot stays empty, so a repeat is harmless.
KnightEquipGetAllResponse UnsetEquip(const KnightEquipUnSetRequest& request, RequestContext& context) {
    OwnKnight(context, request.char_uid);
    // The rows themselves aren't used; this tells a slot type that doesn't exist, which is
    // refused, from one that is merely empty, which is fine.
    if (RowsOfType(context, request.equip_type).empty())
        throw Refusal(ErrorCode::BadValue, fmt::format("there is no equipment type {}", request.equip_type));
    // Both conditions are needed: without the type the knight would lose all he wears, and without
    // the knight others would lose that slot. The ownership entry isn't touched.
    context.db.Execute("DELETE FROM knight_equips WHERE char_uid = ? AND equip_type = ?",
                       {static_cast<std::int64_t>(request.char_uid), static_cast<std::int64_t>(request.equip_type)});
    return Worn(context, request.char_uid);
}

/// Pays each listed piece's first-get reward once; a piece already rewarded refuses the whole request.
EquipRewardFirstResponse RewardFirst(const EquipRewardFirstRequest& request, RequestContext& context) {
    OwnKnight(context, request.char_uid);
    if (request.equip_id_list.empty()) throw Refusal(ErrorCode::BadValue, "no equipment named");
    // The set drops repeated ids. Given 7, 7, 3 it handles 3 and 7 once each; otherwise the second
    // 7 would find the timestamp the first had just stored and refuse the whole request.
    std::set<int> ids(request.equip_id_list.begin(), request.equip_id_list.end());
    EquipRewardFirstResponse reply;
    for (int id : ids) {
        const EquipData& row = Row(context, id);
        EquipDataInfo_ServerData owned = Owned(context, request.player_uid, id);
        if (owned.first_rewarded_timestamp != 0)
            throw Refusal(ErrorCode::BadValue, fmt::format("the first reward of equipment {} was taken", id));
        // A piece whose row has no reward skips the payment but is still marked as taken below.
        if (row.RewardItemID != 0 && row.RewardItemCount > 0) {
            double total = GainItem(context, request.player_uid, row.RewardItemID, row.RewardItemCount);
            // GainItem's result is a new total, so an earlier entry for the same item is out of
            // date. Two pieces paying 50 each onto 100 give 150 and then 200, and just the 200 is
            // sent.
            std::erase_if(reply.currency_list, [&](const auto& c) { return c.currency_id == row.RewardItemID; });
            reply.currency_list.push_back({request.player_uid, row.RewardItemID, total});
        }
        // A timestamp of 0 means not yet taken, so the stored value is kept at 1 or more whatever
        // the clock says. Otherwise the reward could be taken again.
        owned.first_rewarded_timestamp = std::max(static_cast<float>(context.now), 1.0f);
        PlayerStore::Tables().equips.Put(context.db, request.player_uid, owned);
        reply.equip_list.push_back(owned);
    }
    return reply;
}

/// Turns `times` x CombineEquipCount copies into `times` copies of the next grade; both new totals go to
/// `touched`, replacing an earlier entry of the same piece.
void Combine(RequestContext& context, int playerUid, const EquipData& row, std::int64_t times,
             std::vector<EquipDataInfo_ServerData>& touched) {
    EquipDataInfo_ServerData owned = Owned(context, playerUid, row.EquipID);
    // The row's own link to the next grade is preferred, with a chart lookup when it isn't set.
    // CombineAll finds the next grade the same way, and the two must agree, or a batch could run
    // into the refusal below.
    const EquipData* next = row.NextData ? row.NextData : Chart(context).GetNextEquipData(row.EquipID);
    if (!next) throw Refusal(ErrorCode::BadValue, fmt::format("equipment {} has no higher grade", row.EquipID));
    if (row.CombineEquipCount <= 0)
        throw Refusal(ErrorCode::BadValue, fmt::format("equipment {} cannot be combined", row.EquipID));
    // With 5 copies a combine and 17 held, 3 times needs 15, leaves 2 and makes 3 of the next
    // grade. The product is 64-bit because a large count from the client would overflow an int and
    // could seem affordable.
    std::int64_t need = times * row.CombineEquipCount;
    if (times <= 0 || owned.equip_count < need)
        throw Refusal(ErrorCode::NotEnoughGoods, fmt::format("too few copies of equipment {}", row.EquipID));
    // The cast back to int can't lose anything: need is positive and at most the old count, so the
    // result lies between 0 and that count.
    owned.equip_count = static_cast<int>(owned.equip_count - need);
    PlayerStore::Tables().equips.Put(context.db, playerUid, owned);
    EquipDataInfo_ServerData made = GainEquip(context, playerUid, next->EquipID, static_cast<int>(times));
    for (const EquipDataInfo_ServerData& entry : {owned, made}) {
        std::erase_if(touched, [&](const auto& e) { return e.equip_id == entry.equip_id; });
        touched.push_back(entry);
    }
}

EquipCombineResponse CombineOne(const EquipCombineRequest& request, RequestContext& context) {
    // Combine would also stop a count of 0 or less, but as too few copies; tested here, it is
    // reported as a bad value.
    if (request.combine_count <= 0) throw Refusal(ErrorCode::BadValue, "the combine count must be positive");
    EquipCombineResponse reply;
    Combine(context, request.player_uid, Row(context, request.equip_id), request.combine_count, reply.equip_list);
    CountQuest(context, request.player_uid, QuestSubTypeNameEnum::EquipCombine, request.combine_count);
    reply.quest_list = ChangedQuests(context, request.player_uid);
    return reply;
}

/// Combines everything of one slot type, lowest grade first, so copies made can combine again above.
EquipCombineBatchResponse CombineAll(const EquipCombineBatchRequest& request, RequestContext& context) {
    std::vector<const EquipData*> rows = RowsOfType(context, request.equip_type);
    if (rows.empty())
        throw Refusal(ErrorCode::BadValue, fmt::format("there is no equipment type {}", request.equip_type));
    // The order matters: with 5 copies a combine, 25 of the lowest grade make 5 of the next, which
    // then make 1 of the third in the same request. Highest first would leave those 5 uncombined.
    // Rows of equal grade keep their chart order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const EquipData* a, const EquipData* b) { return a->EquipGrade < b->EquipGrade; });
    EquipCombineBatchResponse reply;
    for (const EquipData* row : rows) {
        const EquipData* next = row->NextData ? row->NextData : Chart(context).GetNextEquipData(row->EquipID);
        // A top grade or a piece that can't be combined is skipped here, because Combine would
        // refuse and so fail the whole batch.
        if (!next || row->CombineEquipCount <= 0) continue;
        // Read inside the loop and not up front, because the grade below may have just added
        // copies to this one.
        std::optional<EquipDataInfo_ServerData> owned = OwnedEquip(context, request.player_uid, row->EquipID);
        if (!owned) continue;
        // Whole division leaves the remainder with the player: 17 copies at 5 each combine 3 times
        // and 2 stay. A result of 0 must not reach Combine, which refuses it.
        std::int64_t times = owned->equip_count / row->CombineEquipCount;
        if (times > 0) Combine(context, request.player_uid, *row, times, reply.equip_list);
    }
    // An empty list means nothing was combined, and then the quest doesn't move. A batch counts as
    // one combine however many it made, while CombineOne counts each.
    if (!reply.equip_list.empty()) CountQuest(context, request.player_uid, QuestSubTypeNameEnum::EquipCombine, 1);
    reply.quest_list = ChangedQuests(context, request.player_uid);
    return reply;
}

/// Raises a piece `equip_ehance_count` levels, each level paying its own price, never past MaxLv.
EquipEnhanceResponse Enhance(const EquipEnhanceRequest& request, RequestContext& context) {
    const EquipData& row = Row(context, request.equip_id);
    EquipDataInfo_ServerData owned = Owned(context, request.player_uid, request.equip_id);
    if (request.equip_ehance_count <= 0) throw Refusal(ErrorCode::BadValue, "the enhance count must be positive");
    // The sum is widened so that a huge count can't overflow and slip under the limit. Reaching
    // MaxLv is allowed: with a top level of 100, level 98 can take 2 more but not 3.
    if (static_cast<std::int64_t>(owned.equip_level) + request.equip_ehance_count > row.MaxLv)
        throw Refusal(ErrorCode::BadValue, fmt::format("equipment {} would pass its top level", row.EquipID));
    const EquipEnhanceLocalChart* prices = context.content.Tables().Get<EquipEnhanceLocalChart>();
    std::optional<EquipEnhanceCost> cost =
        prices ? EquipEnhanceTotalCost(*prices, row, owned.equip_level, request.equip_ehance_count) : std::nullopt;
    // Covers both a missing price chart and a total that can't be worked out for these levels, so
    // no level is ever given without a price.
    if (!cost) throw Refusal(ErrorCode::BadValue, fmt::format("equipment {} has no enhance price", row.EquipID));
    std::vector<PlayerCurrencyInfo_ServerData> paid;
    SpendItem(context, request.player_uid, cost->itemId, cost->amount, paid);
    owned.equip_level += request.equip_ehance_count;
    PlayerStore::Tables().equips.Put(context.db, request.player_uid, owned);
    EquipEnhanceResponse reply;
    reply.equip_list.push_back(owned);
    // SpendItem reports what was paid as currency entries, while this reply carries item entries,
    // so id and amount are copied across.
    for (const PlayerCurrencyInfo_ServerData& c : paid) reply.item_list.push_back({c.currency_id, c.currency_amount});
    CountQuest(context, request.player_uid, QuestSubTypeNameEnum::EquipEnhance, request.equip_ehance_count);
    reply.quest_list = ChangedQuests(context, request.player_uid);
    return reply;
}

EquipCollectionGetResponse CollectionGet(const EquipCollectionGetRequest& request, RequestContext& context) {
    EquipCollectionGetResponse reply;
    reply.equip_collection_list = PlayerStore::Tables().equipSets.Select(context.db, request.player_uid);
    return reply;
}

/// Raises a set one level: `equip_set_id` names the reward step, which must be the set's next, and every
/// member must be owned at that step's level. Pays the step's reward once and answers the stats it moved.
EquipCollectionSetResponse CollectionSet(const EquipCollectionSetRequest& request, RequestContext& context) {
    KnightInfo_ServerData knight = OwnKnight(context, request.char_uid);
    const EquipSetLocalChart* chart = context.content.Tables().Get<EquipSetLocalChart>();
    // The request names a reward step, not a set, so the set is found through the reward that
    // belongs to it. A missing chart and an unknown reward both end in the refusal below.
    const EquipSetData* set = chart ? chart->GetEquipmentSetData_KeyRewardId(request.equip_set_id) : nullptr;
    if (!set) throw Refusal(ErrorCode::BadValue, fmt::format("there is no set reward {}", request.equip_set_id));
    // The position of the reward in the set's list is the level the set must be at now. For
    // rewards 301, 302, 303 a request for 302 gives step 1, so the set must be at level 1 and goes
    // to 2.
    auto found = std::find(set->SetRewardIDs.begin(), set->SetRewardIDs.end(), request.equip_set_id);
    std::size_t step = static_cast<std::size_t>(found - set->SetRewardIDs.begin());
    const PlayerTables& t = PlayerStore::Tables();
    std::vector<EquipCollectionInfo_ServerData> known = t.equipSets.Select(
        context.db, request.player_uid, "AND equip_set_type = ?", {static_cast<std::int64_t>(set->EquipSetID)});
    // A set that was never raised has no stored entry, so it starts from a fresh record at level
    // 0, which matches step 0.
    EquipCollectionInfo_ServerData record{request.player_uid, set->EquipSetID, 0};
    if (!known.empty()) record = known.front();
    // A step already taken is below the level and a skipped one above it, so both are refused, and
    // this is what keeps a reward from being paid twice. A negative stored level counts as 0; cast
    // directly, it would become a huge number.
    if (found == set->SetRewardIDs.end() || static_cast<std::size_t>(std::max(record.equip_set_level, 0)) != step)
        throw Refusal(ErrorCode::BadValue, fmt::format("set {} is not at the level before reward {}", set->EquipSetID,
                                                       request.equip_set_id));
    // A piece that isn't owned gives no value, which keeps it apart from one owned at level 0.
    auto memberLevel = [&](int equipId) -> std::optional<int> {
        std::optional<EquipDataInfo_ServerData> owned = OwnedEquip(context, request.player_uid, equipId);
        return owned ? std::optional<int>(owned->equip_level) : std::nullopt;
    };
    if (!EquipSetCanLevelUp(*set, record.equip_set_level, memberLevel))
        throw Refusal(ErrorCode::BadValue, fmt::format("set {} cannot level up yet", set->EquipSetID));

    EquipCollectionSetResponse reply;
    for (const EquipSetRewardData& reward : chart->GetEquipmentSetRewardList()) {
        if (reward.EquipSetRewardID != request.equip_set_id) continue;
        // The set's own count for this step wins; the reward row's count is the fallback when the
        // set's list is too short to have one. The item id comes from the reward row either way.
        int count =
            step < set->EquipSetRewardItemCounts.size() ? set->EquipSetRewardItemCounts[step] : reward.RewardItemCount;
        if (reward.RewardItemID != 0 && count > 0)
            reply.currency_list.push_back({request.player_uid, reward.RewardItemID,
                                           GainItem(context, request.player_uid, reward.RewardItemID, count)});
        break;
    }
    // Step counts from 0 and the level from 1, so finishing step 1 stores level 2.
    record.equip_set_level = static_cast<int>(step) + 1;
    t.equipSets.Put(context.db, request.player_uid, record);
    reply.equip_collection_list.push_back(record);
    // Called after the new set level is stored, so that stats worked out from the store include
    // it.
    reply.knight_stat_list = RecomputeStats(context, knight);
    return reply;
}

}  // namespace

// Wearing and taking off answer with the same record, the knight's full list of worn pieces, so a
// client can handle both replies alike.
void AddEquipArea(RouteTable& routes) {
    routes.Add(std::string(EndpointPaths::API_Knight_Equip_Set),
               TypedRoute<KnightEquipSetRequest, KnightEquipGetAllResponse>(Access::Bearer, SetEquip));
    routes.Add(std::string(EndpointPaths::API_Knight_Equip_UnSet),
               TypedRoute<KnightEquipUnSetRequest, KnightEquipGetAllResponse>(Access::Bearer, UnsetEquip));
    routes.Add(std::string(EndpointPaths::API_Equip_Reward_First),
               TypedRoute<EquipRewardFirstRequest, EquipRewardFirstResponse>(Access::Bearer, RewardFirst));
    routes.Add(std::string(EndpointPaths::API_Equip_Combine),
               TypedRoute<EquipCombineRequest, EquipCombineResponse>(Access::Bearer, CombineOne));
    routes.Add(std::string(EndpointPaths::API_Equip_Combine_Batch),
               TypedRoute<EquipCombineBatchRequest, EquipCombineBatchResponse>(Access::Bearer, CombineAll));
    routes.Add(std::string(EndpointPaths::API_Equip_Enhance),
               TypedRoute<EquipEnhanceRequest, EquipEnhanceResponse>(Access::Bearer, Enhance));
    routes.Add(std::string(EndpointPaths::API_Equip_Collection_Get),
               TypedRoute<EquipCollectionGetRequest, EquipCollectionGetResponse>(Access::Bearer, CollectionGet));
    routes.Add(std::string(EndpointPaths::API_Equip_Collection_Set),
               TypedRoute<EquipCollectionSetRequest, EquipCollectionSetResponse>(Access::Bearer, CollectionSet));
}

}  // namespace server
