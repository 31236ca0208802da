// Rewarded ads: the reward runs only when the ad grants it, at once for an ad-free player, never after the
// ad closed or failed; failed loads are retried with a growing back-off.

#include "live/ads/app_lovin_manager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/define.h"
#include "app/messages/global_ui_messages.h"
#include "engine/core/application.h"
#include "live/ads/fake_ad_service.h"
#include "sdk/ads/local_rewarded_ads.h"

namespace Varnholt::test {
namespace {

class AppLovinManagerTest : public ::testing::Test {
protected:
    // The factory is set before the manager is first fetched, so the manager gets the fake
    // service. Fake and test share one state object, through which the test reads the calls made
    // and raises the service's events.
    AppLovinManagerTest() {
        AppLovinManager::SetServiceFactory(
            *app, [this](engine::Application&) { return std::make_unique<FakeAdService>(ads); });
        app->GetBus().AddListener<Event::GlobalNoticeMsg>(
            {}, probe, [this](const Event::GlobalNoticeMsg& notice) { notices.push_back(notice.NoticeString); });
        manager = AppLovinManager::Instance().GetIfAlive();
        manager->InitializeRewardedAds();
    }
    // The flag is static, so it is put back for the tests that follow.
    ~AppLovinManagerTest() override { Define::IsAdFree = false; }

    void Seconds(double seconds) {
        // Runs sixty frames to the second. Adding 0.5 rounds the count, so 3.9 seconds is 234
        // frames even if the product falls slightly short.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) app->Frame(1.0 / 60.0);
    }
    // Counts the load requests for the manager's own ad unit since the test began; the tests
    // compare running totals.
    long Loads() const { return std::count(ads->calls.begin(), ads->calls.end(), "load " + manager->adUnitId); }
    void Fail() { ads->Heard().onRewardedAdLoadFailed(manager->adUnitId, {1, "no fill"}); }

