// The gacha state: level progress, level rewards, the rewarded-ad limits and their daily reset, draws
// and claims on scripted replies with their blocks, updates and analytics.

#include "player/gacha/gacha_data_manager.h"

#include <map>
#include <optional>

#include "app/define.h"
#include "data/charts/gacha_local_chart.h"
#include "net/senders/sender_fixture.h"
#include "ui/global/global_content.h"

namespace Varnholt::test {
namespace {

// Runs the gacha manager on small charts, scripted HTTP replies and links that write to the
// fixture's own fields. A draw or claim sends a request, the test answers it by index, and the
// reply changes records, goods and logs that can then be checked. Server time is set by hand,
// because the ad limits are judged against it. Tests pick a price row by its position in this
// list, so position 0 is GachaCostID 1, and reordering the rows changes what they draw.
constexpr const char* kCosts = R"([
    {"GachaCostID": 1, "GachaTypeEnum": 11, "GachaTypeName": "Sword", "GachaCount": 10, "CostTypeName": "Item",
     "CostItemSortTypeEnum": 201, "CostItemCount": 100},
    {"GachaCostID": 2, "GachaTypeEnum": 11, "GachaTypeName": "Sword", "GachaCount": 1, "CostTypeName": "Ad",
     "LimitBuyCount": 2},
    {"GachaCostID": 3, "GachaTypeEnum": 20, "GachaTypeName": "Skill", "GachaCount": 10, "CostTypeName": "Item",
     "CostItemSortTypeEnum": 201, "CostItemCount": 100},
    {"GachaCostID": 4, "GachaTypeEnum": 0, "GachaTypeName": "None", "GachaCount": 1, "CostTypeName": "Item",
     "CostItemSortTypeEnum": 201, "CostItemCount": 0}])";
// GachaAccumCount is a running total over all levels, not the length of one. Totals of 10, 30 and
// 60 make the levels 10, 20 and 30 draws long.
constexpr const char* kLevels = R"([
    {"GachaLvID": 1, "GachaTypeEnum": 11, "GachaTypeName": "Sword", "GachaLv": 1, "GachaAccumCount": 10, "RewardItemID": 900},
    {"GachaLvID": 2, "GachaTypeEnum": 11, "GachaTypeName": "Sword", "GachaLv": 2, "GachaAccumCount": 30, "RewardItemID": 901},
    {"GachaLvID": 3, "GachaTypeEnum": 11, "GachaTypeName": "Sword", "GachaLv": 3, "GachaAccumCount": 60, "RewardItemID": 902}])";

