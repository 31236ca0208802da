// The UI direction player: each motion's steps and timing on the table sine, replacing a running
// motion, the duplicate refusal, and motions whose target goes away.

#include "ui/framework/direction/direction_util.h"

#include <gtest/gtest.h>

#include "app/app_fixture.h"
#include "app/util/math_datas.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"

namespace Varnholt::direction_test {

// Starts motions on the shared direction player, steps the app by hand and compares transforms,
// colours and fills with values worked out from the same sine table. Most motions ease by the sine
// of 90 degrees times the share of their time that has passed, so half way is Sin(45), about
// 0.707, and a quarter is Sin(22.5). The start and finish callbacks count into members that add up
// over a test. A motion's last frame has to land on its end value exactly, so those checks use
// plain equality.
class DirectionTest : public test::AppFixture {
protected:
    DirectionTest() : direction(*DirectionUtil::Instance()) {}

    /// Frames of an eighth of a second, a binary fraction, so that times add up exactly.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) app->Frame(0.125);
    }
    engine::GameObject& Object(glm::vec3 position = glm::vec3(0.0f)) {
        engine::GameObject& object = app->CreateObject("Target");
        object.GetTransform().SetLocalPosition(position);
        return object;
    }
    engine::Image& ImageOn(engine::GameObject& object) { return object.AddComponent<engine::Image>(); }
    // The callback keeps a reference and may run many frames later, so the counter has to outlive
    // the motion.
    DirectionUtil::Callback Count(int& count) {
        return [&count] { ++count; };
    }
    static glm::vec3 At(engine::GameObject& object) { return object.GetTransform().LocalPosition(); }
    // The table's sine and not the standard one, so that the expected values carry the table's own
    // rounding.
    static float Sin(float degrees) { return MathDatas::Sin(degrees); }

    DirectionUtil& direction;
    int started = 0;
    int finished = 0;
};

TEST_F(DirectionTest, AFadeInDropsEveryGraphicToClearAndRaisesItAfterTheDelay) {
    engine::GameObject& panel = Object();
    engine::Image& back = ImageOn(panel);
    back.colour = {1, 0.5f, 0.25f, 1};
    engine::Label& caption = panel.CreateChild("Caption").AddComponent<engine::Label>();
    // The panel's image and the label on its child are both cleared within the call, before any
    // frame, so nothing shows during the half second of delay.
    direction.PlayColorDirection(&panel, 1.0f, true, 0.5f, Count(finished), true);
    EXPECT_EQ(back.colour.a, 0.0f);
    EXPECT_EQ(caption.AnimatedColour().a, 0.0f);

    Step(4);  // the delay is over: the rise begins from clear
    EXPECT_EQ(back.colour.a, 0.0f);
    // 0.25 s into a rise of 1 s is a quarter of the way, hence 22.5 degrees.
    Step(2);
    EXPECT_FLOAT_EQ(back.colour.a, Sin(22.5f));
    EXPECT_EQ(glm::vec3(back.colour), glm::vec3(1, 0.5f, 0.25f)) << "only the alpha moves";
    // Eleven steps make 1.375 s, one frame short of the delay and the rise together, so the finish
    // must not have been called yet.
    Step(5);
    EXPECT_EQ(finished, 0);
    Step(1);  // 1.5 s after the call
    EXPECT_EQ(back.colour.a, 1.0f);
    EXPECT_EQ(caption.AnimatedColour().a, 1.0f);
    EXPECT_EQ(finished, 1);

    // The fade out runs the same sine downwards: 0.25 s of 0.5 s gives 1 - 0.707, about 0.293.
    direction.PlayColorDirection(&panel, 0.5f, false, 0, Count(finished), true);
    Step(2);
    EXPECT_FLOAT_EQ(back.colour.a, 1.0f - Sin(45.0f));
    Step(2);
    EXPECT_EQ(back.colour.a, 0.0f);
    EXPECT_EQ(finished, 2);
}