    std::unique_ptr<engine::Application> app = std::make_unique<engine::Application>();
    engine::GameObject& probe = app->CreateObject("Probe");
    // Created by its initialiser, before the constructor body runs, so the factory can hand it to
    // the fake.
    std::shared_ptr<FakeAdService::State> ads = std::make_shared<FakeAdService::State>();
    AppLovinManager* manager = nullptr;
    std::vector<std::string> notices;
};

TEST_F(AppLovinManagerTest, TheServiceStartsOnceWithTheKeyAndTheFirstAdLoadsWhenItIsReady) {
    // The constructor already made this call. The list below still holds one key and one start, in
    // that order, and no load before the service reports ready.
    manager->InitializeRewardedAds();
    EXPECT_EQ(ads->calls, (std::vector<std::string>{std::string("key ") + AppLovinManager::kSdkKey, "initialise"}));
    EXPECT_TRUE(LocalRewardedAds::IsSdkKey(AppLovinManager::kSdkKey));
    EXPECT_TRUE(LocalRewardedAds::IsAdUnitId(AppLovinManager::kAdUnitId));
    ads->Heard().onSdkInitialized();
    EXPECT_EQ(Loads(), 1);
}

TEST_F(AppLovinManagerTest, TheRewardRunsOnlyWhenTheAdGrantsItBeforeClosing) {
    ads->Heard().onSdkInitialized();
    int granted = 0;
    auto reward = [&granted] { ++granted; };

    // No ad ready: the notice, a new load, and the action never runs.
    EXPECT_FALSE(manager->ShowRewardedAd(reward));
    EXPECT_EQ(notices, std::vector<std::string>{"Common_Message_No_Ad"});
    // One load from the service becoming ready and one from the refused show.
    EXPECT_EQ(Loads(), 2);
    EXPECT_FALSE(manager->HasPendingReward());

    // The events are raised in the order listed. "Closed early" has the reward arrive after the ad
    // was hidden, when the waiting action is already gone.
    struct Case {
        const char* name;
        std::vector<const char*> ends;
        int granted;
    };
    for (const Case& c : {Case{"watched", {"reward", "hidden"}, 1}, Case{"closed early", {"hidden", "reward"}, 0},
                          Case{"failed to show", {"failed", "reward"}, 0}}) {
        granted = 0;
        ads->ready = true;
        EXPECT_TRUE(manager->ShowRewardedAd(reward)) << c.name;
        EXPECT_EQ(granted, 0) << c.name << ": nothing before the ad's report";
        for (const char* end : c.ends) {
            if (std::string(end) == "reward") ads->Heard().onRewardedAdReceivedReward(manager->adUnitId, "test", 1);
            if (std::string(end) == "hidden") ads->Heard().onRewardedAdHidden(manager->adUnitId);
            if (std::string(end) == "failed") ads->Heard().onRewardedAdFailedToDisplay(manager->adUnitId, {2, "x"});
        }
        EXPECT_EQ(granted, c.granted) << c.name;
        // However the ad ended, no action is left behind for a later ad to run.
        EXPECT_FALSE(manager->HasPendingReward()) << c.name;
    }

    // A second show while one plays replaces the waiting action.
    int first = 0, second = 0;
    ads->ready = true;
    manager->ShowRewardedAd([&first] { ++first; });
    ads->ready = true;
    manager->ShowRewardedAd([&second] { ++second; });
    ads->Heard().onRewardedAdReceivedReward(manager->adUnitId, "test", 1);
    // One reward arrives and runs only the newer action; the older one is dropped without being
    // run.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(AppLovinManagerTest, AnAdFreePlayerIsGrantedAtOnceWithoutTheService) {
    Define::IsAdFree = true;
    // The constructor has already made the service record some calls, so the check compares with
    // this count and not with zero.
    const std::size_t calls = ads->calls.size();
    int granted = 0;
    EXPECT_TRUE(manager->ShowRewardedAd([&granted] { ++granted; }));
    EXPECT_EQ(granted, 1) << "before the call returns";
    // An empty action is accepted as well and still reports success.
    EXPECT_TRUE(manager->ShowRewardedAd(nullptr));
    EXPECT_EQ(ads->calls.size(), calls) << "the service is not touched";
    EXPECT_TRUE(notices.empty());
}

TEST_F(AppLovinManagerTest, FailedLoadsAreRetriedAfterAGrowingWaitThatASuccessResets) {
    // The wait doubles with each attempt, 2 to the power of the attempt in seconds, and stops
    // growing at 64 from the sixth on. The first entry spells out the pair type, which the plain
    // braces after it take over.
    for (auto [attempt, wait] :
         {std::pair{1, 2.0}, {2, 4.0}, {3, 8.0}, {4, 16.0}, {5, 32.0}, {6, 64.0}, {7, 64.0}, {20, 64.0}})
        EXPECT_EQ(AppLovinManager::RetryDelay(attempt), wait) << attempt;

    ads->Heard().onSdkInitialized();
    Fail();
    Fail();
    EXPECT_EQ(manager->retryAttempt, 2);
    Seconds(3.9);
    // The first failure's 2 s have passed too, with no load, so the second failure's wait replaced
    // the earlier one.
    EXPECT_EQ(Loads(), 1) << "the second failure waits 4 s";
    Seconds(0.2);
    // 4.1 seconds in total, just past the 4 s wait.
    EXPECT_EQ(Loads(), 2);
    ads->Heard().onRewardedAdLoaded(manager->adUnitId);
    // With the counter at 0, the next failure is attempt 1 again.
    EXPECT_EQ(manager->retryAttempt, 0);
    Fail();
    Seconds(2.1);
    EXPECT_EQ(Loads(), 3) << "after a success the wait is 2 s again";
}

TEST_F(AppLovinManagerTest, AdReportsBeforeTheServiceIsReadyOrWithNothingWaitingDoNothing) {
    // Raised before onSdkInitialized, so it neither counts as an attempt nor sets up a retry.
    Fail();
    EXPECT_EQ(manager->retryAttempt, 0) << "the ad events count once the service is ready";
    ads->Heard().onSdkInitialized();
    // No show came before this reward, so there is no action to run and the report must pass
    // without effect.
    ads->Heard().onRewardedAdReceivedReward(manager->adUnitId, "test", 1);
    EXPECT_FALSE(manager->HasPendingReward());
}

}  // namespace
}  // namespace Varnholt::test
