// Rewarded ads: showing, granting and loading ahead with a back-off.

#include "live/ads/app_lovin_manager.h"

#include <algorithm>
#include <cmath>

#include "app/define.h"
#include "base/log.h"
#include "data/local_string_manager.h"
#include "live/ads/test_rewarded_ad_view.h"
#include "sdk/ads/local_rewarded_ads.h"
#include "ui/global/global_content.h"

namespace Varnholt {

/// Hands the service's reports to the manager while it lives.
class AppLovinManager::Listener final : public RewardedAdListener {
public:
    // Keeps a checked reference rather than owning the manager, so a report that arrives after the
    // manager is gone is dropped.
    explicit Listener(AppLovinManager& owner) : m_owner(&owner) {}

    void onSdkInitialized() override {
        if (AppLovinManager* owner = m_owner.GetIfAlive()) owner->OnSdkInitializedEvent();
    }
    void onRewardedAdLoaded(const std::string& unit) override {
        if (AppLovinManager* owner = m_owner.GetIfAlive()) owner->OnRewardedAdLoadedEvent(unit);
    }
    void onRewardedAdLoadFailed(const std::string& unit, const RewardedAdError& error) override {
        if (AppLovinManager* owner = m_owner.GetIfAlive()) owner->OnRewardedAdLoadFailedEvent(unit, error);
    }
    void onRewardedAdHidden(const std::string& unit) override {
        if (AppLovinManager* owner = m_owner.GetIfAlive()) owner->OnRewardedAdHiddenEvent(unit);
    }
    void onRewardedAdFailedToDisplay(const std::string& unit, const RewardedAdError& error) override {
        if (AppLovinManager* owner = m_owner.GetIfAlive()) owner->OnRewardedAdFailedToDisplayEvent(unit, error);
    }
    void onRewardedAdReceivedReward(const std::string& unit, const std::string& label, int amount) override {
        if (AppLovinManager* owner = m_owner.GetIfAlive()) owner->OnRewardedAdReceivedRewardEvent(unit, label, amount);
    }

private:
    engine::Ref<AppLovinManager> m_owner;
};

namespace {

// Lives as a service of the application, which lets a factory be stored without touching the
// manager.
struct AdFactoryHolder {
    explicit AdFactoryHolder(engine::Application& /*app*/) {}
    AppLovinManager::ServiceFactory factory;
};

// Used when no factory was set: local ads whose sheet is the test view, which gets the callback
// for how the ad ended.
std::unique_ptr<RewardedAdService> MakeStandIn(engine::Application& app) {
    LocalAdSetup setup;
    setup.showSheet = [](std::function<void(TestAdEnd)> ended) { TestRewardedAdView::Show(std::move(ended)); };
    return std::make_unique<LocalRewardedAds>(app, std::move(setup));
}

}  // namespace

// Must come before InitializeRewardedAds, which reads the factory; once a service exists, a new
// factory has no effect on it.
void AppLovinManager::SetServiceFactory(engine::Application& app, ServiceFactory factory) {
    app.Service<AdFactoryHolder>().factory = std::move(factory);
}

// Stops the pending retry first, then drops any unpaid reward and lets go of the service.
void AppLovinManager::Release() {
    m_retry.Stop();
    m_rewardCallBack = nullptr;
    m_service.reset();
}

// Doubles the wait per failure and caps it: attempt 1 gives 2 s, attempt 3 gives 8 s, and attempt
// 6 or later gives 64 s.
double AppLovinManager::RetryDelay(int attempt) { return std::exp2(std::clamp(attempt, 1, 6)); }

void AppLovinManager::InitializeRewardedAds() {
    // The in-game content may load more than once in a run; the service starts once.
    if (m_service) return;
    AdFactoryHolder& holder = App().Service<AdFactoryHolder>();
    m_service = holder.factory ? holder.factory(App()) : MakeStandIn(App());
    // The pointer stays null here, so a later call tries to make the service again.
    if (!m_service) {
        base::Error("AppLovinManager: no ad service was made; rewarded ads stay unavailable");
        return;
    }
    m_listener = std::make_shared<Listener>(*this);
    // The listener goes in before Initialize, so that the report of a finished start finds it even
    // if it comes during that call.
    m_service->SetListener(m_listener);
    m_service->SetSdkKey(kSdkKey);
    m_service->Initialize();
}

void AppLovinManager::OnSdkInitializedEvent() {
    // The load, failure, hidden and reward handlers do nothing until this is set.
    m_adEventsOn = true;
    LoadRewardedAd();
}

void AppLovinManager::LoadRewardedAd() {
    if (m_service) m_service->LoadRewardedAd(adUnitId);
}

bool AppLovinManager::ShowRewardedAd(std::function<void()> action) {
    // Owners of the ad-free product get the reward at once, with no ad and no need for a service.
    if (Define::IsAdFree) {
        if (action) action();
        return true;
    }
    if (!m_service || !m_service->IsRewardedAdReady(adUnitId)) {
        // Asks for an ad now so that a later try may succeed. The action is not kept, so an ad
        // that loads afterwards grants nothing by itself.
        LoadRewardedAd();
        m_rewardCallBack = nullptr;
        GlobalContent::ShowGlobalNotice(LocalStringManager::isAlive()
                                            ? LocalStringManager::Instance()->GetLocalString("Common_Message_No_Ad")
                                            : std::string("Common_Message_No_Ad"));
        return false;
    }
    // Stored before the ad is shown, since the reward report may arrive while the call is still
    // running.
    m_rewardCallBack = std::move(action);
    m_service->ShowRewardedAd(adUnitId);
    return true;
}

void AppLovinManager::OnRewardedAdLoadedEvent(const std::string& /*adUnitId*/) {
    if (m_adEventsOn) retryAttempt = 0;
}

void AppLovinManager::OnRewardedAdLoadFailedEvent(const std::string& unit, const RewardedAdError& error) {
    if (!m_adEventsOn) return;
    // Counted before the delay is worked out, so the first failure waits 2 s. A successful load
    // sets the count back to 0.
    ++retryAttempt;
    const double wait = RetryDelay(retryAttempt);
    base::Log("rewarded ad {} failed to load ({}: {}); next try in {} s", unit, error.code, error.message, wait);
    // Replaces a retry that is still waiting, so at most one is pending.
    m_retry.Stop();
    m_retry = StartRoutine(RetryLoad(wait));
}

engine::Routine AppLovinManager::RetryLoad(double seconds) {
    co_await engine::Seconds(seconds);
    LoadRewardedAd();
}

void AppLovinManager::OnRewardedAdFailedToDisplayEvent(const std::string& unit, const RewardedAdError& error) {
    if (!m_adEventsOn) return;
    base::Log("rewarded ad {} could not be shown ({}: {}); no reward", unit, error.code, error.message);
    // Forgotten before the next load, so that a later ad cannot pay out for this one.
    m_rewardCallBack = nullptr;
    LoadRewardedAd();
}

void AppLovinManager::OnRewardedAdHiddenEvent(const std::string& /*adUnitId*/) {
    if (!m_adEventsOn) return;
    // A reward that had not come by now never will: closed early.
    m_rewardCallBack = nullptr;
    LoadRewardedAd();
}

void AppLovinManager::OnRewardedAdReceivedRewardEvent(const std::string& /*adUnitId*/, const std::string& /*label*/,
                                                      int /*amount*/) {
    if (!m_adEventsOn) return;
    // Moved out and cleared before it runs. A repeated report then finds nothing to pay, and a
    // reward that itself shows another ad can store a new callback without losing it.
    std::function<void()> reward = std::move(m_rewardCallBack);
    m_rewardCallBack = nullptr;
    if (reward) reward();
}

}  // namespace Varnholt
