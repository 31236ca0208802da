// Critical tiers and the damage of one hero hit.

#include "player/rules/hero_hit_rules.h"

#include <algorithm>

#include "player/rules/growth_math.h"

namespace Varnholt {

// Rolling stops at the first success, so a hit uses between one and eight draws. A rate of 100
// always wins its roll, and a rate of 0 always loses because the smallest draw is 0.01.
StatType RollCriticalKind(const StatReader& stat, base::Random& random) {
    for (StatType tier : kCriticalRateTiers) {
        float draw = random.Range(0.01f, 100.0f);
        if (stat(tier) >= static_cast<double>(draw)) return tier;
    }
    return StatType::Max;
}

double CriticalDamageFactor(StatType kind, const StatReader& stat) {
    if (kind == StatType::Max) return 1;
    // This depends on the enum giving each critical damage type the number right after its rate,
    // so new entries must not split the pairs. For CriticalRate2 with damage stats 150 and 200 the
    // product is 1.5 x 2 = 3.
    int last = static_cast<int>(kind) + 1;
    double factor = 1.0;
    for (StatType type : kCriticalDamageTiers) {
        factor *= stat(type) * kPercentFactor;
        if (static_cast<int>(type) == last) return factor;
    }
    // Not a tier: nothing the rolls give, so nothing multiplies.
    return 1;
}

double RandomAddDamage(double damage, const StatReader& stat, base::Random& random) {
    float top = ToFloat(stat(StatType::RandomDamage) * kPercentFactor);
    // The bounds are sorted because RandomDamage may lie below 100: 120 draws from 1 to 1.2, and
    // 80 from 0.8 to 1.
    float draw = random.Range(std::min(1.0f, top), std::max(1.0f, top));
    return damage * static_cast<double>(draw);
}

StatType ElementDamageStat(ElementType element) {
    switch (element) {
        case ElementType::Light: return StatType::ElementDamageLight;
        case ElementType::Darkness: return StatType::ElementDamageDarkness;
        case ElementType::Water: return StatType::ElementDamageWater;
        case ElementType::Fire: return StatType::ElementDamageFire;
        case ElementType::Grass: return StatType::ElementDamageGrass;
        case ElementType::None: break;
    }
    return StatType::Max;
}

HeroHit HeroHitDamage(const StatReader& stat, const HeroHitSkill& skill, base::Random& random) {
    HeroHit hit;
    double attack = StatOutputs::Attack(stat);
    // The critical rolls come before the spread draw on the same generator, so swapping them would
    // change the results for a given seed.
    hit.critical = RollCriticalKind(stat, random);
    if (hit.critical != StatType::Max) attack = attack * CriticalDamageFactor(hit.critical, stat);
    double share = StatOutputs::Factor(stat, skill.isDefaultSkill ? StatType::BasicDamage : StatType::SkillDamage);
    // An attack of 100 with option value 250 and share 1.2 gives 100 x (2.5 x 1.2) = 300. The
    // grouping fixes the order of floating-point rounding.
    double damage = attack * ((skill.optionValue * kPercentFactor) * share);
    ElementType element = skill.skill ? skill.skill->ElementEnum : ElementType::None;
    if (StatType bonus = ElementDamageStat(element); bonus != StatType::Max)
        damage = damage * (stat(bonus) * kPercentFactor);
    hit.value = RandomAddDamage(damage, stat, random);
    return hit;
}

}  // namespace Varnholt
