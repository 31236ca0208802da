#pragma once
// How a hero stat is put together (a base plus contributions, held within the stat row's bounds) and
// the values derived from current stats, the same for the client and the server.

#include <functional>

#include "data/charts/character_rows.h"
#include "data/charts/chart_enums.h"

namespace Varnholt {

/// The current value of a stat, as whoever computes reads it.
using StatReader = std::function<double(StatType)>;

/// A value held within the row's bounds when the row asks for it: above the maximum gives the maximum,
/// otherwise below the minimum gives the minimum. Without a row the value stays.
double ClampStat(double value, const CharStatData* row);

/// base + each part in order (the order matters in floating point), then clamped by the row.
template <class Range, class Part>
double SumStat(double base, const Range& parts, Part part, const CharStatData* row) {
    double value = base;
    for (const auto& each : parts) value += part(each);
    return ClampStat(value, row);
}

/// The derived values; "through float" means the double product rounded to single precision.
struct StatOutputs {
    /// ATK x (ATKPer x 0.01), through float.
    static double Attack(const StatReader& stat);
    /// HP x (HPPer x 0.01), in double.
    static double Health(const StatReader& stat);
    static float AttackSpeed(const StatReader& stat);
    static float MoveSpeed(const StatReader& stat);
    /// A percent stat as a factor through float (BasicDamage, SkillDamage, EXP, Gold, StoneRate,
    /// EquipRate, UpgradeCost, Cooltime).
    static double Factor(const StatReader& stat, StatType type);
};

}  // namespace Varnholt
