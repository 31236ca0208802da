#pragma once
// The ad service's local stand-in, which really works and plainly says that it is a test: an ad loads on
// the next frame, and showing one puts a test sheet over the game whose three buttons play out the three
// ends an ad can have: watched to the end (the reward, then the ad closes), closed early (it closes with
// no reward) and failed (it can't be shown). Every report is handed to the listener in the results phase
// of a later frame.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/application.h"
#include "sdk/ads/rewarded_ad_service.h"

namespace Varnholt {

/// How a test ad ends; the sheet's buttons in their order.
enum class TestAdEnd { Watched, ClosedEarly, Failed };

struct LocalAdSetup {
    /// Shows the test ad over the game and calls back once with how it ended. Unset: every show fails.
    std::function<void(std::function<void(TestAdEnd)> ended)> showSheet;
};

class LocalRewardedAds final : public RewardedAdService {
public:
    LocalRewardedAds(engine::Application& app, LocalAdSetup setup);
    ~LocalRewardedAds() override;

    void SetListener(std::weak_ptr<RewardedAdListener> listener) override { m_listener = std::move(listener); }
    void SetSdkKey(const std::string& key) override { m_sdkKey = key; }
    void Initialize() override;
    void LoadRewardedAd(const std::string& adUnitId) override;
    bool IsRewardedAdReady(const std::string& adUnitId) const override;
    void ShowRewardedAd(const std::string& adUnitId) override;

    /// 86 letters, digits, '-' or '_'.
    static bool IsSdkKey(std::string_view key);
    /// 16 hexadecimal digits.
    static bool IsAdUnitId(std::string_view id);
    static constexpr const char* kRewardLabel = "test";

private:
    using Report = std::function<void(RewardedAdListener&)>;
    void Post(Report report);
    void Deliver();
    void Ended(const std::string& adUnitId, TestAdEnd end);

    engine::Application& m_app;
    LocalAdSetup m_setup;
    engine::Application::SystemId m_system = 0;
    std::weak_ptr<RewardedAdListener> m_listener;
    std::deque<Report> m_pending;
    std::string m_sdkKey;
    std::string m_loadedUnit;
    bool m_initialised = false;
    bool m_showing = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace Varnholt
