// The store review's local stand-in.

#include "sdk/platform/local_store_review.h"

namespace Varnholt {

// Plays the two review steps by queuing their callbacks in m_pending, which the system registered
// here swaps out and runs in the results phase. A request sets m_requested, and a launch needs it.
LocalStoreReview::LocalStoreReview(engine::Application& app, std::function<void(PlatformTestSheet)> showSheet)
    : m_app(app), m_showSheet(std::move(showSheet)) {
    m_system = m_app.AddSystem(engine::Phase::Results, [this] {
        std::deque<std::function<void()>> due;
        due.swap(m_pending);
        for (std::function<void()>& report : due) report();
    });
}

LocalStoreReview::~LocalStoreReview() { m_app.RemoveSystem(m_system); }

void LocalStoreReview::RequestReviewFlow(Done done) {
    m_requested = true;
    m_pending.push_back([done] {
        if (done) done({true, {}});
    });
}

void LocalStoreReview::LaunchReviewFlow(Done done) {
    if (!m_requested) {
        m_pending.push_back([done] {
            if (done) done({false, "NoReviewInfo"});
        });
        return;
    }
    // The request is used up, so a second launch without a new request reports "NoReviewInfo".
    m_requested = false;
    if (m_showSheet) {
        PlatformTestSheet sheet;
        sheet.titleKey = "Platform_Test_Review_Title";
        sheet.bodyKey = "Platform_Test_Review_Desc";
        sheet.buttons.push_back({"Common_UI_Close", {}});
        m_showSheet(std::move(sheet));
    }
    // Queued right after the sheet is shown; the result does not wait for it to be closed.
    m_pending.push_back([done] {
        if (done) done({true, {}});
    });
}

}  // namespace Varnholt
