/*
 * Builds the surroundings for the player tests: chart texts are parsed into charts, the charts are
 * put in the table registry, and the player's managers are then fetched from the fresh
 * application. Each manager's send hook is replaced by one that notes the request in a shared list
 * and keeps its reply callback. A test therefore acts on a manager, checks what was sent, and
 * calls the kept callback with a reply of its own to drive the second half of the exchange.
 * Message counters listen on the application's bus and have to be started before the action they
 * measure.
 */
#pragma once
// A fresh application whose table registry holds small growth charts, with the player's managers made
// over it, their requests caught rather than sent, and counters for the messages they send.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

#include "data/charts/ally_slot_local_chart.h"
#include "data/charts/char_enhance_local_chart.h"
#include "data/charts/char_lv_local_chart.h"
#include "data/charts/char_promo_ability_local_chart.h"
#include "data/charts/char_promo_ability_stat_local_chart.h"
#include "data/charts/char_promo_local_chart.h"
#include "data/charts/char_promo_stat_local_chart.h"
#include "data/charts/char_stat_local_chart.h"
#include "data/charts/char_training_local_chart.h"
#include "data/charts/item_local_chart.h"
#include "data/charts/skill_slot_local_chart.h"
#include "data/table_manager.h"
#include "engine/core/application.h"
#include "net/records/account_records.h"
#include "net/records/growth_records.h"
#include "player/item_manager.h"
#include "player/player_data_manager.h"
#include "player/player_enhance_data_manager.h"
#include "player/player_promo_data_manager.h"
#include "player/player_training_data_manager.h"

