// Hold-to-repeat: a short press clicks, a hold past the delay starts pushing every second frame at
// 60 frames a second, long holds run the push more often, and a release or a disable ends the hold
// by the same delay rule.

#include "ui/framework/widgets/ui_push_btn.h"

#include <gtest/gtest.h>

#include "data/build_environment_select_asset.h"
#include "data/table_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "ui/framework/ui_framework_fixture.h"

namespace Varnholt::push_btn_test {

class PushBtnTest : public test::UIFrameworkFixture {
protected:
    PushBtnTest() {
        engine::GameObject& object = manager.screenCanvasContent->CreateChild("LevelUp");
        object.AddComponent<engine::UIRect>().SetSize({200, 100});  // in the middle of the canvas
        object.AddComponent<engine::Image>();
        push = &object.AddComponent<UIPushBtn>();
        push->SetOnPushStart([this] { log += 'S'; });
        push->SetOnPush([this] { ++pushRuns; });
        push->SetOnPushEnd([this] { log += 'E'; });
        push->SetOnClick([this] { log += 'C'; });
        Frames(1);  // the button starts and joins its trigger
    }

    void Down() {
        ui.GetInput().Push(engine::InputEvent::Down({640, 360}));
        app->Frame(kStep);
    }
    void Up() {
        ui.GetInput().Push(engine::InputEvent::Up({640, 360}));
        app->Frame(kStep);
    }
    void Hold(int frames) {
        for (int i = 0; i < frames; ++i) app->Frame(kStep);
    }

    /// Selects an environment through the build environment table.
    void Select(const char* environment) {
        if (!registered) {
            registered = true;
            std::string text = R"({"BuildElement": "Product", "Environments": {)";
            for (const char* name : {"Develop", "QA", "Stage", "Product"})
                text += fmt::format(R"({}"{}": {{"ServerURL": "u", "ServerPort": "1", "GameChat_Project_ID": "p",
                    "GameChat_ChatChannel": "c", "GameChat_SystemChannel": "s", "GameChat_NoticeChannel": "n",
                    "GameChat_AdminChannel": "a"}})",
                                    name == std::string_view("Develop") ? "" : ",", name);
            std::string error;
            std::optional<BuildEnvironmentSelectAsset> parsed = BuildEnvironmentSelectAsset::Parse(text + "}}", error);
            ASSERT_TRUE(parsed) << error;
            TableManager::Instance()->Register(std::make_shared<BuildEnvironmentSelectAsset>(std::move(*parsed)));
        }
        std::optional<BuildEnvironmentEnum> chosen = base::ParseEnum<BuildEnvironmentEnum>(environment);
        ASSERT_TRUE(chosen);
        TableManager::Instance()->GetTableClass<BuildEnvironmentSelectAsset>()->BuildElement = *chosen;
    }

    /// A binary fraction, so that eight frames make exactly one second.
    static constexpr double kStep = 0.125;
    bool registered = false;
    UIPushBtn* push = nullptr;
    std::string log;
    int pushRuns = 0;
};

TEST_F(PushBtnTest, AShortPressClicksOnceAndNeverPushes) {
    Down();
    Hold(2);  // 0.25 s
    Up();     // released 0.375 s after the press
    EXPECT_EQ(log, "C");
    EXPECT_EQ(pushRuns, 0);
    Hold(8);
    EXPECT_EQ(log, "C") << "nothing after the release";
}

TEST_F(PushBtnTest, AReleaseExactlyAtTheDelayEndsAPushThatNeverStarted) {
    Down();
    Hold(3);  // 0.375 s: not yet past the delay
    Up();     // exactly 0.5 s
    EXPECT_EQ(log, "E");
    EXPECT_EQ(pushRuns, 0);
}

TEST_F(PushBtnTest, AHoldPushesEverySecondFrameAtSixtyFramesASecond) {
    ui.GetInput().Push(engine::InputEvent::Down({640, 360}));
    Frames(1);
    Frames(30);  // 0.5 s: the delay has not been passed strictly before this
    EXPECT_EQ(log, "");
    Frames(20);
    EXPECT_EQ(log, "S");
    EXPECT_GE(push->pushcount, 9);
    EXPECT_LE(push->pushcount, 10);
    ui.GetInput().Push(engine::InputEvent::Up({640, 360}));
    Frames(1);
    EXPECT_EQ(log, "SE");
}

TEST_F(PushBtnTest, LongHoldsRunThePushMoreOftenOutsideDevelopAndFarMoreInDevelop) {
    struct Case {
        const char* environment;
        int pushes;  // pushes of the hold
        int runs;    // push actions run in all
    };
    // Outside Develop pushes 0..9 run once and 10..19 twice; in Develop push k runs k + 1 times.
    for (const Case& c :
         {Case{"Product", 10, 10}, Case{"Product", 11, 12}, Case{"QA", 21, 33}, Case{"Develop", 11, 66}}) {
        Select(c.environment);
        pushRuns = 0;
        log.clear();
        Down();
        ASSERT_TRUE(FramesUntil([&] { return push->pushcount == c.pushes; }, 600)) << c.environment;
        Up();
        EXPECT_EQ(pushRuns, c.runs) << c.environment << " " << c.pushes;
        EXPECT_EQ(log, "SE");
    }
}

TEST_F(PushBtnTest, DisablingAHeldButtonEndsTheHoldByTheSameRule) {
    Down();
    Hold(1);
    push->Owner().SetActive(false);
    EXPECT_EQ(log, "C") << "held 0.125 s: a click";
    push->Owner().SetActive(true);

    log.clear();
    Down();
    Hold(6);
    EXPECT_EQ(log, "S");
    push->Owner().SetActive(false);
    EXPECT_EQ(log, "SE");
    int runs = pushRuns;
    Hold(8);
    EXPECT_EQ(pushRuns, runs) << "no pushes once hidden";
}

TEST(PushBtnRule, RunsOfAPush) {
    struct Case {
        int pushcount;
        bool develop;
        int runs;
    };
    for (const Case& c : {Case{0, false, 1}, Case{9, false, 1}, Case{10, false, 2}, Case{19, false, 2},
                          Case{20, false, 3}, Case{0, true, 1}, Case{10, true, 11}, Case{-3, false, 1},
                          Case{std::numeric_limits<int>::max(), true, std::numeric_limits<int>::max()}})
        EXPECT_EQ(UIPushBtn::RunsOfPush(c.pushcount, c.develop), c.runs) << c.pushcount << " " << c.develop;
}

}  // namespace Varnholt::push_btn_test
