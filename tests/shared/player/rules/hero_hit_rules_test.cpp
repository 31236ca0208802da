// Critical tiers from the rarest down, the critical damage products, the random spread and whole hits.

#include <gtest/gtest.h>

#include <map>

#include "fixed_random.h"
#include "player/rules/hero_hit_rules.h"

using namespace Varnholt;

namespace {
// The map is held inside the returned reader by value, so the reader stays usable after the
// caller's map is gone. A stat missing from the map reads as 0, so each test below lists just the
// stats that matter to it. The tests feed this reader and a fixed generator to the hit rules,
// first to the critical roll, the critical factor and the spread alone, then to a whole hit.
StatReader Stats(std::map<StatType, double> values) {
    return [values](StatType type) {
        auto found = values.find(type);
        return found == values.end() ? 0.0 : found->second;
    };
}
}  // namespace

// The roll goes from CriticalRate8 down to CriticalRate and stops at the first tier whose draw
// does not exceed its rate.
TEST(HeroHitRules, TheRarestTierThatReachesItsDrawWins) {
    struct Case {
        const char* name;
        std::map<StatType, double> rates;
        std::uint32_t bits;
        // StatType::Max stands for no critical at all.
        StatType kind;
        // Draws taken before the roll ended. A hit on CriticalRate3 takes 6, for tiers 8, 7, 6, 5,
        // 4 and 3; a complete miss takes 8.
        int draws;
    };
    const Case cases[] = {
        // Every draw is at least 0.01, so rates of 0 never hit.
        {"all zero, lowest draws", {}, FixedRandom::kLow, StatType::Max, 8},
        {"first tier certain", {{StatType::CriticalRate, 100}}, FixedRandom::kHigh, StatType::CriticalRate, 8},
        {"rarest tier first",
         {{StatType::CriticalRate, 100}, {StatType::CriticalRate8, 100}},
         FixedRandom::kHigh,
         StatType::CriticalRate8,
         1},
        {"a rate at the lowest draw hits",
         {{StatType::CriticalRate3, 0.01}},
         FixedRandom::kLow,
         StatType::CriticalRate3,
         6},
        {"a rate below the draw misses", {{StatType::CriticalRate3, 99.99}}, FixedRandom::kHigh, StatType::Max, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The single entry serves for all the draws of a case, so every tier meets the same
        // number.
        FixedRandom random({c.bits});
        EXPECT_EQ(RollCriticalKind(Stats(c.rates), random), c.kind);
        // The count proves the order of the tiers and that nothing is drawn after a hit. The
        // spread uses the same generator in a whole hit, so an extra draw here would shift its
        // result.
        EXPECT_EQ(random.draws, c.draws);
    }
}

// A critical multiplies the damage of each tier from the first up to its own, not just its own.
TEST(HeroHitRules, ATierMultipliesTheDamageFactorsUpToItsOwn) {
    // Values are percentages, so 150 is a factor of 1.5. Tiers 4 to 7 hold 100 and leave the
    // product alone: tier 8 gives 1.5 x 2 x 1.1 x 2 = 6.6.
    StatReader stat = Stats({{StatType::CriticalDamage, 150},
                             {StatType::CriticalDamage2, 200},
                             {StatType::CriticalDamage3, 110},
                             {StatType::CriticalDamage4, 100},
                             {StatType::CriticalDamage5, 100},
                             {StatType::CriticalDamage6, 100},
                             {StatType::CriticalDamage7, 100},
                             {StatType::CriticalDamage8, 200}});
    struct Case {
        StatType kind;
        double factor;
    };
    // Max and ATK name no critical tier, and both give the neutral factor 1.
    for (Case c : {Case{StatType::Max, 1}, Case{StatType::CriticalRate, 1.5}, Case{StatType::CriticalRate2, 3.0},
                   Case{StatType::CriticalRate3, 1.5 * 2.0 * 1.1}, Case{StatType::CriticalRate8, 1.5 * 2.0 * 1.1 * 2.0},
                   Case{StatType::ATK, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        EXPECT_DOUBLE_EQ(CriticalDamageFactor(c.kind, stat), c.factor);
    }
    // In double, in order: 1.5 x 2 x 1.1 exactly as multiplied from 1.0.
    EXPECT_EQ(CriticalDamageFactor(StatType::CriticalRate3, stat), ((1.0 * 1.5) * 2.0) * (110 * 0.01));
}

// The share may lie on either side of 100. For 1000 damage, 150 spreads over 1000 to 1500 and 50
// over 500 to 1000, with kLow always giving the smaller end.
TEST(HeroHitRules, TheSpreadLiesBetweenOneAndTheRandomDamageShare) {
    struct Case {
        double randomDamage;
        std::uint32_t bits;
        double damage;
    };
    for (Case c :
         {Case{100, FixedRandom::kHigh, 1000}, Case{150, FixedRandom::kLow, 1000}, Case{150, FixedRandom::kHigh, 1500},
          Case{50, FixedRandom::kLow, 500}, Case{50, FixedRandom::kHigh, 1000}}) {
        SCOPED_TRACE(c.randomDamage);
        FixedRandom random({c.bits});
        EXPECT_EQ(RandomAddDamage(1000, Stats({{StatType::RandomDamage, c.randomDamage}}), random), c.damage);
    }
}

TEST(HeroHitRules, AHitCombinesAttackCriticalOptionShareElementAndSpread) {
    // ATKPer, BasicDamage and RandomDamage are 100 and so change nothing. What remains visible in
    // the results is the skill share 2.5, the fire factor 1.5 and the critical factor 2.
    std::map<StatType, double> base{{StatType::ATK, 1000},          {StatType::ATKPer, 100},
                                    {StatType::BasicDamage, 100},   {StatType::SkillDamage, 250},
                                    {StatType::RandomDamage, 100},  {StatType::ElementDamageFire, 150},
                                    {StatType::CriticalDamage, 200}};
    SkillData plain;
    SkillData fire;
    fire.ElementEnum = ElementType::Fire;
    struct Case {
        const char* name;
        const SkillData* skill;
        bool isDefault;
        double critRate;
        double value;
        StatType critical;
    };
    // The last case multiplies everything: 1000 x 2 x 2.5 x 1.5 = 7500.
    const Case cases[] = {
        {"the default skill, no critical", &plain, true, 0, 1000, StatType::Max},
        {"another skill takes the skill share", &plain, false, 0, 2500, StatType::Max},
        {"fire adds its element factor", &fire, true, 0, 1500, StatType::Max},
        {"a critical doubles", &fire, false, 100, 1000 * 2.0 * 2.5 * 1.5, StatType::CriticalRate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::map<StatType, double> values = base;
        values[StatType::CriticalRate] = c.critRate;
        // Even the highest draw hits at a rate of 100, and no draw hits at 0, so critRate alone
        // decides the critical.
        FixedRandom random({FixedRandom::kHigh});
        HeroHit hit = HeroHitDamage(Stats(values), HeroHitSkill{c.skill, 100, c.isDefault}, random);
        EXPECT_EQ(hit.value, c.value);
        EXPECT_EQ(hit.critical, c.critical);
    }
    // An element of None has no damage stat and maps to Max.
    EXPECT_EQ(ElementDamageStat(ElementType::None), StatType::Max);
    EXPECT_EQ(ElementDamageStat(ElementType::Grass), StatType::ElementDamageGrass);
}
