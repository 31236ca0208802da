#pragma once
// What a farm kill pays and how likely a chance drop is, with the hero's reward boosts: the server pays
// by these rules and the farm's screens show the same numbers.

#include "data/charts/chart_enums.h"

namespace Varnholt {

/// The hero's reward boosts as factors (1 is no boost).
struct FarmRewardFactors {
    double exp = 1;
    double gold = 1;
    double stoneRate = 1;
    double equipRate = 1;
};

/// One kill's amount of an item: gold and experience times their boost, rounded to a whole number with
/// halves to the even neighbour; anything else as the table gives it.
double FarmKillAmount(ItemSortTypeName kind, double count, const FarmRewardFactors& factors);

/// The factor on a chance drop's rate: the EquipRate boost for the six equipment kinds, the StoneRate
/// boost for the three stones, 1 for the rest.
double FarmChanceFactor(ItemSortTypeName kind, const FarmRewardFactors& factors);

/// A chance drop's rate as a fraction: ratio / 10000 times its factor.
double FarmChanceRate(ItemSortTypeName kind, int ratio, const FarmRewardFactors& factors);

}  // namespace Varnholt
