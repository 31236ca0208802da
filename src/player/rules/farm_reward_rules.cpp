// Farm kill amounts and chance drop rates.

#include "player/rules/farm_reward_rules.h"

#include "player/rules/growth_math.h"

namespace Varnholt {

// Only gold and experience are rounded: 15 gold at a factor of 1.5 makes 22.5 and pays 22, while
// 25 makes 37.5 and pays 38.
double FarmKillAmount(ItemSortTypeName kind, double count, const FarmRewardFactors& factors) {
    if (kind == ItemSortTypeName::Gold) return RoundHalfEven(count * factors.gold);
    if (kind == ItemSortTypeName::EXP) return RoundHalfEven(count * factors.exp);
    return count;
}

double FarmChanceFactor(ItemSortTypeName kind, const FarmRewardFactors& factors) {
    switch (kind) {
        case ItemSortTypeName::Sword:
        case ItemSortTypeName::Armor:
        case ItemSortTypeName::Helmet:
        case ItemSortTypeName::Gloves:
        case ItemSortTypeName::Shoes:
        case ItemSortTypeName::Ring: return factors.equipRate;
        case ItemSortTypeName::StoneChar:
        case ItemSortTypeName::StoneEquip:
        case ItemSortTypeName::StoneSkill: return factors.stoneRate;
        default: return 1;
    }
}

// A ratio of 250 is 0.025, and a factor of 2 makes it 0.05. Nothing caps the result here, so a
// large boost can carry it above 1.
double FarmChanceRate(ItemSortTypeName kind, int ratio, const FarmRewardFactors& factors) {
    return static_cast<double>(ratio) / 10000.0 * FarmChanceFactor(kind, factors);
}

}  // namespace Varnholt
