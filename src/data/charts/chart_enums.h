/*
 * Gives the charts and the code one set of numbers and names for stats, items, rarities, actors,
 * effects, elements and wave sides. Each enumeration is followed by a Boost.Describe list, through
 * which code can go from a member's name to its number and back. A new member has to be entered in
 * both places. Converters such as chart::ParseEnum fall back to the value 0, so the member with
 * that number is also what an unknown name turns into.
 */
#pragma once
// Enumerations that several charts share, with the numbers the charts and the server use.

#include <boost/describe/enum.hpp>

namespace Varnholt {

/// The hero's stats; the stat chart names them by member name.
enum class StatType {
    // Stats are numbered by position from 0, so a member put in the middle shifts every later
    // number. An unknown stat name becomes ATK, as there is no None here.
    ATK,
    ATKPer,
    MoveSpeed,
    MoveSpeedPer,
    ATKSpeed,
    ATKSpeedPer,
    CriticalRate,
    CriticalDamage,
    SuperCriticalRate,
    SuperCriticalDamage,
    BasicDamage,
    SkillDamage,
    BossDamage,
    ElementDamageLight,
    ElementDamageDarkness,
    ElementDamageWater,
    ElementDamageFire,
    ElementDamageGrass,
    // From here rate and damage alternate: rate n is 18 + 2 * (n - 2) and its damage is one more,
    // so CriticalRate8 is 30 and CriticalDamage8 is 31.
    CriticalRate2,
    CriticalDamage2,
    CriticalRate3,
    CriticalDamage3,
    CriticalRate4,
    CriticalDamage4,
    CriticalRate5,
    CriticalDamage5,
    CriticalRate6,
    CriticalDamage6,
    CriticalRate7,
    CriticalDamage7,
    CriticalRate8,
    CriticalDamage8,
    HP,
    HPPer,
    Resist,
    EnemyATK,
    EnemyHP,
    ReceiveDamage,
    EXP,
    Gold,
    StoneRate,
    EquipRate,
    Cooltime,
    UpgradeCost,
    ATKPerFinal,
    HPPerFinal,
    RandomDamage,
    // Comes out as 47, the number of stats before it, as long as it stays last.
    Max
};
// A member left out of this list still compiles but has no name for code that relies on the
// description.
BOOST_DESCRIBE_ENUM(StatType, ATK, ATKPer, MoveSpeed, MoveSpeedPer, ATKSpeed, ATKSpeedPer, CriticalRate, CriticalDamage,
                    SuperCriticalRate, SuperCriticalDamage, BasicDamage, SkillDamage, BossDamage, ElementDamageLight,
                    ElementDamageDarkness, ElementDamageWater, ElementDamageFire, ElementDamageGrass, CriticalRate2,
                    CriticalDamage2, CriticalRate3, CriticalDamage3, CriticalRate4, CriticalDamage4, CriticalRate5,
                    CriticalDamage5, CriticalRate6, CriticalDamage6, CriticalRate7, CriticalDamage7, CriticalRate8,
                    CriticalDamage8, HP, HPPer, Resist, EnemyATK, EnemyHP, ReceiveDamage, EXP, Gold, StoneRate,
                    EquipRate, Cooltime, UpgradeCost, ATKPerFinal, HPPerFinal, RandomDamage, Max)

/// Item kinds, which the wallet keys amounts by.
enum class ItemSortTypeName {
    None = 0,
    EXP = 1,
    LP = 2,
    AFP = 3,
    Gem = 4,
    Gold = 5,
    Mileage = 6,
    StoneChar = 7,
    StoneEquip = 8,
    StoneSkill = 9,
    TicketPhantom = 10,
    TicketSavage = 11,
    TicketWell = 12,
    GachaticketEquip = 13,
    GachaticketSkill = 14,
    GachaticketAlly = 15,
    // The runes are consecutive: CharRune n is 15 + n, so CharRune08 is 23.
    CharRune01 = 16,
    CharRune02 = 17,
    CharRune03 = 18,
    CharRune04 = 19,
    CharRune05 = 20,
    CharRune06 = 21,
    CharRune07 = 22,
    CharRune08 = 23,
    Sword = 24,
    Armor = 25,
    Helmet = 26,
    Gloves = 27,
    Shoes = 28,
    Ring = 29,
    // SkillRarity n is 29 + n, and AllyElement n below is 35 + n.
    SkillRarity1 = 30,
    SkillRarity2 = 31,
    SkillRarity3 = 32,
    SkillRarity4 = 33,
    SkillRarity5 = 34,
    SkillRarity6 = 35,
    AllyElement1 = 36,
    AllyElement2 = 37,
    AllyElement3 = 38,
    AllyElement4 = 39,
    AllyElement5 = 40
};
BOOST_DESCRIBE_ENUM(ItemSortTypeName, None, EXP, LP, AFP, Gem, Gold, Mileage, StoneChar, StoneEquip, StoneSkill,
                    TicketPhantom, TicketSavage, TicketWell, GachaticketEquip, GachaticketSkill, GachaticketAlly,
                    CharRune01, CharRune02, CharRune03, CharRune04, CharRune05, CharRune06, CharRune07, CharRune08,
                    Sword, Armor, Helmet, Gloves, Shoes, Ring, SkillRarity1, SkillRarity2, SkillRarity3, SkillRarity4,
                    SkillRarity5, SkillRarity6, AllyElement1, AllyElement2, AllyElement3, AllyElement4, AllyElement5)

/// Rarity of equipment, skills and enhance steps.
enum class RarityType { None = 0, C = 1, B = 2, A = 3, S = 4, R = 5, U = 6, Max = 7 };
// By number R and U rank above S, so comparisons must not assume that S is the highest.
BOOST_DESCRIBE_ENUM(RarityType, None, C, B, A, S, R, U, Max)

/// Who owns a skill or an actor.
enum class ActorType {
    None = 0,
    Knight = 1,
    Ally = 2,
    Monster = 3,
    Stage = 4,
    Party = 5,
    EquipmentSet = 6,
    PhantomKnight = 7
};
BOOST_DESCRIBE_ENUM(ActorType, None, Knight, Ally, Monster, Stage, Party, EquipmentSet, PhantomKnight)

/// Crowd-control effects.
enum class CCType {
    None = 0,
    Invincible = 1,
    Cleansing = 2,
    Stun = 3,
    Silence = 4,
    Blind = 5,
    Snare = 6,
    Slow = 7,
    Knockback = 8,
    Fling = 9,
    DOT = 10,
    HOT = 11,
    Max = 12
};
BOOST_DESCRIBE_ENUM(CCType, None, Invincible, Cleansing, Stun, Silence, Blind, Snare, Slow, Knockback, Fling, DOT, HOT,
                    Max)

/// Elements; charts give them as numbers.
enum class ElementType { None = 0, Light = 1, Darkness = 2, Water = 3, Fire = 4, Grass = 5 };
// The order matches the ElementDamage stats, whose number is 12 plus the element's: Fire is 4 and
// ElementDamageFire is 16.
BOOST_DESCRIBE_ENUM(ElementType, None, Light, Darkness, Water, Fire, Grass)

/// The side from which a wave enters; charts give it as its number.
enum class StageGenerateDirections { None = 0, Left = 1, Right = 2 };
BOOST_DESCRIBE_ENUM(StageGenerateDirections, None, Left, Right)

}  // namespace Varnholt
