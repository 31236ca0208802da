// The typed charts: rows read straight into their records, from the array or under a list key.

#include "data/charts/ally_party_list_local_chart.h"
#include "data/charts/ally_party_reward_local_chart.h"
#include "data/charts/ally_slot_local_chart.h"
#include "data/charts/dungeon_phantom_local_chart.h"
#include "data/charts/dungeon_savage_reward_local_chart.h"
#include "data/charts/dungeon_well_local_chart.h"
#include "data/charts/equip_local_chart.h"
#include "data/charts/equip_set_local_chart.h"
#include "data/charts/gacha_local_chart.h"
#include "data/charts/item_local_chart.h"
#include "data/charts/monster_local_chart.h"
#include "data/charts/pass_local_chart.h"
#include "data/charts/quest_local_chart.h"
#include "data/charts/shop_local_chart.h"
#include "data/charts/skill_enhance_local_chart.h"
#include "data/charts/skill_local_chart.h"
#include "data/charts/skill_slot_local_chart.h"
#include "shared/data/charts/chart_fixture.h"

#include <gtest/gtest.h>

using namespace Varnholt;

TEST(TypedCharts, NumbersAsStringsUnknownKeysAndDefaults) {
    // Monster 7 has quoted numbers and a key the record does not know, which is ignored. Monster 9
    // has bare numbers in the text columns Rows and SkillIDs. Columns left out keep the record's
    // defaults.
    ChartTexts texts{{"Monster.json", R"([
        {"MonsterID": "7", "Rows": "1,3", "SkillIDs": "", "ATKType": 2, "Element": "4", "CriticalRate": "0.25", "Extra": true},
        {"MonsterID": 8, "Rows": "[1,2]", "SkillIDs": "5"},
        {"MonsterID": 9, "Rows": 2, "SkillIDs": 5}])"}};
    MonsterLocalChart monsters;
    monsters.InitData(ChartSource(texts));
    const MonsterData& first = *monsters.GetMonsterData(7);
    EXPECT_EQ(first.RowsArr, (std::vector<int>{1, 3}));
    // The enum fields are derived from the number columns, and it does not matter whether the
    // number is bare, like 2 here, or quoted, like the element "4".
    EXPECT_EQ(first.ATKTypeEnum, MonsterAttackType::Projectile);
    EXPECT_EQ(first.ElementEnum, ElementType::Fire);
    EXPECT_EQ(first.CriticalRate, 0.25);
    EXPECT_EQ(first.MoveSpeed, 1);  // absent: the record's default
    EXPECT_EQ(first.BossSize, 1);
    // The text is split at the comma into "[1" and "2]". Neither piece reads as a number, so each
    // becomes 0 and the list keeps its two places.
    EXPECT_EQ(monsters.GetMonsterData(8)->RowsArr, (std::vector<int>{0, 0}));  // brackets are not removed here
    EXPECT_EQ(monsters.GetMonsterData(9)->RowsArr, std::vector<int>{2});       // a number in a text cell is its text
    EXPECT_EQ(monsters.GetMonsterData(9)->SkillIDs, "5");
    EXPECT_FALSE(monsters.GetMonsterData(10));

    // Three faults that belong to a row: the Rows column is absent, the id is not a whole number,
    // and an id occurs twice.
    for (const char* bad :
         {R"([{"MonsterID": 7, "SkillIDs": ""}])", R"([{"MonsterID": 1.5, "Rows": "1", "SkillIDs": ""}])",
          R"([{"MonsterID": 1, "Rows": "1", "SkillIDs": ""}, {"MonsterID": 1, "Rows": "1", "SkillIDs": ""}])"}) {
        texts["Monster.json"] = bad;
        try {
            MonsterLocalChart().InitData(ChartSource(texts));
            ADD_FAILURE() << bad;
        } catch (const ChartError& error) {
            EXPECT_EQ(error.File(), "Monster.json");
            // The row is optional in the error, so it is checked as a field as well as in the
            // message.
            EXPECT_TRUE(error.Row().has_value()) << error.what();
            EXPECT_NE(std::string(error.what()).find("Monster.json: row"), std::string::npos) << error.what();
        }
    }
}

