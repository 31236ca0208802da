// Dialog animations: each part comes to rest exactly on its end value (at once for no duration),
// off-rest positions by side, and a set of no length reports its start and end in one call.

#include "ui/framework/i_dialog_animation.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_rect.h"
#include "ui/framework/ui_framework_fixture.h"

namespace Varnholt::animation_test {

using Direction = MoveAniStruct::MoveDirection;

// Plays in and out animations on a plain element, frame by frame, and compares its position, turn,
// scale and alpha with the values the set asks for. Out runs from rest to the off-rest values and
// in runs back to rest, except for the fade, which goes from its start alpha to its end alpha both
// ways. Tests fill in the element's sets before they play it, then run frames until the matching
// flag drops.
class DialogAnimationTest : public test::UIFrameworkFixture {
protected:
    /// An element 200 by 100 with its pivot at the bottom-left, resting at (10, 20, 0).
    IDialogAnimation& Element() {
        // The hold lasts until the function returns, so the rectangle, the rest position and the
        // flags are all set while it is in force.
        engine::Application::AwakeHold hold(*app);
        engine::GameObject& object = app->CreateObject("Element");
        object.AddComponent<engine::UIRect>().Place({0.5f, 0.5f}, {0, 0}, {0, 0}, {200, 100});
        // Set after the rectangle is placed, so that (10, 20, 0) is the position that stands.
        object.GetTransform().SetLocalPosition({10, 20, 0});
        IDialogAnimation& animation = object.AddComponent<IDialogAnimation>();
        animation.m_useInAnimation = animation.m_useOutAnimation = true;
        return animation;
    }
    /// Every part of a set, each with the given timing.
    static IDialogAnimations AllParts(float delay, float duration, bool linear) {
        IDialogAnimations set;
        // The four parts share their timing fields through the base type, so one loop over
        // pointers sets them all. The values that differ by part follow below.
        for (BaseAnimationStruct* part : std::initializer_list<BaseAnimationStruct*>{&set.m_MoveAni, &set.m_RotateAni,
                                                                                     &set.m_ScaleAni, &set.m_FadeAni}) {
            part->m_useAnimation = true;
            part->m_StartDelay = delay;
            part->m_Duration = duration;
            part->m_Linear = linear;
        }
        set.m_MoveAni.m_MoveFrom = Direction::Right;
        set.m_RotateAni.m_Rotate = {0, 0, 90};
        set.m_ScaleAni.m_Scale = {2, 2, 1};
        set.m_FadeAni.m_StartAlpha = 0.25f;
        set.m_FadeAni.m_EndAlpha = 0.75f;
        return set;
    }
    // Element() adds no canvas group itself and the result is read unchecked, so call this only
    // once the animation has one on its owner.
    static float Alpha(const IDialogAnimation& animation) {
        return animation.Owner().GetComponent<engine::CanvasGroup>()->alpha;
    }
};

TEST_F(DialogAnimationTest, EveryPartReachesItsEndValueWhateverItsTiming) {
    struct Timing {
        float delay, duration;
        bool linear;
    };
    // The cases are no time at all, a run without delay, a delay before a run on the curve, and a
    // delay with nothing after it.
    for (Timing timing :
         {Timing{0, 0, true}, Timing{0, 0.25f, true}, Timing{0.1f, 0.2f, false}, Timing{0.2f, 0, false}}) {
        SCOPED_TRACE(testing::Message() << timing.delay << " " << timing.duration << " " << timing.linear);
        IDialogAnimation& animation = Element();
        // Both directions get the same set, which is why the alpha ends at 0.75 after the in
        // animation too.
        animation.m_OutAnimation = animation.m_InAnimation = AllParts(timing.delay, timing.duration, timing.linear);
        engine::Transform& transform = animation.Owner().GetTransform();

        animation.PlayOutAnimation();
        // The last timing has a duration of 0 but a delay of 0.2 s, so the sum decides: it still
        // has to show the first alpha while it waits.
        if (timing.delay + timing.duration > 0)
            EXPECT_FLOAT_EQ(Alpha(animation), 0.25f) << "the fade starts from its first alpha at once";
        else
            EXPECT_FLOAT_EQ(Alpha(animation), 0.75f) << "no time at all: at the end before the call returns";
        ASSERT_TRUE(FramesUntil([&] { return !animation.IsDoingOutAnimation(); }));
        // The values are read a frame after the flag drops, so a step that came late and moved the
        // element again would show up here.
        Frames(1);
        // Off to the right by half a width more than the pivot's share of it (none at the left edge).
        EXPECT_EQ(transform.LocalPosition(), glm::vec3(100, 20, 0));
        EXPECT_NEAR(transform.EulerAngles().z, 90, 1e-3);
        EXPECT_EQ(transform.LocalScale(), glm::vec3(2, 2, 1));
        EXPECT_FLOAT_EQ(Alpha(animation), 0.75f);

        animation.PlayInAnimation();
        ASSERT_TRUE(FramesUntil([&] { return !animation.IsDoingInAnimation(); }));
        Frames(1);
        EXPECT_EQ(transform.LocalPosition(), glm::vec3(10, 20, 0)) << "back at rest";
        EXPECT_NEAR(transform.EulerAngles().z, 0, 1e-3);
        EXPECT_EQ(transform.LocalScale(), glm::vec3(1));
        EXPECT_FLOAT_EQ(Alpha(animation), 0.75f);
        // Each timing starts from a fresh element at rest, not from what the last one left.
        animation.Owner().Destroy();
    }
}

TEST_F(DialogAnimationTest, ALinearPartIsHalfWayAtHalfTimeAndACurveShapesIt) {
    IDialogAnimation& linear = Element();
    // A default set plays no part, so only the scale enabled below runs.
    linear.m_InAnimation = IDialogAnimations{};
    linear.m_InAnimation.m_ScaleAni.m_useAnimation = true;
    linear.m_InAnimation.m_ScaleAni.m_Duration = 1;
    // For an in animation this is where the scale starts: it grows from 0 to the resting 1.
    linear.m_InAnimation.m_ScaleAni.m_Scale = glm::vec3(0);
    IDialogAnimation& curved = Element();
    curved.m_InAnimation = linear.m_InAnimation;
    curved.m_InAnimation.m_ScaleAni.m_Linear = false;
    // The curve gives 1 at half time and 2 at the end. The scale is therefore already about 1
    // after 30 frames, where the linear one is at 0.5.
    curved.m_InAnimation.m_ScaleAni.m_AnimationCurve = engine::Curve::Linear(0, 0, 1, 2);  // overshoots
    // Both start before any frame runs, so the same frames drive them and the two scales can be
    // compared.
    linear.PlayInAnimation();
    curved.PlayInAnimation();
    Frames(30);
    EXPECT_NEAR(linear.Owner().GetTransform().LocalScale().x, 0.5f, 0.05f);
    EXPECT_NEAR(curved.Owner().GetTransform().LocalScale().x, 1.0f, 0.1f);
    // 70 frames in all, past the one second both take. Left on its curve the scale would be 2, so
    // the last step has to write the rest value itself.
    Frames(40);
    EXPECT_EQ(curved.Owner().GetTransform().LocalScale(), glm::vec3(1)) << "at rest, not at the curve's end";
}

TEST_F(DialogAnimationTest, ASetOfNoLengthStartsAndFinishesInOneCallAndTurningRoundFinishesTheOther) {
    IDialogAnimation& animation = Element();
    std::vector<std::string> events;
    // The handlers are tied to an object of their own, apart from the element that plays. They
    // write to one list, so the order across all four events can be checked.
    engine::GameObject& listener = app->CreateObject("Listener");
    animation.OnInAnimationsStart.Add(listener, [&events] { events.push_back("InStart"); });
    animation.OnInAnimationsFinish.Add(listener, [&events] { events.push_back("InFinish"); });
    animation.OnOutAnimationsStart.Add(listener, [&events] { events.push_back("OutStart"); });
    animation.OnOutAnimationsFinish.Add(listener, [&events] { events.push_back("OutFinish"); });

    // With nothing to wait for, both events must arrive before the call returns, as no frame runs
    // before the check.
    animation.PlayInAnimation();  // no part plays
    EXPECT_EQ(events, (std::vector<std::string>{"InStart", "InFinish"}));
    EXPECT_FALSE(animation.IsDoingInAnimation());

    animation.m_OutAnimation = AllParts(0, 1, true);
    animation.PlayOutAnimation();
    // Five frames are far short of the one second, so the out animation is still under way when
    // the in animation is asked for.
    Frames(5);
    EXPECT_TRUE(animation.IsDoingOutAnimation());
    // The running out animation is finished first, so OutFinish comes before InStart and a
    // listener never sees both directions open. The in set has no length, so InFinish follows in
    // the same call.
    animation.PlayInAnimation();
    EXPECT_FALSE(animation.IsDoingOutAnimation());
    EXPECT_EQ(events,
              (std::vector<std::string>{"InStart", "InFinish", "OutStart", "OutFinish", "InStart", "InFinish"}));
}

TEST(MoveDirectionTest, OffRestPositionsBySide) {
    MoveAniStruct move;
    // Each coordinate differs, so a result shows which ones were kept. Left replaces x and keeps
    // y, Top does the reverse, and the sides and corners keep the resting z of 5.
    const glm::vec3 rest{10, 20, 5};
    struct Case {
        Direction from;
        glm::vec3 expected;
    };
    // No rectangle: width and height 0.
    for (Case c : {Case{Direction::Left, {0, 20, 5}}, Case{Direction::Top, {10, 0, 5}},
                   Case{Direction::TopLeft, {0, 0, 5}}, Case{Direction::MiddleCenter, {0, 0, 5}},
                   Case{Direction::CustomPosition, {7, 8, 9}}, Case{static_cast<Direction>(40), {0, 0, 0}}}) {
        move.m_MoveFrom = c.from;
        // Set in every case, so the other directions also prove that they ignore it. The custom
        // position replaces all three coordinates, z included, while a value outside the
        // enumeration gives the origin.
        move.m_CustomPosition = {7, 8, 9};
        EXPECT_EQ(move.GetTargetPosition(nullptr, rest), c.expected) << static_cast<int>(c.from);
    }
}

}  // namespace Varnholt::animation_test
