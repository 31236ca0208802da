// Stat sums and derived values.

#include "player/rules/stat_rules.h"

#include "player/rules/growth_math.h"

namespace Varnholt {

double ClampStat(double value, const CharStatData* row) {
    // ApplyStatMaxValue governs both bounds: when it is off, a value below StatMinValue also stays
    // as it is.
    if (!row || !row->ApplyStatMaxValue) return value;
    if (value > row->StatMaxValue) return row->StatMaxValue;
    if (value < row->StatMinValue) return row->StatMinValue;
    return value;
}

double StatOutputs::Attack(const StatReader& stat) {
    // ATK 200 with ATKPer 150 gives 200 x 1.5 = 300. The percent is scaled first in double and
    // only the finished product is narrowed.
    return ThroughFloat(stat(StatType::ATK) * (stat(StatType::ATKPer) * kPercentFactor));
}

double StatOutputs::Health(const StatReader& stat) {
    return stat(StatType::HP) * (stat(StatType::HPPer) * kPercentFactor);
}

float StatOutputs::AttackSpeed(const StatReader& stat) {
    // The product is formed in double and narrowed once, so rounding to float happens in a single
    // place.
    return ToFloat(stat(StatType::ATKSpeed) * (stat(StatType::ATKSpeedPer) * kPercentFactor));
}

float StatOutputs::MoveSpeed(const StatReader& stat) {
    return ToFloat(stat(StatType::MoveSpeed) * (stat(StatType::MoveSpeedPer) * kPercentFactor));
}

double StatOutputs::Factor(const StatReader& stat, StatType type) { return PercentThroughFloat(stat(type)); }

}  // namespace Varnholt
