/*
 * Turns a stored record, a best id or a damage total, into the chart row it selects. The functions
 * keep no state, and the row pointers they return point into the chart or list passed in, so they
 * last no longer than it does.
 */
#include "player/rules/dungeon_rules.h"

#include <algorithm>

#include "data/charts/dungeon_phantom_local_chart.h"

namespace Varnholt {

int BountyStageIndex(int bestId, std::size_t rowCount) {
    if (rowCount == 0) return -1;
    // Raising a negative record to 0 before the cast keeps it from becoming a huge position that
    // would select the last row.
    const std::size_t position = static_cast<std::size_t>(std::max(0, bestId));
    return static_cast<int>(std::min(position, rowCount - 1));
}

const DungeonPhantomData* ChallengePhantom(const DungeonPhantomLocalChart& chart, int bestId) {
    const std::vector<DungeonPhantomData>& rows = chart.GetDungeonPhantomDatas_List();
    if (rows.empty()) return nullptr;
    if (static_cast<long long>(rows.size()) < bestId) return &rows.back();
    if (bestId > 0) return chart.GetDungeonPhantomData(bestId);
    return &rows.front();
}

const DungeonWellData* WellBestRewardTier(const std::vector<DungeonWellData>& tiers, double bestDamage) {
    if (tiers.empty()) return nullptr;
    // With thresholds 100, 200 and 300, a best of 100 still gives the first tier, but a best of
    // 200 gives 300.
    if (tiers.front().Damage >= bestDamage) return &tiers.front();
    for (const DungeonWellData& tier : tiers)
        if (tier.Damage > bestDamage) return &tier;
    return nullptr;
}

const DungeonWellData* WellTierReached(const std::vector<DungeonWellData>& tiers, double damage) {
    const DungeonWellData* reached = nullptr;
    // The loop runs to the end and keeps the last match, so the tiers must be in ascending order.
    for (const DungeonWellData& tier : tiers)
        if (tier.Damage <= damage) reached = &tier;
    return reached;
}

}  // namespace Varnholt
