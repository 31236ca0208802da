// The host's loop: frames from the clock, minimising, quitting with requests in flight, running without a window.

#include "engine/host/host.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include "engine/core/component.h"
#include "engine/platform/in_process_http_client.h"
#include "engine/platform/manual_clock.h"
#include "engine/render/render_fixture.h"

namespace engine {
namespace {

/// Records the hooks the host should raise.
class Watcher : public Component {
public:
    // Counts frames through the Update hook, so the tests can tell running the game apart from
    // drawing it.
    void Update() override { ++updates; }
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
    void OnApplicationQuit() override { *quit = true; }
    int updates = 0;
    std::vector<bool> pauses;
    bool* quit = nullptr;  // outlives the watcher, which shutting down destroys
};

// Opens a host on a hand-driven clock and an HTTP client that answers 200 to any request. The
// clock pointer is borrowed, because the host takes ownership. If opening fails, watcher stays
// null, so tests check host before stepping.
struct Fixture {
    std::unique_ptr<Host> host;
    ManualClock* clock = nullptr;
    Watcher* watcher = nullptr;
    int draws = 0;
    bool quit = false;

    explicit Fixture(bool drawing) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        test::KeepGlDriverLoaded();
        auto owned = std::make_unique<ManualClock>(1000.0);
        // The raw pointer has to be taken before the move below, which leaves owned empty.
        clock = owned.get();
        HostOptions options;
        options.drawing = drawing;
        options.window.vsync = false;
        std::string error;
        host = Host::Open(options, std::move(owned), std::make_unique<InProcessHttpClient>([](const HttpRequest&) {
                              HttpResult result;
                              result.outcome = HttpOutcome::Response;
                              result.status = 200;
                              return result;
                          }),
                          error);
        EXPECT_TRUE(host) << error;
        if (!host) return;
        watcher = &host->App().CreateObject("Watcher").AddComponent<Watcher>();
        watcher->quit = &quit;
        // Captures this, so the fixture must stay at one address while the host runs.
        host->App().AddSystem(Phase::Draw, [this] { ++draws; });
    }

    bool Step(double seconds = 1.0 / 60.0) {
        // Time moves before the step, so the frame sees these seconds as its delta: Step(0.1)
        // gives a deltaTime of 0.1.
        clock->Advance(seconds);
        return host->Step();
    }

    // Needs a fixture opened with drawing on, since GetWindow() is null without it. The event
    // waits in SDL's queue until the next Step.
    void PushWindowEvent(Uint8 kind) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = kind;
        event.window.windowID = SDL_GetWindowID(host->GetWindow()->Handle());
        SDL_PushEvent(&event);
    }
};

TEST(HostTest, FramesTakeTheClocksTimeAndMinimisingPausesOnlyTheDrawing) {
    Fixture f(true);
    ASSERT_TRUE(f.host);
    ASSERT_TRUE(f.Step(0.1));
    EXPECT_DOUBLE_EQ(f.host->App().GetTime().deltaTime, 0.1);
    EXPECT_EQ(f.draws, 1);

    int updates = f.watcher->updates;
    f.PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    ASSERT_TRUE(f.Step());
    ASSERT_TRUE(f.Step());
    // Two frames ran minimised but one pause was recorded: the hook marks the change, not the
    // state.
    EXPECT_EQ(f.watcher->pauses, std::vector<bool>{true});
    EXPECT_EQ(f.draws, 1);
    EXPECT_EQ(f.watcher->updates, updates + 2) << "the game goes on while minimised";

    f.PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    ASSERT_TRUE(f.Step());
    EXPECT_EQ(f.watcher->pauses, (std::vector<bool>{true, false}));
    // The restore is handled before drawing in the same step, so the count goes from 1 to 2
    // without losing a frame.
    EXPECT_EQ(f.draws, 2);
    EXPECT_EQ(f.host->GetViewport().pixels, f.host->GetWindow()->DrawableSize());
}

TEST(HostTest, QuittingAnswersRequestsInFlightThenShutsDown) {
    Fixture f(true);
    ASSERT_TRUE(f.host);
    bool answered = false;
    // The callback writes to a local by reference, so answered must live until Close has delivered
    // the result.
    f.host->Http().Send({.url = "http://127.0.0.1:3013/ping"},
                        [&](HttpResult result) { answered = result.IsSuccess(); });
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // The step that meets the quit event returns false and leaves the request waiting. Close then
    // delivers the answer and raises the quit hook.
    EXPECT_FALSE(f.Step());
    EXPECT_FALSE(answered);
    f.host->Close();
    EXPECT_TRUE(answered);
    EXPECT_TRUE(f.quit);
    EXPECT_FALSE(f.Step());

    // A quit asked for by the application ends the loop in the same way as SDL's event.
    Fixture asked(true);
    ASSERT_TRUE(asked.host);
    asked.host->App().RequestQuit();
    EXPECT_FALSE(asked.Step());
}

TEST(HostTest, RunsWithoutAWindowAndResizesTheLayoutSize) {
    Fixture f(false);
    ASSERT_TRUE(f.host);
    EXPECT_EQ(f.host->GetWindow(), nullptr);
    ASSERT_TRUE(f.Step());
    EXPECT_EQ(f.draws, 0);
    EXPECT_EQ(f.watcher->updates, 1);
    // With no window to measure, the viewport takes its pixel size from this call.
    f.host->Resize({2560, 1080});
    EXPECT_EQ(f.host->GetViewport().pixels, glm::ivec2(2560, 1080));
    // A capture on a host that draws nothing is settled as false at once, with no further step.
    f.host->CaptureNextFrame("never.png");
    EXPECT_EQ(f.host->LastCapture(), false);
}

}  // namespace
}  // namespace engine
