#pragma once
// Rows of the hero's growth charts: stats, training, enhance, levels, promotion and promotion abilities.
// Field names are the chart's column keys; derived fields are filled by the loaders.

#include "data/charts/chart_enums.h"
#include "data/charts/chart_sprites.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace Varnholt {

/// How a stat is shown: as a percentage in the row's own format, or as a plain amount.
enum class StatDataSortType { Percent = 0, Value = 1 };
BOOST_DESCRIBE_ENUM(StatDataSortType, Percent, Value)

struct CharStatData {
    int CharStatID = 0;
    std::string StatTypeName;
    Varnholt::StatType StatType = Varnholt::StatType::ATK;  // derived from StatTypeName
    std::string DataSort;
    Varnholt::StatDataSortType StatDataSortType = Varnholt::StatDataSortType::Percent;  // derived from DataSort
    double StatDefValue = 0;
    int IsCheckStatValue = 0;
    bool ApplyStatMaxValue = false;  // derived: IsCheckStatValue != 0
    double StatMinValue = 0;
    double StatMaxValue = 0;
    double StatSmallestUnit = 0;
    std::string StatSmallestUnitStr;  // derived display pattern, "{0:0.#0}%" for a unit of 0.01
    std::string StatName;
    std::string StatDesc;
    std::string StatIcon;
    ChartSpritePtr StatSprite;
};
BOOST_DESCRIBE_STRUCT(CharStatData, (),
                      (CharStatID, StatTypeName, StatType, DataSort, StatDataSortType, StatDefValue, IsCheckStatValue,
                       ApplyStatMaxValue, StatMinValue, StatMaxValue, StatSmallestUnit, StatSmallestUnitStr, StatName,
                       StatDesc, StatIcon))

struct CharStatDataList {
    std::vector<CharStatData> CharacterDataList;
};
BOOST_DESCRIBE_STRUCT(CharStatDataList, (), (CharacterDataList))

struct CharTrainingData {
    int CharTrainingID = 0;
    int StatID = 0;
    Varnholt::StatType StatType = Varnholt::StatType::ATK;  // derived from the stat chart's row for StatID
    double StatValue = 0;
    int CostItemID = 0;
    double CostItemCountPerLv = 0;
    int CharTrainingMaxLv = 0;
    int UnlockCharTrainingID = 0;
    int CharPromoID = 0;
};
BOOST_DESCRIBE_STRUCT(CharTrainingData, (),
                      (CharTrainingID, StatID, StatType, StatValue, CostItemID, CostItemCountPerLv, CharTrainingMaxLv,
                       UnlockCharTrainingID, CharPromoID))

struct CharTrainingDataList {
    std::vector<CharTrainingData> CharacterDataList;
};
BOOST_DESCRIBE_STRUCT(CharTrainingDataList, (), (CharacterDataList))

struct CharEnhanceData {
    int CharEnhanceID = 0;
    int StatID = 0;
    Varnholt::StatType StatType = Varnholt::StatType::ATK;  // derived from the stat chart's row for StatID
    double StatValue = 0;
    int CharEnhanceMaxLv = 0;
    int CostItemID = 0;
    int CostItemCount = 0;
};
BOOST_DESCRIBE_STRUCT(CharEnhanceData, (),
                      (CharEnhanceID, StatID, StatType, StatValue, CharEnhanceMaxLv, CostItemID, CostItemCount))

/// One hero level. Experience is a lifetime total: AccumulatedExp is what reaching the end of this level
/// takes in all, this level's RequiredEXP included. The top level needs 0.
struct CharLvData {
    int CharLvID = 0;
    double RequiredEXP = 0;
    double AccumulatedExp = 0;
    int RewardItemID = 0;
    int RewardItemCount = 0;
};
BOOST_DESCRIBE_STRUCT(CharLvData, (), (CharLvID, RequiredEXP, AccumulatedExp, RewardItemID, RewardItemCount))

struct CharPromoData {
    int CharPromoID = -1;
    int CostItemID = -1;
    int CostItemCount = -1;
    std::string CharGradeName;
    std::string CharGradeIcon;
    ChartSpritePtr CharGradeSprite;
};
BOOST_DESCRIBE_STRUCT(CharPromoData, (), (CharPromoID, CostItemID, CostItemCount, CharGradeName, CharGradeIcon))

struct CharPromoStatData {
    int CharPromoStatID = 0;
    int CharPromoID = 0;
    int StatID = 0;
    int StatValue = 0;
};
BOOST_DESCRIBE_STRUCT(CharPromoStatData, (), (CharPromoStatID, CharPromoID, StatID, StatValue))

/// The price of an ability draw; the row at position n is the price with n slots locked.
struct CharPromoAbilityData {
    int CharPromoAbilityID = 0;
    int LockSlotCount = 0;
    int CostItemID = 0;
    double CostItemCount = 0;
};
BOOST_DESCRIBE_STRUCT(CharPromoAbilityData, (), (CharPromoAbilityID, LockSlotCount, CostItemID, CostItemCount))

struct CharPromoAbilityStatData {
    int CharPromoAbilityStatID = 0;
    int StatID = 0;
    int StatMinValue = 0;
    int StatMaxValue = 0;
    int StatMaStatRandomValuexValue = 0;
    int CharPromoAbilityRarity = 0;
    float AcquiredRate = 0;
};
BOOST_DESCRIBE_STRUCT(CharPromoAbilityStatData, (),
                      (CharPromoAbilityStatID, StatID, StatMinValue, StatMaxValue, StatMaStatRandomValuexValue,
                       CharPromoAbilityRarity, AcquiredRate))

}  // namespace Varnholt