TEST_F(DirectionTest, AGaugeFromFullStartFillsUpFirstAndThenRunsToItsAmount) {
    engine::Image& bar = ImageOn(Object());
    bar.fillAmount = 0.5f;
    // A start of 1 picks the run in two stages: 0.25 s from the present 0.5 up to full, then 0.5 s
    // down to 0.3.
    direction.PlayFillAmountGaugeControl(&bar, 0.5f, 0.3f, 1.0f, 0.25f, Count(finished), true);
    // Half of the first stage: 0.5 + 0.5 * 0.707 is about 0.854.
    Step(1);
    EXPECT_FLOAT_EQ(bar.fillAmount, 0.5f + 0.5f * Sin(45.0f));
    Step(1);
    EXPECT_EQ(bar.fillAmount, 1.0f) << "full, and the run down starts from there";
    // Half of the second stage: 1 - 0.7 * 0.707 is about 0.505. The finish is counted once, after
    // both stages.
    Step(2);
    EXPECT_FLOAT_EQ(bar.fillAmount, 1.0f - 0.7f * Sin(45.0f));
    Step(2);
    EXPECT_FLOAT_EQ(bar.fillAmount, 0.3f);
    EXPECT_EQ(finished, 1);

    bar.fillAmount = 0.5f;  // any other start: only the run to the amount
    // The start of 0 is not written to the bar. The run goes from the 0.5 it shows to 0.8, and is
    // at about 0.712 half way.
    direction.PlayFillAmountGaugeControl(&bar, 0.5f, 0.8f, 0.0f, 0.25f, Count(finished), true);
    Step(2);
    EXPECT_FLOAT_EQ(bar.fillAmount, 0.5f + 0.3f * Sin(45.0f));
}

TEST_F(DirectionTest, SlidesComeInFromTheirSideOrGoOutAndEndOnTheEndPoint) {
    struct Case {
        eMoveDirection direction;
        bool overturn;
        glm::vec3 atStart, halfway;
    };
    const glm::vec3 end{10, 20, 3};
    const float s45 = Sin(45.0f);
    // Sliding in from the left starts at 10 - 40 = -30. Overturned, it starts on the end point and
    // moves out towards -30. This call has no path for a diagonal, so the target waits at the
    // origin until the end puts it in place.
    for (const Case& c : {Case{eMoveDirection::eMD_Left, false, {-30, 20, 3}, {-30 + 40 * s45, 20, 3}},
                          Case{eMoveDirection::eMD_Left, true, {10, 20, 3}, {10 - 40 * s45, 20, 3}},
                          Case{eMoveDirection::eMD_Up, false, {10, 60, 3}, {10, 60 - 40 * s45, 3}},
                          Case{eMoveDirection::eMD_RightDown, false, {0, 0, 0}, {0, 0, 0}}}) {
        // Resting at (5, 5, 5) shows that the path is worked out from the end point and not from
        // where the target stood.
        engine::GameObject& target = Object({5, 5, 5});
        // The callbacks count into these members, so they go back to zero before each case.
        finished = started = 0;
        direction.PlayNormalMoveDrection(&target, c.direction, end, 40, 0, 0.5f, 9, c.overturn, Count(started),
                                         Count(finished), true);
        EXPECT_EQ(started, 1);
        EXPECT_EQ(At(target), c.atStart);
        Step(2);
        EXPECT_FLOAT_EQ(At(target).x, c.halfway.x);
        EXPECT_FLOAT_EQ(At(target).y, c.halfway.y);
        Step(2);
        EXPECT_EQ(At(target), end) << "the end point, even after sliding out";
        EXPECT_EQ(finished, 1);
    }

    engine::GameObject& corner = Object();
    // Left and up of the end point by the offset: 10 - 8 = 2, 20 + 4 = 24, and z is 3 + 1 = 4. The
    // target is still there after 0.25 s.
    direction.PlayDiagonalMoveDrection(&corner, eMoveDirection::eMD_LeftUp, end, {8, 4, 1}, 0.25f, 0.5f, 0, false,
                                       Count(started), Count(finished), true);
    Step(2);
    EXPECT_EQ(At(corner), glm::vec3(2, 24, 4)) << "from the corner, z moved by the offset during the run";
    Step(4);
    EXPECT_EQ(At(corner), end);
}

