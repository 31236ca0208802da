// The knight's growth: training and stat enhance by the level, the enhance reset, promotion, and the
// promotion abilities' deck choice and reroll.

#include <algorithm>
#include <climits>
#include <cmath>
#include <set>

#include "net/records/endpoint_paths.h"
#include "net/records/growth_records.h"
#include "player/rules/growth_prices.h"
#include "player/rules/stat_rules.h"
#include "server/areas/areas.h"
#include "server/core/server_error.h"
#include "server/core/typed_route.h"
#include "server/rules/knight_growth.h"
#include "server/rules/need_chart.h"
#include "server/rules/owned_entries.h"
#include "server/rules/quest_rules.h"
#include "server/storage/player_store.h"

namespace server {

namespace {

using namespace Varnholt;

/// The promotion abilities come in this many decks.
constexpr int kAbilityDecks = 3;

// Gives the knight's stored row for one stat, or nothing when the knight has no row for it.
// Training and Enhance call it after RecomputeStats; called earlier, it would put the value from
// before the purchase into the reply.
std::optional<KnightStatInfo_ServerData> StatIn(RequestContext& context, int charUid, int statId) {
    std::vector<KnightStatInfo_ServerData> found =
        PlayerStore::Tables().stats.Select(context.db, charUid, "AND stat_id = ?", {std::int64_t{statId}});
    if (found.empty()) return std::nullopt;
    return found.front();
}

/// A count of levels to buy: at least one, and no more than the levels left below the maximum.
void CheckCount(int count, int level, int maxLevel) {
    // The count comes straight from the request, so zero and negative counts are stopped before
    // any price or level is worked out from them.
    if (count <= 0) throw Refusal(ErrorCode::BadValue, "the count must be at least 1");
    if (level >= maxLevel) throw Refusal(ErrorCode::BadValue, "the line is at its maximum");
    // The room left is compared instead of level + count, because a huge requested count could
    // overflow the sum. At level 95 of 100 the room is 5: a count of 5 passes and 6 is refused.
    if (count > maxLevel - level) throw Refusal(ErrorCode::BadValue, "the count goes over the maximum");
}

// A training that was never bought has no row, and that reads as level 0, so callers need no
// separate case for a first purchase.
int TrainingLevel(RequestContext& context, int charUid, int trainingId) {
    std::vector<KnightTrainingInfo_ServerData> found =
        PlayerStore::Tables().trainings.Select(context.db, charUid, "AND training_id = ?", {std::int64_t{trainingId}});
    return found.empty() ? 0 : found.front().training_level;
}

int EnhanceLevel(RequestContext& context, int charUid, int enhanceId) {
    std::vector<KnightEnhanceInfo_ServerData> found =
        PlayerStore::Tables().enhances.Select(context.db, charUid, "AND enhance_id = ?", {std::int64_t{enhanceId}});
    return found.empty() ? 0 : found.front().enhance_level;
}

// Checks the training, the promotion step, the earlier training and the count before paying, then
// stores the level, recomputes the stats and builds the reply from the stored result. Keep new
// checks above Pay, so that a refused request has not yet touched the wallet or the level.
KnightTrainingResponse Training(const KnightTrainingRequest& request, RequestContext& context) {
    KnightInfo_ServerData knight = OwnKnight(context, request.char_uid);
    const CharTrainingLocalChart& chart = Need<CharTrainingLocalChart>(context);
    const CharTrainingData* row = chart.GetPlayerTrainingData(request.training_id);
    if (!row) throw Refusal(ErrorCode::BadValue, "no such training");
    if (knight.char_promo_id < row->CharPromoID) throw Refusal(ErrorCode::BadValue, "the promotion step is too low");
    // The unlock id names the training that must be finished first. If the chart has no row for
    // that id, there is no such condition and the check is skipped. With a maximum of 50, level 49
    // in the earlier training still refuses.
    if (const CharTrainingData* before = chart.GetPlayerTrainingData(row->UnlockCharTrainingID);
        before && TrainingLevel(context, knight.char_uid, before->CharTrainingID) < before->CharTrainingMaxLv)
        throw Refusal(ErrorCode::BadValue, "the training before it is not at its maximum");
    int level = TrainingLevel(context, knight.char_uid, row->CharTrainingID);
    CheckCount(request.training_count, level, row->CharTrainingMaxLv);

    const CharStatLocalChart& stats = Need<CharStatLocalChart>(context);
    // Reads a stat by type from the knight's stored stats, and gives 0 when the chart has no row
    // for that type. It captures locals by reference, so it must not be kept beyond this call.
    StatReader stored = [&](StatType type) {
        const CharStatData* statRow = stats.GetPlayerStatData(type);
        return statRow ? StoredStat(context, knight.char_uid, *statRow) : 0.0;
    };
    // The cost factor comes from the stats as they stand before this purchase. Levels bought now
    // therefore cannot change their own price, even when the training raises the stat behind the
    // factor.
    double factor = StatOutputs::Factor(stored, StatType::UpgradeCost);
    // The price depends on the current level as well as the count, so level must be read before
    // the new line is stored.
    double price = TrainingTotalPrice(row, level, request.training_count, factor);
    double left = Pay(context, knight.player_uid, row->CostItemID, price);

    // The line holds the new total level, not the levels added: level 12 with a count of 3 is
    // stored as 15.
    KnightTrainingInfo_ServerData line{knight.char_uid, row->CharTrainingID, level + request.training_count};
    PlayerStore::Tables().trainings.Put(context.db, knight.char_uid, line);
    // The order here is store, recompute, then read the stat. The recompute has to see the new
    // level, and StatIn has to see the recomputed row.
    RecomputeStats(context, knight);
    KnightTrainingResponse reply;
    reply.knight_stat = StatIn(context, knight.char_uid, row->StatID);
    reply.knight_training = line;
    reply.currency = PlayerCurrencyInfo_ServerData{knight.player_uid, row->CostItemID, left};
    // The quest advances by the levels bought, not by requests, so ten levels in one call count as
    // ten. Counting comes before ChangedQuests so that the list in the reply can include this
    // step.
    CountQuest(context, knight.player_uid, QuestSubTypeNameEnum::CharGrowth, request.training_count);
    reply.quest_list = ChangedQuests(context, knight.player_uid);
    return reply;
}

// Follows the same path as Training, but without a promotion step, an earlier line or a cost
// factor to check. The remaining cost item goes back as an item entry instead of a currency entry.
KnightEnhanceResponse Enhance(const KnightEnhanceRequest& request, RequestContext& context) {
    KnightInfo_ServerData knight = OwnKnight(context, request.char_uid);
    const CharEnhanceData* row = Need<CharEnhanceLocalChart>(context).GetPlayerEnhanceData(request.enhance_id);
    if (!row) throw Refusal(ErrorCode::BadValue, "no such enhance line");
    int level = EnhanceLevel(context, knight.char_uid, row->CharEnhanceID);
    CheckCount(request.enhance_count, level, row->CharEnhanceMaxLv);
    // Unlike the training price, this one takes no current level, only the row and the count.
    // EnhanceInit relies on that when it works out a refund from the stored level alone.
    double left = Pay(context, knight.player_uid, row->CostItemID, EnhanceTotalPrice(row, request.enhance_count));

    KnightEnhanceInfo_ServerData line{knight.char_uid, row->CharEnhanceID, level + request.enhance_count};
    PlayerStore::Tables().enhances.Put(context.db, knight.char_uid, line);
    RecomputeStats(context, knight);
    KnightEnhanceResponse reply;
    reply.knight_stat = StatIn(context, knight.char_uid, row->StatID);
    reply.knight_enhance = line;
    reply.item = ItemResponseInfo_ServerData{row->CostItemID, left};
    CountQuest(context, knight.player_uid, QuestSubTypeNameEnum::CharGrowth, request.enhance_count);
    reply.quest_list = ChangedQuests(context, knight.player_uid);
    return reply;
}

// Sets every raised enhance line of the knight back to 0 and returns the price of its levels to
// the wallet. The reset itself costs nothing, and a second reset in a row is refused because no
// line is above 0 any more.
KnightEnhanceInitResponse EnhanceInit(const KnightEnhanceInitRequest& request, RequestContext& context) {
    KnightInfo_ServerData knight = OwnKnight(context, request.char_uid);
    const CharEnhanceLocalChart& chart = Need<CharEnhanceLocalChart>(context);
    const PlayerTables& t = PlayerStore::Tables();
    KnightEnhanceInitResponse reply;
    double refund = 0;
    for (const KnightEnhanceInfo_ServerData& line : t.enhances.Select(context.db, knight.char_uid)) {
        if (line.enhance_level <= 0) continue;
        if (const CharEnhanceData* row = chart.GetPlayerEnhanceData(line.enhance_id)) {
            // Each level gives back what it cost.
            double price = EnhanceTotalPrice(row, line.enhance_level);
            // The balance is read again for every line, so lines that share a cost item add up.
            // From 100, refunds of 30 and 20 give 130 and then 150; a balance read once before the
            // loop would lose the first refund.
            context.players.SetAmount(knight.player_uid, row->CostItemID,
                                      context.players.Amount(knight.player_uid, row->CostItemID) + price);
            refund += price;
        }
        // The reset stands outside the chart check: a line whose id the chart does not know goes
        // to 0 as well, but without a refund, since it has no price.
        KnightEnhanceInfo_ServerData reset{knight.char_uid, line.enhance_id, 0};
        t.enhances.Put(context.db, knight.char_uid, reset);
        reply.knight_enhance_list.push_back(reset);
    }
    // The list is empty only if every line was skipped, so at this point nothing has been written
    // or refunded.
    if (reply.knight_enhance_list.empty()) throw Refusal(ErrorCode::BadValue, "there is no enhance level to reset");
    // The sum is a double, and converting one beyond the range of int is undefined, so it is
    // capped first. The cast drops any fraction from the reported figure: 12.9 is reported as 12,
    // while the wallet was given the full amount.
    reply.refund_level_point = refund >= INT_MAX ? INT_MAX : static_cast<int>(refund);
    // One recompute after the loop covers all the lines; inside the loop it would work with levels
    // that are only partly reset.
    reply.knight_stat_list = RecomputeStats(context, knight);
    return reply;
}

// Raises the knight by exactly one promotion step, paid with the item named in that step's chart
// row. The step is saved before the stats are recomputed, and the recompute is given the changed
// knight.
KnightPromoResponse Promo(const KnightPromoRequest& request, RequestContext& context) {
    KnightInfo_ServerData knight = OwnKnight(context, request.char_uid);
    const CharPromoData* row = Need<CharPromoLocalChart>(context).GetPromoData(request.char_promo_id);
    if (!row) throw Refusal(ErrorCode::BadValue, "no such promotion step");
    // The INT_MAX test must come first, because adding 1 to that value would overflow. A knight at
    // step 2 can only ask for step 3, and once that succeeds the same request is refused, so a
    // repeat does not pay twice.
    if (knight.char_promo_id == INT_MAX || request.char_promo_id != knight.char_promo_id + 1)
        throw Refusal(ErrorCode::BadValue, "promotion goes one step at a time");
    std::vector<PlayerCurrencyInfo_ServerData> paid;
    SpendItem(context, knight.player_uid, row->CostItemID, row->CostItemCount, paid);
    knight.char_promo_id = row->CharPromoID;
    context.players.PutKnight(knight);
    KnightPromoResponse reply;
    reply.knight_stat_list = RecomputeStats(context, knight);
    reply.knight = knight;
    // SpendItem fills paid with currency entries, while this reply lists items, so each id and
    // amount is copied across.
    for (const PlayerCurrencyInfo_ServerData& c : paid) reply.item_list.push_back({c.currency_id, c.currency_amount});
    CountQuest(context, knight.player_uid, QuestSubTypeNameEnum::CharPromo, 1);
    reply.quest_list = ChangedQuests(context, knight.player_uid);
    return reply;
}

KnightPromoAbilityDeckChoiceResponse DeckChoice(const KnightPromoAbilityDeckChoiceRequest& request,
                                                RequestContext& context) {
    KnightInfo_ServerData knight = OwnKnight(context, request.char_uid);
    // Deck ids count from 1, so with three decks 1 to 3 are accepted, while 0 and 4 are refused.
    if (request.promo_ability_deck_id < 1 || request.promo_ability_deck_id > kAbilityDecks)
        throw Refusal(ErrorCode::BadValue, "no such ability deck");
    // Choosing the deck already chosen changes nothing.
    knight.promo_ability_deck_id = request.promo_ability_deck_id;
    // Only the chosen deck id changes. The abilities stored for each deck stay as they are, and no
    // stats are recomputed here.
    context.players.PutKnight(knight);
    KnightPromoAbilityDeckChoiceResponse reply;
    reply.knight = knight;
    return reply;
}

/// One ability, a whole row of the ability chart weighted by its rate, its value within the row's range.
PromoAbilityInfo_ServerData RollAbility(RequestContext& context, const std::vector<CharPromoAbilityStatData>& rows) {
    double total = 0;
    // Rates below zero count as 0, so they cannot shrink the total. The loop below skips the same
    // rows, and both loops must agree on which rows take part.
    for (const CharPromoAbilityStatData& row : rows) total += std::max(0.0f, row.AcquiredRate);
    // An empty chart, or one without a positive rate, ends here. That guarantees the loop below
    // sets chosen before it is dereferenced.
    if (!(total > 0)) throw Refusal(ErrorCode::BadValue, "the ability chart has nothing to draw");
    // The draw is scaled to the total, then each rate is subtracted until the rest falls below
    // zero. With rates 1 and 3, a draw of 0.5 gives 2; the first row leaves 1 and the second
    // leaves -2, so the second row is chosen.
    double pick = context.random.Value() * total;
    const CharPromoAbilityStatData* chosen = nullptr;
    for (const CharPromoAbilityStatData& row : rows) {
        if (row.AcquiredRate <= 0) continue;
        // The row is remembered before the test, so if rounding keeps the rest from dropping below
        // zero, the last row with a positive rate is used.
        chosen = &row;
        pick -= row.AcquiredRate;
        if (pick < 0) break;
    }
    PromoAbilityInfo_ServerData ability;
    ability.promo_ability_rarity = chosen->CharPromoAbilityRarity;
    ability.stat_id = chosen->StatID;
    // The two bounds are put in order first, so a row with its minimum and maximum swapped still
    // gives a valid range.
    int low = std::min(chosen->StatMinValue, chosen->StatMaxValue);
    int high = std::max(chosen->StatMinValue, chosen->StatMaxValue);
    // The 1 is added so that the highest value can be drawn too: bounds 5 and 8 call Range(5, 9).
    // At INT_MAX that addition would overflow, so such a row gives INT_MAX without a draw.
    ability.stat_value = high == INT_MAX ? high : context.random.Range(low, high + 1);
    return ability;
}

// Rerolls some slots of one deck and keeps the locked ones. The request has to account for every
// open slot; one payment then covers the whole call, and every named slot is written back and
// listed.
KnightPromoAbilityGachaResponse AbilityGacha(const KnightPromoAbilityGachaRequest& request, RequestContext& context) {
    KnightInfo_ServerData knight = OwnKnight(context, request.char_uid);
    // The deck is the one the request names, and it is not compared with the knight's chosen deck,
    // so a deck that is not in use can be rerolled too.
    int deck = request.promo_ability_deck_id;
    if (deck < 1 || deck > kAbilityDecks) throw Refusal(ErrorCode::BadValue, "no such ability deck");
    const std::vector<CharPromoAbilityData>& prices =
        Need<CharPromoAbilityLocalChart>(context).GetPlayerGradeAbilityData_List();
    // A slot is open once the promotion step reaches its id. The slots are those of the price rows and one
    // for each promotion step, as the client lays them out; the two lists must split the open slots.
    std::set<int> open;
    // Both sources go into one set, so an id found in both counts once. At step 3, price ids 1, 2
    // and 5 with promotion ids 1 to 4 open the slots 1, 2 and 3.
    for (const CharPromoAbilityData& row : prices)
        if (knight.char_promo_id >= row.CharPromoAbilityID) open.insert(row.CharPromoAbilityID);
    for (const CharPromoData* row : Need<CharPromoLocalChart>(context).GetPromoDataList())
        if (row && knight.char_promo_id >= row->CharPromoID) open.insert(row->CharPromoID);
    std::set<int> rolled(request.promo_ability_slot_id_list.begin(), request.promo_ability_slot_id_list.end());
    std::set<int> locked(request.lock_slot_id_list.begin(), request.lock_slot_id_list.end());
    // A set drops duplicates, so a smaller set than its list means that a slot was repeated.
    // Without this, a repeated lock would go unnoticed in the checks that follow.
    if (rolled.size() != request.promo_ability_slot_id_list.size() || locked.size() != request.lock_slot_id_list.size())
        throw Refusal(ErrorCode::BadValue, "a slot is named twice");
    if (rolled.empty()) throw Refusal(ErrorCode::BadValue, "there is no slot to reroll");
    std::set<int> named = rolled;
    named.insert(locked.begin(), locked.end());
    // Equal sizes prove that no slot is both rolled and locked; equality with open proves that
    // none is missing or still closed. With 1, 2 and 3 open, rolling 1 and 3 and locking 2 passes,
    // but also locking 3 gives a union of 3 against a sum of 4 and is refused.
    if (named.size() != rolled.size() + locked.size() || named != open)
        throw Refusal(ErrorCode::BadValue, "the slots must be the open slots, each rolled or locked");
    // The price is chosen by the number of locked slots, not by which slots they are.
    const CharPromoAbilityData* price = PromoAbilityRerollPrice(prices, static_cast<int>(locked.size()));
    if (!price) throw Refusal(ErrorCode::BadValue, "every slot is locked");
    std::vector<PlayerCurrencyInfo_ServerData> paid;
    SpendItem(context, knight.player_uid, price->CostItemID, price->CostItemCount, paid);

    const std::vector<CharPromoAbilityStatData>& rows =
        Need<CharPromoAbilityStatLocalChart>(context).GetCharPromoAbilityStatData_List();
    const PlayerTables& t = PlayerStore::Tables();
    KnightPromoAbilityGachaResponse reply;
    // The set is walked in ascending slot order, so the draws and the reply follow that order
    // whatever order the request used.
    for (int slot : named) {
        PromoAbilityInfo_ServerData entry;
        if (rolled.contains(slot)) {
            entry = RollAbility(context, rows);
        } else {
            std::vector<PromoAbilityInfo_ServerData> kept = t.promoAbilities.Select(
                context.db, knight.char_uid, "AND promo_ability_deck_id = ? AND promo_ability_slot_id = ?",
                {std::int64_t{deck}, std::int64_t{slot}});
            // A locked slot that has no stored ability in this deck yet keeps the default entry,
            // and is still written and marked as locked.
            if (!kept.empty()) entry = kept.front();
            entry.is_lock = true;
        }
        // RollAbility fills in only the rarity, stat and value, so the keys are set here for both
        // branches before the row is stored.
        entry.char_uid = knight.char_uid;
        entry.promo_ability_deck_id = deck;
        entry.promo_ability_slot_id = slot;
        t.promoAbilities.Put(context.db, knight.char_uid, entry);
        reply.knight_promo_ability_list.push_back(entry);
    }
    for (const PlayerCurrencyInfo_ServerData& c : paid) reply.item_list.push_back({c.currency_id, c.currency_amount});
    return reply;
}

}  // namespace

// All six routes use bearer access, and each handler starts by resolving the request's char_uid
// through OwnKnight. A new handler in this area needs that same first step, since the route itself
// does not look at the knight.
void AddGrowthArea(RouteTable& routes) {
    routes.Add(std::string(EndpointPaths::API_Knight_Training),
               TypedRoute<KnightTrainingRequest, KnightTrainingResponse>(Access::Bearer, Training));
    routes.Add(std::string(EndpointPaths::API_Knight_Enhance),
               TypedRoute<KnightEnhanceRequest, KnightEnhanceResponse>(Access::Bearer, Enhance));
    routes.Add(std::string(EndpointPaths::API_Knight_Enhance_Init),
               TypedRoute<KnightEnhanceInitRequest, KnightEnhanceInitResponse>(Access::Bearer, EnhanceInit));
    routes.Add(std::string(EndpointPaths::API_Knight_Promo),
               TypedRoute<KnightPromoRequest, KnightPromoResponse>(Access::Bearer, Promo));
    routes.Add(std::string(EndpointPaths::API_Knight_Promo_Ability_Deck_Choice),
               TypedRoute<KnightPromoAbilityDeckChoiceRequest, KnightPromoAbilityDeckChoiceResponse>(Access::Bearer,
                                                                                                     DeckChoice));
    routes.Add(
        std::string(EndpointPaths::API_Knight_Promo_Ability_Gacha),
        TypedRoute<KnightPromoAbilityGachaRequest, KnightPromoAbilityGachaResponse>(Access::Bearer, AbilityGacha));
}

}  // namespace server
