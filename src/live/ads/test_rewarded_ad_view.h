#pragma once
// The stand-in ad service's test ad, over every screen: a yellow "test" band, a line saying that no real
// ad plays, and three buttons for the three ends an ad can have (watched to the end, closed early, failed).
// The back key closes it early, as it would close a real ad.

#include <functional>

#include <boost/describe.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "sdk/ads/local_rewarded_ads.h"
#include "ui/framework/back_key_hold.h"

namespace engine {
class Button;
}  // namespace engine

namespace Varnholt {

class TestRewardedAdView : public engine::Component {
public:
    /// Builds the ad from the built-in resource on the top layer; `ended` runs once, when a button is
    /// pressed. With no UI to stand on the ad fails at once.
    static void Show(std::function<void(TestAdEnd)> ended);

    engine::Ref<engine::Button> m_watchBtn;
    engine::Ref<engine::Button> m_closeBtn;
    engine::Ref<engine::Button> m_failBtn;

    static constexpr const char* kResource = "Ads/TestRewardedAd";

private:
    void Bind(std::function<void(TestAdEnd)> ended);
    void End(TestAdEnd end);

    std::function<void(TestAdEnd)> m_ended;
    BackKeyHold m_backKey;

    BOOST_DESCRIBE_CLASS(TestRewardedAdView, (), (m_watchBtn, m_closeBtn, m_failBtn), (), ())
};

}  // namespace Varnholt
