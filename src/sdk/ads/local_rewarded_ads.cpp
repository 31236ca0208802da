// The ad service's local stand-in.

#include "sdk/ads/local_rewarded_ads.h"

#include <algorithm>
#include <cctype>

#include "base/log.h"

namespace Varnholt {

namespace {
// These codes travel in RewardedAdError, whose default code of 0 means no error; LoadRewardedAd
// relies on that, so none of them may be 0.
constexpr int kNotInitialised = 1;
constexpr int kBadAdUnit = 2;
constexpr int kNothingLoaded = 3;
constexpr int kFailedOnPurpose = 4;
}  // namespace

LocalRewardedAds::LocalRewardedAds(engine::Application& app, LocalAdSetup setup)
    : m_app(app), m_setup(std::move(setup)) {
    m_system = m_app.AddSystem(engine::Phase::Results, [this] { Deliver(); });
}

// Queued loads and the sheet's callback hold their own copies of the flag's pointer, so the flag
// outlives the service and has to be set to false for them to see that `this` is gone. The
// system's callback captures a bare `this` and has no such check, so it is removed here.
LocalRewardedAds::~LocalRewardedAds() {
    *m_alive = false;
    m_app.RemoveSystem(m_system);
}

bool LocalRewardedAds::IsSdkKey(std::string_view key) {
    return key.size() == 86 &&
           std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
}

bool LocalRewardedAds::IsAdUnitId(std::string_view id) {
    return id.size() == 16 && std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isxdigit(c); });
}

void LocalRewardedAds::Post(Report report) { m_pending.push_back(std::move(report)); }

void LocalRewardedAds::Deliver() {
    // Reports queued while these run wait for the next frame, as results do.
    std::deque<Report> due;
    due.swap(m_pending);
    // The listener is locked anew for each report. If it is gone the report is dropped without
    // running, so a dropped load leaves no ad ready either.
    for (Report& report : due)
        if (std::shared_ptr<RewardedAdListener> listener = m_listener.lock()) report(*listener);
}

void LocalRewardedAds::Initialize() {
    // A refused key leaves m_initialised false, so later loads fail with kNotInitialised. Once a
    // good key has been taken, calling again posts no second report.
    if (!IsSdkKey(m_sdkKey)) {
        base::Error("the test ad service refuses the SDK key \"{}\"; no ad will load", m_sdkKey);
        return;
    }
    if (m_initialised) return;
    m_initialised = true;
    Post([](RewardedAdListener& listener) { listener.onSdkInitialized(); });
}

void LocalRewardedAds::LoadRewardedAd(const std::string& adUnitId) {
    RewardedAdError error;
    if (!m_initialised)
        error = {kNotInitialised, "the ad service is not initialised"};
    else if (!IsAdUnitId(adUnitId))
        error = {kBadAdUnit, "no such ad unit"};
    if (error.code != 0) {
        Post([adUnitId, error](RewardedAdListener& listener) { listener.onRewardedAdLoadFailed(adUnitId, error); });
        return;
    }
    // The ad is there when the report is: a show asked for before it sees none.
    std::shared_ptr<bool> alive = m_alive;
    Post([this, alive, adUnitId](RewardedAdListener& listener) {
        if (!*alive) return;
        // One ad is held at a time: loading a second unit before a show replaces the first.
        m_loadedUnit = adUnitId;
        listener.onRewardedAdLoaded(adUnitId);
    });
}

bool LocalRewardedAds::IsRewardedAdReady(const std::string& adUnitId) const {
    // An empty m_loadedUnit means no ad, so without the empty test an empty id would count as
    // ready.
    return !m_showing && !m_loadedUnit.empty() && m_loadedUnit == adUnitId;
}

void LocalRewardedAds::ShowRewardedAd(const std::string& adUnitId) {
    if (!IsRewardedAdReady(adUnitId) || !m_setup.showSheet) {
        RewardedAdError error{kNothingLoaded, "no test ad is loaded or there is nowhere to show it"};
        Post(
            [adUnitId, error](RewardedAdListener& listener) { listener.onRewardedAdFailedToDisplay(adUnitId, error); });
        return;
    }
    // Both fields change before the sheet opens, because a sheet that calls back at once would
    // otherwise find m_showing false and its ending would be ignored.
    m_loadedUnit.clear();
    m_showing = true;
    std::shared_ptr<bool> alive = m_alive;
    m_setup.showSheet([this, alive, adUnitId](TestAdEnd end) {
        if (*alive) Ended(adUnitId, end);
    });
}

void LocalRewardedAds::Ended(const std::string& adUnitId, TestAdEnd end) {
    // Only the first ending of a show counts, so a sheet that calls back twice can't earn two
    // rewards.
    if (!m_showing) return;
    m_showing = false;
    switch (end) {
        case TestAdEnd::Watched:
            // Reports are delivered in the order posted, so the reward has to be posted before the
            // hidden report.
            Post([adUnitId](RewardedAdListener& listener) {
                listener.onRewardedAdReceivedReward(adUnitId, kRewardLabel, 1);
            });
            Post([adUnitId](RewardedAdListener& listener) { listener.onRewardedAdHidden(adUnitId); });
            break;
        case TestAdEnd::ClosedEarly:
            Post([adUnitId](RewardedAdListener& listener) { listener.onRewardedAdHidden(adUnitId); });
            break;
        case TestAdEnd::Failed:
            Post([adUnitId](RewardedAdListener& listener) {
                listener.onRewardedAdFailedToDisplay(adUnitId, {kFailedOnPurpose, "the test ad was told to fail"});
            });
            break;
    }
}

}  // namespace Varnholt
