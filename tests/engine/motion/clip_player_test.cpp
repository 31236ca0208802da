// Keyframe clips: the JSON description, poses on named children, and events raised exactly once
// whatever the frame boundaries and loop wraps.

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/motion/animated_look.h"
#include "engine/motion/clip_player.h"

namespace engine {
namespace {

// Takes the sprite and colour that a clip writes through AnimatedLook, so poses can be checked
// without drawing anything.
class Look : public Component, public AnimatedLook {
public:
    std::string sprite;
    glm::vec4 colour{1.0f};
    void SetAnimatedSprite(std::string_view name) override { sprite = name; }
    glm::vec4 AnimatedColour() const override { return colour; }
    void SetAnimatedColour(const glm::vec4& c) override { colour = c; }
};

// Keeps event names in the order they were raised. They are copied into strings because the view
// may not outlast the call.
class Listener : public Component {
public:
    std::vector<std::string> heard;
    void Heard(std::string_view name) { heard.emplace_back(name); }
};

// The events are listed out of time order, with Hit before Begin, yet they must be raised by time.
// Begin at 0 and End at 1.0 fall on the same instant when the loop wraps, which is the case where
// one could be lost or raised twice.
constexpr std::string_view kSwing = R"({
  "name": "Swing", "length": 1.0, "loop": true,
  "tracks": [
    {"path": "Arm", "property": "rotation", "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 0, 90]}]},
    {"path": "Arm/Hand", "property": "sprite", "keys": [{"time": 0, "value": "Open"}, {"time": 0.5, "value": "Fist"}]},
    {"path": "Arm/Hand", "property": "colour", "keys": [{"time": 0, "value": [1, 1, 1, 1]}, {"time": 1, "value": [1, 1, 1, 0]}]},
    {"path": "Trail", "property": "active", "keys": [{"time": 0, "value": false}, {"time": 0.25, "value": true}]}
  ],
  "events": [{"time": 0.5, "name": "Hit"}, {"time": 0, "name": "Begin"}, {"time": 1.0, "name": "End"}]
})";

// Builds the tree that the clip's paths name, relative to the object holding the player. The
// references point into app, so app must stay declared first.
class ClipTest : public ::testing::Test {
protected:
    Application app;
    GameObject& root = app.CreateObject("Figure");
    GameObject& arm = root.CreateChild("Arm");
    GameObject& hand = arm.CreateChild("Hand");
    GameObject& trail = root.CreateChild("Trail");
    Look& look = hand.AddComponent<Look>();
    ClipPlayer& player = root.AddComponent<ClipPlayer>();
    Listener& listener = root.AddComponent<Listener>();

    void SetUp() override {
        std::string error;
        auto clip = KeyframeClip::FromJson(kSwing, "swing.json", error);
        ASSERT_TRUE(clip) << error;
        player.AddClip(clip);
        player.onEvent.Add(&listener, &Listener::Heard);
    }
};

TEST_F(ClipTest, PoseOnNamedChildren) {
    // Play applies the pose at time 0 at once: Trail is hidden and the sprite set before any
    // Advance.
    ASSERT_TRUE(player.Play("Swing"));
    EXPECT_FALSE(trail.ActiveSelf());
    EXPECT_EQ(look.sprite, "Open");
    // Halfway, the rotation from 0 to 90 gives 45 and the alpha from 1 to 0 gives 0.5. Sprite and
    // active tracks do not blend: they step, and a key counts from its exact time, so 0.5 already
    // shows Fist.
    player.Advance(0.5);
    EXPECT_FLOAT_EQ(arm.GetTransform().LocalEulerAngles().z, 45.0f);
    EXPECT_EQ(look.sprite, "Fist");
    EXPECT_FLOAT_EQ(look.colour.a, 0.5f);
    EXPECT_TRUE(trail.ActiveSelf());
    // The setup pose is how the objects stood before the clip, not its first keys: Trail comes
    // back active although its key at 0 is false.
    player.ResetToSetupPose();
    EXPECT_FLOAT_EQ(arm.GetTransform().LocalEulerAngles().z, 0.0f);
    EXPECT_TRUE(trail.ActiveSelf());
}

TEST_F(ClipTest, EventsOnceEachAcrossFrameBoundariesAndWraps) {
    // Steps that land exactly on events, straddle them and wrap the loop, several passes at once.
    const std::vector<std::vector<double>> plans = {
        {0.5, 0.5, 0.5, 0.5},
        {0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25},
        {0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.2},
        {2.0},
        {0.0, 1.0, 1.0},
    };
    // The steps of a plan add up to 2.0, two full loops. That gives Begin at 0, Hit at 0.5, End
    // and Begin at 1.0, Hit at 1.5, then End and Begin at 2.0. At a wrap the end of the old pass
    // is heard before the start of the new one.
    for (const auto& plan : plans) {
        listener.heard.clear();
        // Playing the clip that is already current starts it over, so Begin is heard again for the
        // next plan.
        player.Play("Swing");
        for (double step : plan) player.Advance(step);
        EXPECT_EQ(listener.heard, (std::vector<std::string>{"Begin", "Hit", "End", "Begin", "Hit", "End", "Begin"}))
            << plan.size() << " steps";
    }
}

TEST_F(ClipTest, SpeedSeekAndAClipThatEnds) {
    std::string error;
    auto once = KeyframeClip::FromJson(R"({"name": "Once", "length": 0.5, "events": [{"time": 0.5, "name": "Last"}]})",
                                       "once.json", error);
    ASSERT_TRUE(once) << error;
    player.AddClip(once);
    player.Play("Swing");
    player.SetSpeed(2.0f);
    // At double speed 0.25 s covers 0.5 of the clip, landing exactly on Hit.
    player.Advance(0.25);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"Begin", "Hit"}));
    player.Seek(0.9f);  // no events on a seek
    // Moves from 0.9 to 0.95, short of End at 1.0, so silence here means the events before 0.9
    // were not caught up.
    player.Advance(0.025);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"Begin", "Hit"}));
    EXPECT_FALSE(player.Play("Missing"));

    listener.heard.clear();
    player.SetSpeed(1.0f);
    player.Play("Once");
    // The clip has no loop flag and stops at 0.5. An event placed exactly at the end is still
    // raised, and advancing a stopped player does not raise it again.
    player.Advance(1.0);
    EXPECT_FALSE(player.IsPlaying());
    player.Advance(1.0);
    EXPECT_EQ(listener.heard, std::vector<std::string>{"Last"});
}