namespace Varnholt::test {

/// Item ids of the fixture's item chart.
namespace Items {
// The chart texts below repeat these ids as plain numbers, in the Item rows and as cost or reward
// items, so a change here has to be made there too. FreeGem and PaidGem are separate items that
// share the sort type Gem.
constexpr int Exp = 101, LP = 102, AFP = 103, FreeGem = 201, Gold = 202, Mileage = 206, PaidGem = 211;
constexpr int StoneChar = 301, StoneEquip = 302, StoneSkill = 303, Phantom = 401, Savage = 402, Well = 403;
// Sword is the one item whose row links to another chart, Equip. Unknown has no row at all and
// serves for asking about an item the chart does not hold.
constexpr int GachaTicket = 501, Sword = 1110, Unknown = 999;
}  // namespace Items

// Returns the texts keyed by chart file name. The rows refer to each other by id, so they have to
// be changed together: enhance 11 names StatID 9, which is ATKSpeed in CharStat, and costs 2 of
// item 102, which is LP in Item.
inline ChartTexts GrowthChartTexts() {
    // Makes one Item row. The doubled braces are how fmt writes a literal brace, and the id is
    // used twice, as ItemID and as LinkID.
    auto item = [](int id, int kind, const char* name, const char* link = "None") {
        return fmt::format(R"({{"ItemID": {}, "ItemTypeEnum": 2, "ItemSortTypeEnum": {}, "ItemSortTypeName": "{}",
            "LinkChart": "{}", "LinkID": {}, "ItemName": "", "ItemDesc": "", "ItemIcon": ""}})",
                           id, kind, name, link, id);
    };
    std::string items = "[" + item(101, 1, "EXP") + "," + item(102, 2, "LP") + "," + item(103, 3, "AFP") + "," +
                        item(201, 4, "Gem") + "," + item(211, 4, "Gem") + "," + item(202, 5, "Gold") + "," +
                        item(206, 6, "Mileage") + "," + item(301, 7, "StoneChar") + "," + item(302, 8, "StoneEquip") +
                        "," + item(303, 9, "StoneSkill") + "," + item(401, 10, "TicketPhantom") + "," +
                        item(402, 11, "TicketSavage") + "," + item(403, 12, "TicketWell") + "," +
                        item(501, 13, "GachaticketEquip") + "," + item(1110, 24, "Sword", "Equip") + "]";
    // The numbers are small so that results can be worked out by hand. In CharLv the accumulated
    // experience is the running sum of the required one, 100 and then 100 + 200 = 300; level 3
    // requires 0, so the sum stays at 300 and the chart ends there.
    return ChartTexts{
        {"Item.json", items},
        {"CharStat.json", R"([
            {"CharStatID": 1, "StatTypeName": "ATK", "DataSort": "Value", "StatDefValue": 1000},
            {"CharStatID": 2, "StatTypeName": "ATKPer", "DataSort": "Percent", "StatDefValue": 100},
            {"CharStatID": 3, "StatTypeName": "HP", "DataSort": "Value", "StatDefValue": 500},
            {"CharStatID": 4, "StatTypeName": "HPPer", "DataSort": "Percent", "StatDefValue": 100},
            {"CharStatID": 5, "StatTypeName": "UpgradeCost", "DataSort": "Percent", "StatDefValue": 100},
            {"CharStatID": 6, "StatTypeName": "EXP", "DataSort": "Percent", "StatDefValue": 100},
            {"CharStatID": 7, "StatTypeName": "Gold", "DataSort": "Percent", "StatDefValue": 100},
            {"CharStatID": 8, "StatTypeName": "MoveSpeed", "DataSort": "Value", "StatDefValue": 3},
            {"CharStatID": 9, "StatTypeName": "ATKSpeed", "DataSort": "Value", "StatDefValue": 1},
            {"CharStatID": 10, "StatTypeName": "CriticalRate", "DataSort": "Percent", "StatDefValue": 0},
            {"CharStatID": 11, "StatTypeName": "CriticalDamage", "DataSort": "Percent", "StatDefValue": 150},
            {"CharStatID": 12, "StatTypeName": "RandomDamage", "DataSort": "Percent", "StatDefValue": 100},
            {"CharStatID": 13, "StatTypeName": "BasicDamage", "DataSort": "Percent", "StatDefValue": 100},
            {"CharStatID": 14, "StatTypeName": "SkillDamage", "DataSort": "Percent", "StatDefValue": 100},
            {"CharStatID": 15, "StatTypeName": "Cooltime", "DataSort": "Percent", "StatDefValue": 0,
             "IsCheckStatValue": 1, "StatMinValue": 0, "StatMaxValue": 50}])"},
        // ATK trains for gold at 5 a level; HP waits for ATK's maximum and promotion step 2.
        {"CharTraining.json", R"([
            {"CharTrainingID": 1, "StatID": 1, "StatValue": 10, "CostItemID": 202, "CostItemCountPerLv": 5,
             "CharTrainingMaxLv": 5, "UnlockCharTrainingID": 0, "CharPromoID": 0},
            {"CharTrainingID": 2, "StatID": 3, "StatValue": 20, "CostItemID": 202, "CostItemCountPerLv": 10,
             "CharTrainingMaxLv": 3, "UnlockCharTrainingID": 1, "CharPromoID": 2}])"},
        {"CharEnhance.json", R"([
            {"CharEnhanceID": 11, "StatID": 9, "StatValue": 1, "CharEnhanceMaxLv": 10, "CostItemID": 102, "CostItemCount": 2},
            {"CharEnhanceID": 12, "StatID": 8, "StatValue": 1, "CharEnhanceMaxLv": 10, "CostItemID": 102, "CostItemCount": 1},
            {"CharEnhanceID": 13, "StatID": 1, "StatValue": 5, "CharEnhanceMaxLv": 10, "CostItemID": 102, "CostItemCount": 1}])"},
        {"CharLv.json", R"([
            {"CharLvID": 1, "RequiredEXP": 100, "AccumulatedExp": 100, "RewardItemID": 102, "RewardItemCount": 0},
            {"CharLvID": 2, "RequiredEXP": 200, "AccumulatedExp": 300, "RewardItemID": 102, "RewardItemCount": 5},
            {"CharLvID": 3, "RequiredEXP": 0, "AccumulatedExp": 300, "RewardItemID": 102, "RewardItemCount": 7}])"},
        {"CharPromo.json", R"([
            {"CharPromoID": 1, "CostItemID": 301, "CostItemCount": 100, "CharGradeName": "", "CharGradeIcon": ""},
            {"CharPromoID": 2, "CostItemID": 301, "CostItemCount": 200, "CharGradeName": "", "CharGradeIcon": ""},
            {"CharPromoID": 3, "CostItemID": 301, "CostItemCount": 300, "CharGradeName": "", "CharGradeIcon": ""},
            {"CharPromoID": 4, "CostItemID": 301, "CostItemCount": 300, "CharGradeName": "", "CharGradeIcon": ""}])"},
        {"CharPromoStat.json", R"([{"CharPromoStatID": 1, "CharPromoID": 1, "StatID": 1, "StatValue": 50}])"},
        {"CharPromoAbility.json", R"([
            {"CharPromoAbilityID": 1, "LockSlotCount": 0, "CostItemID": 201, "CostItemCount": 10},
            {"CharPromoAbilityID": 2, "LockSlotCount": 1, "CostItemID": 201, "CostItemCount": 20},
            {"CharPromoAbilityID": 3, "LockSlotCount": 2, "CostItemID": 201, "CostItemCount": 30}])"},
        {"CharPromoAbilityStat.json", R"([{"CharPromoAbilityStatID": 1, "StatID": 1, "CharPromoAbilityRarity": 4},
            {"CharPromoAbilityStatID": 2, "StatID": 3, "CharPromoAbilityRarity": 6}])"},
        {"SkillSlot.json", R"([{"SkillSlotID": 1, "UnlockCharLv": 1, "CostItemSortTypeName": "Gem"},
            {"SkillSlotID": 2, "UnlockCharLv": 2, "CostItemSortTypeName": "Gem"}])"},
        {"AllySlot.json", R"([{"AllySlotID": 1, "UnlockCharLv": 1, "CostItemSortTypeName": "Gem"}])"},
    };
}