TEST_F(DirectionTest, WavesSwingAlongTheirAxisAndADiagonalWaveStandsStill) {
    engine::GameObject& still = Object({5, 5, 0});
    direction.PlayWaveMoveDirection(&still, eMoveDirection::eMD_LeftUp, 0, 1, 10, false, 0, Count(started),
                                    Count(finished), true);
    EXPECT_EQ(started, 1) << "at once";
    // Checked on every frame, since a wave that swung out and came back would pass a check at the
    // end alone.
    for (int i = 0; i < 8; ++i) {
        Step();
        EXPECT_EQ(At(still), glm::vec3(5, 5, 0));
    }
    EXPECT_EQ(finished, 1);

    struct Case {
        bool overturn;
        float power;
        float halfway;  // x after half the wave
    };
    // Half way the phase is half a turn either way; the decay power halves the swing there.
    for (const Case& c : {Case{false, 0, 5 - 10}, Case{false, 1, 5 - 5}, Case{true, 1, 5 - 5}}) {
        // The two times are a start and an end, both counted from the call: still for 0.25 s, then
        // a wave of 1 s until 1.25 s.
        engine::GameObject& swing = Object({5, 5, 0});
        direction.PlayWaveMoveDirection(&swing, eMoveDirection::eMD_Right, 0.25f, 1.25f, 10, c.overturn, c.power, {},
                                        Count(finished), true);
        Step(2);
        EXPECT_EQ(At(swing), glm::vec3(5, 5, 0)) << "still until its start";
        // Now 0.75 s in, half way through the wave. With power 0 the whole swing of 10 is left and
        // x is -5, with power 1 it is 5 and x is 0.
        Step(4);
        EXPECT_NEAR(At(swing).x, c.halfway, 1e-4f) << c.overturn << " " << c.power;
        Step(4);
        EXPECT_EQ(At(swing), glm::vec3(5, 5, 0)) << "back where it began";
    }
}

TEST_F(DirectionTest, PointMovesWaitTheirStartAndEaseToTheEndPoint) {
    engine::GameObject& target = Object({0, 0, 0});
    direction.PlayPointMoveDirection(&target, {100, 50, 0}, 0.25f, 0.75f, Count(started), Count(finished), true);
    // Unlike a slide or a wave, a point move reports its start only when its waiting time is over.
    EXPECT_EQ(started, 0);
    Step(2);
    EXPECT_EQ(started, 1);
    // 0.5 s lies half way between the start at 0.25 s and the end at 0.75 s, so both axes have
    // covered 0.707 of their distance.
    Step(2);
    EXPECT_FLOAT_EQ(At(target).x, 100 * Sin(45.0f));
    EXPECT_FLOAT_EQ(At(target).y, 50 * Sin(45.0f));
    Step(2);
    EXPECT_EQ(At(target), glm::vec3(100, 50, 0));
    EXPECT_EQ(finished, 1);
}

