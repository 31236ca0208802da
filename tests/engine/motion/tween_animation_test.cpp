// Tween animations described by fields: auto play, fades through a look, and replays.

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/motion/animated_look.h"
#include "engine/motion/tween_animation.h"

namespace engine {
namespace {

// Holds the colour whose alpha the fade reads and writes.
class Look : public Component, public AnimatedLook {
public:
    glm::vec4 colour{1.0f};
    void SetAnimatedSprite(std::string_view) override {}
    glm::vec4 AnimatedColour() const override { return colour; }
    void SetAnimatedColour(const glm::vec4& c) override { colour = c; }
};

TEST(TweenAnimation, PlaysOnStartAndReplaysFromTheStart) {
    Application app;
    app.GetTime().maximumDeltaTime = 10.0;
    GameObject& object = app.CreateObject("Button");
    // The object stays inactive while the fields are filled in, so the start hook that makes the
    // tween does not run on default values.
    object.SetActive(false);
    Look& look = object.AddComponent<Look>();
    TweenAnimation& fade = object.AddComponent<TweenAnimation>();
    fade.kind = TweenAnimation::Kind::Fade;
    // A fade takes its target alpha from the x of endValue.
    fade.endValue.x = 0.0f;
    fade.ease = Ease::Linear;
    object.SetActive(true);

    app.Frame(0.0);  // start hooks run; the tween is made
    // No duration was set: half a second reaches half the fade, so the default is one second.
    app.Frame(0.5);
    EXPECT_FLOAT_EQ(look.colour.a, 0.5f);
    app.Frame(1.0);
    EXPECT_FLOAT_EQ(look.colour.a, 0.0f);
    EXPECT_FALSE(fade.IsPlaying());

    // Restart puts the starting alpha back at once, before another frame runs, and works although
    // the fade has finished.
    fade.Restart();
    EXPECT_FLOAT_EQ(look.colour.a, 1.0f);
    app.Frame(0.25);
    EXPECT_FLOAT_EQ(look.colour.a, 0.75f);
}

TEST(TweenAnimation, WithoutAutoPlayWaitsForPlay) {
    Application app;
    GameObject& object = app.CreateObject("Panel");
    object.SetActive(false);
    TweenAnimation& move = object.AddComponent<TweenAnimation>();
    move.autoPlay = false;
    move.endValue = {3, 0, 0, 0};
    // With no duration the move would finish in its first frame, so x still at 0 after a frame
    // shows that nothing was started.
    move.duration = 0.0;
    object.SetActive(true);
    app.Frame(0.1);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalPosition().x, 0.0f);
    // Play starts it, and the next frame brings it to the end.
    move.Play();
    app.Frame(0.1);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalPosition().x, 3.0f);
}

}  // namespace
}  // namespace engine
