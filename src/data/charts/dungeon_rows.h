#pragma once
// Rows of the four dungeon charts: Savage waves and rewards, the Bounty ladder, Phantom bosses and Well tiers.
// Field names are the chart's column keys; derived fields are filled by the loaders.

#include "data/charts/chart_enums.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace Varnholt {

struct DungeonSavageData {
    int DungeonSavageID = -1;
    float WaveInterval = 1;
    int WaveDirection = 2;
    StageGenerateDirections WaveDirectionEnum = StageGenerateDirections::Right;  // derived
    double MonsterATK = 0;
    double MonsterHP = 0;
    int MonsterID = -1;
    float LimitTimeAdd = 0;
};
BOOST_DESCRIBE_STRUCT(DungeonSavageData, (),
                      (DungeonSavageID, WaveInterval, WaveDirection, WaveDirectionEnum, MonsterATK, MonsterHP,
                       MonsterID, LimitTimeAdd))

struct DungeonSavageRewardData {
    int SavageRewardID = -1;
    std::string RewardItemIDs;  // stored back without brackets
    std::vector<int> RewardItemIDsList;
    std::string RewardItemCounts;  // stored back without brackets
    std::vector<int> RewardItemCountsList;
    std::string IndieProbabilityRewards;   // JSON text: groups of [id, count, ratio] triples
    std::vector<int> RewardItemIDsIRList;  // derived: the ids that may drop
};
BOOST_DESCRIBE_STRUCT(DungeonSavageRewardData, (),
                      (SavageRewardID, RewardItemIDs, RewardItemIDsList, RewardItemCounts, RewardItemCountsList,
                       IndieProbabilityRewards, RewardItemIDsIRList))

struct BountyWaveMonsterData {
    std::vector<int> WaveMonsterIDs;
    std::vector<int> WaveMonsterCounts;
};
BOOST_DESCRIBE_STRUCT(BountyWaveMonsterData, (), (WaveMonsterIDs, WaveMonsterCounts))

/// One Bounty step; the steps form a closed ring in id order, IsMax marking its end.
struct DungeonBountyData {
    int IsDataIndex = 0;  // derived: position in id order, from 0
    int DungeonBountyID = 0;
    float LimitTime = 0;
    float WaveInterval = 0;
    int WaveCount = 0;
    std::vector<StageGenerateDirections> WaveDirections;
    double MonsterATK = 0;
    double MonsterHP = 0;
    std::vector<BountyWaveMonsterData> bountyWaveMonsterDatas;  // from the keys Wave0{n}MonsterIDs and ...Counts
    std::vector<int> RewardItemIDs;
    std::vector<int> RewardItemCounts;
    const DungeonBountyData* PrevData = nullptr;
    const DungeonBountyData* NextData = nullptr;
    bool IsMax = false;
};
BOOST_DESCRIBE_STRUCT(DungeonBountyData, (),
                      (IsDataIndex, DungeonBountyID, LimitTime, WaveInterval, WaveCount, WaveDirections, MonsterATK,
                       MonsterHP, bountyWaveMonsterDatas, RewardItemIDs, RewardItemCounts, IsMax))

struct DungeonPhantomData {
    int DungeonPhantomID = 0;
    float LimitTime = 0;
    int WaveDirection = 0;
    StageGenerateDirections WaveDirectionEnum = StageGenerateDirections::Right;  // derived
    double ATK = 0;
    float MoveSpeed = 0;
    float ATKSpeed = 0;
    double CriticalRate = 0;
    double CriticalDamage = 0;
    double SuperCriticalRate = 0;
    double SuperCriticalDamage = 0;
    double BasicDamage = 0;
    double SkillDamage = 0;
    double HP = 0;
    double Resist = 0;
    double ReceiveDamage = 0;
    int SkillID = 0;
    int SkillLv = 0;
    std::string RewardItemIDs;  // stored back without brackets
    std::vector<int> RewardItemIDsList;
    std::string RewardItemCounts;  // stored back without brackets
    std::vector<int> RewardItemCountsList;
    std::string Dialog;
};
BOOST_DESCRIBE_STRUCT(DungeonPhantomData, (),
                      (DungeonPhantomID, LimitTime, WaveDirection, WaveDirectionEnum, ATK, MoveSpeed, ATKSpeed,
                       CriticalRate, CriticalDamage, SuperCriticalRate, SuperCriticalDamage, BasicDamage, SkillDamage,
                       HP, Resist, ReceiveDamage, SkillID, SkillLv, RewardItemIDs, RewardItemIDsList, RewardItemCounts,
                       RewardItemCountsList, Dialog))

struct DungeonWellData {
    int DungeonWellID = 0;
    double Damage = 0;          // damage total that earns this tier
    std::string RewardItemIDs;  // stored back without brackets
    std::vector<int> RewardItemIDsList;
    std::string RewardItemCounts;  // stored back without brackets
    std::vector<int> RewardItemCountsList;
};
BOOST_DESCRIBE_STRUCT(DungeonWellData, (),
                      (DungeonWellID, Damage, RewardItemIDs, RewardItemIDsList, RewardItemCounts, RewardItemCountsList))

}  // namespace Varnholt