TEST_F(ClipTest, QueuedClipFollowsTheEndOfTheCurrentOne) {
    std::string error;
    auto attack = KeyframeClip::FromJson(
        R"({"name": "Attack", "length": 0.5, "events": [{"time": 0.25, "name": "Strike"}]})", "attack.json", error);
    ASSERT_TRUE(attack) << error;
    player.AddClip(attack);
    player.Play("Attack");
    player.Queue("Swing");
    // Lands exactly on the end of Attack, and the queued clip becomes current within the same
    // call.
    player.Advance(0.5);
    EXPECT_EQ(player.Current()->name, "Swing");
    player.Advance(0.1);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"Strike", "Begin"}));
}

TEST_F(ClipTest, PlayCanForceOnceOrLoopWhateverTheClipSays) {
    std::string error;
    auto once = KeyframeClip::FromJson(R"({"name": "Once", "length": 0.5, "events": [{"time": 0.25, "name": "Mid"}]})",
                                       "once.json", error);
    ASSERT_TRUE(once) << error;
    player.AddClip(once);

    player.Play("Swing", false);
    EXPECT_FALSE(player.IsLooping());
    // Runs past the length of 1.0. End is the last event, with no Begin from a second pass.
    player.Advance(1.5);
    EXPECT_FALSE(player.IsPlaying()) << "a looping clip played once ends";
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"Begin", "Hit", "End"}));

    listener.heard.clear();
    player.Play("Once", true);
    // Mid falls at 0.25, 0.75 and 1.25, so it is heard three times. After two wraps of 0.5 the
    // time left is 0.3.
    player.Advance(1.3);
    EXPECT_TRUE(player.IsPlaying()) << "a clip made to loop wraps";
    EXPECT_FLOAT_EQ(player.Time(), 0.3f);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"Mid", "Mid", "Mid"}));

    // The loop choice belongs to one Play call and is not remembered for the next.
    player.Play("Swing");
    EXPECT_TRUE(player.IsLooping()) << "without a choice the clip's own flag holds again";
}

TEST_F(ClipTest, RunsInTheFrameStep) {
    // Raises the cap on a frame's time so that the 0.6 s frame is not cut short. Frame drives the
    // player by itself, without Advance.
    app.GetTime().maximumDeltaTime = 10.0;
    player.Play("Swing");
    app.Frame(0.6);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"Begin", "Hit"}));
}

TEST(KeyframeClipJson, MalformedDescriptionsNameTheFile) {
    // In order: not an object, no length, an unknown property, text for a position, keys going
    // back in time, a number for a flag, an event without a name, and JSON that breaks off.
    const char* bad[] = {
        "[1, 2]",
        R"({"tracks": []})",
        R"({"length": 1, "tracks": [{"property": "wobble", "keys": [{"time": 0, "value": 1}]}]})",
        R"({"length": 1, "tracks": [{"property": "position", "keys": [{"time": 0, "value": "x"}]}]})",
        R"({"length": 1, "tracks": [{"property": "position", "keys": [{"time": 1, "value": 1}, {"time": 0, "value": 2}]}]})",
        R"({"length": 1, "tracks": [{"property": "active", "keys": [{"time": 0, "value": 1}]}]})",
        R"({"length": 1, "events": [{"time": 0}]})",
        R"({"length": 1,)",
    };
    for (const char* text : bad) {
        std::string error;
        EXPECT_FALSE(KeyframeClip::FromJson(text, "clips/broken.json", error)) << text;
        EXPECT_NE(error.find("clips/broken.json"), std::string::npos) << error;
    }
}

TEST(KeyframeClipJson, OmittedSlopesFollowStraightLines) {
    std::string error;
    auto clip = KeyframeClip::FromJson(
        R"({"length": 2, "tracks": [{"property": "position", "keys": [{"time": 0, "value": [0, 1]}, {"time": 2, "value": [4, 1]}]}]})",
        "line.json", error);
    ASSERT_TRUE(clip) << error;
    // The keys rise 4 over 2 s, so a straight line gives 1.0 at 0.5. Flat slopes would give 0.625
    // instead.
    EXPECT_FLOAT_EQ(clip->tracks[0].curves[0].Evaluate(0.5f), 1.0f);
    // Vector tracks hold one curve per component, and a component that the values leave out has an
    // empty curve.
    EXPECT_TRUE(clip->tracks[0].curves[2].Empty());
}

}  // namespace
}  // namespace engine
