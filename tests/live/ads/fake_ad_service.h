/*
 * Records key, initialise, load and show calls as text in a State the test shares, and leaves both
 * readiness and listener reports to the test.
 */
#pragma once
// An ad service whose calls are written down and whose reports the test sends through the listener.

#include <memory>
#include <string>
#include <vector>

#include "sdk/ads/rewarded_ad_service.h"

namespace Varnholt::test {

class FakeAdService final : public RewardedAdService {
public:
    struct State {
        std::vector<std::string> calls;
        std::weak_ptr<RewardedAdListener> listener;
        bool ready = false;
        // Locks and dereferences in one step, so call it only after SetListener and while that
        // listener is still alive.
        RewardedAdListener& Heard() { return *listener.lock(); }
    };

    explicit FakeAdService(std::shared_ptr<State> state) : m_state(std::move(state)) {}

    void SetListener(std::weak_ptr<RewardedAdListener> listener) override { m_state->listener = std::move(listener); }
    void SetSdkKey(const std::string& key) override { m_state->calls.push_back("key " + key); }
    void Initialize() override { m_state->calls.push_back("initialise"); }
    void LoadRewardedAd(const std::string& unit) override { m_state->calls.push_back("load " + unit); }
    bool IsRewardedAdReady(const std::string&) const override { return m_state->ready; }
    void ShowRewardedAd(const std::string& unit) override {
        // Showing uses up the ad, so IsRewardedAdReady answers false until the test sets ready
        // again.
        m_state->ready = false;
        m_state->calls.push_back("show " + unit);
    }

private:
    std::shared_ptr<State> m_state;
};

}  // namespace Varnholt::test
