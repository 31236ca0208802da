// The review prompt: the request, then the launch; a failure of either is only logged.

#include "live/project_review_manager.h"

#include <gtest/gtest.h>

#include "base/log.h"
#include "live/live_fixture.h"

namespace Varnholt {
namespace {

// Neither flow calls back at once. The callback waits in pending until the test answers, as a real
// store would reply later.
struct ScriptedReview final : StoreReview {
    StoreReviewResult request{true, {}};
    StoreReviewResult launch{true, {}};
    std::vector<std::string>* steps = nullptr;
    void RequestReviewFlow(Done done) override {
        steps->push_back("request");
        // The result is copied into the callback, so it stays fixed from the moment the flow
        // starts.
        pending = [done, result = request] { done(result); };
    }
    void LaunchReviewFlow(Done done) override {
        steps->push_back("launch");
        pending = [done, result = launch] { done(result); };
    }
    std::function<void()> pending;
};

class ProjectReviewManagerTest : public test::LiveFixture {
protected:
    ProjectReviewManagerTest() {
        sink = base::AddLogSink([this](base::LogLevel, std::string_view text) { logs.emplace_back(text); });
        // The factory reads request and launch when the review is made, so a test has to set them
        // before it first uses the manager.
        ProjectReviewManager::SetReviewFactory(*app, [this](engine::Application&) {
            auto made = std::make_unique<ScriptedReview>();
            made->steps = &steps;
            made->request = request;
            made->launch = launch;
            // Ownership leaves with the return value; this plain pointer is kept just so that
            // Answer can reach the waiting callback.
            review = made.get();
            return made;
        });
    }
    // The sink writes into this fixture's logs and has to go before they do.
    ~ProjectReviewManagerTest() override { base::RemoveLogSink(sink); }

    void Answer() {
        // The callback is moved out and pending cleared before it runs, because the request's
        // callback starts the launch, which stores a new one. Clearing afterwards would lose the
        // launch.
        std::function<void()> pending = std::move(review->pending);
        review->pending = nullptr;
        if (pending) pending();
        Frames(1);
    }
    // The whole text must match, so a message with anything added does not count.
    bool Logged(std::string_view text) const { return std::find(logs.begin(), logs.end(), text) != logs.end(); }

    int sink = 0;
    std::vector<std::string> logs;
    std::vector<std::string> steps;
    StoreReviewResult request{true, {}};
    StoreReviewResult launch{true, {}};
    ScriptedReview* review = nullptr;
};

TEST_F(ProjectReviewManagerTest, RequestsThenLaunchesTheReview) {
    ProjectReviewManager::Instance()->ShowReview();
    // The first answer ends the request and thereby starts the launch; the second ends the launch.
    Answer();
    Answer();
    EXPECT_EQ(steps, (std::vector<std::string>{"request", "launch"}));
    EXPECT_TRUE(Logged("Open Review Over!"));
}

TEST_F(ProjectReviewManagerTest, AFailedRequestStopsBeforeTheLaunch) {
    request = {false, "PlayStoreNotFound"};
    ProjectReviewManager::Instance()->ShowReview();
    Answer();
    EXPECT_EQ(steps, (std::vector<std::string>{"request"}));
    EXPECT_TRUE(Logged("requestFlowOperation.Error : PlayStoreNotFound"));
}

TEST_F(ProjectReviewManagerTest, AFailedLaunchIsLogged) {
    launch = {false, "Internal"};
    ProjectReviewManager::Instance()->ShowReview();
    Answer();
    Answer();
    EXPECT_TRUE(Logged("launchFlowOperation.Error : Internal"));
    EXPECT_FALSE(Logged("Open Review Over!"));
}

}  // namespace
}  // namespace Varnholt