TEST(TypedCharts, WrappedEquipmentSortsByGradeAndLinksNextGrades) {
    // The swords stand in the grade order 3, 1, 2, one grade is quoted and one type name is in
    // lower case. All three must still land in the same list.
    ChartTexts texts{{"Equip.json", R"([
        {"EquipID": 1112, "EquipTypeName": "Sword", "EquipRarity": 1, "EquipGrade": "3"},
        {"EquipID": 1110, "EquipTypeName": "sword", "EquipRarity": 1, "EquipGrade": 1},
        {"EquipID": 1211, "EquipTypeName": "Gloves", "EquipRarity": 2, "EquipGrade": 7},
        {"EquipID": 1111, "EquipTypeName": "Sword", "EquipRarity": 1, "EquipGrade": 2}])"}};
    EquipLocalChart equips;
    equips.InitData(ChartSource(texts));
    // The reference is bound through the returned pointer, which is null for a type without rows,
    // as the check for Ring below shows.
    const std::vector<const EquipData*>& swords = *equips.GetEquipDataList(EquipTypeName::Sword);
    ASSERT_EQ(swords.size(), 3u);
    EXPECT_EQ(swords[0]->EquipID, 1110);
    // The next grade is the following row in the sorted list of the same type, so 1110 leads to
    // 1111, although 1112 comes first in the file. The highest grade has no next one and gives
    // null.
    EXPECT_EQ(equips.GetNextEquipData(1110)->EquipID, 1111);
    EXPECT_FALSE(equips.GetNextEquipData(1112));
    EXPECT_FALSE(equips.GetNextEquipData(1211));  // the only row of its type
    // Neither the star nor the grade text is in the row. Both are derived while loading, here for
    // rarity 2 and grade 7.
    EXPECT_EQ(equips.GetEquipData(1211)->EquipStar, 3);
    EXPECT_EQ(equips.GetEquipData(1211)->EquipGradeString, "BBB");
    EXPECT_FALSE(equips.GetEquipDataList(EquipTypeName::Ring));

    // Under the list key the fault still names the file's own row.
    texts["Equip.json"] = R"([{"EquipID": 1}, {"EquipID": 2, "StatDefValue": "much"}])";
    try {
        EquipLocalChart().InitData(ChartSource(texts));
        ADD_FAILURE() << "no fault";
    } catch (const ChartError& error) {
        EXPECT_EQ(error.Row(), 1);
        EXPECT_NE(std::string(error.what()).find("Equip.json: row 1: StatDefValue: expected a number"),
                  std::string::npos)
            << error.what();
    }
    // Neither an object nor a text that only becomes valid once wrapped is an array of rows.
    for (const char* bad : {R"({"DataList": []})", R"([{"EquipID": 1}], "DataList2": 1)"}) {
        // The second text is an array with more text after it. Put behind a list key inside
        // braces, it would turn into an object with two keys and parse, so the check for an array
        // must look at the text as it stands in the file.
        texts["Equip.json"] = bad;
        try {
            EquipLocalChart().InitData(ChartSource(texts));
            ADD_FAILURE() << bad;
        } catch (const ChartError& error) {
            EXPECT_NE(std::string(error.what()).find("Equip.json: the chart is not a JSON array"), std::string::npos)
                << error.what();
        }
    }
}

TEST(TypedCharts, SkillsPickTheLastBasicAndCollectTheHerosOwn) {
    // Skills 1 and 3 are both Basic, for different actors. Skills 2, 4 and 5 share rarity 2, but 4
    // belongs to an ally.
    ChartTexts texts{{"Skill.json", R"([
        {"SkillID": 1, "Actor": "Knight", "SkillTrigger": "Basic", "SkillRarity": 1},
        {"SkillID": 2, "Actor": "Knight", "SkillTrigger": "Active", "SkillRarity": 2, "SkillTarget": "near"},
        {"SkillID": 3, "Actor": "Monster", "SkillTrigger": "Basic"},
        {"SkillID": 4, "Actor": "Ally", "SkillTrigger": "Active", "SkillRarity": 2},
        {"SkillID": 5, "Actor": "Knight", "SkillTrigger": "Buff", "SkillRarity": 2, "IsAniSpd": 1}])"}};
    SkillLocalChart skills;
    skills.InitData(ChartSource(texts));
    // The last Basic row of the file wins, whoever its actor is: row 3 is a monster's and replaces
    // the knight's skill 1.
    EXPECT_EQ(skills.BaseSkill()->SkillID, 3);
    // Collects the knight's skills that are not Basic, in file order: 2 and 5.
    ASSERT_EQ(skills.GetPlayerSkillAllData().size(), 2u);
    EXPECT_EQ(skills.GetPlayerSkillAllData()[0]->SkillID, 2);
    // Rarity groups are built from the same collected skills. Three rows have rarity 2, but the
    // ally's skill 4 is not counted.
    EXPECT_EQ(skills.GetRaritySkill(RarityType::B)->size(), 2u);
    EXPECT_FALSE(skills.GetRaritySkill(RarityType::C));
    EXPECT_EQ(skills.GetSkillData(2)->SkillTargetEnum, SkillTarget::Near);
    // The row has no ConditionRange, so this is the default.
    EXPECT_EQ(skills.GetSkillData(2)->ConditionRange, 1);
    EXPECT_TRUE(skills.GetSkillData(5)->UseAniSpeed);
    // Index is the place in the file from 0 and not the id less one by rule: skill 4 is the fourth
    // row, so it gets 3.
    EXPECT_EQ(skills.GetSkillData(4)->Index, 3);
}

