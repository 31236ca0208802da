// Stages a knight may fight, reward boosts, rolled tables and payment.

#include "server/rules/farm_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/log.h"
#include "data/charts/char_stat_local_chart.h"
#include "data/charts/equip_local_chart.h"
#include "data/charts/farm_stage_local_chart.h"
#include "data/charts/item_local_chart.h"
#include "player/rules/collection_rules.h"
#include "player/rules/growth_math.h"
#include "player/rules/stat_rules.h"
#include "server/core/server_error.h"
#include "server/rules/ad_buff_rules.h"
#include "server/rules/knight_growth.h"
#include "server/rules/need_chart.h"
#include "server/rules/owned_entries.h"
#include "server/rules/player_views.h"
#include "server/storage/player_store.h"

namespace server {

namespace {

using namespace Varnholt;

// Null both when the item chart is absent and when it has no such row, so callers need one test
// for either.
const ItemData* ItemRow(RequestContext& context, int itemId) {
    const ItemLocalChart* items = context.content.Tables().Get<ItemLocalChart>();
    return items ? items->GetItemData(itemId) : nullptr;
}

/// A uniform number in [0, 1) from the injected source.
double Roll(RequestContext& context) { return context.random.NextBits() / 4294967296.0; }

}  // namespace

const FarmStageData& FarmStage(RequestContext& context, int stageId) {
    const FarmStageData* row = Need<FarmStageLocalChart>(context, "farm stage").GetStageData(stageId);
    if (!row) throw Refusal(ErrorCode::BadValue, fmt::format("there is no farm stage {}", stageId));
    return *row;
}

// Compares places on the ladder (DataIdxNumber), not stage ids. With the stage at index 6 cleared,
// indexes up to 7 are open. A cleared id that the chart does not hold counts as nothing cleared.
bool FarmStageOpen(RequestContext& context, const KnightInfo_ServerData& knight, const FarmStageData& stage) {
    const FarmStageLocalChart& chart = Need<FarmStageLocalChart>(context, "farm stage");
    const FarmStageData* cleared = chart.GetStageData(knight.farm_clear_max_stage_id);
    // With nothing cleared only the first stage is open.
    const int highestOpen = cleared ? cleared->DataIdxNumber + 1 : 0;
    return stage.DataIdxNumber <= highestOpen;
}

const FarmStageData& NextFarmStage(RequestContext& context, const FarmStageData& stage) {
    // The + 1 below would overflow at the largest int, which is undefined behaviour in C++.
    if (stage.DataIdxNumber == std::numeric_limits<int>::max()) return stage;
    const FarmStageData* next =
        Need<FarmStageLocalChart>(context, "farm stage").GetStageData_InDexID(stage.DataIdxNumber + 1);
    return next ? *next : stage;
}

// Gathers additions by stat id, then sums each boost stat with its stored value. The stored value
// already holds training, enhance, promotion and equipment sets (see RecomputeStats), so only
// sources that are not stored belong here; one added in both places would count twice.
FarmRewardFactors RewardBoosts(RequestContext& context, const KnightInfo_ServerData& knight) {
    const PlayerTables& t = PlayerStore::Tables();
    const CharStatLocalChart* stats = context.content.Tables().Get<CharStatLocalChart>();
    if (!stats) return {};
    std::map<int, std::vector<double>> parts;  // stat id to what is added to the stored value
    if (const EquipLocalChart* equips = context.content.Tables().Get<EquipLocalChart>())
        for (const KnightEquipInfo_ServerData& worn : t.knightEquips.Select(context.db, knight.char_uid))
            if (const EquipData* row = equips->GetEquipData(worn.equip_id)) {
                // A worn piece without an owned record counts at level 1.
                std::optional<EquipDataInfo_ServerData> owned = OwnedEquip(context, knight.player_uid, worn.equip_id);
                parts[row->StatID].push_back(EquipStatValueAt(*row, owned ? owned->equip_level : 1));
            }
    for (const PromoAbilityInfo_ServerData& slot :
         t.promoAbilities.Select(context.db, knight.char_uid, "AND promo_ability_deck_id = ?",
                                 {std::int64_t{knight.promo_ability_deck_id}}))
        parts[slot.stat_id].push_back(slot.stat_value);
    RunningBuffParts(context, knight.player_uid, parts);

    auto factor = [&](StatType type) {
        const CharStatData* row = stats->GetPlayerStatData(type);
        // A stat without a chart row gives a factor of 1, which leaves the reward as it is.
        if (!row) return 1.0;
        double value = SumStat(
            StoredStat(context, knight.char_uid, *row), parts[row->CharStatID], [](double part) { return part; }, row);
        return StatOutputs::Factor([value](StatType) { return value; }, type);
    };
    // Filled by position, so this order has to follow FarmRewardFactors.
    return {factor(StatType::EXP), factor(StatType::Gold), factor(StatType::StoneRate), factor(StatType::EquipRate)};
}

std::vector<ItemResponseInfo_ServerData> RollFarmItems(RequestContext& context, const FarmStageData& stage,
                                                       double worth, const FarmRewardFactors& factors) {
    std::vector<ItemResponseInfo_ServerData> items;
    // A bad entry is logged and skipped rather than refused, so it costs the stage only that one
    // reward.
    auto usable = [&](int itemId) -> const ItemData* {
        const ItemData* row = ItemRow(context, itemId);
        if (!row || row->LinkChart == LinkChart::Skill || row->LinkChart == LinkChart::Ally) {
            base::Warn("server: farm stage {} names item {}, which a farm reward can't pay", stage.FarmStageID, itemId);
            return nullptr;
        }
        return row;
    };
    // `worth` scales the fixed rewards alone: at 10, a reward of 5 becomes 50, while a chance drop
    // below is still rolled once and pays its plain count. Boosts on amounts wait for
    // FarmPayout::Add; applying them here too would boost twice.
    for (const RewardItemData& reward : stage.NormalRewardItemDatas)
        if (usable(reward.RewardItemID)) items.push_back({reward.RewardItemID, reward.RewardItemCount * worth});
    // The draw lies in [0, 1), so a rate of 0 never hits and a rate of 1 or more always does. An
    // entry that is not usable takes no draw.
    for (const RewardItemData& chance : stage.NormalRewardProbabilityItemDatas)
        if (const ItemData* row = usable(chance.RewardItemID))
            if (Roll(context) < FarmChanceRate(row->ItemSortTypeName, chance.RewardItemRatio, factors))
                items.push_back({chance.RewardItemID, chance.RewardItemCount});
    return items;
}

// Pays nothing yet: amounts pile up by kind until Pay, so one payout can take several lists with
// different counts and factors. Null `factors` means the plain amounts.
void FarmPayout::Add(RequestContext& context, const std::vector<ItemResponseInfo_ServerData>& items, double count,
                     const FarmRewardFactors* factors) {
    for (const ItemResponseInfo_ServerData& item : items) {
        const ItemData* row = ItemRow(context, item.item_id);
        if (!row) continue;  // the chart lost the row since the roll
        const double each =
            factors ? FarmKillAmount(row->ItemSortTypeName, item.item_count, *factors) : item.item_count;
        const double amount = each * count;
        // A single NaN or infinite amount would spoil the running sum it joins.
        if (!std::isfinite(amount) || amount <= 0) continue;
        // Equipment is counted under the id its item row links to, so two items that link to the
        // same piece share one count. Fractions are kept here and cut only in Pay.
        if (row->ItemSortTypeName == ItemSortTypeName::EXP)
            m_exp += amount;
        else if (row->LinkChart == LinkChart::Equip)
            m_equips[row->LinkID] += amount;
        else
            m_wallet[item.item_id] += amount;
    }
}

// Wallet amounts go in before experience, because a level reward may raise an item just paid and
// the reply must show the later total. The sums are not cleared afterwards, so Pay is to be called
// once for a payout.
void FarmPayout::Pay(RequestContext& context, KnightInfo_ServerData& knight,
                     std::vector<PlayerCurrencyInfo_ServerData>& currencies,
                     std::vector<ItemResponseInfo_ServerData>& items, std::vector<EquipDataInfo_ServerData>& equips) {
    std::map<int, double> totals;
    for (const auto& [itemId, amount] : m_wallet) totals[itemId] = GainItem(context, knight.player_uid, itemId, amount);
    // Only whole copies are given: 2.7 pays 2, and less than 1 pays nothing and adds no entry to
    // the reply. The cap is applied before the cast to int.
    for (const auto& [equipId, copies] : m_equips)
        if (copies >= 1)
            equips.push_back(GainEquip(context, knight.player_uid, equipId,
                                       static_cast<int>(std::min<double>(std::floor(copies), kMaxOwnedCount))));
    std::vector<ItemResponseInfo_ServerData> levelRewards;
    // GainExp stores the knight itself. The other branch does so when no experience was earned, so
    // changes the caller made to him are kept either way.
    if (m_exp > 0)
        GainExp(context, knight, m_exp, levelRewards);
    else
        context.players.PutKnight(knight);
    // Replaces rather than adds, since GainExp reports new totals. If an item stood at 400 after
    // the payment above and a level reward of 50 raised it to 450, adding would report 850.
    for (const ItemResponseInfo_ServerData& reward : levelRewards) totals[reward.item_id] = reward.item_count;
    for (const auto& [itemId, total] : totals) {
        if (IsCurrency(context.content, itemId))
            currencies.push_back({knight.player_uid, itemId, total});
        else
            items.push_back({itemId, total});
    }
}

}  // namespace server
