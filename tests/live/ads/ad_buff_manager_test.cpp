// The ad buffs as the client keeps them: server records and the tick turn buffs on and off with their stat
// contribution, reset the day's count, set the ad's availability and badges; a reply starts a buff once;
// the ad-free switch takes every contribution back and ignores later records.

#include "live/ads/ad_buff_manager.h"

#include <gtest/gtest.h>

#include "app/define.h"
#include "app/settings/preference_store.h"
#include "data/charts/ad_buff_local_chart.h"
#include "engine/platform/temp_folder.h"
#include "live/red_dot/red_dot_manager.h"
#include "live/shop/shop_manager.h"
#include "net/orv_server_manager.h"
#include "net/records/live_records.h"
#include "player/player_fixture.h"

namespace Varnholt::test {
namespace {

constexpr int kAtk = 1, kAtkSmall = 2, kPlainAtk = 3;  // two buffs on ATKPer, one on ATK
constexpr int kAtkPer = 2;                             // the fixture's ATKPer stat id

class AdBuffManagerTest : public PlayerFixture {
protected:
    // Store, chart and server clock are in place before the manager is first fetched. The two
    // senders are then replaced by ones that keep the reply callback, so a test plays the server
    // by calling buffReply or knightReply when it chooses.
    AdBuffManagerTest() {
        PreferenceStore::Install(*app, folder / "preferences.db", folder / "secret.key");
        ChartTexts texts{{"AdBuff.json", R"([
            {"BuffID": 1, "StatID": 2, "StatValue": 20, "LimitBuyCount": 3, "AdInterval": 600, "BuffTime": 1800},
            {"BuffID": 2, "StatID": 2, "StatValue": 5, "LimitBuyCount": 3, "AdInterval": 600, "BuffTime": 1800},
            {"BuffID": 3, "StatID": 1, "StatValue": 7, "LimitBuyCount": 3, "AdInterval": 600, "BuffTime": 1800}])"}};
        ChartSource source(texts);
        Make<AdBuffLocalChart>([&](auto& chart) { chart.InitData(source); });
        // The time the records are read against: an ad wait that ends at 900 is over, and a buff
        // that ends at 2000 is running.
        Now(1000);
        buffs = AdBuffManager::Instance().GetIfAlive();
        buffs->sendBuffAdSet = [this](int id, AdBuffManager::Sender<BuffAdSetResponse> reply) {
            sentBuffs.push_back(id);
            buffReply = std::move(reply);
        };
        buffs->sendKnightGetAll = [this](AdBuffManager::Sender<KnightGetAllResponse> reply) {
            knightReply = std::move(reply);
        };
    }
    // The switch is static and outlives the application, so a test that turns it on would
    // otherwise change the ones after it.
    ~AdBuffManagerTest() override { Define::IsAdFree = false; }

    // Sets the server clock only. The manager's tick acts on the new time once Seconds has run
    // frames.
    void Now(double seconds) { OrvServerManager::Instance()->SetServerTimeStamp(std::to_string(seconds)); }
    double AtkPer() { return player->GetOutPutStatValue(StatType::ATKPer); }
    // Dereferences the lookup without a check, so the id must be one of the three in the chart.
    const AdBuffStateData& State(int id) { return *buffs->GetBuffState(id); }
    bool Badge() { return RedDotManager::Instance()->GetMyRedDotState(ContentDetailList::AdBuffATK); }
    // The three times are seconds on the server clock: when the next ad is allowed, when the buff
    // ends, and when the day's count starts over.
    static AdBuffServerInfo_ServerData Record(int id, int count, double adEnd, double buffEnd, double reset) {
        return {1, id, count, adEnd, buffEnd, reset};
    }

