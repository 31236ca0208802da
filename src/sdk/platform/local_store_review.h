#pragma once
// The store review's local stand-in: the launch shows a plainly labelled test sheet, and each step
// reports in the results phase of a later frame.

#include <deque>

#include "engine/core/application.h"
#include "sdk/platform/local_game_platform.h"
#include "sdk/platform/store_review.h"

namespace Varnholt {

class LocalStoreReview final : public StoreReview {
public:
    /// `showSheet` may be empty: the launch then only reports.
    LocalStoreReview(engine::Application& app, std::function<void(PlatformTestSheet)> showSheet);
    ~LocalStoreReview() override;

    void RequestReviewFlow(Done done) override;
    void LaunchReviewFlow(Done done) override;

private:
    engine::Application& m_app;
    std::function<void(PlatformTestSheet)> m_showSheet;
    engine::Application::SystemId m_system = 0;
    std::deque<std::function<void()>> m_pending;
    bool m_requested = false;
};

}  // namespace Varnholt