// Stands in for the wallet, equipment, guide, badge and analytics sides of the manager. The links
// capture this fixture, so what the manager reads and reports ends up in the fields at the bottom
// of the class.
class GachaStateTest : public SenderFixture {
protected:
    GachaStateTest() {
        ChartTexts texts{{GachaLocalChart::kCostFile, kCosts},
                         {GachaLocalChart::kLvFile, kLevels},
                         {GachaLocalChart::kEquipFile, "[]"},
                         {GachaLocalChart::kSkillFile, "[]"},
                         {GachaLocalChart::kAllyFile, "[]"}};
        auto chart = std::make_shared<GachaLocalChart>();
        chart->InitData(ChartSource(texts));
        TableManager::Instance()->Register(chart);
        // This points into the chart itself, so it relies on the table manager keeping the
        // registered chart after the local shared pointer is gone.
        costs = &chart->GetGachaCostDatas();
        // The ad cases below choose their times around 1000: 900 and 950 have passed, 1100 and
        // 2000 have not.
        SetServerTime(1000);
        gacha = GachaDataManager::Instance().GetIfAlive();
        GachaLinks& l = gacha->links;
        // Only item 201 has an amount here; any other id gives -1, which can cover no price.
        l.GetGoodsAmount = [this](int item) { return item == 201 ? gems : -1.0; };
        l.SetCurrencyDatas = [this](const std::vector<PlayerCurrencyInfo_ServerData>& list) {
            // Amounts in a reply are new totals, so they replace the held value. The item link
            // below writes the same field, because gems can arrive in either list.
            for (const auto& c : list)
                if (c.currency_id == 201) gems = c.currency_amount;
        };
        l.SetItemDatas = [this](const std::vector<ItemResponseInfo_ServerData>& list) {
            for (const auto& item : list)
                if (item.item_id == 201) gems = item.item_count;
        };
        l.RefreshEquipInfo = [this](const std::vector<EquipDataInfo_ServerData>& list) {
            for (const auto& e : list) equips[e.equip_id] = e.equip_count;
        };
        // The check with contains keeps a mere question about an unknown id from inserting an
        // entry, as the index operator would.
        l.GetEquipCount = [this](int id) { return equips.contains(id) ? equips[id] : 0; };
        l.GetGuideQuestSubTypeNameEnum = [this] { return guideSubType; };
        l.AddGuideCount = [this](int count) { guideCounts.push_back(count); };
        l.SetRedDot = [this](int entry, bool on) { badges[entry] = on; };
        l.SendAdGachaEvent = [this] { ++adEvents; };
        l.SendLog_GachaEvent = [this](const GachaLogEvent& e) { draws.push_back(e); };
        l.SendLog_Gacha_BonusEvent = [this](const GachaBonusLogEvent& e) { bonuses.push_back(e); };
        app->GetBus().AddListener<Event::GachaResultList_EquipMsg>(
            "", *server, [this](const Event::GachaResultList_EquipMsg&) { ++equipResults; });
        app->GetBus().AddListener<Event::GachaRewardLevelUpMsg>(
            "", *server, [this](const Event::GachaRewardLevelUpMsg&) { ++levelRewards; });
    }
    // The flag is static and outlives the fixture, so a test that sets it would otherwise change
    // the ones that run after it.
    ~GachaStateTest() override { Define::IsAdFree = false; }

    void SetServerTime(double seconds) { server->SetServerTimeStamp(fmt::format("{}", seconds)); }
    // The arguments are in a different order from the record: today's ad count comes before the
    // two times here but last in the braces. Record(11, 1, 0, 2, 900, 950) becomes {11, 1, 0, 900,
    // 950, 2}.
    static PlayerGachaInfo_ServerData Record(int type, int level, int count, int today = 0, double limit = 0,
                                             double init = 0) {
        return {type, level, count, limit, init, today};
    }
    // The index is the position in http->sent, counted from 0 over the whole test. The frame
    // afterwards gives the application a turn to handle the answer before anything is checked.
    void Reply(std::size_t index, const std::string& body) {
        http->Answer(index, ScriptedHttpClient::Ok(body));
        Frames(1);
    }

    GachaDataManager* gacha = nullptr;
    const std::vector<GachaCostData>* costs = nullptr;
    double gems = 150;
    std::map<int, int> equips{{7, 3}};
    int guideSubType = 9;
    std::vector<int> guideCounts;
    std::map<int, bool> badges;
    int adEvents = 0;
    std::vector<GachaLogEvent> draws;
    std::vector<GachaBonusLogEvent> bonuses;
    int equipResults = 0;
    int levelRewards = 0;
};

TEST_F(GachaStateTest, ALevelEndsAtItsAccumulatedDrawCount) {
    struct Case {
        std::optional<PlayerGachaInfo_ServerData> record;
        GachaLevelProgress expected;
    };
    // The case without a record has to stay first, since a refresh leaves its record in the
    // manager for the cases that follow. For 59 draws at level 3, the 30 that ended level 2 are
    // taken off, leaving 29 of 60 - 30 = 30.
    const Case cases[] = {
        {std::nullopt, {1, 0, 10}},      {Record(11, 1, 4), {1, 4, 10}},
        {Record(11, 2, 10), {2, 0, 20}},  // ten draws complete the first level
        {Record(11, 2, 15), {2, 5, 20}}, {Record(11, 3, 59), {3, 29, 30}},
        {Record(11, 4, 60), {4, 0, 0}},  // past the last level of the chart
    };
    for (const Case& c : cases) {
        if (c.record) gacha->RefreshGachaInfo({*c.record});
        GachaLevelProgress got = gacha->GetGachaLevelProgress(11);
        EXPECT_EQ(std::tie(got.level, got.count, got.levelCount),
                  std::tie(c.expected.level, c.expected.count, c.expected.levelCount))
            << (c.record ? c.record->gacha_count : -1);
    }
}

