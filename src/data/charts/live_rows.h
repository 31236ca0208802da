/*
 * Defines the rows that the live-service chart loaders fill and the enums that their name columns
 * turn into. Where a column is converted, the row keeps both forms: name text beside an enum,
 * reward text beside a list of integers. The Boost.Describe lines make fields and enumerators
 * visible to reflection by name, so a declaration and its describe line have to change together.
 * Sprites and the link to the next pass step stay out of those lines. The pass grouping types only
 * point at rows that a chart owns, so they must not outlive it.
 */
#pragma once
// Rows of the live-service charts: quests and guide steps, shop products, pass steps and ad buffs.
// Field names are the chart's column keys; derived fields are filled by the loaders.

#include "data/charts/chart_enums.h"
#include "data/charts/chart_sprites.h"

#include <boost/describe/class.hpp>

#include <map>
#include <string>
#include <vector>

namespace Varnholt {

enum class QuestTypeNameEnum { Daily = 1, Repeat = 2, Guide = 3, Weekly = 4 };
// Boost.Describe knows just the names listed here, so a new enumerator goes both into the enum and
// into this line.
BOOST_DESCRIBE_ENUM(QuestTypeNameEnum, Daily, Repeat, Guide, Weekly)

/// What a quest or a pass step counts.
enum class QuestSubTypeNameEnum {
    // Values follow position, from DailyQuestComplete = 0 and Playtime = 1 up to Max = 41, so a
    // name inserted in the middle renumbers those after it.
    DailyQuestComplete,
    Playtime,
    EquipCombine,
    EquipEnhance,
    SkillCombine,
    SkillEnhance,
    AllyEnhance,
    DungeonEntrance,
    GachaAll,
    GachaEquip,
    GachaSkill,
    GachaAlly,
    MonsterClear,
    BestStageUpdate,
    CharLevelUp,
    CharGrowth,
    CharPromo,
    SpendGem,
    StageClearID,
    CharTrainingATK,
    CharTrainingHP,
    EquipInstall,
    SkillInstall,
    AllyInstall,
    BuyPackage,
    ReceiveMail,
    CharEnhanceMoveSpeed,
    CharEnhanceATKSpeed,
    DungeonClearPhantom,
    CharPromoAbilityInstall,
    DungeonClearSavage,
    DungeonClearWell,
    GetPass,
    GetAdBuff,
    Login,
    WeeklyQuestComplete,
    DungeonClearPhantom2,
    DungeonClearSavage2,
    DungeonClearWell2,
    DungeonClearBounty2,
    DungeonClear,
    // PassLocalChart::GetSubType_ProductID returns this for a product that no pass step names, so
    // it has to stay last and apart from the real counters.
    Max
};
BOOST_DESCRIBE_ENUM(QuestSubTypeNameEnum, DailyQuestComplete, Playtime, EquipCombine, EquipEnhance, SkillCombine,
                    SkillEnhance, AllyEnhance, DungeonEntrance, GachaAll, GachaEquip, GachaSkill, GachaAlly,
                    MonsterClear, BestStageUpdate, CharLevelUp, CharGrowth, CharPromo, SpendGem, StageClearID,
                    CharTrainingATK, CharTrainingHP, EquipInstall, SkillInstall, AllyInstall, BuyPackage, ReceiveMail,
                    CharEnhanceMoveSpeed, CharEnhanceATKSpeed, DungeonClearPhantom, CharPromoAbilityInstall,
                    DungeonClearSavage, DungeonClearWell, GetPass, GetAdBuff, Login, WeeklyQuestComplete,
                    DungeonClearPhantom2, DungeonClearSavage2, DungeonClearWell2, DungeonClearBounty2, DungeonClear,
                    Max)

enum class ProductTypeNameEnum { None = 0, Package = 1, Gem = 2, Mileage = 3, Pass = 9 };
BOOST_DESCRIBE_ENUM(ProductTypeNameEnum, None, Package, Gem, Mileage, Pass)

enum class ProductCostTypeNameEnum { None = 0, Pay = 1, Item = 2, Ad = 3, Free = 4 };
BOOST_DESCRIBE_ENUM(ProductCostTypeNameEnum, None, Pay, Item, Ad, Free)

enum class PurchaseLimitRenewTypeNameEnum { None = 0, Daily = 1, Weekly = 2, Monthly = 3, Once = 9 };
BOOST_DESCRIBE_ENUM(PurchaseLimitRenewTypeNameEnum, None, Daily, Weekly, Monthly, Once)

struct QuestData {
    int QuestID = 0;
    int QuestType = 0;
    std::string QuestTypeName;
    // The field bears the name of its own enum type, so the type is written with its namespace;
    // unqualified, the name would mean the field.
    Varnholt::QuestTypeNameEnum QuestTypeNameEnum{};  // derived; 0, no member, for an unknown name
    int QuestSubType = 0;
    std::string QuestSubTypeName;
    // Starts at 0, which is DailyQuestComplete here, so an unfilled row cannot be told from that
    // counter by this field alone.
    Varnholt::QuestSubTypeNameEnum QuestSubTypeNameEnum{};  // derived
    int QuestCount = 0;
    int Condition = 0;
    std::string RewardItemIDs;
    // Filled from the text column above it by QuestLocalChart::InitData, as are the five other
    // reward lists of this struct.
    std::vector<int> RewardItemIDsList;
    std::string RewardItemCounts;
    std::vector<int> RewardItemCountsList;
    std::string RewardSkillIDs;
    std::vector<int> RewardSkillIDsList;
    std::string RewardSkillCounts;
    std::vector<int> RewardSkillCountsList;
    std::string RewardAllyIDs;
    std::vector<int> RewardAllyIDsList;
    std::string RewardAllyCounts;
    std::vector<int> RewardAllyCountsList;
    int TrigerStage = 0;
    int UseSequence = 0;
    int Sequence = 0;
    std::string ShortCut;
    std::string QuestName;
};
BOOST_DESCRIBE_STRUCT(QuestData, (),
                      (QuestID, QuestType, QuestTypeName, QuestTypeNameEnum, QuestSubType, QuestSubTypeName,
                       QuestSubTypeNameEnum, QuestCount, Condition, RewardItemIDs, RewardItemIDsList, RewardItemCounts,
                       RewardItemCountsList, RewardSkillIDs, RewardSkillIDsList, RewardSkillCounts,
                       RewardSkillCountsList, RewardAllyIDs, RewardAllyIDsList, RewardAllyCounts, RewardAllyCountsList,
                       TrigerStage, UseSequence, Sequence, ShortCut, QuestName))

struct ShopData {
    int ShopProductID = 0;
    std::string ProductID;
    int ProductType = 0;
    // Cast from the ProductType number, whereas the cost and renewal enums are parsed from their
    // name columns. A number without a member, such as 5, is kept as it is and puts the product in
    // none of the four tab lists.
    ProductTypeNameEnum ProductTypeEnum = ProductTypeNameEnum::None;  // derived
    int CostType = 0;
    std::string CostTypeName;
    Varnholt::ProductCostTypeNameEnum ProductCostTypeNameEnum = Varnholt::ProductCostTypeNameEnum::None;  // derived
    double PriceKRW = 0;
    std::string SelectPrice;  // derived: PriceKRW as text, until the store reports its own price
    int CostItemID = 0;
    int CostAmount = 0;
    int PurchaseLimitRenewType = 0;
    std::string PurchaseLimitRenewTypeName;
    Varnholt::PurchaseLimitRenewTypeNameEnum PurchaseLimitRenewTypeNameEnum =
        Varnholt::PurchaseLimitRenewTypeNameEnum::None;  // derived
    int PurchaseLimitCount = 0;
    int AdIntervalSeconds = 0;
    int RewardShopProductID = 0;
    std::string RewardIDs;  // stored back without brackets
    // Runs parallel to RewardCountsList: IDs 7,8 with counts 100,20 mean 20 of item 8. The lengths
    // may differ, so check the position before reading a count.
    std::vector<int> RewardIDsList;
    std::string RewardCounts;
    std::vector<int> RewardCountsList;
    std::string BounusRewardIDs;
    // Paired by position with BounusItemCountsList in the same way.
    std::vector<int> BounusRewardIDsList;
    std::string BounusItemCounts;
    std::vector<int> BounusItemCountsList;
    int ArrayPriority = 0;  // display order; 0 leaves the product out
    std::string ProductName;
    std::string ProductTitle;
    std::string ProductPassDesc;
    std::string ResIcon;
    // Looked up by ResIcon in the shop atlas and then in the global one; code that draws it has to
    // expect null.
    ChartSpritePtr ShopIcon;
    // True once a reward and a bonus of the product have the same ItemSortTypeName.
    bool isSamBonusReward = false;
    bool isDoubleReward = false;
    // The kind of the last reward that matched a bonus, or None while no pair has matched.
    ItemSortTypeName RewardSortTypeName = ItemSortTypeName::None;
    // Sums matching pairs, not the whole reward list: rewards of 100 gems and 5 keys with a bonus
    // of 50 gems give 100 here and 50 in BonusRewardAmount.
    int MainRewardAmount = 0;
    int BonusRewardAmount = 0;
    // Mileage from rewards and bonuses together, whether or not their kinds match: 30 in the
    // rewards and 10 in the bonuses give 40.
    int MileageAmount = 0;
};
BOOST_DESCRIBE_STRUCT(ShopData, (),
                      (ShopProductID, ProductID, ProductType, ProductTypeEnum, CostType, CostTypeName,
                       ProductCostTypeNameEnum, PriceKRW, SelectPrice, CostItemID, CostAmount, PurchaseLimitRenewType,
                       PurchaseLimitRenewTypeName, PurchaseLimitRenewTypeNameEnum, PurchaseLimitCount,
                       AdIntervalSeconds, RewardShopProductID, RewardIDs, RewardIDsList, RewardCounts, RewardCountsList,
                       BounusRewardIDs, BounusRewardIDsList, BounusItemCounts, BounusItemCountsList, ArrayPriority,
                       ProductName, ProductTitle, ProductPassDesc, ResIcon, isSamBonusReward, isDoubleReward,
                       RewardSortTypeName, MainRewardAmount, BonusRewardAmount, MileageAmount))

struct PassData {
    int PassID = 0;
    int ShopProductID = 0;
    int Sequence = 0;
    int QuestSubType = 0;
    std::string QuestSubTypeName;
    // Parsed from QuestSubTypeName; PassLocalChart groups the step under this value.
    Varnholt::QuestSubTypeNameEnum QuestSubTypeNameEnum{};  // derived
    int QuestCount = 0;
    std::string FreeRewardIDs;  // the four reward texts are stored back without brackets
    std::vector<int> FreeRewardIDsList;
    std::string FreeRewardCounts;
    std::vector<int> FreeRewardCountsList;
    std::string PaidRewardIDs;
    std::vector<int> PaidRewardIDsList;
    std::string PaidRewardCounts;
    std::vector<int> PaidRewardCountsList;
    // Points into the chart's own row vector, so it holds only while that vector is neither
    // resized nor freed. Null on the last step.
    const PassData* NextPassData = nullptr;  // the next step of the same pass by Sequence
};
BOOST_DESCRIBE_STRUCT(PassData, (),
                      (PassID, ShopProductID, Sequence, QuestSubType, QuestSubTypeName, QuestSubTypeNameEnum,
                       QuestCount, FreeRewardIDs, FreeRewardIDsList, FreeRewardCounts, FreeRewardCountsList,
                       PaidRewardIDs, PaidRewardIDsList, PaidRewardCounts, PaidRewardCountsList))

/// The steps of one pass product, by Sequence. Claim progress is the pass service's own state.
struct PassDataList {
    int PassProductID = 0;
    int MinPassID = 0;  // smallest PassID; 0 counts as not yet set
    // Non-owning pointers into PassLocalChart's rows, collected in file order and sorted once all
    // rows are in.
    std::vector<const PassData*> passDatas;
};

/// The passes that count one subtype, in the order of their first row.
struct PassGroupData {
    Varnholt::QuestSubTypeNameEnum QuestSubTypeNameEnum{};
    // Stores a position and not a pointer, because PassDataList_List may move its elements as it
    // grows.
    std::map<int, int> PassDataList_Dic;  // pass product id to its position in PassDataList_List
    std::vector<PassDataList> PassDataList_List;
};

// Cost and renewal come both as a number and as a name; the two numeric fields are plain ints
// here, despite their Enum ending.
struct AdBuffData {
    int BuffID = 0;
    int StatID = 0;
    int StatValue = 0;
    int CostTypeEnum = 0;
    std::string CostTypeName;
    int LimitRenewEnum = 0;
    std::string LimitRenewName;
    int LimitBuyCount = 0;
    int AdInterval = 0;
    int BuffTime = 0;
    std::string StatName;
    std::string ResIcon;
    ChartSpritePtr ResSprite;
    ChartSpritePtr ResSprite_s;  // the sprite named ResIcon + "_s"
};
BOOST_DESCRIBE_STRUCT(AdBuffData, (),
                      (BuffID, StatID, StatValue, CostTypeEnum, CostTypeName, LimitRenewEnum, LimitRenewName,
                       LimitBuyCount, AdInterval, BuffTime, StatName, ResIcon))

struct AdBuffDataList {
    // Described by name, so renaming this member also changes the name that reflection sees.
    std::vector<AdBuffData> DataList;
};
BOOST_DESCRIBE_STRUCT(AdBuffDataList, (), (DataList))

}  // namespace Varnholt