TEST(TypedCharts, SlotCountIsTheHighestOpenSlotAndAtLeastOne) {
    // Slots 2 and 9 open at the same level, and 9 leaves a gap in the ids. This tells the highest
    // open slot apart from the number of open slots.
    ChartTexts texts{{"SkillSlot.json", R"([{"SkillSlotID": 3, "UnlockCharLv": 20, "CostItemSortTypeName": "Gem"},
        {"SkillSlotID": 1, "UnlockCharLv": 5}, {"SkillSlotID": 2, "UnlockCharLv": 10}, {"SkillSlotID": 9, "UnlockCharLv": 10}])"},
                     {"AllySlot.json", R"([{"AllySlotID": 2, "UnlockCharLv": 3}])"}};
    ErrorLog log;  // the rows without a kind name log it
    SkillSlotLocalChart skillSlots;
    skillSlots.InitData(ChartSource(texts));
    // At level 10 the slots 1, 2 and 9 are open, and the answer is 9, not 3. At level 20 slot 3
    // opens too and changes nothing, as it is lower than 9. At level 1 none is open and the answer
    // is still 1. The first element names std::pair, and the bare braces after it take its type.
    for (auto [level, slots] : {std::pair{1, 1}, {5, 1}, {10, 9}, {20, 9}})
        EXPECT_EQ(skillSlots.CheckSlotCount(level), slots) << level;
    // Slots 2 and 9 both unlock at level 10, and slot 2 comes first in the file.
    EXPECT_EQ(skillSlots.GetSkillSlotLocalData_Level(10)->SkillSlotID, 2);  // the first row wins
    EXPECT_EQ(skillSlots.GetSkillSlotLocalData_SlotID(3)->CostItemSortTypeNameEnum, ItemSortTypeName::Gem);
    AllySlotLocalChart allySlots;
    allySlots.InitData(ChartSource(texts));
    // Level 2 is below the one unlock level, 3, so the minimum of 1 applies even though there is
    // no row for slot 1.
    EXPECT_EQ(allySlots.CheckSlotCount(2), 1);
    EXPECT_EQ(allySlots.CheckSlotCount(3), 2);
}

TEST(TypedCharts, PassStepsGroupLinkInSequenceAndUnknownProductsGiveMax) {
    // Product 500 has its two steps in reverse order, and product 501 follows with one step of its
    // own. This shows both the sorting by Sequence and that links stay within a product.
    ChartTexts texts{{"Pass.json", R"([
        {"PassID": 12, "ShopProductID": 500, "Sequence": 2, "QuestSubTypeName": "Playtime", "FreeRewardIDs": "[202]", "FreeRewardCounts": "[5]", "PaidRewardIDs": "", "PaidRewardCounts": "[]"},
        {"PassID": 11, "ShopProductID": 500, "Sequence": 1, "QuestSubTypeName": "Playtime", "FreeRewardIDs": "[202,201]", "FreeRewardCounts": "[5,1]", "PaidRewardIDs": "", "PaidRewardCounts": ""},
        {"PassID": 21, "ShopProductID": 501, "Sequence": 1, "QuestSubTypeName": "CharLevelUp", "FreeRewardIDs": "", "FreeRewardCounts": "", "PaidRewardIDs": "", "PaidRewardCounts": ""}])"}};
    PassLocalChart pass;
    pass.InitData(ChartSource(texts));
    EXPECT_EQ(pass.GetSubType_ProductID(500), QuestSubTypeNameEnum::Playtime);
    // An unknown product has no null to return here, so Max stands for no subtype. Callers must
    // compare with it before they use the value.
    EXPECT_EQ(pass.GetSubType_ProductID(999), QuestSubTypeNameEnum::Max);
    EXPECT_EQ(static_cast<int>(pass.GetSubType_ProductID(999)), 41);
    const PassDataList& playtime = *pass.GetPassDataList(500);
    // The smallest id of the group, although the row with 12 comes first in the file.
    EXPECT_EQ(playtime.MinPassID, 11);
    ASSERT_EQ(playtime.passDatas.size(), 2u);
    EXPECT_EQ(playtime.passDatas[0]->PassID, 11);
    // The steps are linked by Sequence, 1 to 2. The last step of a product ends in null and does
    // not run on into product 501.
    EXPECT_EQ(pass.GetPassData(11)->NextPassData, pass.GetPassData(12));
    EXPECT_FALSE(pass.GetPassData(12)->NextPassData);
    EXPECT_EQ(pass.GetPassData(12)->PaidRewardIDsList, std::vector<int>{0});  // an empty text still gives one 0
    EXPECT_EQ(pass.GetPassData(11)->FreeRewardIDs, "202,201");                // stored back without brackets
    // No pass row has this subtype, so there is no group and the result is null.
    EXPECT_FALSE(pass.GetPassGroupDatas(QuestSubTypeNameEnum::Login));

    // PaidRewardCounts is not in this row at all, whereas pass 11 above has it as an empty text
    // and loads.
    texts["Pass.json"] =
        R"([{"PassID": 1, "ShopProductID": 500, "FreeRewardIDs": "", "FreeRewardCounts": "", "PaidRewardIDs": ""}])";
    EXPECT_THROW(PassLocalChart().InitData(ChartSource(texts)), ChartError);
}