TEST_F(GachaStateTest, LevelRewardsKeepOneRecordALevelAndSortAfterAnAnswer) {
    gacha->AddPlayerGachaRewardInfo({kPlayer, 11, 3, 0});
    gacha->AddPlayerGachaRewardInfo({kPlayer, 11, 1, 0});
    EXPECT_EQ(gacha->GetPlayerFirstGachaRewardInfo(11)->gacha_level, 3) << "the snapshot's order until an answer";

    // Level 1 is already known, so its record is replaced and takes the timestamp 500, while level
    // 2 is new. That makes three records and not four, now in level order.
    gacha->AddPlayerGachaRewardInfo_List({{kPlayer, 11, 1, 500}, {kPlayer, 11, 2, 0}});
    const auto* list = gacha->GetPlayerGachaRewardInfo(11);
    ASSERT_EQ(list->size(), 3u);
    EXPECT_EQ(list->at(0).gacha_level, 1);
    EXPECT_EQ(list->at(0).rewarded_timestamp, 500);
    // Level 1 comes first in the list but has been claimed, so the first reward still open is
    // level 2.
    EXPECT_EQ(gacha->GetPlayerFirstGachaRewardInfo(11)->gacha_level, 2);
    EXPECT_EQ(gacha->GetPlayerFirstGachaRewardInfo(20), nullptr);
}

TEST_F(GachaStateTest, TheAdDrawFollowsItsIntervalAndDailyLimit) {
    struct Case {
        const char* name;
        PlayerGachaInfo_ServerData record;
        bool available;
    };
    // The last three arguments are the ads used today, the time the next ad is allowed and the
    // time the day ends. The limit of 2 comes from LimitBuyCount of the ad price. In the last case
    // the day ended at 950, before the server time of 1000, so a used-up count no longer blocks.
    const Case cases[] = {
        {"interval passed, under the limit", Record(11, 1, 0, 1, 900, 2000), true},
        {"interval not passed", Record(11, 1, 0, 1, 1100, 2000), false},
        {"at the limit", Record(11, 1, 0, 2, 900, 2000), false},
        {"over the limit", Record(11, 1, 0, 3, 900, 2000), false},
        {"the day is over", Record(11, 1, 0, 2, 900, 950), true},
    };
    for (const Case& c : cases) {
        gacha->RefreshGachaInfo({c.record});
        EXPECT_EQ(gacha->GetPlayerGachaAdInfo(11)->AlReadyAd, c.available) << c.name;
        // Running a little over a second gives the manager's own refresh a chance to run; it must
        // agree with what the record alone gave.
        Seconds(1.05);
        EXPECT_EQ(gacha->GetPlayerGachaAdInfo(11)->AlReadyAd, c.available) << c.name << ", refreshed";
        EXPECT_EQ(badges[801], c.available) << c.name;
    }

    gacha->RefreshGachaInfo({Record(11, 1, 0, 2, 900, 2000)});
    // No new record arrives here. Passing the day's end at 2000 is enough for the manager to clear
    // the count of 2 by itself.
    SetServerTime(2001);
    Seconds(1.05);
    EXPECT_EQ(gacha->GetPlayerGachaAdInfo(11)->Count, 0);
    EXPECT_TRUE(gacha->GetPlayerGachaAdInfo(11)->AlReadyAd) << "the count starts again once the day is over";
    EXPECT_TRUE(badges[801]);
    EXPECT_EQ(gacha->GetPlayerGachaAdInfo(20), nullptr) << "only types with an ad price";
}

