#pragma once
// Rows of the farm stage and monster charts.
// Field names are the chart's column keys (the farm stage chart also reads keys of its own); derived
// fields are filled by the loaders.

#include "data/charts/chart_enums.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace Varnholt {

struct NormalWaveMonsterData {
    int MonsterID = 0;
    int MonsterRatio = 0;  // spawn weight
};
BOOST_DESCRIBE_STRUCT(NormalWaveMonsterData, (), (MonsterID, MonsterRatio))

struct RewardItemData {
    int RewardItemID = 0;
    double RewardItemCount = 0;
    int RewardItemRatio = 0;  // drop ratio in ten-thousandths; 0 for a reward every kill pays
};
BOOST_DESCRIBE_STRUCT(RewardItemData, (), (RewardItemID, RewardItemCount, RewardItemRatio))

struct RewardOffItemData {
    int RewardOffItemID = 0;
    double RewardOffItemCount = 0;
};
BOOST_DESCRIBE_STRUCT(RewardOffItemData, (), (RewardOffItemID, RewardOffItemCount))

struct FarmStageData {
    int FarmStageID = 0;
    int FarmStageNo = 0;
    float NormalWaveInterval = 0;
    int NormalWaveCount = 0;
    int NormalWaveMonsterCount = 0;
    std::vector<StageGenerateDirections> NormalWaveDirections;
    StageGenerateDirections BossWaveDirection = StageGenerateDirections::Right;
    double MonsterATK = 0;
    double MonsterHP = 0;
    std::vector<NormalWaveMonsterData> NormalWaveMonsterDatas;  // from NormalWaveMonsterIDs and ...WeightRates
    float BossWaveTimeLimit = 30;
    double BossMonsterATK = 0;
    double BossMonsterHP = 0;
    int BossMonsterID = 0;
    std::vector<RewardItemData> NormalRewardItemDatas;             // from NormalRewardItemIDs and ...Counts
    std::vector<RewardItemData> NormalRewardProbabilityItemDatas;  // from NormalProbabilityRewards
    std::vector<RewardOffItemData> OffRewardItemDatas;             // from OffRewardItemIDs and ...Counts
    std::string FarmStageName;
    std::string ResMapKey;
    std::string ResMapName;
    int DataIdxNumber = 0;  // derived: rank on the ladder, from 0
};
BOOST_DESCRIBE_STRUCT(FarmStageData, (),
                      (FarmStageID, FarmStageNo, NormalWaveInterval, NormalWaveCount, NormalWaveMonsterCount,
                       NormalWaveDirections, BossWaveDirection, MonsterATK, MonsterHP, NormalWaveMonsterDatas,
                       BossWaveTimeLimit, BossMonsterATK, BossMonsterHP, BossMonsterID, NormalRewardItemDatas,
                       NormalRewardProbabilityItemDatas, OffRewardItemDatas, FarmStageName, ResMapKey, ResMapName,
                       DataIdxNumber))

enum class MonsterAttackType { None = 0, Action = 1, Projectile = 2, Sunken = 3 };
BOOST_DESCRIBE_ENUM(MonsterAttackType, None, Action, Projectile, Sunken)

struct MonsterData {
    int MonsterID = -1;
    std::string Rows;          // lanes 1 to 3 as a comma list without brackets
    std::vector<int> RowsArr;  // derived
    int ATKType = 0;
    MonsterAttackType ATKTypeEnum = MonsterAttackType::None;  // derived
    float ProjectileSpeed = 0;
    float ATKRangeMin = 0;
    float ATKRangeMax = 0;
    int Element = 0;
    ElementType ElementEnum = ElementType::None;  // derived
    float MoveSpeed = 1;
    float ATKSpeed = 1;
    double CriticalRate = 0;
    double CriticalDamage = 0;
    std::string SkillIDs;
    std::string MonsterResource;
    int MonsterResourceVariNum = 1;
    std::string MonsterName;
    float BossSize = 1;
};
BOOST_DESCRIBE_STRUCT(MonsterData, (),
                      (MonsterID, Rows, RowsArr, ATKType, ATKTypeEnum, ProjectileSpeed, ATKRangeMin, ATKRangeMax,
                       Element, ElementEnum, MoveSpeed, ATKSpeed, CriticalRate, CriticalDamage, SkillIDs,
                       MonsterResource, MonsterResourceVariNum, MonsterName, BossSize))

}  // namespace Varnholt
