/*
 * Gives collection tests a small, fully known game and a server they play themselves. The
 * constructor registers the charts, then takes the three managers and replaces their send
 * functions. Each of these notes the request's numbers in the shared list sent and keeps the reply
 * function; the manager stays waiting until the test calls it. Badges, quest lists and guide
 * missions are recorded too, so a test can check what a reply set off.
 */
#pragma once
// The player fixture with small equipment, skill and ally charts and the three collection managers
// over them, their requests caught with the replies kept for the test to give.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "../player_fixture.h"
#include "data/charts/ally_enhance_local_chart.h"
#include "data/charts/ally_friendship_local_chart.h"
#include "data/charts/ally_local_chart.h"
#include "data/charts/ally_party_list_local_chart.h"
#include "data/charts/ally_party_reward_local_chart.h"
#include "data/charts/equip_enhance_local_chart.h"
#include "data/charts/equip_local_chart.h"
#include "data/charts/equip_set_local_chart.h"
#include "data/charts/live_rows.h"
#include "data/charts/skill_enhance_local_chart.h"
#include "data/charts/skill_local_chart.h"
#include "player/ally/ally_data_manager.h"
#include "player/equipment/equip_data_manager.h"
#include "player/skill/skill_data_manager.h"

namespace Varnholt::test {

/// Swords and rings raise ATK (stat 1), gloves and the second ring HP (stat 3). Grades 1 and 2 have
/// enhance prices in equipment stones up to level 4; set 20 holds the first sword and the first ring.
inline ChartTexts CollectionChartTexts() {
    // The tables refer to one another and the tests count on their numbers, so change them
    // together. Allies 10 and 11 use skill 6, while ally 12 names skill 0, which has no row. Step
    // ids such as 5 and 7 or 101 and 102 differ from their levels 1 and 2, so mixing up id and
    // level shows. Grade 1 has prices for levels 1 to 4, grade 2 for level 1 only, and grade 3 for
    // none.
    return ChartTexts{
        {"Equip.json", R"([
            {"EquipID": 1110, "EquipTypeEnum": 10, "EquipTypeName": "Sword", "EquipRarity": 1, "EquipGrade": 1, "MaxLv": 5, "CombineEquipCount": 3, "StatID": 1, "StatDefValue": 10, "StatAddValue": 2, "ResName_FX": "None"},
            {"EquipID": 1111, "EquipTypeEnum": 10, "EquipTypeName": "Sword", "EquipRarity": 1, "EquipGrade": 2, "MaxLv": 5, "CombineEquipCount": 3, "StatID": 1, "StatDefValue": 20, "StatAddValue": 4, "ResName_FX": "None"},
            {"EquipID": 1112, "EquipTypeEnum": 10, "EquipTypeName": "Sword", "EquipRarity": 1, "EquipGrade": 3, "MaxLv": 5, "CombineEquipCount": 3, "StatID": 1, "StatDefValue": 30, "StatAddValue": 6, "ResName_FX": "None"},
            {"EquipID": 1210, "EquipTypeEnum": 11, "EquipTypeName": "Gloves", "EquipRarity": 1, "EquipGrade": 1, "MaxLv": 5, "StatID": 3, "StatDefValue": 0, "StatAddValue": 0},
            {"EquipID": 1510, "EquipTypeEnum": 15, "EquipTypeName": "Ring", "EquipRarity": 1, "EquipGrade": 1, "MaxLv": 5, "StatID": 1, "StatDefValue": 5, "StatAddValue": 1},
            {"EquipID": 1511, "EquipTypeEnum": 15, "EquipTypeName": "Ring", "EquipRarity": 1, "EquipGrade": 2, "MaxLv": 5, "StatID": 3, "StatDefValue": 50, "StatAddValue": 10}])"},
        {"EquipEnhance.json", R"([
            {"EquipEnhanceID": 1, "EquipGrade": 1, "EquipLv": 1, "CostItemID": 302, "CostItemCount": 10},
            {"EquipEnhanceID": 2, "EquipGrade": 1, "EquipLv": 2, "CostItemID": 302, "CostItemCount": 20},
            {"EquipEnhanceID": 3, "EquipGrade": 1, "EquipLv": 3, "CostItemID": 302, "CostItemCount": 30},
            {"EquipEnhanceID": 4, "EquipGrade": 1, "EquipLv": 4, "CostItemID": 302, "CostItemCount": 40},
            {"EquipEnhanceID": 5, "EquipGrade": 2, "EquipLv": 1, "CostItemID": 302, "CostItemCount": 15}])"},
        {"EquipSetList.json", R"([{"EquipSetListID": 1, "EquipSetTypeEnum": 20, "EquipID": 1110, "EquipSetName": "S"},
            {"EquipSetListID": 2, "EquipSetTypeEnum": 20, "EquipID": 1510, "EquipSetName": "S"}])"},
        {"EquipSetReward.json", R"([
            {"EquipSetRewardID": 5, "EquipSetTypeEnum": 20, "EquipSetLv": 1, "EquipLv": 2, "StatID": 1, "StatValue": 7, "RewardItemIDs": "[202]", "RewardItemCounts": "[100]"},
            {"EquipSetRewardID": 7, "EquipSetTypeEnum": 20, "EquipSetLv": 2, "EquipLv": 4, "StatID": 1, "StatValue": 15, "RewardItemIDs": "[202]", "RewardItemCounts": "[200]"}])"},
        {"Skill.json", R"([
            {"SkillID": 1, "Actor": "Knight", "SkillType": "None", "TargetDirection": "Self", "SkillTarget": "None", "CCType": "None", "SkillTrigger": "Basic", "SkillRarity": 1, "SkillDefValue": 100},
            {"SkillID": 2, "Actor": "Knight", "SkillType": "None", "TargetDirection": "Self", "SkillTarget": "None", "CCType": "None", "SkillTrigger": "Active", "SkillRarity": 1, "SkillDefValue": 100, "SkillAddValue": 10, "CCDefTime": 1.5, "CCAddTime": 0.5},
            {"SkillID": 3, "Actor": "Knight", "SkillType": "None", "TargetDirection": "Self", "SkillTarget": "None", "CCType": "None", "SkillTrigger": "Buff", "SkillRarity": 1, "StatID": 1, "SkillDefValue": 50, "SkillAddValue": 5},
            {"SkillID": 4, "Actor": "Knight", "SkillType": "None", "TargetDirection": "Self", "SkillTarget": "None", "CCType": "None", "SkillTrigger": "Active", "SkillRarity": 1},
            {"SkillID": 5, "Actor": "Knight", "SkillType": "None", "TargetDirection": "Self", "SkillTarget": "None", "CCType": "None", "SkillTrigger": "Active", "SkillRarity": 2},
            {"SkillID": 6, "Actor": "Ally", "SkillType": "None", "TargetDirection": "Self", "SkillTarget": "None", "CCType": "None", "SkillTrigger": "Active", "SkillRarity": 1, "SkillDefValue": 100, "SkillAddValue": 10, "CCDefTime": 1, "CCAddTime": 0.25, "CCValue": 2}])"},
        {"SkillEnhance.json", R"([
            {"SkillEnhanceID": 11, "SkillRarity": 1, "SkillLv": 1, "CostSameSkillCount": 2, "CostItemID": 303, "CostItemCount": 10},
            {"SkillEnhanceID": 12, "SkillRarity": 1, "SkillLv": 2, "CostSameSkillCount": 3, "CostItemID": 303, "CostItemCount": 20}])"},
        {"Ally.json", R"([{"AllyID": 10, "SkillID": 6, "Array": 1}, {"AllyID": 11, "SkillID": 6, "Array": 1},
            {"AllyID": 12, "SkillID": 0, "Array": 1}])"},
        {"AllyEnhance.json", R"([{"AllyEnhanceID": 1, "AllyCount": 2}, {"AllyEnhanceID": 2, "AllyCount": 3}])"},
        {"AllyFriendship.json", R"([{"AllyFriendshipID": 1, "RequiredAFP": 10, "AllyCooltimeDownPer": 0.1},
            {"AllyFriendshipID": 2, "RequiredAFP": 20, "AllyCooltimeDownPer": 0.2}])"},
        // Party 1 is allies 10 and 11 raising ATK; party 2 is ally 12 raising HP.
        {"AllyPartyList.json", R"([{"AllyPartyTypeEnum": 1, "AllyID": 10, "AllyPartyName": "A"},
            {"AllyPartyTypeEnum": 1, "AllyID": 11, "AllyPartyName": "A"}, {"AllyPartyTypeEnum": 2, "AllyID": 12}])"},
        {"AllyPartyReward.json", R"([
            {"AllyPartyRewardID": 101, "AllyPartyTypeEnum": 1, "AllyPartyLv": 1, "AllyLv": 2, "StatID": 1, "StatValue": 100, "RewardItemIDs": "[201]", "RewardItemCounts": "[50]"},
            {"AllyPartyRewardID": 102, "AllyPartyTypeEnum": 1, "AllyPartyLv": 2, "AllyLv": 3, "StatID": 1, "StatValue": 250, "RewardItemIDs": "[201]", "RewardItemCounts": "[60]"},
            {"AllyPartyRewardID": 201, "AllyPartyTypeEnum": 2, "AllyPartyLv": 1, "AllyLv": 1, "StatID": 3, "StatValue": 40, "RewardItemIDs": "", "RewardItemCounts": ""}])"},
    };
}