// Base for tests of the player's managers. GoogleTest makes a new fixture object for each test, so
// the application, the caught requests and the counters start afresh each time.
class PlayerFixture : public ::testing::Test {
protected:
    // The charts are registered before a manager is first asked for, so whatever a manager looks
    // up in the registry is already there. Keep new charts above the first Instance call.
    PlayerFixture() {
        ChartTexts texts = GrowthChartTexts();
        ChartSource source(texts);
        // The stat chart is made first and its pointer kept, because the training and enhance
        // charts take it as an argument when they read their own rows.
        auto stats = Make<CharStatLocalChart>([&](auto& chart) { chart.InitData(source, nullptr); });
        Make<ItemLocalChart>([&](auto& chart) { chart.InitData(source); });
        Make<CharTrainingLocalChart>([&](auto& chart) { chart.InitData(source, *stats); });
        Make<CharEnhanceLocalChart>([&](auto& chart) { chart.InitData(source, *stats); });
        Make<CharLvLocalChart>([&](auto& chart) { chart.InitData(source); });
        Make<CharPromoLocalChart>([&](auto& chart) { chart.InitData(source); });
        Make<CharPromoStatLocalChart>([&](auto& chart) { chart.InitData(source); });
        Make<CharPromoAbilityLocalChart>([&](auto& chart) { chart.InitData(source); });
        Make<CharPromoAbilityStatLocalChart>([&](auto& chart) { chart.InitData(source); });
        Make<SkillSlotLocalChart>([&](auto& chart) { chart.InitData(source); });
        Make<AllySlotLocalChart>([&](auto& chart) { chart.InitData(source); });

        // The managers are held as plain pointers that this fixture does not own, so they must not
        // be used once the application is gone.
        player = PlayerDataManager::Instance().GetIfAlive();
        // This query is caught without an entry in sent; a test sees it by slotQuery being set.
        player->sendKnightSlotQuery = [this](std::function<void(KnightGetAllResponse)> reply) {
            slotQuery = std::move(reply);
        };
        player->links.setBadge = [this](WalletBadge badge, bool on) { badges.emplace_back(badge, on); };
        // An empty list means that no server stat is laid over the chart's values; a test that
        // needs one brings it in itself.
        player->SetLoginStatDatas({});

        training = PlayerTrainingDataManager::Instance().GetIfAlive();
        // The hook notes the request and returns without answering, so the manager stays in its
        // waiting state until the test calls trainingReply. The hooks below work in the same way.
        training->sendTraining = [this](int id, int count, std::function<void(KnightTrainingResponse)> reply) {
            sent.push_back({id, count});
            trainingReply = std::move(reply);
        };
        enhance = PlayerEnhanceDataManager::Instance().GetIfAlive();
        enhance->sendEnhance = [this](int id, int count, std::function<void(KnightEnhanceResponse)> reply) {
            sent.push_back({id, count});
            enhanceReply = std::move(reply);
        };
        // A reset has no id or count, so it is noted as {0, 0}, which cannot be taken for an
        // enhance, whose ids are 11 to 13 here.
        enhance->sendEnhanceReset = [this](std::function<void(KnightEnhanceInitResponse)> reply) {
            sent.push_back({0, 0});
            resetReply = std::move(reply);
        };
        promo = PlayerPromoDataManager::Instance().GetIfAlive();
        promo->sendPromo = [this](int step, std::function<void(KnightPromoResponse)> reply) {
            sent.push_back({step, 1});
            promoReply = std::move(reply);
        };
        promo->sendDeckChoice = [this](int deck, std::function<void(KnightPromoAbilityDeckChoiceResponse)> reply) {
            sent.push_back({deck, 0});
            deckReply = std::move(reply);
        };
        // The slots and locks come in by reference and are copied, so a test can still read them
        // after the call has ended. The entry in sent holds just the deck and the number of slots.
        promo->sendAbilityGacha = [this](int deck, const std::vector<int>& slots, const std::vector<int>& locks,
                                         std::function<void(KnightPromoAbilityGachaResponse)> reply) {
            sent.push_back({deck, static_cast<int>(slots.size())});
            rerollSlots = slots;
            rerollLocks = locks;
            rerollReply = std::move(reply);
        };
    }

