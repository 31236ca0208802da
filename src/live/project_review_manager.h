#pragma once
// Asks the store to show its review prompt; failures are only logged.

#include <functional>
#include <memory>

#include "app/singletons/mono_singleton.h"
#include "engine/core/routine.h"
#include "sdk/platform/store_review.h"

namespace Varnholt {

class ProjectReviewManager : public MonoSingleton<ProjectReviewManager> {
public:
    using ReviewFactory = std::function<std::unique_ptr<StoreReview>(engine::Application& app)>;
    /// Replaces the store review that the manager makes, for tests; empty restores the stand-in.
    static void SetReviewFactory(engine::Application& app, ReviewFactory factory);

    void ShowReview();
    engine::Routine ReviewShow();

protected:
    void Release() override { m_review.reset(); }

private:
    std::unique_ptr<StoreReview> m_review;
};

}  // namespace Varnholt
