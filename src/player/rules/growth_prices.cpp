// Growth prices.

#include "player/rules/growth_prices.h"

#include <limits>

#include "player/rules/growth_math.h"

namespace Varnholt {

double TrainingLevelPrice(const CharTrainingData* row, int level, double upgradeCostFactor) {
    // Without a row nothing may be bought, whatever the factor (a factor of 0 would make it free).
    if (!row) return std::numeric_limits<double>::max();
    // The next level's number in double, so that the largest level does not overflow.
    double base = row->CostItemCountPerLv * (static_cast<double>(level) + 1);
    return RoundHalfEven(base * upgradeCostFactor);
}

double TrainingTotalPrice(const CharTrainingData* row, int level, int count, double upgradeCostFactor) {
    double total = 0;
    for (int step = 0; step < count; ++step)
        total += TrainingLevelPrice(row, SaturatingAdd(level, step), upgradeCostFactor);
    return total;
}

int EnhanceLevelPrice(const CharEnhanceData* row) { return row ? row->CostItemCount : 1; }

double EnhanceTotalPrice(const CharEnhanceData* row, int count) {
    if (count <= 0) return 0;
    return static_cast<double>(EnhanceLevelPrice(row)) * count;
}

const CharPromoAbilityData* PromoAbilityRerollPrice(const std::vector<CharPromoAbilityData>& rows, int lockedCount) {
    if (lockedCount < 0 || static_cast<std::size_t>(lockedCount) >= rows.size()) return nullptr;
    return &rows[static_cast<std::size_t>(lockedCount)];
}

}  // namespace Varnholt
