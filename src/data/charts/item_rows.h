/*
 * Defines the plain row structs of the item and equipment charts and the enums they use. The
 * Boost.Describe lines list members by name for compile-time reflection, so a member left out of
 * its list is invisible to code that walks it. Raw chart cells sit beside the values derived from
 * them, and sprites and row links are left undescribed.
 */
#pragma once
// Rows of the item and equipment charts: items, equipment, equipment enhance prices and equipment sets.
// Field names are the chart's column keys; derived fields are filled by the loaders.

#include "data/charts/chart_enums.h"
#include "data/charts/chart_sprites.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace Varnholt {

// The item loader casts the ItemTypeEnum column straight to this type, so the numbers must agree
// with the chart; renumbering a member would change what existing rows mean.
enum class ItemTypeName {
    None = 0,
    Point = 1,
    Currency = 2,
    Stone = 3,
    Ticket = 4,
    GachaTicket = 5,
    CharRune = 6,
    Equip = 10,
    Skill = 20,
    Ally = 30
};
// A new enumerator has to be added here as well, or reflection will not know its name.
BOOST_DESCRIBE_ENUM(ItemTypeName, None, Point, Currency, Stone, Ticket, GachaTicket, CharRune, Equip, Skill, Ally)

/// The chart that describes an item further.
enum class LinkChart { None = 0, Equip = 1, Skill = 2, Ally = 3 };
BOOST_DESCRIBE_ENUM(LinkChart, None, Equip, Skill, Ally)

enum class EquipTypeName { Sword = 0, Gloves = 1, Shoes = 2, Armor = 3, Helmet = 4, Ring = 5, Max = 6 };
// Max is 6, one past Ring, and so equals the number of real types. It is described like the
// others.
BOOST_DESCRIBE_ENUM(EquipTypeName, Sword, Gloves, Shoes, Armor, Helmet, Ring, Max)

struct ItemData {
    int ItemID = 0;
    int ItemTypeEnum = 0;
    Varnholt::ItemTypeName ItemTypeNameEnum = Varnholt::ItemTypeName::None;  // derived: ItemTypeEnum as a member
    int ItemSortTypeEnum = 0;
    // This member has the same name as its type and hides it inside the struct, which is why the
    // type is written with its namespace.
    Varnholt::ItemSortTypeName ItemSortTypeName = Varnholt::ItemSortTypeName::None;
    Varnholt::LinkChart LinkChart = Varnholt::LinkChart::None;
    int LinkID = 0;
    std::string ItemName;
    std::string ItemDesc;
    std::string ItemIcon;
    // Filled from ItemIcon by the item loader and absent from the described members below.
    ChartSpritePtr ItemSprite;
};
BOOST_DESCRIBE_STRUCT(ItemData, (),
                      (ItemID, ItemTypeEnum, ItemTypeNameEnum, ItemSortTypeEnum, ItemSortTypeName, LinkChart, LinkID,
                       ItemName, ItemDesc, ItemIcon))

struct EquipData {
    int EquipID = 0;
    int EquipTypeEnum = 0;
    std::string EquipTypeName;
    // The enum has no None, so a row whose type has not been derived yet reads as Sword.
    Varnholt::EquipTypeName EquipTypeNameEnum = Varnholt::EquipTypeName::Sword;  // derived
    int EquipRarity = 0;
    Varnholt::RarityType EquipRarityEnum = Varnholt::RarityType::None;  // derived
    int EquipGrade = 0;
    // At rarity 3, grades 9 to 12 give 1 to 4 stars: grade 10 is 10 - 12 + 4 = 2.
    int EquipStar = 0;             // derived: EquipGrade - 4 * EquipRarity + 4
    std::string EquipGradeString;  // derived label such as "CCC+"
    int MaxLv = 0;
    int CombineEquipCount = 0;
    int RewardItemID = 0;
    int RewardItemCount = 0;
    int StatID = 0;
    double StatDefValue = 0;
    double StatAddValue = 0;
    std::string ResName;
    std::string ResName_FX;
    std::string EquipName;
    std::string EquipIcon;
    ChartSpritePtr EquipmentSprite;
    // Points at another row without owning it, so that row must stay in place for as long as the
    // link is used.
    const EquipData* NextData = nullptr;  // the next grade of the same type; none for the highest
};
BOOST_DESCRIBE_STRUCT(EquipData, (),
                      (EquipID, EquipTypeEnum, EquipTypeName, EquipTypeNameEnum, EquipRarity, EquipRarityEnum,
                       EquipGrade, EquipStar, EquipGradeString, MaxLv, CombineEquipCount, RewardItemID, RewardItemCount,
                       StatID, StatDefValue, StatAddValue, ResName, ResName_FX, EquipName, EquipIcon))

