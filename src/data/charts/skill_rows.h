/*
 * Holds the plain records that the skill chart loaders fill, and the enums that their text cells
 * are turned into. Reading goes by the described member names; the loader then sets the enum
 * members from the raw text or number beside them, so a raw field and its enum belong together. A
 * new column needs both a member and an entry in the BOOST_DESCRIBE list. A column absent from the
 * file leaves the member at its initializer.
 */
#pragma once
// Rows of the skill charts: skills, skill enhance prices and skill deck slots.
// Field names are the chart's column keys; derived fields are filled by the loaders.

#include "data/charts/chart_enums.h"
#include "data/charts/chart_sprites.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace Varnholt {

// Basic is also the initial value of SkillTriggerEnum, and the skill loader files it apart from
// the rest, as the default attack.
enum class SkillTrigger { Basic = 0, Passive = 1, Active = 2, Buff = 3, Stage = 4, Party = 5, Max = 6 };
BOOST_DESCRIBE_ENUM(SkillTrigger, Basic, Passive, Active, Buff, Stage, Party, Max)

enum class TargetDirection { Self = 0, Line = 1, Circle = 2 };
BOOST_DESCRIBE_ENUM(TargetDirection, Self, Line, Circle)

enum class SkillTarget {
    None = 0,
    Range = 1,
    RangeAll = 2,
    HPHigh = 3,
    HPLow = 4,
    ATKHigh = 5,
    Far = 6,
    Near = 7,
    Enemy = 8,
    Ally = 9,
    Knight = 10,
    // Scoped to SkillTarget, so it does not clash with the enum type of the same name.
    CCType = 11
};
BOOST_DESCRIBE_ENUM(SkillTarget, None, Range, RangeAll, HPHigh, HPLow, ATKHigh, Far, Near, Enemy, Ally, Knight, CCType)

enum class SkillType {
    // Values follow from position: None is 0, Damage 1, DamageDash 2. A name inserted in the
    // middle shifts the numbers of those after it.
    None,
    Damage,
    DamageDash,
    DamageChain,
    DamageSplash,
    DamageProjectile,
    DamageSunken,
    ATKUp,
    ATKUpAccum,
    ATKDown,
    MoveSpeedUp,
    MoveSpeedUpAccum,
    MoveSpeedDown,
    ATKSpeedUp,
    ATKSpeedUpAccum,
    ATKSpeedDown,
    AccuracyUp,
    CriticalRateUp,
    CritcalDamageUp,
    SuperCriticalRateUp,
    SuperCriticalDamageUp,
    BasicDamageUp,
    SkillDamageUp,
    BossDamageUp,
    HpUp,
    HPRecover,
    HPDown,
    DodgeUp,
    ResistUp,
    EnemyATKDown,
    EnemyHPDown,
    ReceiveDamageDown,
    EXPUp,
    GoldUp,
    TicketRateUp,
    GoodsRateUp,
    EquipmentRateUp,
    CooltimeRecharge,
    UpgradeCostDown,
    BanSkill,
    CCType
};
// An enumerator added above has to be added here too, or Boost.Describe will not know its name.
BOOST_DESCRIBE_ENUM(SkillType, None, Damage, DamageDash, DamageChain, DamageSplash, DamageProjectile, DamageSunken,
                    ATKUp, ATKUpAccum, ATKDown, MoveSpeedUp, MoveSpeedUpAccum, MoveSpeedDown, ATKSpeedUp,
                    ATKSpeedUpAccum, ATKSpeedDown, AccuracyUp, CriticalRateUp, CritcalDamageUp, SuperCriticalRateUp,
                    SuperCriticalDamageUp, BasicDamageUp, SkillDamageUp, BossDamageUp, HpUp, HPRecover, HPDown, DodgeUp,
                    ResistUp, EnemyATKDown, EnemyHPDown, ReceiveDamageDown, EXPUp, GoldUp, TicketRateUp, GoodsRateUp,
                    EquipmentRateUp, CooltimeRecharge, UpgradeCostDown, BanSkill, CCType)

