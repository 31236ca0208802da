// The developer aids: the frame-rate readout and the on-screen error list.

#include "app/app_fixture.h"
#include "app/debug/debug_to_screen.h"
#include "app/debug/frame_checker.h"
#include "base/number_format.h"

namespace Varnholt::test {
namespace {

using DebugAidsTest = AppFixture;

// Runs the two aids as components in a fresh application, stepping frames of a chosen length so
// that the rates are known beforehand. The checker is fed by frame times, the error list by log
// calls made after its Init.
TEST_F(DebugAidsTest, TheWorstRateFollowsTheLowestAndResetsEveryFifteenSeconds) {
    auto& checker = app->CreateObject("Checker").AddComponent<FrameChecker>();
    EXPECT_EQ(checker.worstFps, 100.0f);
    Frames(120);
    EXPECT_NEAR(checker.fps, 60.0f, 0.5f);
    EXPECT_NEAR(checker.worstFps, 60.0f, 0.5f);
    // Thirty frames of 1/20 s make 1.5 s at 20 frames a second; the bound of 25 leaves some slack
    // above that.
    for (int i = 0; i < 30; ++i) app->Frame(1.0 / 20.0);  // a slow patch
    EXPECT_LT(checker.worstFps, 25.0f);
    EXPECT_EQ(checker.text.substr(checker.text.find(')')), ") //worst : " + base::ToString(checker.worstFps, "F1"));
    // These 900 frames last 15 s, so a reset must fall among them and the slow patch drops out.
    Frames(15 * 60);
    EXPECT_NEAR(checker.worstFps, 60.0f, 0.5f) << "back to 100 at the reset, then the rate since";
}

TEST_F(DebugAidsTest, OnlyTheLastTwentyErrorsShow) {
    auto& screen = app->CreateObject("Debug").AddComponent<DebugToScreen>();
    base::Error("before init");
    EXPECT_EQ(screen.Text(), "");
    screen.Init();
    base::Warn("a warning");
    base::Log("a line");
    EXPECT_EQ(screen.Text(), "");
    for (int i = 1; i <= 21; ++i) base::Error("e{}", i);
    std::string expected;
    // Of 21 errors e1 is pushed out; e2 to e21 stay, oldest first, each with a line break before
    // it.
    for (int i = 2; i <= 21; ++i) expected += "\n [Error] : e" + std::to_string(i);
    EXPECT_EQ(screen.Text(), expected);
    screen.Owner().Destroy();
    Frames(1);
    base::Error("after");  // no listener left to reach a freed component
}

}  // namespace
}  // namespace Varnholt::test
