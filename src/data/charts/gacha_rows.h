#pragma once
// Rows of the gacha charts: draw prices, gacha levels and the three draw tables.
// Field names are the chart's column keys; derived fields are filled by the loader.

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace Varnholt {

enum class GachaTypeName {
    None = 0,
    Sword = 11,
    Armor = 12,
    Helmet = 13,
    Gloves = 14,
    Shoes = 15,
    Ring = 16,
    Skill = 20,
    Ally = 30
};
BOOST_DESCRIBE_ENUM(GachaTypeName, None, Sword, Armor, Helmet, Gloves, Shoes, Ring, Skill, Ally)

enum class CostTypeName { Ad = 0, Item = 1 };
BOOST_DESCRIBE_ENUM(CostTypeName, Ad, Item)

struct GachaCostData {
    int GachaCostID = 0;
    int GachaTypeEnum = 0;
    std::string GachaTypeName;
    Varnholt::GachaTypeName GachaTypeNameEnum = Varnholt::GachaTypeName::None;  // derived
    int GachaCount = 0;
    int CostTypeEnum = 0;
    std::string CostTypeName;
    Varnholt::CostTypeName CostTypeNameEnum = Varnholt::CostTypeName::Ad;  // derived
    int LimitRenewEnum = 0;
    std::string LimitRenewName;
    int LimitBuyCount = 0;
    int AdInterval = 0;
    int CostItemSortTypeEnum = 0;  // despite its name, the item id of the price
    std::string CostItemSortTypeName;
    int CostItemCount = 0;
};
BOOST_DESCRIBE_STRUCT(GachaCostData, (),
                      (GachaCostID, GachaTypeEnum, GachaTypeName, GachaTypeNameEnum, GachaCount, CostTypeEnum,
                       CostTypeName, CostTypeNameEnum, LimitRenewEnum, LimitRenewName, LimitBuyCount, AdInterval,
                       CostItemSortTypeEnum, CostItemSortTypeName, CostItemCount))

/// One gacha level. GachaAccumCount is the lifetime number of draws of the type that completes this level.
struct GachaLvData {
    int GachaLvID = 0;
    int GachaTypeEnum = 0;
    std::string GachaTypeName;
    Varnholt::GachaTypeName GachaTypeNameEnum = Varnholt::GachaTypeName::None;  // derived
    int GachaLv = 0;
    int GachaAccumCount = 0;
    int RewardItemID = 0;
    int RewardItemCount = 0;
};
BOOST_DESCRIBE_STRUCT(GachaLvData, (),
                      (GachaLvID, GachaTypeEnum, GachaTypeName, GachaTypeNameEnum, GachaLv, GachaAccumCount,
                       RewardItemID, RewardItemCount))

/// What the three draw tables share; AcquiredRate is a weight among the rows of one type and level.
struct GachaData {
    int GachaTypeEnum = 0;
    std::string GachaTypeName;
    Varnholt::GachaTypeName GachaTypeNameEnum = Varnholt::GachaTypeName::None;  // derived
    int GachaLv = 0;
    int AcquiredRate = 0;
};
BOOST_DESCRIBE_STRUCT(GachaData, (), (GachaTypeEnum, GachaTypeName, GachaTypeNameEnum, GachaLv, AcquiredRate))

struct GachaEquipData : GachaData {
    int GachaEquipID = 0;
    int EquipID = 0;
};
BOOST_DESCRIBE_STRUCT(GachaEquipData, (GachaData), (GachaEquipID, EquipID))

struct GachaSkillData : GachaData {
    int GachaSkillID = 0;
    int SkillID = 0;
};
BOOST_DESCRIBE_STRUCT(GachaSkillData, (GachaData), (GachaSkillID, SkillID))

struct GachaAllyData : GachaData {
    int GachaAllyID = 0;
    int AllyID = 0;
};
BOOST_DESCRIBE_STRUCT(GachaAllyData, (GachaData), (GachaAllyID, AllyID))

struct GachaCostDataList {
    std::vector<GachaCostData> GachaCostDatas;
};
BOOST_DESCRIBE_STRUCT(GachaCostDataList, (), (GachaCostDatas))
struct GachaLvDataList {
    std::vector<GachaLvData> GachaLvDatas;
};
BOOST_DESCRIBE_STRUCT(GachaLvDataList, (), (GachaLvDatas))
struct GachaEquipDataList {
    std::vector<GachaEquipData> GachaEquipDatas;
};
BOOST_DESCRIBE_STRUCT(GachaEquipDataList, (), (GachaEquipDatas))
struct GachaSkillDataList {
    std::vector<GachaSkillData> GachaSkillDatas;
};
BOOST_DESCRIBE_STRUCT(GachaSkillDataList, (), (GachaSkillDatas))
struct GachaAllyDataList {
    std::vector<GachaAllyData> GachaAllyDatas;
};
BOOST_DESCRIBE_STRUCT(GachaAllyDataList, (), (GachaAllyDatas))

/// The price and level rows of one gacha type.
struct GachaTypeDataGroup {
    int GachaTypeEnum = 0;
    Varnholt::GachaTypeName GachaTypeNameEnum = Varnholt::GachaTypeName::None;
    std::vector<const GachaLvData*> GachaLvDatas;      // by GachaLv
    std::vector<const GachaCostData*> GachaCostDatas;  // file order
};

}  // namespace Varnholt