TEST(TypedCharts, ShopDropsUnlistedProductsSortsTabsAndSumsRewards) {
    // Item 201 is the gem and 206 the mileage that the shop rows refer to. Product 3 has
    // ArrayPriority 0. Id 2 is used by two rows of different product types, which is allowed in
    // this chart.
    ChartTexts texts{{"Item.json", R"([
        {"ItemID": 201, "ItemTypeEnum": 2, "ItemSortTypeEnum": 4, "ItemSortTypeName": "Gem", "LinkChart": "None", "LinkID": 0, "ItemName": "", "ItemDesc": "", "ItemIcon": ""},
        {"ItemID": 206, "ItemTypeEnum": 2, "ItemSortTypeEnum": 6, "ItemSortTypeName": "Mileage", "LinkChart": "None", "LinkID": 0, "ItemName": "", "ItemDesc": "", "ItemIcon": ""}])"},
                     {"Shop.json", R"([
        {"ShopProductID": 1, "ProductType": 2, "ArrayPriority": 5, "PriceKRW": 1200, "RewardIDs": "[201]", "RewardCounts": "[100]", "BounusRewardIDs": "[201]", "BounusItemCounts": "[100]", "ProductPassDesc": "None"},
        {"ShopProductID": 2, "ProductType": 2, "ArrayPriority": 1, "RewardIDs": "[201,206]", "RewardCounts": "[100,30]", "BounusRewardIDs": "[201]", "BounusItemCounts": "[50]"},
        {"ShopProductID": 3, "ProductType": 2, "ArrayPriority": 0, "RewardIDs": "", "RewardCounts": "", "BounusRewardIDs": "", "BounusItemCounts": ""},
        {"ShopProductID": 2, "ProductType": 1, "ArrayPriority": 2, "RewardIDs": "", "RewardCounts": "", "BounusRewardIDs": "[206]", "BounusItemCounts": "[30]", "CostTypeName": "free", "PurchaseLimitRenewTypeName": "Once"}])"}};
    ChartSource source(texts);
    ItemLocalChart items;
    items.InitData(source);
    ShopLocalChart shop;
    // The items have to be loaded before this call, since the shop looks up the kind of each
    // reward in them.
    shop.InitData(source, items);

    // The gem tab holds products 2 and 1 but not product 3, which is dropped and cannot be found
    // by id either. The tab is sorted by ArrayPriority, so 1 comes before 5.
    ASSERT_EQ(shop.GetGemData().size(), 2u);
    EXPECT_EQ(shop.GetGemData()[0]->ArrayPriority, 1);
    EXPECT_FALSE(shop.GetShopData(3));
    const ShopData& doubled = *shop.GetShopData(1);
    // The bonus is the same item as the main reward, 201, and the same amount, 100, so both flags
    // are set. Product 2 gives 50 on top of 100: the same item, but not double.
    EXPECT_TRUE(doubled.isSamBonusReward && doubled.isDoubleReward);
    // The main amount leaves the bonus out: 100 and not 200.
    EXPECT_EQ(doubled.MainRewardAmount, 100);
    EXPECT_EQ(doubled.RewardSortTypeName, ItemSortTypeName::Gem);
    // The price 1200 is a number in the file and becomes the text to show. The description "None"
    // on the next line stands for no text.
    EXPECT_EQ(doubled.SelectPrice, "1200");
    EXPECT_EQ(doubled.ProductPassDesc, "");
    const ShopData& half = *shop.GetShopData(2);  // the first of the two rows with id 2
    // Shows which of the two rows was found: the first has product type 2, the second type 1.
    EXPECT_EQ(half.ProductTypeEnum, ProductTypeNameEnum::Gem);
    EXPECT_TRUE(half.isSamBonusReward);
    EXPECT_FALSE(half.isDoubleReward);
    // Mileage is found at any place of the reward list: item 206 is second in "[201,206]" and
    // takes the second amount, 30.
    EXPECT_EQ(half.MileageAmount, 30);
    // The second row with id 2 is reached through its tab, since the lookup by id gives the first.
    ASSERT_EQ(shop.GetPackageData().size(), 1u);
    EXPECT_EQ(shop.GetPackageData()[0]->MileageAmount, 30);  // mileage as a bonus counts too
    EXPECT_EQ(shop.GetPackageData()[0]->ProductCostTypeNameEnum, ProductCostTypeNameEnum::Free);
    EXPECT_EQ(shop.GetPackageData()[0]->PurchaseLimitRenewTypeNameEnum, PurchaseLimitRenewTypeNameEnum::Once);
}