    engine::test::TempFolder folder;
    AdBuffManager* buffs = nullptr;
    std::vector<int> sentBuffs;
    AdBuffManager::Sender<BuffAdSetResponse> buffReply;
    AdBuffManager::Sender<KnightGetAllResponse> knightReply;
};

TEST_F(AdBuffManagerTest, RecordsSetCountsTimesAndAvailabilityAndARunningBuffAddsItsValue) {
    // The fixture may give the stat a value of its own, so the checks compare against a base read
    // before any buff runs.
    const double base = AtkPer();
    int changes = Count<Event::ChangeAdBuffStateMsg>();
    buffs->SetBuffInfoList({Record(kAtk, 2, 900, 2000, 5000),      // running, ad ready
                            Record(kAtkSmall, 3, 900, 500, 900),   // ended; its count's day is over
                            Record(kPlainAtk, 4, 900, 500, 5000),  // today's ads used up, and more
                            Record(99, 1, 0, 9999, 0)});           // no such buff: skipped
    EXPECT_TRUE(State(kAtk).IsEnableBuff);
    EXPECT_TRUE(State(kAtk).AlReadyAd);
    EXPECT_EQ(State(kAtkSmall).ViewCount, 0) << "a count whose reset time passed is 0 at once";
    EXPECT_FALSE(State(kAtkSmall).IsEnableBuff);
    // A count of 4 against a limit of 3, with the reset at 5000 still ahead, so a count above the
    // limit blocks the ad just as one equal to it does.
    EXPECT_FALSE(State(kPlainAtk).AlReadyAd) << "the limit is reached even though the wait is over";
    EXPECT_EQ(AtkPer(), base + 20);
    // One message for the whole list, however many records it holds.
    EXPECT_EQ(Count<Event::ChangeAdBuffStateMsg>() - changes, 1);

    // A second record of a running buff only moves its end: the value is added once.
    buffs->SetBuffInfoList({Record(kAtk, 2, 900, 2600, 5000)});
    EXPECT_EQ(AtkPer(), base + 20);
    // The later end is taken over even though the buff was already on.
    EXPECT_EQ(State(kAtk).BuffEndTime, 2600);
}

TEST_F(AdBuffManagerTest, TheTickEndsABuffOnceAndSharesOneContributionPerStat) {
    const double base = AtkPer();
    buffs->SetBuffInfoList({Record(kAtk, 1, 900, 1500, 5000), Record(kAtkSmall, 1, 900, 3000, 5000)});
    EXPECT_EQ(AtkPer(), base + 25) << "both buffs on one stat add both values";
    int changes = Count<Event::ChangeAdBuffStateMsg>();
    Now(1200);
    Seconds(1.2);
    // The 1.2 seconds hold one tick, and at 1200 both buffs still run, which makes two messages.
    EXPECT_EQ(Count<Event::ChangeAdBuffStateMsg>() - changes, 2) << "each running buff, every second";
    // Just past the first buff's end at 1500, while the second runs on to 3000.
    Now(1501);
    Seconds(1.2);
    EXPECT_FALSE(State(kAtk).IsEnableBuff);
    EXPECT_EQ(AtkPer(), base + 5) << "the ended buff takes only its own value";
    Seconds(2);
    // Two more ticks pass over the ended buff. Taking its value away at each of them would pull
    // the stat below base + 5.
    EXPECT_EQ(AtkPer(), base + 5) << "and only once";
}

TEST_F(AdBuffManagerTest, TheTickResetsTheDaysCountAndTheBadgeFollowsTheAd) {
    // The ad wait ended at 900, so the used-up count is the one thing that keeps the ad back until
    // the reset at 2000.
    buffs->SetBuffInfoList({Record(kAtk, 3, 900, 0, 2000), Record(kAtkSmall, 3, 900, 0, 2000)});
    Seconds(1.2);
    EXPECT_FALSE(State(kAtk).AlReadyAd);
    EXPECT_FALSE(Badge()) << "no badge with today's ads used up, though the wait is over";
    // Exactly the reset time: the count starts over when the clock reaches it, not after it.
    Now(2000);
    Seconds(1.2);
    EXPECT_EQ(State(kAtk).ViewCount, 0);
    EXPECT_TRUE(State(kAtk).AlReadyAd);
    EXPECT_TRUE(Badge());
    // One ad of three is used, so the count allows another. The wait until 2600, with the clock at
    // 2000, is what holds the ad back now.
    buffs->SetBuffInfoList({Record(kAtk, 1, 2600, 3800, 90000), Record(kAtkSmall, 1, 2600, 3800, 90000)});
    Seconds(1.2);
    EXPECT_FALSE(State(kAtk).AlReadyAd) << "the wait for the next ad";
    EXPECT_FALSE(Badge());
}

TEST_F(AdBuffManagerTest, AReplyStartsTheBuffAndAnErrorChangesNothing) {
    buffs->ActiveAdBuff(99);
    EXPECT_TRUE(sentBuffs.empty()) << "an unknown buff sends nothing";
    buffs->ActiveAdBuff(kAtk);
    buffs->ActiveAdBuff(kAtk);
    // The second call came while the first was unanswered and is dropped, not queued.
    EXPECT_EQ(sentBuffs, std::vector<int>{kAtk}) << "one request at a time";
    BuffAdSetResponse refused;
    refused.error_code = 1301;
    buffReply(refused);
    EXPECT_FALSE(State(kAtk).IsEnableBuff);
    // A refusal also ends the wait, which is why the same buff can be asked for again below.
    EXPECT_FALSE(buffs->IsWaiting());

    const double base = AtkPer();
    buffs->ActiveAdBuff(kAtk);
    BuffAdSetResponse reply;
    // The reply carries records like those of SetBuffInfoList. The end at 2800 is ahead of the
    // clock at 1000, so the buff starts at once.
    reply.buff_list = {Record(kAtk, 1, 1600, 2800, 90000)};
    buffReply(reply);
    EXPECT_TRUE(State(kAtk).IsEnableBuff);
    EXPECT_EQ(State(kAtk).ViewCount, 1);
    EXPECT_EQ(AtkPer(), base + 20);
}

TEST_F(AdBuffManagerTest, ARequestWaitsForItsAnswerWithNoTimeOfItsOwnAndAGivenUpOneFreesTheNext) {
    buffs->ActiveAdBuff(kAtk);
    // A minute of frames passes without an answer and the request still holds its place, so the
    // manager has no timeout. It counts on a reply being delivered even for a failed request.
    Seconds(60);
    buffs->ActiveAdBuff(kAtkSmall);
    EXPECT_EQ(sentBuffs, std::vector<int>{kAtk}) << "still waiting: the server client answers every request";

    // What the server client hands over when it gives a request up.
    BuffAdSetResponse givenUp;
    givenUp.error_code = OrvServer_Define::DroppedRequestErrorCode;
    givenUp.error_message = "HTTP 500";
    buffReply(givenUp);
    // A given-up request takes the same path as a refusal: no buff starts and the next request may
    // go out.
    EXPECT_FALSE(buffs->IsWaiting());
    EXPECT_FALSE(State(kAtk).IsEnableBuff);
    buffs->ActiveAdBuff(kAtkSmall);
    EXPECT_EQ(sentBuffs, (std::vector<int>{kAtk, kAtkSmall}));
}

TEST_F(AdBuffManagerTest, TheShopsAdFreeSwitchTakesTheBuffsBackReloadsTheStatsAndIgnoresLaterRecords) {
    const double base = AtkPer();
    buffs->SetBuffInfoList({Record(kAtk, 1, 900, 5000, 90000)});
    // Raised by hand, so that the switch has a badge to clear.
    RedDotManager::Instance()->ShowRedDot(ContentDetailList::AdBuffHP);
    // This one call sets the static flag, takes the running buff's 20 back, clears the badge and
    // asks for the stats again, which is what fills knightReply.
    ShopManager::Instance()->ChangeAdFree();
    ASSERT_TRUE(Define::IsAdFree);
    EXPECT_EQ(AtkPer(), base) << "the client's contribution is gone";
    EXPECT_TRUE(State(kAtk).IsEnableBuff) << "the state is left as it was";
    EXPECT_FALSE(RedDotManager::Instance()->GetMyRedDotState(ContentDetailList::AdBuffHP));
    // Calling an empty reply would throw, so the test stops here if no stats were requested.
    ASSERT_TRUE(knightReply);
    KnightGetAllResponse stats;
    stats.knight_stat_list = {{0, kAtkPer, 145}};
    knightReply(stats);
    // The server's number replaces the stat outright and is not added to the base. A contribution
    // the client still held would be counted twice.
    EXPECT_EQ(AtkPer(), 145) << "the server's value, which holds every buff";

    // Records, requests and the tick are each tried once more with the switch on, and none may
    // move the stat from 145.
    buffs->SetBuffInfoList({Record(kAtkSmall, 1, 900, 5000, 90000)});
    buffs->ActiveAdBuff(kAtk);
    Seconds(2);
    EXPECT_FALSE(State(kAtkSmall).IsEnableBuff);
    EXPECT_TRUE(sentBuffs.empty());
    EXPECT_EQ(AtkPer(), 145);
}

}  // namespace
}  // namespace Varnholt::test