struct SkillData {
    int Index = 0;  // derived: position in the file
    // Stays -1 when the row has no such column.
    int SkillID = -1;
    // The text fields also take a bare number or bool: TextCellsAsStrings turns a cell 1 into the
    // text "1" before the row is read.
    std::string Actor;
    ActorType ActorEnum = ActorType::None;
    std::string SkillTrigger;
    // Qualified because the string member above hides the enum of the same name inside this
    // struct; the same goes for the other Varnholt:: types below.
    Varnholt::SkillTrigger SkillTriggerEnum = Varnholt::SkillTrigger::Basic;
    std::string SkillType;
    Varnholt::SkillType SkillTypeEnum = Varnholt::SkillType::None;
    std::string TargetDirection;
    Varnholt::TargetDirection TargetDirectionEnum = Varnholt::TargetDirection::Self;
    float TargetRange = 0;
    std::string SkillTarget;
    Varnholt::SkillTarget SkillTargetEnum = Varnholt::SkillTarget::None;
    int TargetCount = 0;
    float SkillTime = 0;
    int HitCount = 0;
    double SkillDefValue = 0;
    double SkillAddValue = 0;
    // With 0.5 the first target takes the full damage, the second half and the third a quarter.
    double SplashValue = 0;  // damage factor compounded per further target; 1 means no fall-off
    std::string CCType;
    Varnholt::CCType CCTypeEnum = Varnholt::CCType::None;
    float CCDefTime = 0;
    float CCAddTime = 0;
    double CCValue = 0;
    float Cooltime = 0;
    int AccumCount = 0;
    float ConditionCostHP = 0;
    float ConditionRange = 1;
    float ProjectileSpeed = 0;
    int StatID = 0;
    // A number in the chart, like SkillRarity, so the loader casts it to its enum instead of
    // parsing a name.
    int Element = 0;
    ElementType ElementEnum = ElementType::None;
    int SkillRarity = 0;
    RarityType SkillRarityEnum = RarityType::None;
    int SkillMaxLv = 0;
    std::string SkillName;
    std::string SkillDesc;
    std::string SkillIcon;
    std::string SkillAni;
    int IsAniSpd = 0;
    bool UseAniSpeed = false;  // derived: IsAniSpd != 0
    float AniSpd = 1;
    std::string SkillObj;
    std::string SkillEffect;
    // Found by the loader from SkillIcon and left out of the description below, as it is not a
    // column.
    ChartSpritePtr SkillSprite;
};
BOOST_DESCRIBE_STRUCT(SkillData, (),
                      (Index, SkillID, Actor, ActorEnum, SkillTrigger, SkillTriggerEnum, SkillType, SkillTypeEnum,
                       TargetDirection, TargetDirectionEnum, TargetRange, SkillTarget, SkillTargetEnum, TargetCount,
                       SkillTime, HitCount, SkillDefValue, SkillAddValue, SplashValue, CCType, CCTypeEnum, CCDefTime,
                       CCAddTime, CCValue, Cooltime, AccumCount, ConditionCostHP, ConditionRange, ProjectileSpeed,
                       StatID, Element, ElementEnum, SkillRarity, SkillRarityEnum, SkillMaxLv, SkillName, SkillDesc,
                       SkillIcon, SkillAni, IsAniSpd, UseAniSpeed, AniSpd, SkillObj, SkillEffect))

struct SkillEnhanceData {
    int SkillEnhanceID = -1;
    int SkillRarity = 0;
    RarityType SkillRarityEnum = RarityType::None;  // derived
    int SkillLv = 0;                                // the level enhanced from
    // A step costs this many copies plus CostItemCount of the item CostItemID; a row with SkillLv
    // 3 prices the raise that starts at level 3.
    int CostSameSkillCount = 0;
    int CostItemID = 0;
    int CostItemCount = 0;
};
BOOST_DESCRIBE_STRUCT(SkillEnhanceData, (),
                      (SkillEnhanceID, SkillRarity, SkillRarityEnum, SkillLv, CostSameSkillCount, CostItemID,
                       CostItemCount))

struct SkillEnhanceDataList {
    // One vector of rows in a record is the shape that ReadWrappedList fills through its pointer
    // to member.
    std::vector<SkillEnhanceData> DataList;
};
BOOST_DESCRIBE_STRUCT(SkillEnhanceDataList, (), (DataList))

struct SkillSlotLocalData {
    int SkillSlotID = 0;
    int UnlockCharLv = 0;
    int CostItemSortTypeEnum = 0;  // despite its name, the item id of the opening price
    std::string CostItemSortTypeName;
    // Parsed from the text in CostItemSortTypeName, not from the number in CostItemSortTypeEnum.
    ItemSortTypeName CostItemSortTypeNameEnum = ItemSortTypeName::None;  // derived
    double CostItemCount = 0;
};
BOOST_DESCRIBE_STRUCT(SkillSlotLocalData, (),
                      (SkillSlotID, UnlockCharLv, CostItemSortTypeEnum, CostItemSortTypeName, CostItemSortTypeNameEnum,
                       CostItemCount))

}  // namespace Varnholt