TEST(TypedCharts, GachaGroupsTypesAndSortsLevelsAndDraws) {
    ErrorLog log;
    // Two prices share the name Sword but have different type numbers, 11 and 99. The levels and
    // the draws stand in reverse order. Skill has a level but no price.
    ChartTexts texts{
        {"GachaCost.json", R"([{"GachaCostID": 1, "GachaTypeEnum": 11, "GachaTypeName": "Sword", "CostTypeName": "Ad"},
            {"GachaCostID": 2, "GachaTypeEnum": 99, "GachaTypeName": "Sword", "CostTypeName": "Item"}])"},
        {"GachaLv.json", R"([{"GachaLvID": 2, "GachaTypeName": "Sword", "GachaLv": 2, "GachaAccumCount": 50},
            {"GachaLvID": 1, "GachaTypeName": "Sword", "GachaLv": 1, "GachaAccumCount": 10},
            {"GachaLvID": 3, "GachaTypeName": "Skill", "GachaLv": 1}])"},
        {"GachaEquip.json", R"([{"GachaEquipID": 5, "GachaTypeName": "Sword", "EquipID": 1111, "AcquiredRate": "30"},
            {"GachaEquipID": 4, "GachaTypeName": "Sword", "EquipID": 1110, "AcquiredRate": 70}])"},
        {"GachaSkill.json", "[]"},
        {"GachaAlly.json", "[]"}};
    GachaLocalChart gacha;
    // One call reads all five files. The two that hold "[]" are charts without rows and cause no
    // fault.
    gacha.InitData(ChartSource(texts));
    const GachaTypeDataGroup& swords = *gacha.GetGachaTypeDataGroup(GachaTypeName::Sword);
    // The group takes its number from the first price row. The second row joins by name, and its
    // 99 is not kept, so a lookup by 99 finds nothing.
    EXPECT_EQ(swords.GachaTypeEnum, 11);
    EXPECT_EQ(swords.GachaCostDatas.size(), 2u);
    ASSERT_EQ(swords.GachaLvDatas.size(), 2u);
    EXPECT_EQ(swords.GachaLvDatas[0]->GachaLv, 1);
    // The lookup by number gives the very same group as the one by name, not a copy.
    EXPECT_EQ(gacha.GetGachaTypeDataGroup(11), &swords);
    EXPECT_FALSE(gacha.GetGachaTypeDataGroup(99));
    EXPECT_FALSE(gacha.GetGachaTypeDataGroup(GachaTypeName::Skill));  // levels without prices form no group
    // The level of Skill is still in the full list, although it has no group.
    EXPECT_EQ(gacha.GetGachaLvDatas().size(), 3u);
    // The draws are sorted by GachaEquipID, 4 before 5, so the quoted rate "30" of row 5 is in
    // second place.
    EXPECT_EQ(gacha.GetGachaEquipDatas()[0].GachaEquipID, 4);
    EXPECT_EQ(gacha.GetGachaEquipDatas()[1].AcquiredRate, 30);
    EXPECT_EQ(gacha.GetGachaCostDatas()[1].CostTypeNameEnum, CostTypeName::Item);
}

TEST(TypedCharts, PartyRewardsFillTheirPartiesAndNeedThem) {
    ChartTexts texts{{"AllyPartyList.json", R"([{"AllyPartyTypeEnum": 1, "AllyID": 10, "AllyPartyName": "A"},
            {"AllyPartyTypeEnum": 1, "AllyID": 11, "AllyPartyName": "B"}, {"AllyPartyTypeEnum": 2, "AllyID": 12}])"},
                     {"AllyPartyReward.json", R"([
            {"AllyPartyRewardID": 1, "AllyPartyTypeEnum": 1, "AllyPartyLv": 1, "AllyLv": 5, "StatID": 3, "StatValue": 10, "RewardItemIDs": "[201]", "RewardItemCounts": "[50]"},
            {"AllyPartyRewardID": 2, "AllyPartyTypeEnum": 1, "AllyPartyLv": 2, "AllyLv": 10, "StatID": 3, "StatValue": 20, "RewardItemIDs": "", "RewardItemCounts": ""}])"}};
    AllyPartyListLocalChart parties;
    parties.InitData(ChartSource(texts));
    AllyPartyRewardLocalChart rewards;
    // Writes the reward steps into the parties given to it, so these must be loaded first. The
    // checks below read the result from parties and not from rewards.
    rewards.InitData(ChartSource(texts), parties);
    const AllyPartyListData& first = *parties.GetAllyPartyData(1);
    // Rows with the same party type are joined into one party with their allies in file order. The
    // name is overwritten by each row, so the last one stays.
    EXPECT_EQ(first.AllyIDs, (std::vector<int>{10, 11}));
    EXPECT_EQ(first.PartyName, "B");
    EXPECT_EQ(first.AllyPartyLv, (std::vector<int>{1, 2}));
    // Step 2 has empty reward texts and adds nothing, so this list is shorter than the list of
    // levels. The two cannot be walked with one index.
    EXPECT_EQ(first.RewardItemIDs, std::vector<int>{201});
    // A party without reward rows is valid and keeps empty lists.
    EXPECT_TRUE(parties.GetAllyPartyData(2)->AllyPartyLv.empty());

    // Party type 7 is not in the party list. A reward for an unknown party fails the load; the
    // equipment sets below skip such a row instead.
    texts["AllyPartyReward.json"] = R"([{"AllyPartyTypeEnum": 7, "RewardItemIDs": "", "RewardItemCounts": ""}])";
    // A fresh party chart, because parties has already been filled by the first rewards.
    AllyPartyListLocalChart again;
    again.InitData(ChartSource(texts));
    EXPECT_THROW(AllyPartyRewardLocalChart().InitData(ChartSource(texts), again), ChartError);
}

