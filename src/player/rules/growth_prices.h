#pragma once
// Prices of the hero's growth: training level by level, stat enhance at a flat price, and the
// promotion ability reroll by the number of locked slots. The server prices a request with the same
// functions, so a count of thousands costs exactly what the same number of single levels would.

#include <vector>

#include "data/charts/character_rows.h"

namespace Varnholt {

/// The price of training from `level` to the next: CostItemCountPerLv x (level + 1) x the upgrade cost
/// factor (UpgradeCost x 0.01 through float), rounded half to even. Without a row the largest double
/// whatever the factor, so it is never payable.
double TrainingLevelPrice(const CharTrainingData* row, int level, double upgradeCostFactor);

/// The sum of `count` level prices from `level` on, each rounded on its own. A count of 0 or less costs 0.
double TrainingTotalPrice(const CharTrainingData* row, int level, int count, double upgradeCostFactor);

/// The flat price of one enhance level: the row's CostItemCount, 1 without a row.
int EnhanceLevelPrice(const CharEnhanceData* row);

/// `count` enhance levels; a count of 0 or less costs 0.
double EnhanceTotalPrice(const CharEnhanceData* row, int count);

/// The reroll price row for this many locked open slots: the row at that position in chart order, or
/// null when there are as many locked slots as rows (nothing is left to reroll) or the count is negative.
const CharPromoAbilityData* PromoAbilityRerollPrice(const std::vector<CharPromoAbilityData>& rows, int lockedCount);

}  // namespace Varnholt
