// Asks the store to show its review prompt.

#include "live/project_review_manager.h"

#include "engine/templates/component_registry.h"
#include "live/platform_test_sheet_view.h"
#include "sdk/platform/local_store_review.h"

namespace Varnholt {

// Runs the store's review prompt as a coroutine in two steps: request the flow, then launch it
// only if the request succeeded. ShowReview starts the routine; each step hands the store a
// callback that fills a result, and the routine waits until that result has a value.
VARNHOLT_COMPONENT(ProjectReviewManager);

namespace {

struct ReviewFactoryHolder {
    explicit ReviewFactoryHolder(engine::Application& /*app*/) {}
    ProjectReviewManager::ReviewFactory factory;
};

}  // namespace

// Takes effect for a manager that has not yet made its review object: ReviewShow asks the factory
// once and keeps the result until Release.
void ProjectReviewManager::SetReviewFactory(engine::Application& app, ReviewFactory factory) {
    app.Service<ReviewFactoryHolder>().factory = std::move(factory);
}

void ProjectReviewManager::ShowReview() { StartRoutine(ReviewShow()); }

engine::Routine ProjectReviewManager::ReviewShow() {
    if (!m_review) {
        ReviewFactoryHolder& holder = App().Service<ReviewFactoryHolder>();
        m_review = holder.factory ? holder.factory(App())
                                  : std::make_unique<LocalStoreReview>(App(), [](PlatformTestSheet sheet) {
                                        PlatformTestSheetView::Show(std::move(sheet));
                                    });
    }
    // The result is shared with the callback, so a reply that comes after the routine has ended
    // still writes to live memory.
    auto requested = std::make_shared<std::optional<StoreReviewResult>>();
    m_review->RequestReviewFlow([requested](const StoreReviewResult& result) { *requested = result; });
    engine::Until flow([requested] { return requested->has_value(); });
    co_await flow;
    if (!(*requested)->success) {
        base::Log("requestFlowOperation.Error : {}", (*requested)->error);
        co_return;
    }
    auto launched = std::make_shared<std::optional<StoreReviewResult>>();
    m_review->LaunchReviewFlow([launched](const StoreReviewResult& result) { *launched = result; });
    engine::Until shown([launched] { return launched->has_value(); });
    co_await shown;
    if (!(*launched)->success)
        base::Log("launchFlowOperation.Error : {}", (*launched)->error);
    else
        base::Log("Open Review Over!");
}

}  // namespace Varnholt