struct EquipDataList {
    std::vector<EquipData> DataList;
};
BOOST_DESCRIBE_STRUCT(EquipDataList, (), (DataList))

struct EquipEnhanceData {
    int EquipEnhanceID = 0;
    int EquipGrade = 0;
    // A row with EquipLv 4 prices the step from level 4 to 5.
    int EquipLv = 0;  // the level enhanced from
    int CostItemID = 0;
    // As a double it is exact for whole numbers only up to 2^53.
    double CostItemCount = 0;
};
BOOST_DESCRIBE_STRUCT(EquipEnhanceData, (), (EquipEnhanceID, EquipGrade, EquipLv, CostItemID, CostItemCount))

struct EquipEnhancDataList {
    std::vector<EquipEnhanceData> DataList;
};
BOOST_DESCRIBE_STRUCT(EquipEnhancDataList, (), (DataList))

struct EquipSetListData {
    // Each row ties one equipment id to a set, so a set's id repeats across its rows.
    int EquipSetListID = 0;
    int EquipSetTypeEnum = 0;  // the set id
    int EquipID = 0;
    std::string EquipSetName;
};
BOOST_DESCRIBE_STRUCT(EquipSetListData, (), (EquipSetListID, EquipSetTypeEnum, EquipID, EquipSetName))

struct EquipSetListDataList {
    std::vector<EquipSetListData> DataList;
};
BOOST_DESCRIBE_STRUCT(EquipSetListDataList, (), (DataList))

struct EquipSetRewardData {
    int EquipSetRewardID = 0;
    int EquipSetTypeEnum = 0;
    int EquipSetLv = 0;
    int EquipLv = 0;
    int StatID = 0;
    double StatValue = 0;
    int RewardItemID = 0;
    int RewardItemCount = 0;
    // The text cell is kept next to the list derived from it; changing one does not update the
    // other.
    std::string RewardItemIDs;
    std::vector<int> RewardItemIDs_List;  // derived
    std::string RewardItemCounts;
    std::vector<int> RewardItemCounts_List;  // derived
};
BOOST_DESCRIBE_STRUCT(EquipSetRewardData, (),
                      (EquipSetRewardID, EquipSetTypeEnum, EquipSetLv, EquipLv, StatID, StatValue, RewardItemID,
                       RewardItemCount, RewardItemIDs, RewardItemIDs_List, RewardItemCounts, RewardItemCounts_List))

struct EquipSetRewardDataList {
    std::vector<EquipSetRewardData> DataList;
};
BOOST_DESCRIBE_STRUCT(EquipSetRewardDataList, (), (DataList))

/// One equipment set built from both set files; entry k of the per-step lists belongs to set level k + 1.
struct EquipSetData {
    int EquipSetID = 0;
    // In the per-step lists, set level 3 is at index 2. Level 0 has no entry, so check for it
    // before subtracting one.
    std::vector<int> SetRewardIDs;
    std::vector<int> EquipSetEquipIDs;
    std::vector<int> EquipSetEquipLvs;
    // A single stat for the whole set; only its value varies, through EquipSetStatValues.
    int EquipSetStatID = 0;
    std::vector<double> EquipSetStatValues;
    std::vector<int> EquipSetRewardItemCounts;
    std::string EquipSetName;
};
BOOST_DESCRIBE_STRUCT(EquipSetData, (),
                      (EquipSetID, SetRewardIDs, EquipSetEquipIDs, EquipSetEquipLvs, EquipSetStatID, EquipSetStatValues,
                       EquipSetRewardItemCounts, EquipSetName))

}  // namespace Varnholt