TEST(TypedCharts, EquipmentSetsJoinTheirMembersAndRewardSteps) {
    // Set 20 has its members in rows 1 and 3 with set 10 between them. The reward rows include one
    // for set 99, which has no members, and the reward id 5 is used by two sets.
    ChartTexts texts{{"EquipSetList.json", R"([
            {"EquipSetListID": 1, "EquipSetTypeEnum": 20, "EquipID": 1110, "EquipSetName": "Set_Old"},
            {"EquipSetListID": 2, "EquipSetTypeEnum": 10, "EquipID": 1210, "EquipSetName": "Set_Ten"},
            {"EquipSetListID": 3, "EquipSetTypeEnum": 20, "EquipID": 1310, "EquipSetName": "Set_Twenty"}])"},
                     {"EquipSetReward.json", R"([
            {"EquipSetRewardID": 5, "EquipSetTypeEnum": 20, "EquipSetLv": 1, "EquipLv": 3, "StatID": 1, "StatValue": 1.5, "RewardItemIDs": "[202]", "RewardItemCounts": "[100]"},
            {"EquipSetRewardID": 6, "EquipSetTypeEnum": 99, "EquipLv": 4, "RewardItemIDs": "[202]", "RewardItemCounts": "[7]"},
            {"EquipSetRewardID": 7, "EquipSetTypeEnum": 20, "EquipSetLv": 2, "EquipLv": 6, "StatID": 2, "StatValue": 3, "RewardItemIDs": "[202,201]", "RewardItemCounts": "[200,5]"},
            {"EquipSetRewardID": 5, "EquipSetTypeEnum": 10, "EquipLv": 2, "StatID": 4, "StatValue": 2, "RewardItemIDs": "", "RewardItemCounts": "[]"}])"}};
    EquipSetLocalChart sets;
    sets.InitData(ChartSource(texts));

    // Sets come in the order of their first member row; the last member row names the set.
    ASSERT_EQ(sets.GetEquipmentSetDataList().size(), 2u);
    const EquipSetData& twenty = *sets.GetEquipmentSetDataList()[0];
    EXPECT_EQ(twenty.EquipSetID, 20);
    // The members of one set are gathered across the file, past the row of set 10.
    EXPECT_EQ(twenty.EquipSetEquipIDs, (std::vector<int>{1110, 1310}));
    EXPECT_EQ(twenty.EquipSetName, "Set_Twenty");
    // Step k of each list is set level k + 1; the reward row of an unknown set is skipped.
    EXPECT_EQ(twenty.SetRewardIDs, (std::vector<int>{5, 7}));
    EXPECT_EQ(twenty.EquipSetEquipLvs, (std::vector<int>{3, 6}));
    EXPECT_EQ(twenty.EquipSetStatValues, (std::vector<double>{1.5, 3}));
    EXPECT_EQ(twenty.EquipSetStatID, 2);  // the last step's stat
    // Every amount of every step is appended, so a step with two amounts shifts the ones after it.
    EXPECT_EQ(twenty.EquipSetRewardItemCounts, (std::vector<int>{100, 200, 5}));
    // This list holds the reward rows in file order, including the one for set 99. So index 2 is
    // reward 7 and not the second row with id 5.
    EXPECT_EQ(sets.GetEquipmentSetRewardList()[2].RewardItemIDs_List, (std::vector<int>{202, 201}));

    const EquipSetData& ten = *sets.GetEquipmentSetData(10);
    EXPECT_EQ(ten.SetRewardIDs, std::vector<int>{5});
    EXPECT_TRUE(ten.EquipSetRewardItemCounts.empty());  // an empty or bare [] list gives no amount
    EXPECT_FALSE(sets.GetEquipmentSetData(99));
    // A reward step id that two sets use finds the first.
    EXPECT_EQ(sets.GetEquipmentSetData_KeyRewardId(5), &twenty);
    EXPECT_EQ(sets.GetEquipmentSetData_KeyRewardId(7), &twenty);
    // Reward 6 belongs to set 99, which does not exist, so the id leads to no set.
    EXPECT_FALSE(sets.GetEquipmentSetData_KeyRewardId(6));

    // A reward row without its reward texts is a fault of the reward file, not of the member file.
    texts["EquipSetReward.json"] = R"([{"EquipSetRewardID": 1, "RewardItemIDs": "[202]", "RewardItemCounts": "[1]"},
            {"EquipSetRewardID": 2, "EquipSetTypeEnum": 20, "RewardItemIDs": "[202]"}])";
    // Row 0 has both reward texts and passes even without a set type. Row 1 lacks
    // RewardItemCounts, so the error must name the second row.
    try {
        EquipSetLocalChart().InitData(ChartSource(texts));
        ADD_FAILURE() << "no fault";
    } catch (const ChartError& error) {
        EXPECT_EQ(error.File(), "EquipSetReward.json");
        EXPECT_EQ(error.Row(), 1);
    }
}