TEST_F(DirectionTest, ScalesTurnsAndSizesEndWhereTheirRuleSays) {
    engine::GameObject& target = Object();
    engine::Transform& t = target.GetTransform();
    // The motions below share one target and each is allowed to replace a running one, so every
    // one is stepped to its end before the next begins.
    direction.PlaySimpleScaleControl(&target, 0.5f, 0, {2, 3, 1}, Count(finished), true);
    Step(2);
    EXPECT_FLOAT_EQ(t.LocalScale().x, 1 + Sin(45.0f));
    Step(2);
    EXPECT_EQ(t.LocalScale(), glm::vec3(2, 3, 1));

    // The motion before left (2, 3, 1), and the next one gives back the scale it finds, so the
    // scale is set to one first.
    t.SetLocalScale(glm::vec3(1.0f));
    direction.PlayScaleControl(&target, eScale::eScale_XY, 0.5f, 0, 0.5f, 1.0f, false, Count(finished), true);
    EXPECT_EQ(t.LocalScale(), glm::vec3(0.5f, 0.5f, 1)) << "the chosen axes start at the minimum";
    // The 1.0 is the rise above the minimum and not the top: half way the scale is 0.5 + 0.707 =
    // 1.207. Without the restoring step it would stay near 1.5.
    Step(2);
    EXPECT_FLOAT_EQ(t.LocalScale().y, Sin(45.0f) + 0.5f);
    Step(2);
    EXPECT_EQ(t.LocalScale(), glm::vec3(1.0f)) << "restored";

    // This one goes up and comes back, each way taking 0.5 s, so it needs eight steps where the
    // others need four. Both checks on the way give 1 + 0.5 * 0.707, about 1.354.
    direction.PlayScaleControlTest(&target, eScale::eScale_Y, 0.5f, 0, 1.0f, 0.5f, false, Count(finished), true);
    Step(2);
    EXPECT_FLOAT_EQ(t.LocalScale().y, Sin(45.0f) * 0.5f + 1.0f);
    Step(4);
    EXPECT_FLOAT_EQ(t.LocalScale().y, MathDatas::Cos(45.0f) * 0.5f + 1.0f) << "on its way back";
    Step(2);
    EXPECT_EQ(t.LocalScale(), glm::vec3(1.0f));

    direction.PlayRotationControl(&target, 0.5f, {0, 0, 90}, Count(finished), true);
    Step(2);
    EXPECT_FLOAT_EQ(t.LocalEulerAngles().z, 90 * Sin(45.0f));
    // The angle climbs towards 90 and is then put back to 0, so a turn leaves no trace on the
    // target.
    Step(2);
    EXPECT_EQ(t.LocalEulerAngles(), glm::vec3(0.0f)) << "a turn ends where it began";

    engine::Image& bar = ImageOn(target);
    engine::UIRect& rect = target.AddComponent<engine::UIRect>();
    rect.SetSizeDelta({200, 40});
    // While it runs, the width is measured against the maximum of 100: 150 / 200 * 100 = 75. Only
    // the end writes back the 200 the rectangle had, and the height of 40 is never touched.
    direction.PlaySizeDeltaControl(&bar, eSizeDelta::eSizeDelta_X, 0.5f, 150, 100, Count(finished), true);
    EXPECT_EQ(rect.SizeDelta(), glm::vec2(75, 40)) << "150 of 200 grown, as a share of the maximum";
    Step(1);
    EXPECT_EQ(rect.SizeDelta(), glm::vec2(100, 40)) << "the growth stops at the full length";
    Step(3);
    EXPECT_EQ(rect.SizeDelta(), glm::vec2(200, 40));

    // The fill starts at 1 - 0.3 = 0.7 and reaches 0 a step before the time is up. It has to wait
    // there and not go negative.
    direction.PlayFillAmountControl(&bar, 0.5f, 0.3f, true, Count(finished), true);
    EXPECT_FLOAT_EQ(bar.fillAmount, 0.7f);
    Step(3);
    EXPECT_EQ(bar.fillAmount, 0.0f) << "stops at the bound";
    Step(1);
    EXPECT_EQ(bar.fillAmount, 0.0f);
    // Six motions ran on this target and each reported its finish once.
    EXPECT_EQ(finished, 6);
}

TEST_F(DirectionTest, ABlinkSwapsOnceOrUntilRemoved) {
    engine::Image& icon = ImageOn(Object());
    engine::Sprite one, two;
    // The two sprites differ only in this value, which is how the checks tell them apart.
    one.rect.x = 1;
    two.rect.x = 2;
    direction.PlayImageSwitchControl(&icon, one, two, 0.25f, false, Count(finished), true);
    EXPECT_EQ(icon.sprite.rect.x, 1);
    Step(1);
    EXPECT_EQ(icon.sprite.rect.x, 1);
    // The second step reaches the 0.25 s interval. Without repeating, that one swap is also the
    // finish.
    Step(1);
    EXPECT_EQ(icon.sprite.rect.x, 2);
    EXPECT_EQ(finished, 1);
    Step(4);
    EXPECT_EQ(icon.sprite.rect.x, 2) << "one swap only";

    // A repeating blink swaps at 0.25 s and again at 0.5 s. It has no end of its own and never
    // calls the finish, so it runs until it is removed.
    direction.PlayImageSwitchControl(&icon, one, two, 0.25f, true, Count(finished), true);
    Step(4);
    EXPECT_EQ(icon.sprite.rect.x, 1) << "two, then one again";
    // Removing it drops the entry and leaves the icon on the sprite it shows, without calling the
    // finish.
    direction.RemoveSwitchControl(&icon);
    EXPECT_EQ(direction.ImageSwitchCount(), 0u);
    Step(4);
    EXPECT_EQ(icon.sprite.rect.x, 1);
    EXPECT_EQ(finished, 1);
}