TEST_F(GachaStateTest, AnEquipmentDrawWaitsForItsAnswerAndReportsWhatItBrought) {
    // The player starts at level 1 with 5 draws and the answer brings level 2 with 15. The log
    // must still say level 1, so the old level has to be noted before the answer is applied.
    gacha->RefreshGachaInfo({Record(11, 1, 5)});
    gacha->PlayGacha(costs->at(0));
    EXPECT_TRUE(GlobalContent::IsBuffering());
    gacha->PlayGacha(costs->at(0));
    ASSERT_EQ(http->sent.size(), 1u) << "one draw at a time";
    EXPECT_EQ(PathOf(0), "api/v1/gacha-equip");
    EXPECT_NE(BodyOf(0).find(R"("gacha_cost_id":1)"), std::string::npos);

    std::string picks;
    // Doubled braces are how fmt writes a literal brace. The ten picks share one id, so the report
    // must merge them into one entry with quantity 10.
    for (int i = 0; i < 10; ++i) picks += fmt::format(R"({}{{"EquipID": 7, "GachaTypeName": "Sword"}})", i ? "," : "");
    Reply(0, fmt::format(R"({{"currency_list": [{{"currency_id": 201, "currency_amount": 50}}], "pick_equip_list": [{}],
        "equip_list": [{{"equip_id": 7, "equip_count": 13}}],
        "player_gacha_list": [{{"gacha_type": 11, "gacha_level": 2, "gacha_count": 15}}]}})",
                         picks));
    EXPECT_FALSE(gacha->IsDrawWaiting());
    EXPECT_FALSE(GlobalContent::IsBuffering());
    EXPECT_EQ(equipResults, 1);
    EXPECT_EQ(gacha->GetPlayerGachaInfo(11)->gacha_level, 2);
    // A draw of ten reaches the guide as one call with 10, not as ten calls with 1.
    EXPECT_EQ(guideCounts, std::vector<int>{10});
    ASSERT_EQ(draws.size(), 1u);
    const GachaLogEvent& log = draws[0];
    EXPECT_EQ(log.gacha_lv, 1) << "the level before the draw";
    EXPECT_EQ(log.skip_flag, 0);
    EXPECT_EQ(log.reward_type, std::vector<int>{7});
    // The 3 is the fixture's starting count, the 13 below is the total from the answer, and the 10
    // is the number of picks.
    EXPECT_EQ(log.before_quan, std::vector<int>{3});
    EXPECT_EQ(log.after_quan, std::vector<int>{13});
    EXPECT_EQ(log.reward_quan, std::vector<int>{10});
    EXPECT_EQ(std::tie(log.former_quan, log.used_quan, log.keep_quan), std::make_tuple(150.0, 100.0, 50.0));
}

TEST_F(GachaStateTest, AnErrorAnswerChangesNothingAndLetsTheNextDrawGo) {
    gacha->PlayGacha(costs->at(0));
    Reply(0,
          R"({"error_code": 3, "error_message": "no", "currency_list": [{"currency_id": 201, "currency_amount": 1}]})");
    EXPECT_FALSE(gacha->IsDrawWaiting());
    EXPECT_FALSE(GlobalContent::IsBuffering());
    // The error reply also carries a gem amount of 1. Keeping 150 shows that its lists are not
    // applied.
    EXPECT_EQ(gems, 150);
    EXPECT_EQ(equipResults, 0);
    EXPECT_TRUE(draws.empty());
    EXPECT_EQ(gacha->CurrentGachaCostData().GachaCostID, 1);
    gacha->PlayGacha(costs->at(2));
    EXPECT_EQ(http->sent.size(), 2u);
}

