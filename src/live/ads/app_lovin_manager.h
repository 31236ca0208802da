#pragma once
// The game's one door to rewarded video ads. A screen that grants something for an ad hands
// ShowRewardedAd the action that grants it; the action runs when the ad service reports the reward, or at
// once for a player who owns the ad-free product. One ad is kept loaded ahead; a failed load is retried
// after 2, 4, 8, 16, 32 and then 64 s of game time.
//
//   AppLovinManager::Instance()->ShowRewardedAd([] { DungeonManager::Instance()->PushAdReward(); });

#include <functional>
#include <memory>
#include <string>

#include "app/singletons/mono_singleton.h"
#include "engine/core/routine.h"
#include "sdk/ads/rewarded_ad_service.h"

namespace Varnholt {

class AppLovinManager : public MonoSingleton<AppLovinManager> {
public:
    using ServiceFactory = std::function<std::unique_ptr<RewardedAdService>(engine::Application& app)>;
    /// Replaces the ad service that the manager makes, for tests; empty restores the stand-in.
    static void SetServiceFactory(engine::Application& app, ServiceFactory factory);

    /// The build's rewarded ad unit and the key the service is started with.
    static constexpr const char* kAdUnitId = "7c3e91a04bd25f68";
    static constexpr const char* kSdkKey =
        "vH3kQ9xR2mT7nL5pW8yB4cZ6dF1gJ0sA-uE_oI3rK7tN9qX2vM5wY8zC1bD4fG6hS0jL3pR7kT9nQ2xW5yV8mB";

    /// Starts the service once; the first ad loads when it reports that it is ready.
    void InitializeRewardedAds();
    void LoadRewardedAd();
    /// Ad-free: runs the action at once and answers true. No ad ready: the notice "Common_Message_No_Ad",
    /// a new load and false, and the action never runs. Otherwise the ad shows and the action waits for its
    /// reward, replacing any earlier one; true.
    bool ShowRewardedAd(std::function<void()> action);

    void OnSdkInitializedEvent();
    void OnRewardedAdLoadedEvent(const std::string& adUnitId);
    void OnRewardedAdLoadFailedEvent(const std::string& adUnitId, const RewardedAdError& error);
    void OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, const RewardedAdError& error);
    void OnRewardedAdHiddenEvent(const std::string& adUnitId);
    void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const std::string& label, int amount);

    /// Seconds before the next load after `attempt` failures in a row.
    static double RetryDelay(int attempt);
    bool HasPendingReward() const { return static_cast<bool>(m_rewardCallBack); }
    RewardedAdService* Service() { return m_service.get(); }

    std::string adUnitId = kAdUnitId;
    int retryAttempt = 0;

protected:
    void Release() override;

private:
    class Listener;
    engine::Routine RetryLoad(double seconds);

    std::function<void()> m_rewardCallBack;
    std::unique_ptr<RewardedAdService> m_service;
    std::shared_ptr<Listener> m_listener;
    engine::RoutineHandle m_retry;
    /// The ad events count only once the service has said it is ready.
    bool m_adEventsOn = false;
};

}  // namespace Varnholt