TEST_F(DirectionTest, ANewMotionReplacesTheOldOneOrIsRefusedAsADuplicate) {
    engine::GameObject& target = Object();
    int first = 0, second = 0, third = 0;
    direction.PlayPointMoveDirection(&target, {100, 0, 0}, 0, 0.5f, {}, Count(first), true);
    // The last argument lets this motion take the place of the running one. The replaced motion
    // stops without calling its finish.
    direction.PlayPointMoveDirection(&target, {-100, 0, 0}, 0, 0.5f, {}, Count(second), true);
    Step(4);
    EXPECT_EQ(first, 0) << "stopped";
    EXPECT_EQ(second, 1);
    EXPECT_EQ(At(target).x, -100.0f);
    // The entry that stays behind is what makes the next call a duplicate, although nothing is
    // moving any more.
    EXPECT_EQ(direction.PositionCount(), 1u) << "a finished motion keeps its entry";

    EXPECT_THROW(
        direction.PlayWaveMoveDirection(&target, eMoveDirection::eMD_Up, 0, 0.5f, 1, false, 0, {}, Count(third), false),
        std::invalid_argument);
    EXPECT_EQ(direction.PositionCount(), 1u);
    // The motion starts before the table refuses it. A caller that catches the exception can't
    // take it that nothing runs: the wave still moves the target and reports its finish.
    Step(4);
    EXPECT_EQ(third, 1) << "the refused motion still ran to its end";

    direction.PlayColorDirection(nullptr, 1, true, 0, Count(third), false);  // no target: nothing
    EXPECT_EQ(direction.ColorCount(), 0u);
}

TEST_F(DirectionTest, AMotionWhoseTargetIsDestroyedEndsWithoutFinishingAndLeavesTheTable) {
    engine::GameObject& target = Object();
    direction.PlayPointMoveDirection(&target, {100, 0, 0}, 0, 1, Count(started), Count(finished), true);
    Step(2);
    target.Destroy();
    // 1.25 s more is longer than the motion had left, so a finish would have been counted by now.
    // Unlike a motion that ran to its end, this one also gives up its entry.
    Step(10);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(direction.PositionCount(), 0u);
}

TEST_F(DirectionTest, OneShotsSetAlphaColourScaleAndAPivotedStretch) {
    engine::GameObject& panel = Object();
    engine::Image& back = ImageOn(panel);
    back.colour = {0.2f, 0.4f, 0.6f, 1};
    engine::Image& inner = ImageOn(panel.CreateChild("Inner"));
    direction.ColorAlphaReset(&panel, false, 0.25f);
    EXPECT_EQ(back.colour, glm::vec4(0.2f, 0.4f, 0.6f, 0.25f));
    EXPECT_EQ(inner.colour.a, 0.25f);
    // With the flag set the given 0.25 is ignored and the alpha goes back to 1, here and on the
    // children.
    direction.ColorAlphaReset(&panel, true, 0.25f);
    EXPECT_EQ(back.colour.a, 1.0f);
    // Channels are given from 0 to 255, so 51 becomes 51 / 255 = 0.2.
    direction.SetColor(&panel, 255, 51, 0);
    EXPECT_EQ(inner.colour, glm::vec4(1, 0.2f, 0, 1));
    direction.ScaleReset(&panel, false);
    EXPECT_EQ(panel.GetTransform().LocalScale(), glm::vec3(0.0f));
    direction.ScaleReset(&panel, true);
    EXPECT_EQ(panel.GetTransform().LocalScale(), glm::vec3(1.0f));

    engine::UIRect& rect = panel.AddComponent<engine::UIRect>();
    rect.SetSizeDelta({100, 20});
    // Stretching 100 to 150 adds 50, and half of that, 25, is the shift. Pivot 0 gives 5 - 25 =
    // -20 and pivot 1 gives 30, while a centred pivot leaves the target at its own x of 7.
    for (auto [pivot, x] : {std::pair{0.0f, 5.0f - 25.0f}, std::pair{1.0f, 5.0f + 25.0f}, std::pair{0.5f, 7.0f}}) {
        // Each round moves the panel, so its position is set again. The scale is not, and still
        // ends at 1.5, because the stretch is set and not multiplied.
        panel.GetTransform().SetLocalPosition({7, 0, 0});
        rect.SetPivot({pivot, 0.5f});
        direction.PivotScale(&panel, {5, 6, 1}, 1.5f);
        EXPECT_EQ(panel.GetTransform().LocalScale().x, 1.5f);
        EXPECT_EQ(At(panel).x, x) << "pivot " << pivot;
    }
}

}  // namespace Varnholt::direction_test