    // Makes a chart, lets the caller fill it and then registers it; in that order the registry
    // does not get to hold an empty chart. The pointer is returned for charts that others are
    // built from.
    template <class T, class Fill>
    std::shared_ptr<T> Make(Fill fill) {
        auto chart = std::make_shared<T>();
        fill(*chart);
        TableManager::Instance()->Register(chart);
        return chart;
    }

    /// How often a message of type T has been sent since the first call for T.
    template <class T>
    int& Count() {
        // try_emplace leaves an existing count alone and reports whether it added one. The
        // listener is registered just on that first call; a second listener would count each
        // message twice.
        auto [slot, added] = counts.try_emplace(typeid(T), 0);
        if (added) {
            // Entries of a std::map stay where they are when others are added, so this pointer and
            // the returned reference remain good while a test counts several message types side by
            // side.
            int* counter = &slot->second;
            app->GetBus().AddListener<T>({}, probe, [counter](const T&) { ++*counter; });
        }
        return slot->second;
    }

    // Runs the application at 60 frames a second. The added 0.5 rounds to the nearest whole frame:
    // 1 second gives 60 frames, 0.01 gives 1 (0.6 + 0.5 = 1.1, cut to 1) and 0.005 gives none.
    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) app->Frame(1.0 / 60.0);
    }

    // One caught request; what the pair means depends on the sender. Training and enhance note id
    // and count, a promotion {step, 1}, a deck choice {deck, 0} and a reroll the deck with its
    // number of slots.
    struct Sent {
        int id = 0;
        int count = 0;
        // The comparison lets a test check the whole list of requests in a single EXPECT_EQ.
        friend bool operator==(const Sent&, const Sent&) = default;
    };

    // Has to stay above probe: members are initialised in the order they are declared, and probe
    // is created through this pointer.
    std::unique_ptr<engine::Application> app = std::make_unique<engine::Application>();
    // The object handed to the bus with each listener that the tests register.
    engine::GameObject& probe = app->CreateObject("Probe");
    std::map<std::type_index, int> counts;
    // The four manager pointers are null until the constructor body sets them, after all members
    // have been initialised.
    PlayerDataManager* player = nullptr;
    PlayerTrainingDataManager* training = nullptr;
    PlayerEnhanceDataManager* enhance = nullptr;
    PlayerPromoDataManager* promo = nullptr;

    // Requests of the different managers share this list in the order they were made, so a test
    // can also check the order between managers. It grows until a test clears it.
    std::vector<Sent> sent;
    // Each badge call is kept in order, including repeats, so this is a history and not the
    // present state of the badges.
    std::vector<std::pair<WalletBadge, bool>> badges;
    // The callbacks from here down are empty until a request of their kind is caught; calling an
    // empty one throws std::bad_function_call. A later request of the same kind replaces the
    // callback, so a test that wants to answer the earlier one has to copy it first.
    std::function<void(KnightGetAllResponse)> slotQuery;
    std::function<void(KnightTrainingResponse)> trainingReply;
    std::function<void(KnightEnhanceResponse)> enhanceReply;
    std::function<void(KnightEnhanceInitResponse)> resetReply;
    std::function<void(KnightPromoResponse)> promoReply;
    std::function<void(KnightPromoAbilityDeckChoiceResponse)> deckReply;
    std::function<void(KnightPromoAbilityGachaResponse)> rerollReply;
    // Slots and locks of the latest reroll; the next one overwrites both.
    std::vector<int> rerollSlots;
    std::vector<int> rerollLocks;
};

}  // namespace Varnholt::test