TEST(TypedCharts, RewardListsSplitTheWayTheirChartSays) {
    using List = std::vector<int>;
    ChartTexts texts{
        {"Quest.json", R"([
        {"QuestID": 101, "QuestTypeName": "Daily", "QuestSubTypeName": "playtime", "RewardItemIDs": "[201,202]",
         "RewardItemCounts": "[5,,6]", "RewardSkillIDs": "", "RewardSkillCounts": "[]", "RewardAllyIDs": "",
         "RewardAllyCounts": ""},
        {"QuestID": 301, "QuestTypeName": "Guide", "QuestSubTypeName": "Nothing", "RewardItemIDs": "",
         "RewardItemCounts": "", "RewardSkillIDs": "", "RewardSkillCounts": "", "RewardAllyIDs": "[30001]",
         "RewardAllyCounts": "[1]"}])"},
        {"DungeonSavageReward.json", R"([{"SavageRewardID": 1, "RewardItemIDs": "[202,-1]", "RewardItemCounts": "",
         "IndieProbabilityRewards": "[[[101,5,300],[102,1,50]],[[103,2]],[],[[104,1,9,9]]]"}])"},
        {"DungeonPhantom.json", R"([{"DungeonPhantomID": 1, "WaveDirection": 1, "RewardItemIDs": "[202,-1]",
         "RewardItemCounts": "[1, 2]"}])"},
        {"DungeonWell.json", R"([{"DungeonWellID": 1, "RewardItemIDs": "[]", "RewardItemCounts": "[3]"}])"}};
    // Has to exist before the quests load, since it collects what they log. Its lines are counted
    // before the other charts load, so the count covers the quests alone.
    ErrorLog log;
    ChartSource source(texts);
    QuestLocalChart quests;
    quests.InitData(source);
    const QuestData& daily = *quests.GetQuestData(101);
    EXPECT_EQ(daily.RewardItemCountsList, (List{5, 6}));  // empty pieces skipped
    // In this chart both "" and "[]" give an empty list. The savage and well charts below turn
    // them into a list with one 0.
    EXPECT_TRUE(daily.RewardSkillIDsList.empty() && daily.RewardSkillCountsList.empty());
    // The name is matched without regard to letter case.
    EXPECT_EQ(daily.QuestSubTypeNameEnum, QuestSubTypeNameEnum::Playtime);
    EXPECT_EQ(daily.RewardItemIDs, "[201,202]");  // this chart keeps its texts as they are
    ASSERT_EQ(quests.GetGuideQuestDatas_List().size(), 1u);
    // Holds the quests of type Guide only, so the daily quest is not in it.
    EXPECT_EQ(quests.GetGuideQuestDatas_List()[0]->RewardAllyIDsList, List{30001});
    // An unknown subtype does not fail the load. The quest falls back to DailyQuestComplete and
    // one line is logged.
    EXPECT_EQ(quests.GetGuideQuestDatas_List()[0]->QuestSubTypeNameEnum, QuestSubTypeNameEnum::DailyQuestComplete);
    EXPECT_EQ(log.lines.size(), 1u);  // the unknown subtype

    DungeonSavageRewardLocalChart savage;
    savage.InitData(source);
    const DungeonSavageRewardData& reward = *savage.GetDungeonSavageRewardData(1);
    EXPECT_EQ(reward.RewardItemIDs, "202,-1");  // stored back without brackets
    EXPECT_EQ(reward.RewardItemIDsList.size(), 2u);
    EXPECT_NE(reward.RewardItemIDsList[1], -1);  // digits only: a sign gives a wrong number
    // The text is empty, yet the list has one element, so its size does not tell whether there is
    // a reward.
    EXPECT_EQ(reward.RewardItemCountsList, List{0});
    // Group by group: 101 is the first of two triples, 103 has only two numbers, the third group
    // is empty, and 104 has four numbers, which is enough.
    EXPECT_EQ(reward.RewardItemIDsIRList, (List{101, 104}));  // a group's first triple; short groups skipped

    DungeonPhantomLocalChart phantoms;
    phantoms.InitData(source);
    const DungeonPhantomData& phantom = *phantoms.GetDungeonPhantomData(1);
    EXPECT_EQ(phantom.RewardItemIDsList, (List{202, -1}));  // whole numbers with their sign
    // The text has a blank after the comma, which does not stop the 2 from being read.
    EXPECT_EQ(phantom.RewardItemCountsList, (List{1, 2}));
    EXPECT_EQ(phantom.WaveDirectionEnum, StageGenerateDirections::Left);

    DungeonWellLocalChart wells;
    wells.InitData(source);
    // Taking the brackets off "[]" leaves an empty text, which still gives one 0.
    EXPECT_EQ(wells.DungeonWellDatas()[0].RewardItemIDsList, List{0});
    EXPECT_EQ(wells.DungeonWellDatas()[0].RewardItemIDs, "");

    // In order: RewardAllyCounts is absent, IndieProbabilityRewards is absent, its list is nested
    // one level too shallow, and a reward text is null. Null is a fault here and is not read as an
    // empty text.
    for (auto [file, text] : std::vector<std::pair<std::string, std::string>>{
             {"Quest.json", R"([{"QuestID": 1, "RewardItemIDs": "", "RewardItemCounts": "", "RewardSkillIDs": "",
                 "RewardSkillCounts": "", "RewardAllyIDs": ""}])"},
             {"DungeonSavageReward.json", R"([{"SavageRewardID": 1, "RewardItemIDs": "", "RewardItemCounts": ""}])"},
             {"DungeonSavageReward.json", R"([{"SavageRewardID": 1, "RewardItemIDs": "", "RewardItemCounts": "",
                 "IndieProbabilityRewards": "[[101,5,300]]"}])"},
             {"DungeonWell.json", R"([{"DungeonWellID": 1, "RewardItemIDs": null, "RewardItemCounts": ""}])"}}) {
        SCOPED_TRACE(text);
        // Only the file under test is present, so the branch below must load just the chart that
        // reads it. A file name without a branch would end in "no fault".
        ChartTexts broken{{file, text}};
        ChartSource brokenSource(broken);
        try {
            if (file == "Quest.json") QuestLocalChart().InitData(brokenSource);
            if (file == "DungeonSavageReward.json") DungeonSavageRewardLocalChart().InitData(brokenSource);
            if (file == "DungeonWell.json") DungeonWellLocalChart().InitData(brokenSource);
            ADD_FAILURE() << "no fault";
        } catch (const ChartError& error) {
            EXPECT_EQ(error.File(), file);
            EXPECT_EQ(error.Row(), 0);
        }
    }
}

