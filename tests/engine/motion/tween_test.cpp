// Tweens on a running application: values over time, loops, delays, callbacks, owners and kills.

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/motion/tween_runner.h"

namespace engine {
namespace {

// Owns the application whose frames drive the tweens, along with the value and log they write to.
// Lifting the frame cap lets long frames pass in full.
class TweenTest : public ::testing::Test {
protected:
    void SetUp() override { app.GetTime().maximumDeltaTime = 10.0; }
    Application app;
    float value = 0.0f;
    std::vector<std::string> log;

    // The start value is read through the getter when the tween starts, not when it is made. Tests
    // that check values partway set the ease themselves.
    Tween FloatTo(float end, double duration) {
        return Tweens().To<float>([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    // One frame of `seconds`; the first frame of a test only starts the runner's tweens.
    void Frames(int count, double seconds) {
        for (int i = 0; i < count; ++i) app.Frame(seconds);
    }
};

TEST_F(TweenTest, LinearValueOverTimeAndCompletion) {
    Tween tween = FloatTo(10.0f, 1.0).SetEase(Ease::Linear).OnComplete([this] { log.push_back("done"); });
    Frames(1, 0.25);
    EXPECT_FLOAT_EQ(value, 2.5f);
    Frames(2, 0.25);
    EXPECT_FLOAT_EQ(value, 7.5f);
    EXPECT_TRUE(log.empty());
    // Time reaches 1.05, past the end, and the value stops at exactly 10.
    Frames(1, 0.3);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(log, std::vector<std::string>{"done"});
    // A finished tween is removed by default, so the handle goes dead and "done" cannot be logged
    // twice.
    EXPECT_FALSE(tween.IsActive());
    Frames(1, 0.25);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(Tweens().Count(), 0u);
}

TEST_F(TweenTest, ZeroDurationCompletesOnItsFirstStep) {
    FloatTo(4.0f, 0.0).OnStart([this] { log.push_back("start"); }).OnComplete([this] { log.push_back("done"); });
    // Even a frame of no length starts and completes it, with the start callback first.
    app.Frame(0.0);
    EXPECT_FLOAT_EQ(value, 4.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "done"}));
}

TEST_F(TweenTest, DelayCapturesTheStartValueWhenItEnds) {
    FloatTo(10.0f, 1.0).SetEase(Ease::Linear).SetDelay(0.5).OnStart([this] { log.push_back("start"); });
    Frames(1, 0.25);
    value = 2.0f;  // changed during the delay: the tween starts from here
    EXPECT_TRUE(log.empty());
    Frames(1, 0.25);
    EXPECT_EQ(log, std::vector<std::string>{"start"});
    EXPECT_FLOAT_EQ(value, 2.0f);
    // Half of the way from 2 to 10 is 6. Had the start been read before the delay, it would be 5.
    Frames(1, 0.5);
    EXPECT_FLOAT_EQ(value, 6.0f);
}

TEST_F(TweenTest, LoopKinds) {
    struct Case {
        LoopType type;
        std::vector<float> expected;  // after each 0.5 s frame, 1 s loops
    };
    // On a loop boundary Restart already shows the next loop's start, 0, but the last loop stays
    // on 10. Yoyo runs its third loop forwards and so also ends on 10. Incremental adds 10 per
    // loop. The seventh frame comes after the end and changes nothing.
    const Case cases[] = {
        {LoopType::Restart, {5, 0, 5, 0, 5, 10, 10}},
        {LoopType::Yoyo, {5, 10, 5, 0, 5, 10, 10}},
        {LoopType::Incremental, {5, 10, 15, 20, 25, 30, 30}},
    };
    for (const Case& c : cases) {
        value = 0.0f;
        FloatTo(10.0f, 1.0).SetEase(Ease::Linear).SetLoops(3, c.type);
        std::vector<float> seen;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            app.Frame(0.5);
            seen.push_back(value);
        }
        EXPECT_EQ(seen, c.expected) << static_cast<int>(c.type);
        // The finished tween must be gone, or it would write to value during the next case.
        EXPECT_EQ(Tweens().Count(), 0u);
    }
}

TEST_F(TweenTest, ForeverLoopKilledWithCompleteEndsAtTheLoopEnd) {
    // A loop count of -1 has no end of its own, so completion can only come from the kill below.
    Tween tween = FloatTo(10.0f, 1.0).SetEase(Ease::Linear).SetLoops(-1).OnComplete([this] { log.push_back("done"); });
    Frames(5, 0.5);
    EXPECT_FLOAT_EQ(value, 5.0f);
    // After 2.5 s the value is halfway through its third loop. Kill(true) jumps to the end of a
    // loop and calls the completion callback.
    tween.Kill(true);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(log, std::vector<std::string>{"done"});
    Frames(1, 0.5);
    EXPECT_FLOAT_EQ(value, 10.0f);
}

TEST_F(TweenTest, KillWithoutCompletingLeavesTheValue) {
    Tween tween = FloatTo(10.0f, 1.0).SetEase(Ease::Linear).OnComplete([this] { log.push_back("done"); });
    Frames(1, 0.5);
    // Without the flag the tween stops where it is and reports no completion.
    tween.Kill();
    Frames(3, 0.5);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_TRUE(log.empty());
    tween.Kill();  // a second kill, and calls on a dead handle, do nothing
    tween.Pause();
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, DiesQuietlyWithItsOwner) {
    GameObject& object = app.CreateObject("Label");
    // A tween made on a transform belongs to its object without SetOwner, which is why two are
    // counted below.
    Tweens().MoveLocal(object.GetTransform(), {4, 0, 0}, 1.0).SetEase(Ease::Linear).OnComplete([this] {
        log.push_back("done");
    });
    FloatTo(1.0f, 1.0).SetOwner(object).OnUpdate([this] { log.push_back("update"); });
    Frames(1, 0.5);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalPosition().x, 2.0f);
    EXPECT_EQ(Tweens().Count(object), 2u);
    object.Destroy();
    Frames(1, 0.5);  // destruction waits for the end of this frame
    // Updates may still have been logged during the frame in which the object was destroyed, so
    // only later frames are checked.
    log.clear();
    Frames(3, 0.5);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Tweens().Count(), 0u);
}

