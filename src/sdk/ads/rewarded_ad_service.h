#pragma once
// The ad-mediation service as the game sees it: rewarded video ads for one ad unit. Every report reaches
// the listener on the main thread in a later frame, never inside the call that caused it.

#include <memory>
#include <string>

namespace Varnholt {

struct RewardedAdError {
    int code = 0;
    std::string message;
};

/// What the service reports. Each has an empty default.
class RewardedAdListener {
public:
    virtual ~RewardedAdListener() = default;
    virtual void onSdkInitialized() {}
    virtual void onRewardedAdLoaded(const std::string& /*adUnitId*/) {}
    virtual void onRewardedAdLoadFailed(const std::string& /*adUnitId*/, const RewardedAdError& /*error*/) {}
    /// The ad was shown and closed, watched to the end or not.
    virtual void onRewardedAdHidden(const std::string& /*adUnitId*/) {}
    virtual void onRewardedAdFailedToDisplay(const std::string& /*adUnitId*/, const RewardedAdError& /*error*/) {}
    /// The player watched long enough to earn the reward; it comes before the ad's hidden report.
    virtual void onRewardedAdReceivedReward(const std::string& /*adUnitId*/, const std::string& /*label*/,
                                            int /*amount*/) {}
};

class RewardedAdService {
public:
    virtual ~RewardedAdService() = default;

    /// Held weakly: a listener that is gone hears nothing.
    virtual void SetListener(std::weak_ptr<RewardedAdListener> listener) = 0;
    /// Given before Initialize.
    virtual void SetSdkKey(const std::string& key) = 0;
    /// onSdkInitialized follows.
    virtual void Initialize() = 0;
    /// One of onRewardedAdLoaded or onRewardedAdLoadFailed follows.
    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    /// Shows the loaded ad: a reward and then the hidden report follow, or the hidden report alone, or a
    /// display failure. The loaded ad is used up either way.
    virtual void ShowRewardedAd(const std::string& adUnitId) = 0;
};

}  // namespace Varnholt