TEST(TypedCharts, SkillEnhancePricesByRarityAndLevel) {
    // The rows stand in the reverse of the expected order. The ids follow rarity and then level,
    // so sorting by either gives 11, 12, 21.
    ChartTexts texts{{"SkillEnhance.json", R"([
        {"SkillEnhanceID": 21, "SkillRarity": 2, "SkillLv": 1, "CostItemCount": "30"},
        {"SkillEnhanceID": 12, "SkillRarity": 1, "SkillLv": 2, "CostItemCount": 20},
        {"SkillEnhanceID": 11, "SkillRarity": 1, "SkillLv": 1, "CostItemCount": 10}])"}};
    SkillEnhanceLocalChart enhance;
    enhance.InitData(ChartSource(texts));
    std::vector<int> order;
    for (const SkillEnhanceData* row : enhance.GetSkillEnhanceDataList()) order.push_back(row->SkillEnhanceID);
    EXPECT_EQ(order, (std::vector<int>{11, 12, 21}));
    // The level passed in is the SkillLv of the row itself: level 1 gives the row with SkillLv 1,
    // and nothing is added to it. Rarity B has no row for level 2, so the next call gives null, as
    // does a rarity without rows.
    EXPECT_EQ(enhance.GetSkillNextEnhanceData(RarityType::B, 1)->CostItemCount, 30);
    EXPECT_FALSE(enhance.GetSkillNextEnhanceData(RarityType::B, 2));
    EXPECT_FALSE(enhance.GetSkillNextEnhanceData(RarityType::S, 1));

    // The same rarity and level twice is a fault, like the same id twice.
    for (const char* bad : {R"([{"SkillEnhanceID": 1, "SkillRarity": 1, "SkillLv": 1},
                               {"SkillEnhanceID": 2, "SkillRarity": 1, "SkillLv": 1}])",
                            R"([{"SkillEnhanceID": 1, "SkillRarity": 1, "SkillLv": 1},
                               {"SkillEnhanceID": 1, "SkillRarity": 2, "SkillLv": 1}])"}) {
        // The first text has two different ids for the same rarity and level, the second has one
        // id for two rarities. So each of the two checks is tried without the other.
        texts["SkillEnhance.json"] = bad;
        try {
            SkillEnhanceLocalChart().InitData(ChartSource(texts));
            ADD_FAILURE() << bad;
        } catch (const ChartError& error) {
            // The fault belongs to the second of the two rows, the one that repeats a key already
            // taken.
            EXPECT_EQ(error.Row(), 1) << error.what();
        }
    }
}