TEST_F(TweenTest, WorldTargetsGoThroughTheParent) {
    GameObject& parent = app.CreateObject("Parent");
    parent.GetTransform().SetLocalPosition({10, 0, 0});
    parent.GetTransform().SetLocalEulerAngles({0, 0, 30});
    GameObject& child = parent.CreateChild("Child");
    Tweens().Move(child.GetTransform(), {12, 0, 0}, 1.0).SetEase(Ease::Linear);
    Tweens().RotateWorld(child.GetTransform(), {0, 0, 90}, 1.0).SetEase(Ease::Linear);
    Frames(1, 1.0);
    EXPECT_NEAR(child.GetTransform().Position().x, 12.0f, 1e-4f);
    // The parent is already turned by 30 degrees, so a world angle of 90 needs a local one of 60.
    EXPECT_NEAR(child.GetTransform().LocalEulerAngles().z, 60.0f, 1e-3f);
}

TEST_F(TweenTest, KillByOwnerStopsOnlyItsTweens) {
    GameObject& a = app.CreateObject("A");
    GameObject& b = app.CreateObject("B");
    Tweens().Scale(a.GetTransform(), 2.0f, 1.0);
    Tweens().Scale(b.GetTransform(), 2.0f, 1.0).SetEase(Ease::Linear);
    Frames(1, 0.5);
    // Gives back the number of tweens killed, and true completes them first. Object b's tween goes
    // on and is halfway from 1 to 2.
    EXPECT_EQ(Tweens().Kill(a, true), 1);
    EXPECT_FLOAT_EQ(a.GetTransform().LocalScale().x, 2.0f);
    EXPECT_FLOAT_EQ(b.GetTransform().LocalScale().x, 1.5f);
    EXPECT_EQ(Tweens().Count(), 1u);
}

TEST_F(TweenTest, RelativeFromPauseAndUnscaledTime) {
    value = 1.0f;
    // The end value is added to the start: 1 + 2 = 3.
    FloatTo(2.0f, 1.0).SetEase(Ease::Linear).SetRelative();
    Frames(1, 1.0);
    EXPECT_FLOAT_EQ(value, 3.0f);

    value = 5.0f;
    // From swaps the ends: the value jumps to 0 and runs back to the 5 it had, so a quarter gives
    // 1.25.
    FloatTo(0.0f, 1.0).SetEase(Ease::Linear).From();
    Frames(1, 0.25);
    EXPECT_FLOAT_EQ(value, 1.25f);
    Frames(1, 0.75);
    EXPECT_FLOAT_EQ(value, 5.0f);

    value = 0.0f;
    Tween paused = FloatTo(10.0f, 1.0).SetEase(Ease::Linear).SetUnscaled();
    // With game time stopped, only an unscaled tween still moves. Pausing it works all the same.
    app.GetTime().timeScale = 0.0;
    Frames(1, 0.25);
    EXPECT_FLOAT_EQ(value, 2.5f);
    paused.Pause();
    Frames(1, 0.25);
    EXPECT_FLOAT_EQ(value, 2.5f);
    paused.Play();
    Frames(1, 0.25);
    EXPECT_FLOAT_EQ(value, 5.0f);
}

TEST_F(TweenTest, KeptTweenRestartsFromItsStart) {
    // Without auto kill the finished tween stays alive and complete, which is what lets Restart be
    // used on it.
    Tween tween = FloatTo(10.0f, 1.0).SetEase(Ease::Linear).SetAutoKill(false);
    Frames(1, 1.0);
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_TRUE(tween.IsActive());
    // Writes the start value at once, without waiting for a frame.
    tween.Restart();
    EXPECT_FLOAT_EQ(value, 0.0f);
    Frames(1, 0.5);
    EXPECT_FLOAT_EQ(value, 5.0f);
}

TEST_F(TweenTest, CurveShapesTheProgress) {
    // The curve already reaches 1 at half the time, so the value is at its end after 0.5 s.
    FloatTo(10.0f, 1.0).SetEase(Curve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 1, 0, 0}}));
    Frames(1, 0.5);
    EXPECT_FLOAT_EQ(value, 10.0f);
}

TEST_F(TweenTest, ColourAndVectorValues) {
    glm::vec4 colour{1, 1, 1, 1};
    // Components are blended separately: alpha halves while red, equal at both ends, stays at 1.
    Tweens()
        .To<glm::vec4>([&] { return colour; }, [&](glm::vec4 c) { colour = c; }, {1, 1, 1, 0}, 1.0)
        .SetEase(Ease::Linear);
    Frames(1, 0.5);
    EXPECT_FLOAT_EQ(colour.a, 0.5f);
    EXPECT_FLOAT_EQ(colour.r, 1.0f);
}

}  // namespace
}  // namespace engine