// Base for tests of the equipment, skill and ally collections. The managers run their real code;
// only their way out to the server and the screen is replaced.
class CollectionFixture : public PlayerFixture {
protected:
    // The base fixture has already made the player when this body runs. Charts are registered
    // before the managers are asked for, so the tests begin with the tables in place.
    CollectionFixture() {
        ChartTexts texts = CollectionChartTexts();
        // The source and its texts end with this constructor, so a chart must take what it needs
        // during InitData and keep no reference to them.
        ChartSource source(texts);
        Make<EquipLocalChart>([&](auto& chart) { chart.InitData(source); });
        Make<EquipEnhanceLocalChart>([&](auto& chart) { chart.InitData(source); });
        Make<EquipSetLocalChart>([&](auto& chart) { chart.InitData(source); });
        // Must come before the ally chart, which is filled from it.
        auto skills = Make<SkillLocalChart>([&](auto& chart) { chart.InitData(source); });
        Make<SkillEnhanceLocalChart>([&](auto& chart) { chart.InitData(source); });
        Make<AllyLocalChart>([&](auto& chart) { chart.InitData(source, *skills); });
        Make<AllyEnhanceLocalChart>([&](auto& chart) { chart.InitData(source); });
        Make<AllyFriendshipLocalChart>([&](auto& chart) { chart.InitData(source); });
        // Must come before the reward chart, which ties its steps to these parties.
        auto parties = Make<AllyPartyListLocalChart>([&](auto& chart) { chart.InitData(source); });
        Make<AllyPartyRewardLocalChart>([&](auto& chart) { chart.InitData(source, *parties); });
        // Only the length of each list is kept, which is enough to count how often quests were
        // refreshed.
        player->links.refreshQuests = [this](const std::vector<QuestInfo_ServerData>& quests) {
            questLists.push_back(quests.size());
        };
        player->links.doGuideMission = [this](int mission) { guides.push_back(mission); };

        equip = EquipDataManager::Instance().GetIfAlive();
        equip->links.showRedDot = [this](ContentDetailList badge) { dots.push_back(badge); };
        // The replies are queued here instead of overwritten, so a test can leave several equip
        // requests open and answer them in the order it likes.
        equip->sendEquip = [this](int type, int id, auto reply) {
            sent.push_back({type, id});
            equipReplies.push_back(std::move(reply));
        };
        equip->sendFirstReward = [this](int id, auto reply) {
            // Requests with a single number fill the second place with 0, so that one list can
            // hold every kind; the 0 is not sent by the manager.
            sent.push_back({id, 0});
            firstReply = std::move(reply);
        };
        // From here on one reply function is kept for each kind of request. A second request of
        // the same kind replaces it, and the earlier one can no longer be answered.
        equip->sendCombine = [this](int id, int count, auto reply) {
            sent.push_back({id, count});
            combineReply = std::move(reply);
        };
        equip->sendCombineBatch = [this](int type, auto reply) {
            sent.push_back({type, 0});
            batchReply = std::move(reply);
        };
        equip->sendEnhance = [this](int id, int count, auto reply) {
            sent.push_back({id, count});
            equipEnhanceReply = std::move(reply);
        };
        // The number is the id of the reward row, as 5 or 7 in the chart, not the set's type.
        equip->sendSetLevelUp = [this](int step, auto reply) {
            sent.push_back({step, 0});
            setReply = std::move(reply);
        };

        skill = SkillDataManager::Instance().GetIfAlive();
        skill->links.showRedDot = [this](ContentDetailList badge) { dots.push_back(badge); };
        skill->sendEnhance = [this](int id, int enhance, auto reply) {
            sent.push_back({id, enhance});
            skillEnhanceReply = std::move(reply);
        };
        skill->sendCombine = [this](int rarity, const std::vector<int>& ids, auto reply) {
            // Only the rarity and the number of skills fit into sent; the ids themselves go to
            // combineIds and hold those of the latest request.
            sent.push_back({rarity, static_cast<int>(ids.size())});
            combineIds = ids;
            skillCombineReply = std::move(reply);
        };

        ally = AllyDataManager::Instance().GetIfAlive();
        ally->links.showRedDot = [this](ContentDetailList badge) { dots.push_back(badge); };
        // Reads page at the time of the call, so a test changes the deck by assigning page and
        // then asking for a recount.
        ally->currentAllyPage = [this] { return page; };
        ally->sendEnhance = [this](int id, int enhance, auto reply) {
            sent.push_back({id, enhance});
            allyEnhanceReply = std::move(reply);
        };
        // The number is the id of the reward row: 102 stands for party 1's second level.
        ally->sendPartyReward = [this](int step, auto reply) {
            sent.push_back({step, 0});
            partyReply = std::move(reply);
        };
    }

