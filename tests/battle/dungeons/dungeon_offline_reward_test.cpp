// The offline reward: which grants open the offer and what it pays by the capped minutes, one claim at a
// time, one back-key action for each offer taken back once, and the claim's reply into the wallet and the
// analytics event.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/define.h"
#include "battle/dungeons/dungeon_data_manager.h"
#include "battle/dungeons/dungeon_manager.h"
#include "data/charts/item_rows.h"
#include "farm_stage_rows.h"
#include "ui/framework/aos_back_btn_manager.h"
#include "ui/framework/i_dialog.h"

namespace Varnholt::test {
namespace {

constexpr const char* kDialog = "DungeonOffLineRewardDialog";

// Stands in for the server and the wallet behind the manager's links. Claims are recorded and
// their replies kept for the test to answer, and the dialog's opening, closing and redrawing are
// counted from the bus messages.
class OffLineReward : public AppFixture {
protected:
    OffLineReward() : manager(*DungeonManager::Instance().GetIfAlive()) {
        RegisterFarmStages(FarmStageRows(2));  // the rows pay 2.5 gold (202) and 1 stone (302) a minute
        gold.ItemID = 202;
        stone.ItemID = 302;
        DungeonManager::Links& links = manager.links;
        links = {};
        links.itemData = [this](int id) -> const ItemData* { return id == 202 ? &gold : id == 302 ? &stone : nullptr; };
        // Reading through operator[] adds a missing id with 0, so an unpaid wallet may be empty or
        // hold zeros.
        links.goodsAmount = [this](int id) { return wallet[id]; };
        // Keeps claim and answer at the same index, so a test can answer claims late or out of
        // order.
        links.sendOfflineReward = [this](bool ad, std::function<void(OfflineRewardResponse)> reply) {
            claims.push_back(ad);
            answers.push_back(std::move(reply));
        };
        links.applyOfflineReward = [this](const OfflineRewardResponse& reply) {
            // The reply gives the new total of an item, not the amount gained, so it is assigned
            // and not added.
            for (const ItemResponseInfo_ServerData& item : reply.item_list) wallet[item.item_id] = item.item_count;
        };
        links.sendOfflineLog = [this](int kind, int minutes, const std::vector<int>& ids,
                                      const std::vector<int>& before, const std::vector<int>& gains,
                                      const std::vector<int>& after) {
            logs.push_back({kind, minutes, ids, before, gains, after});
        };
        links.saveLastOnLineTime = [this] { ++saves; };
        app->GetBus().AddListener<UI::Event::ShowDialogMsg>(kDialog, manager, [this](const auto&) { ++opened; });
        app->GetBus().AddListener<UI::Event::HideDialogMsg>(kDialog, manager, [this](const auto&) { ++closed; });
        app->GetBus().AddListener<Event::SetOffLineRewardMsg>({}, manager, [this](const auto&) { ++drawn; });
    }
    // One test changes the ad-free setting, which is global; resetting it here covers every test
    // of the fixture.
    ~OffLineReward() override { Define::Reset(); }

    // Plays the part of an answered heartbeat that reports this many seconds away. With 0 seconds
    // it is a beat with nothing new to offer.
    void Grant(int seconds) {
        PlayerAccessTimeSetResponse reply;
        reply.last_access_timestamp = 5000;
        reply.offline_reward_seconds = seconds;
        manager.CheckOffLineReward(reply);
    }
    // Turns the offer into amounts by item id, so tests can compare it without regard to item
    // pointers or order.
    std::map<int, double> Offer() const {
        std::map<int, double> amounts;
        for (const auto& [item, amount] : manager.OffLineReward()) amounts[item->ItemID] = amount;
        return amounts;
    }
    OfflineRewardResponse Paid(double goldTotal) {
        OfflineRewardResponse reply;
        reply.item_list = {{202, goldTotal}};
        return reply;
    }
    static std::size_t BackKeys() { return AOSBackBtnManager::Instance()->Count(); }

