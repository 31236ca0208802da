// The passes: each step of the free track, and of the second track once it is open, claimed in order
// when the player's count has reached its goal; the play-time pass starts over every day.

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

#include "data/charts/chart_tables.h"
#include "data/charts/pass_local_chart.h"
#include "data/charts/shop_local_chart.h"
#include "net/records/endpoint_paths.h"
#include "net/records/live_records.h"
#include "server/areas/areas.h"
#include "server/core/server_error.h"
#include "server/core/typed_route.h"
#include "server/rules/ad_buff_rules.h"
#include "server/rules/knight_growth.h"
#include "server/rules/owned_entries.h"
#include "server/rules/pass_rules.h"
#include "server/rules/player_views.h"
#include "server/storage/player_store.h"

namespace server {

namespace {

using namespace Varnholt;

/// A pass product's ladder and what the player holds of it.
struct PassClaim {
    // Not owned: the ladder and its steps belong to the pass chart.
    const PassDataList* ladder = nullptr;
    const PassData* end = nullptr;  ///< the step the request names
    QuestSubTypeNameEnum kind = QuestSubTypeNameEnum::Max;
    // A working copy of the player's row. Claims change it in memory, and it reaches the table
    // only through Finish.
    PassInfo_ServerData record;
    int count = 0;
    // Whether the second track may be claimed, through a purchase or because the product is an ad
    // track.
    bool secondOpen = false;
};

// Gathers everything a claim needs and refuses unknown products and steps. It does not store the
// pass row, so a day reset made here is lost if the claim is refused, and is simply worked out
// again next time.
PassClaim Open(RequestContext& context, int playerUid, int productId, int passId) {
    const PassLocalChart* chart = context.content.Tables().Get<PassLocalChart>();
    if (!chart) throw Refusal(ErrorCode::BadValue, "the pass chart is missing");
    PassClaim claim;
    claim.ladder = chart->GetPassDataList(productId);
    claim.end = chart->GetPassData(passId);
    // An empty ladder is refused here because NextStep takes the first step without checking.
    if (!claim.ladder || claim.ladder->passDatas.empty())
        throw Refusal(ErrorCode::BadValue, fmt::format("there is no pass product {}", productId));
    // The step is looked up by its own id alone, so its product must be compared, or a step of
    // another pass could be claimed through this one.
    if (!claim.end || claim.end->ShopProductID != productId)
        throw Refusal(ErrorCode::BadValue, fmt::format("step {} is no step of pass {}", passId, productId));
    claim.kind = chart->GetSubType_ProductID(productId);

    std::vector<PassInfo_ServerData> found = PlayerStore::Tables().passes.Select(
        context.db, playerUid, "AND shop_product_id = ?", {static_cast<std::int64_t>(productId)});
    // A player without a row starts with 0 on both tracks, which NextStep reads as nothing
    // claimed, and with no day stamp.
    claim.record = found.empty() ? PassInfo_ServerData{playerUid, productId, 0, 0, 0} : found.front();
    if (claim.kind == QuestSubTypeNameEnum::Playtime) {
        // The only pass with a period: the day. A new day's first claim starts the ladder over.
        if (claim.record.init_timestamp > 0 && context.now > claim.record.init_timestamp) {
            // The stamp holds the start of the day after the last claim. A claim on Monday stamps
            // the start of Tuesday, so a claim later on Tuesday finds the stamp passed and clears
            // both tracks.
            claim.record.rewarded_free_pass_id = 0;
            claim.record.rewarded_paid_pass_id = 0;
        }
        // Must follow the comparison above; renewed first, the stamp would always lie ahead and
        // the ladder would never start over.
        claim.record.init_timestamp = context.clock.NextDayStart(context.now);
    }

    claim.count = PassProgress(context, playerUid, claim.kind);
    // The lead makes each play-time step claimable that many minutes before the counted time
    // reaches its goal.
    if (claim.kind == QuestSubTypeNameEnum::Playtime) claim.count += kPlaytimeLeadMinutes;

    const ShopLocalChart* shop = context.content.Tables().Get<ShopLocalChart>();
    // If the shop chart or the product is missing, the second track just stays closed; the free
    // track can still be claimed.
    const ShopData* product = shop ? shop->GetShopData(productId) : nullptr;
    if (product && product->ProductCostTypeNameEnum == ProductCostTypeNameEnum::Ad) {
        claim.secondOpen = true;  // each claim of an ad track follows an ad, or costs none when ad-free
    } else if (product) {
        std::vector<ShopProductInfo_ServerData> bought = PlayerStore::Tables().shopProducts.Select(
            context.db, playerUid, "AND shop_product_id = ?", {static_cast<std::int64_t>(productId)});
        // Either counter is enough to open the track, so a purchase still counts if only the
        // accumulated one is above zero.
        claim.secondOpen =
            !bought.empty() && (bought.front().purchase_count > 0 || bought.front().purchase_accumulate_count > 0);
    }
    return claim;
}

/// The step after the last claimed one of a track; the first step when none was claimed.
const PassData* NextStep(const PassClaim& claim, int claimedId) {
    // Zero stands for no claim yet. After the last step NextPassData is null, and an id that is
    // not on the ladder also gives null, so in both cases there is nothing further to claim.
    if (claimedId == 0) return claim.ladder->passDatas.front();
    for (const PassData* step : claim.ladder->passDatas)
        if (step->PassID == claimedId) return step->NextPassData;
    return nullptr;
}

/// Pays one track of a step into the wallet and lists the new totals.
void Pay(RequestContext& context, int playerUid, const std::vector<int>& ids, const std::vector<int>& counts,
         PassRewardReceiveResponse& reply) {
    // Ids and counts are matched by position, and the shorter list sets the end, so an id without
    // a count is not paid.
    for (std::size_t i = 0; i < ids.size() && i < counts.size(); ++i) {
        if (counts[i] <= 0) continue;
        // GainItem returns the new total, not the amount gained, so an entry already listed is
        // overwritten rather than added to. Gains of 50 and 20 on a balance of 100 list 150 and
        // then 170.
        double total = GainItem(context, playerUid, ids[i], counts[i]);
        if (IsCurrency(context.content, ids[i])) {
            auto listed = std::find_if(reply.currency_list.begin(), reply.currency_list.end(),
                                       [&](const auto& entry) { return entry.currency_id == ids[i]; });
            if (listed != reply.currency_list.end())
                listed->currency_amount = total;
            else
                reply.currency_list.push_back({playerUid, ids[i], total});
        } else {
            auto listed = std::find_if(reply.item_list.begin(), reply.item_list.end(),
                                       [&](const auto& entry) { return entry.item_id == ids[i]; });
            if (listed != reply.item_list.end())
                listed->item_count = total;
            else
                reply.item_list.push_back({ids[i], total});
        }
    }
}

// Called last, once the claimed ids in the record are updated, because it stores the record
// exactly as it is and copies it into the reply.
void Finish(RequestContext& context, int playerUid, const PassClaim& claim, PassRewardReceiveResponse& reply) {
    PlayerStore::Tables().passes.Put(context.db, playerUid, claim.record);
    reply.pass_list.push_back(claim.record);
    if (std::optional<PlayerInfo_ServerData> player = context.players.Player(playerUid))
        reply.knight = OwnKnight(context, player->selected_char_uid);
}

// Claims a single step on one track. Response must be PassRewardReceiveResponse or derive from it,
// since Pay and Finish fill the reply through that type.
template <class Request, class Response>
Response ClaimOne(const Request& request, RequestContext& context, bool second) {
    PassClaim claim = Open(context, request.player_uid, request.shop_product_id, request.pass_id);
    // A reference into the record, so the assignment after the payment changes what Finish stores.
    int& claimed = second ? claim.record.rewarded_paid_pass_id : claim.record.rewarded_free_pass_id;
    if (second && !claim.secondOpen) throw Refusal(ErrorCode::BadValue, "that pass has not been bought");
    // Steps cannot be skipped or claimed twice: after a claim the next step is a different one, or
    // null at the end of the ladder. The named step is never null here, so a finished track is
    // always refused.
    if (NextStep(claim, claimed) != claim.end)
        throw Refusal(ErrorCode::BadValue, fmt::format("step {} is not the next step of its track", request.pass_id));
    if (claim.count < claim.end->QuestCount)
        throw Refusal(ErrorCode::BadValue, fmt::format("step {} has not been reached", request.pass_id));
    Response reply;
    Pay(context, request.player_uid, second ? claim.end->PaidRewardIDsList : claim.end->FreeRewardIDsList,
        second ? claim.end->PaidRewardCountsList : claim.end->FreeRewardCountsList, reply);
    claimed = claim.end->PassID;
    Finish(context, request.player_uid, claim, reply);
    return reply;
}

PassRewardReceiveResponse ClaimFree(const PassRewardReceiveRequest& request, RequestContext& context) {
    return ClaimOne<PassRewardReceiveRequest, PassRewardReceiveResponse>(request, context, false);
}

PassPaidRewardReceiveResponse ClaimPaid(const PassPaidRewardReceiveRequest& request, RequestContext& context) {
    return ClaimOne<PassPaidRewardReceiveRequest, PassPaidRewardReceiveResponse>(request, context, true);
}

/// Every reached step up to the named one, on the free track and on the second once it is open. An ad
/// track is paid here only for an ad-free player, who claims it without ads.
PassFreePaidRewardReceiveAllResponse ClaimAll(const PassFreePaidRewardReceiveAllRequest& request,
                                              RequestContext& context) {
    // Here the named step is an upper limit, not the one step to pay.
    PassClaim claim = Open(context, request.player_uid, request.shop_product_id, request.pass_id);
    const ShopLocalChart* shop = context.content.Tables().Get<ShopLocalChart>();
    const ShopData* product = shop ? shop->GetShopData(request.shop_product_id) : nullptr;
    bool adTrack = product && product->ProductCostTypeNameEnum == ProductCostTypeNameEnum::Ad;
    // Open marks every ad track as open, so the ad-free condition has to be added here; other
    // players still get the free track from this call.
    bool second = claim.secondOpen && (!adTrack || IsAdFreePlayer(context, request.player_uid));

    PassFreePaidRewardReceiveAllResponse reply;
    bool paid = false;
    auto walk = [&](int& claimed, bool paidTrack) {
        // Starts after the last claimed step and stops at the named step or the first unreached
        // goal. With step 2 claimed, step 6 named, goals rising by 10 per step and a count of 45,
        // steps 3 and 4 are paid and step 5, at 50, ends the walk.
        for (const PassData* step = NextStep(claim, claimed);
             step && step->Sequence <= claim.end->Sequence && claim.count >= step->QuestCount;
             step = step->NextPassData) {
            Pay(context, request.player_uid, paidTrack ? step->PaidRewardIDsList : step->FreeRewardIDsList,
                paidTrack ? step->PaidRewardCountsList : step->FreeRewardCountsList, reply);
            claimed = step->PassID;
            paid = true;
        }
    };
    // Each track moves from its own last claim, so one that lags behind catches up on its own.
    walk(claim.record.rewarded_free_pass_id, false);
    if (second) walk(claim.record.rewarded_paid_pass_id, true);
    // Comes before Finish, so a call that paid nothing leaves the stored row untouched.
    if (!paid) throw Refusal(ErrorCode::NothingToClaim, "no reached step of that pass is left to claim");
    Finish(context, request.player_uid, claim, reply);
    return reply;
}

}  // namespace

void AddPassArea(RouteTable& routes) {
    routes.Add(std::string(EndpointPaths::API_Pass_Free_Reward_Receive),
               TypedRoute<PassRewardReceiveRequest, PassRewardReceiveResponse>(Access::Bearer, ClaimFree));
    routes.Add(std::string(EndpointPaths::API_Pass_Paid_Reward_Receive),
               TypedRoute<PassPaidRewardReceiveRequest, PassPaidRewardReceiveResponse>(Access::Bearer, ClaimPaid));
    routes.Add(std::string(EndpointPaths::API_Pass_Free_Paid_Reward_Receive_All),
               TypedRoute<PassFreePaidRewardReceiveAllRequest, PassFreePaidRewardReceiveAllResponse>(Access::Bearer,
                                                                                                     ClaimAll));
}

}  // namespace server
