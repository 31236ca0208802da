#pragma once
// The damage of one hit of the hero's skills before the target takes it: the critical tier rolled
// from the rarest down, the product of the critical damage factors up to that tier, the skill's option
// value and damage share, the element bonus and the random spread.

#include <array>

#include "base/random.h"
#include "data/charts/chart_enums.h"
#include "data/charts/skill_rows.h"
#include "player/rules/stat_rules.h"

namespace Varnholt {

/// The critical rate tiers from the rarest down, the order in which they are rolled.
inline constexpr std::array<StatType, 8> kCriticalRateTiers = {
    StatType::CriticalRate8, StatType::CriticalRate7, StatType::CriticalRate6, StatType::CriticalRate5,
    StatType::CriticalRate4, StatType::CriticalRate3, StatType::CriticalRate2, StatType::CriticalRate};
/// The critical damage factors from the first tier up, the order in which they multiply.
inline constexpr std::array<StatType, 8> kCriticalDamageTiers = {
    StatType::CriticalDamage,  StatType::CriticalDamage2, StatType::CriticalDamage3, StatType::CriticalDamage4,
    StatType::CriticalDamage5, StatType::CriticalDamage6, StatType::CriticalDamage7, StatType::CriticalDamage8};

/// Each tier draws afresh from [0.01, 100]; the first whose rate reaches its draw wins. Max when none does.
StatType RollCriticalKind(const StatReader& stat, base::Random& random);

/// 1 for Max; otherwise the product, from 1.0 in double, of the damage factors up to and including the
/// one that belongs to the tier (the tier's type number + 1). A type that is no tier multiplies nothing.
double CriticalDamageFactor(StatType kind, const StatReader& stat);

/// damage x a float drawn between 1 and RandomDamage x 0.01 (through float), both ends included.
double RandomAddDamage(double damage, const StatReader& stat, base::Random& random);

/// What a hit needs to know of the skill beyond its row.
struct HeroHitSkill {
    const SkillData* skill = nullptr;
    /// The option value at the player's skill level.
    double optionValue = 0;
    /// Whether the row is the deck's default skill, which uses BasicDamage rather than SkillDamage.
    bool isDefaultSkill = false;
};

struct HeroHit {
    double value = 0;
    /// The critical tier that hit, or Max for a normal hit.
    StatType critical = StatType::Max;
};

/// ATK output, times the critical factor when a tier hits, times ((option x 0.01) x damage share),
/// times the element's bonus factor, then the random spread; not rounded.
HeroHit HeroHitDamage(const StatReader& stat, const HeroHitSkill& skill, base::Random& random);

/// The stat that raises damage of an element; Max for None.
StatType ElementDamageStat(ElementType element);

}  // namespace Varnholt