    struct Log {
        int kind, minutes;
        std::vector<int> ids, before, gains, after;
    };
    DungeonManager& manager;
    ItemData gold, stone;
    std::map<int, double> wallet;
    std::vector<bool> claims;
    std::vector<std::function<void(OfflineRewardResponse)>> answers;
    std::vector<Log> logs;
    int saves = 0, opened = 0, closed = 0, drawn = 0;
};

TEST_F(OffLineReward, MoreThanAMinuteAwayOffersWholeMinutesUpToTheCap) {
    struct Case {
        int seconds;
        double minutes;  // 0: nothing offered
    };
    // Seconds are cut to whole minutes: 3599 gives 59, not 60. Exactly 60 is still too short, and
    // the cap is 720 minutes, so 72000 s (1200 minutes) and 259200 s pay the same. The case
    // without an offer stands first, as later ones leave an offer open.
    const std::vector<Case> cases{{60, 0}, {61, 1}, {3599, 59}, {10800, 180}, {72000, 720}, {259200, 720}};
    for (const Case& c : cases) {
        const int before = opened;
        Grant(c.seconds);
        if (c.minutes == 0) {
            EXPECT_EQ(opened, before) << c.seconds;
            EXPECT_FALSE(manager.OffLineRewardOffered());
            continue;
        }
        EXPECT_EQ(opened, before + 1) << c.seconds;
        // For 59 minutes this means 147.5 gold and 59 stones; the fraction of the gold is kept in
        // the offer.
        EXPECT_EQ(Offer(), (std::map<int, double>{{202, 2.5 * c.minutes}, {302, c.minutes}})) << c.seconds;
        EXPECT_EQ(DungeonDataManager::Instance()->GetRewardMinutes(), c.minutes);
    }
    EXPECT_EQ(manager.PrevAccessTimestamp(), 5000);
}

TEST_F(OffLineReward, OneClaimAtATimeAndOneBackKeyActionForEachOffer) {
    bool otherPanelClosed = false;
    // Lies under the offer's action in the back-key stack, to show later that a claim and its
    // reply take away only what the offer itself pushed.
    AOSBackBtnManager::Instance()->EnterBackBtnAction([&] { otherPanelClosed = true; });
    Grant(600);
    Grant(900);  // a second grant while the dialog is open redraws it and pushes nothing more
    EXPECT_EQ(drawn, 2);
    EXPECT_EQ(BackKeys(), 2u);
    // The second grant replaces the first and isn't added to it: 15 minutes at 2.5 make 37.5,
    // where both together would make 62.5.
    EXPECT_EQ(Offer().at(202), 37.5);

    manager.PushReward();
    manager.PushReward();
    AOSBackBtnManager::Instance()->OnBackKey();  // the back key claims too, while the first waits
    EXPECT_EQ(claims, std::vector<bool>{false}) << "one request however the claim is pressed";
    EXPECT_EQ(BackKeys(), 1u) << "the back key took the offer's action, not the other panel's";

    // The server's total of 137.5 is the 100 held before plus the 37.5 offered.
    wallet[202] = 100;
    answers[0](Paid(137.5));
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(BackKeys(), 1u) << "the reply takes back nothing that was not the offer's";
    EXPECT_FALSE(otherPanelClosed);

    // Nothing is left that could claim again: not the back key, not a press.
    AOSBackBtnManager::Instance()->OnBackKey();
    EXPECT_TRUE(otherPanelClosed);
    manager.PushReward();
    manager.PushAdReward();
    EXPECT_EQ(claims.size(), 1u);
}

// A claim without an answer blocks further claims, but not for good. After the first following
// heartbeat it still counts as under way; after the second it may be sent again, and the back-key
// action used up by the first claim is pushed anew.
TEST_F(OffLineReward, AClaimLeftUnansweredForTwoHeartbeatsMayBeMadeAgainAndPaysOnce) {
    Grant(600);
    AOSBackBtnManager::Instance()->OnBackKey();  // claims and takes the back key's action
    EXPECT_EQ(BackKeys(), 0u);
    // Zero seconds must not withdraw the open offer; the beat only counts towards the two that
    // release the claim.
    Grant(0);
    manager.PushReward();
    EXPECT_EQ(claims.size(), 1u) << "one heartbeat is no proof that the answer is lost";
    Grant(0);
    EXPECT_EQ(BackKeys(), 1u) << "the window's back-key claim is back";
    AOSBackBtnManager::Instance()->OnBackKey();
    EXPECT_EQ(claims.size(), 2u) << "the lost claim is made again";

    answers[1](Paid(25));
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(wallet[202], 25);
    OfflineRewardResponse late;  // the first claim's answer, had it come: the absence is used up
    late.error_code = 1;
    // An answer to the first claim after the second was paid must change neither the wallet nor
    // the back-key stack.
    answers[0](late);
    EXPECT_EQ(wallet[202], 25) << "paid once";
    EXPECT_EQ(BackKeys(), 0u);
}

// Here the other panel opens after the offer, so the offer's action is not on top when the reply
// comes. Taking off the topmost action would remove the later panel's instead.
TEST_F(OffLineReward, TheReplyTakesTheOffersActionBackWhereverItLies) {
    Grant(600);
    bool laterPanelClosed = false;
    AOSBackBtnManager::Instance()->EnterBackBtnAction([&] { laterPanelClosed = true; });
    manager.PushReward();
    answers[0](Paid(25));
    EXPECT_EQ(BackKeys(), 1u);
    AOSBackBtnManager::Instance()->OnBackKey();
    EXPECT_TRUE(laterPanelClosed);
    EXPECT_TRUE(claims.size() == 1u) << "the back key after the claim sends nothing more";
}

TEST_F(OffLineReward, TheReplyPaysAndReportsTheClaimKind) {
    struct Case {
        bool ad, adFree;
        int kind;
    };
    // Kind 0 is a plain claim, 1 an ad claim by an ad-free player and 2 an ad claim by anyone
    // else. The player's ad-free state alone decides between 1 and 2, as the request sends the
    // same flag for both.
    for (const Case& c : std::vector<Case>{{false, false, 0}, {true, true, 1}, {true, false, 2}}) {
        Define::IsAdFree = c.adFree;
        // The fractions check how the log makes whole numbers: 10.9 is logged as 10 and 158.4 as
        // 158.
        wallet = {{202, 10.9}, {302, 4}};
        Grant(3599);
        c.ad ? manager.PushAdReward() : manager.PushReward();
        ASSERT_EQ(claims.back(), c.ad);
        answers.back()(Paid(158.4));
        ASSERT_FALSE(logs.empty());
        const Log& log = logs.back();
        EXPECT_EQ(log.kind, c.kind);
        EXPECT_EQ(log.minutes, 59);
        EXPECT_EQ(log.ids, (std::vector<int>{202, 302}));
        EXPECT_EQ(log.before, (std::vector<int>{10, 4}));
        EXPECT_EQ(log.after, (std::vector<int>{158, 4}));
        // The gold gain of 148 equals the logged 158 minus the logged 10, while the exact 147.5
        // cut down would be 147. The stones were offered but are missing from the reply, so their
        // gain is 0: the log follows the wallet, not the offer.
        EXPECT_EQ(log.gains, (std::vector<int>{148, 0}));
    }
    EXPECT_EQ(saves, 3);
}

TEST_F(OffLineReward, AFailedClaimClosesTheOfferWithoutPaying) {
    Grant(600);
    manager.PushReward();
    OfflineRewardResponse refused;
    refused.error_code = 1701;
    refused.error_message = "no time away waits to be claimed";
    // A refusal that still lists items, so the test fails if the items are applied without a look
    // at the error code.
    refused.item_list = {{202, 999}};
    answers[0](refused);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(BackKeys(), 0u);
    // The wallet is read only if something has put an entry in it, and either state means nothing
    // was paid.
    EXPECT_TRUE(wallet.empty() || wallet[202] == 0);
    EXPECT_TRUE(logs.empty());
    EXPECT_EQ(saves, 0);
    manager.PushReward();
    EXPECT_EQ(claims.size(), 1u) << "the offer is forgotten";
}

}  // namespace
}  // namespace Varnholt::test
