#pragma once
// Rows of the ally charts: allies, enhance and friendship levels, parties and ally deck slots.
// Field names are the chart's column keys; derived fields are filled by the loaders.

#include "data/charts/chart_enums.h"
#include "data/charts/chart_sprites.h"
#include "data/charts/skill_rows.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace Varnholt {

struct AllyData {
    int AllyID = -1;
    float PosX = 0;
    float PosY = 0;
    int SkillID = 0;
    const Varnholt::SkillData* SkillData = nullptr;  // the skill chart's row, or none
    int Array = 0;                                   // 0 leaves the row out of the table
    std::string AllyName;
    std::string AllyIcon;
    ChartSpritePtr AllyIconSprite;
    std::string AllyAni;
    int AllyResVariNum = 1;
};
BOOST_DESCRIBE_STRUCT(AllyData, (), (AllyID, PosX, PosY, SkillID, Array, AllyName, AllyIcon, AllyAni, AllyResVariNum))

struct AllyEnhanceData {
    int AllyEnhanceID = 0;  // the ally level enhanced from
    int AllyCount = 0;
};
BOOST_DESCRIBE_STRUCT(AllyEnhanceData, (), (AllyEnhanceID, AllyCount))

struct AllyFriendshipData {
    int AllyFriendshipID = -1;
    int RequiredAFP = -1;
    float AllyCooltimeDownPer = 0;
};
BOOST_DESCRIBE_STRUCT(AllyFriendshipData, (), (AllyFriendshipID, RequiredAFP, AllyCooltimeDownPer))

/// One member row of a party.
struct AllyPartyRecvListData {
    int AllyPartyListID = 0;
    int AllyPartyTypeEnum = 0;  // the party id
    int AllyID = 0;
    std::string AllyPartyName;
};
BOOST_DESCRIBE_STRUCT(AllyPartyRecvListData, (), (AllyPartyListID, AllyPartyTypeEnum, AllyID, AllyPartyName))

/// One party, built from both party files; entry k of the per-step lists belongs to party level k + 1.
struct AllyPartyListData {
    int AllyPartyID = -1;
    std::vector<int> AllyPartyRewardID;
    std::vector<int> AllyPartyLv;
    std::vector<int> AllyLvs;
    std::vector<int> AllyIDs;
    int PartyStatID = -1;
    std::vector<int> PartyStatValue;
    std::vector<int> RewardItemIDs;
    std::vector<int> RewardItemCounts;
    std::string PartyName;
};
BOOST_DESCRIBE_STRUCT(AllyPartyListData, (),
                      (AllyPartyID, AllyPartyRewardID, AllyPartyLv, AllyLvs, AllyIDs, PartyStatID, PartyStatValue,
                       RewardItemIDs, RewardItemCounts, PartyName))

struct AllyPartyRewardData {
    int AllyPartyRewardID = 0;
    int AllyPartyTypeEnum = 0;
    int AllyPartyLv = 0;
    int AllyLv = 0;
    int StatID = 0;
    int StatValue = 0;
    int RewardItemID = 0;
    int RewardItemCount = 0;
    std::string RewardItemIDs;
    std::vector<int> RewardItemIDs_List;  // derived
    std::string RewardItemCounts;
    std::vector<int> RewardItemCounts_List;  // derived
    std::string AllyPartyName;
};
BOOST_DESCRIBE_STRUCT(AllyPartyRewardData, (),
                      (AllyPartyRewardID, AllyPartyTypeEnum, AllyPartyLv, AllyLv, StatID, StatValue, RewardItemID,
                       RewardItemCount, RewardItemIDs, RewardItemIDs_List, RewardItemCounts, RewardItemCounts_List,
                       AllyPartyName))

struct AllySlotLocalData {
    int AllySlotID = 0;
    int UnlockCharLv = 0;
    int CostItemSortTypeEnum = 0;  // despite its name, the item id of the opening price
    std::string CostItemSortTypeName;
    ItemSortTypeName CostItemSortTypeNameEnum = ItemSortTypeName::None;  // derived
    int CostItemCount = 0;
};
BOOST_DESCRIBE_STRUCT(AllySlotLocalData, (),
                      (AllySlotID, UnlockCharLv, CostItemSortTypeEnum, CostItemSortTypeName, CostItemSortTypeNameEnum,
                       CostItemCount))

}  // namespace Varnholt