TEST_F(GachaStateTest, TheKindAndThePriceDecideTheRequestAndTheReport) {
    struct Case {
        // This is a position in the price list, so 1 means the row with GachaCostID 2, the ad
        // price.
        int cost;
        bool adFree;
        double gems;
        const char* path;  // null: nothing is sent
        // Expected in the log: 0 for a price in items, 1 for an ad skipped by an ad-free player, 2
        // for an ad draw without that right.
        int skipFlag;
        int level;
    };
    const Case cases[] = {
        {0, false, 99, nullptr, 0, 0},             // too few gems
        {1, true, 0, "api/v1/gacha-equip", 1, 5},  // an ad costs nothing; an ad-free player skips it
        {1, false, 0, "api/v1/gacha-equip", 2, 5},
        {2, false, 100, "api/v1/gacha-skill", 0, 1},  // skill draws always report level 1
        {3, false, 0, "api/v1/gacha-equip", 0, 1},    // a type name of None draws equipment
    };
    // Both types are put at level 5 so that the skill draw's fixed level 1 differs from its
    // record. Type 0 gets no record and reports 1 as well.
    gacha->RefreshGachaInfo({Record(11, 5, 100), Record(20, 5, 100)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cost);
        Define::IsAdFree = c.adFree;
        gems = c.gems;
        const std::size_t sent = http->sent.size();
        draws.clear();
        gacha->PlayGacha(costs->at(c.cost));
        if (!c.path) {
            EXPECT_EQ(http->sent.size(), sent);
            // Nothing was sent, so there is no request to answer, and a Reply with this index
            // would have no target.
            continue;
        }
        ASSERT_EQ(http->sent.size(), sent + 1);
        EXPECT_EQ(PathOf(sent), c.path);
        // An empty object has no error code and counts as success. It also ends the wait, without
        // which the next case could not send.
        Reply(sent, "{}");
        ASSERT_EQ(draws.size(), 1u);
        EXPECT_EQ(draws[0].skip_flag, c.skipFlag);
        EXPECT_EQ(draws[0].gacha_lv, c.level);
    }
    // Both ad rows are counted, including the one where the ad-free player skips the ad.
    EXPECT_EQ(adEvents, 2);
}

TEST_F(GachaStateTest, ALevelRewardClaimIsOneAtATimeAndNamesTheLevelsReward) {
    gacha->GetLvGachaReward(nullptr);
    EXPECT_TRUE(http->sent.empty());
    const PlayerGachaRewardInfo_ServerData level2{kPlayer, 11, 2, 0}, level7{kPlayer, 11, 7, 0};
    gacha->GetLvGachaReward(&level2);
    // This claim is dropped because level 2 is still waiting for its answer. It is not queued
    // either: the test has to claim level 7 again later.
    gacha->GetLvGachaReward(&level7);
    ASSERT_EQ(http->sent.size(), 1u);
    EXPECT_EQ(PathOf(0), "api/v1/gacha-reward-levelup");
    Reply(0, R"({"equip_list": [{"equip_id": 901, "equip_count": 1}],
        "player_gacha_reward_list": [{"gacha_type": 11, "gacha_level": 2, "rewarded_timestamp": 1000}]})");
    EXPECT_EQ(levelRewards, 1);
    EXPECT_EQ(gacha->GetPlayerGachaRewardInfo(11)->at(0).rewarded_timestamp, 1000);
    ASSERT_EQ(bonuses.size(), 1u);
    EXPECT_EQ(bonuses[0].type, 11);
    // 901 is the RewardItemID of level 2 in the level chart.
    EXPECT_EQ(bonuses[0].reward_type, std::vector<int>{901});
    EXPECT_EQ(bonuses[0].reward_quan, std::vector<int>{1});

    gacha->GetLvGachaReward(&level7);
    Reply(1, R"({"equip_list": [{"equip_id": 950, "equip_count": 1}]})");
    EXPECT_EQ(levelRewards, 2) << "a level without a chart row is still applied";
    EXPECT_EQ(equips[950], 1);
    // The bonus event is still logged for level 7, but its reward list stays empty because no
    // chart row names a reward.
    EXPECT_TRUE(bonuses[1].reward_type.empty());

    // A level that pays gems: the answer's new total reaches the wallet.
    const PlayerGachaRewardInfo_ServerData level3{kPlayer, 11, 3, 0};
    gacha->GetLvGachaReward(&level3);
    // The count is a total that replaces the held 150; adding it would give 400.
    Reply(2, R"({"item_list": [{"item_id": 201, "item_count": 250}]})");
    EXPECT_EQ(gems, 250);
}

}  // namespace
}  // namespace Varnholt::test