    // Builds a refusal for any reply type that has these two error fields. The rest keeps its
    // defaults, so a manager that wrongly took over a refused reply would get empty lists. The
    // caller must name the type, as in Refused<AllyEnhanceResponse>().
    template <class Reply>
    static Reply Refused() {
        Reply reply;
        reply.error_code = 7;
        reply.error_message = "refused";
        return reply;
    }

    // Fields are set by name, and the ones not listed keep their defaults. Mind the order of the
    // arguments: the count comes before the level, and swapping two ints compiles without a word.
    static EquipDataInfo_ServerData Piece(int id, int count, int level, float rewarded = 0) {
        EquipDataInfo_ServerData piece;
        piece.equip_id = id;
        piece.equip_count = count;
        piece.equip_level = level;
        piece.first_rewarded_timestamp = rewarded;
        return piece;
    }
    static KnightEquipInfo_ServerData Worn(int id) { return KnightEquipInfo_ServerData{1, 0, id}; }

    // The hero's final value with bonuses included, so a test sees a bonus applied twice or left
    // behind.
    double Stat(StatType type) { return player->GetOutPutStatValue(type); }
    // Can be null, so check an id that may have no row before using it.
    const EquipData* Row(int id) { return equip->GetEquipmentData(id); }

    // The three managers are borrowed from their own instances and are not deleted here.
    EquipDataManager* equip = nullptr;
    SkillDataManager* skill = nullptr;
    AllyDataManager* ally = nullptr;
    // Badges of all three managers in the order they were raised; a test that uses more than one
    // manager cannot tell from this list alone which raised them.
    std::vector<ContentDetailList> dots;
    std::vector<int> guides;
    // One entry for each refresh, holding the length of its quest list; size() is therefore the
    // number of refreshes.
    std::vector<std::size_t> questLists;
    // The ally ids of the current page. Starts without a value, which means no page, and that
    // differs from a page with an empty list.
    std::optional<std::vector<int>> page;

    std::vector<std::function<void(KnightEquipGetAllResponse)>> equipReplies;
    // Empty until the manager has sent the matching request; calling it sooner throws
    // std::bad_function_call. So check first that the manager's call returned true, as the tests
    // do with ASSERT_TRUE.
    std::function<void(EquipRewardFirstResponse)> firstReply;
    std::function<void(EquipCombineResponse)> combineReply;
    std::function<void(EquipCombineBatchResponse)> batchReply;
    std::function<void(EquipEnhanceResponse)> equipEnhanceReply;
    std::function<void(EquipCollectionSetResponse)> setReply;
    std::function<void(SkillEnhanceResponse)> skillEnhanceReply;
    std::function<void(SkillCombineResponse)> skillCombineReply;
    std::vector<int> combineIds;
    // It remains set after being called. To answer a new try, the test must let the manager send
    // again first, which puts the new reply function in its place.
    std::function<void(AllyEnhanceResponse)> allyEnhanceReply;
    std::function<void(AllyPartyRewardResponse)> partyReply;
};

}  // namespace Varnholt::test
