// Clips, tweens and named looks drive images, labels and group alpha through their looks.

#include <gtest/gtest.h>

#include <string>

#include "engine/motion/clip_player.h"
#include "engine/motion/keyframe_clip.h"
#include "engine/motion/tween_animation.h"
#include "engine/templates/theme.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

class LookTest : public UIFixture {
protected:
    // Raises the cap on the time one frame may add, so that steps of half a second or more count
    // in full.
    void SetUp() override { app.GetTime().maximumDeltaTime = 10.0; }

    // Parses the clip, gives it to a new player on the object and starts it by the clip's own
    // name. A failed assertion leaves only this helper; the calling test goes on.
    void PlayClip(GameObject& object, const std::string& json) {
        std::string error;
        auto clip = KeyframeClip::FromJson(json, "test clip", error);
        ASSERT_TRUE(clip) << error;
        ClipPlayer& player = object.AddComponent<ClipPlayer>();
        player.AddClip(clip);
        ASSERT_TRUE(player.Play(clip->name));
    }
};

TEST_F(LookTest, ClipDrivesImageColourAndSpriteAndLabelColour) {
    Image& image = Panel(canvasObject, "Icon", {0, 0}, {50, 50});
    Sprite glow = PlainSprite();
    std::string asked;
    // Clips hold sprites by name, and this hook turns a name into a sprite. It also notes the name
    // it was asked for.
    ui.findSprite = [&](std::string_view name) -> std::optional<Sprite> {
        asked = name;
        if (name == "Glow") return glow;
        return std::nullopt;
    };
    PlayClip(image.Owner(), R"({"name": "Flash", "length": 1, "loop": false, "tracks": [
        {"path": "", "property": "colour", "keys": [{"time": 0, "value": [1, 1, 1, 1]}, {"time": 1, "value": [1, 0, 0, 0]}]},
        {"path": "", "property": "sprite", "keys": [{"time": 0.5, "value": "Glow"}, {"time": 0.9, "value": ""}]}]})");
    Frame(0.0);
    // At 0.6 the key at 0.5 has set the sprite and the one at 0.9 is still ahead. Alpha runs from
    // 1 to 0 over one second, so it stands at 0.4.
    Frame(0.6);
    EXPECT_EQ(asked, "Glow");
    EXPECT_EQ(image.sprite.texture, glow.texture);
    EXPECT_NEAR(image.colour.a, 0.4f, 1e-4f);
    // The time is now 1.1, beyond the last keys. The clip does not loop, so its end values remain.
    Frame(0.5);
    EXPECT_FALSE(image.sprite);
    EXPECT_FLOAT_EQ(image.DrawnAlpha(), 0.0f) << "a sprite taken away shows no plain rectangle";
    image.SetSprite(glow);
    EXPECT_FLOAT_EQ(image.DrawnAlpha(), image.colour.a);

    Label& label = Box(canvasObject, "Caption", {0, 0}, {100, 30}).Owner().AddComponent<Label>();
    // These colour keys have three numbers, and alpha stays at 1.
    PlayClip(label.Owner(), R"({"name": "Blush", "length": 1, "loop": false, "tracks": [
        {"path": "", "property": "colour", "keys": [{"time": 0, "value": [1, 1, 1]}, {"time": 1, "value": [1, 0, 0]}]}]})");
    Frame(0.0);
    Frame(1.0);
    EXPECT_EQ(label.Style().colour, glm::vec4(1, 0, 0, 1));
}

TEST_F(LookTest, FadesDriveGroupAlphaAndLeavePressedLooksApart) {
    GameObject& dialog = Box(canvasObject, "Dialog", {0, 0}, {400, 300}).Owner();
    CanvasGroup& group = dialog.AddComponent<CanvasGroup>();
    dialog.AddComponent<Image>();
    TweenAnimation& fadeIn = dialog.AddComponent<TweenAnimation>();
    fadeIn.kind = TweenAnimation::Kind::Fade;
    fadeIn.ease = Ease::Linear;
    // A fade reads only x. As the tween runs from this value, 0 is where it begins, and the alpha
    // the group already has is where it ends.
    fadeIn.endValue.x = 0.0f;
    fadeIn.from = true;  // from transparent to the group's alpha
    Button& button = MakeButton(dialog, "Ok", {10, 10}, {100, 40});
    Image& face = *button.GetComponent<Image>();
    TweenAnimation& dim = button.Owner().AddComponent<TweenAnimation>();
    dim.kind = TweenAnimation::Kind::Colour;
    // Linear easing makes the halfway values below plain averages.
    dim.ease = Ease::Linear;
    dim.endValue = {0, 0, 1, 1};
    Frame(0.0);
    // Inside the button, which covers 10 to 110 across and 10 to 50 up.
    Push(InputEvent::Down({50, 30}));
    Frame(0.5);
    ASSERT_TRUE(button.Pressed());
    EXPECT_NEAR(group.alpha, 0.5f, 1e-4f);
    // Halfway from white to blue: red and green have gone from 1 to 0.5, blue has stayed at 1.
    EXPECT_EQ(face.colour, glm::vec4(0.5f, 0.5f, 1, 1));
    // The pressed tint is multiplied in only for drawing and is never stored in colour. The tween
    // can therefore go on writing colour while the button is held, without either spoiling the
    // other.
    EXPECT_EQ(face.DrawnColour(), glm::vec4(0.5f, 0.5f, 1, 1) * button.pressedTint);
    Push(InputEvent::Up({50, 30}));
    Frame(1.0);
    EXPECT_FLOAT_EQ(group.alpha, 1.0f);
    // Both tweens are past their end and the button is released, so the tint is gone and the
    // tween's end colour is drawn as it is.
    EXPECT_EQ(face.DrawnColour(), glm::vec4(0, 0, 1, 1));
}

TEST_F(LookTest, LabelLooksChangeColourAndOutlineButNotSize) {
    Label& tab = Box(canvasObject, "Tab", {0, 0}, {100, 30}).Owner().AddComponent<Label>();
    // Size and alignment are set first, to show that a look leaves them alone: the 12 in the style
    // below must not replace this 30.
    tab.SetSize(30);
    tab.SetAlignment(HAlign::Centre, VAlign::Middle);
    TextStyle selected{.size = 12, .colour = {1, 0.9f, 0.6f, 1}, .outline = 2, .outlineColour = {0, 0, 0.5f, 1}};
    tab.SetLook(selected);
    EXPECT_EQ(tab.Style().colour, selected.colour);
    EXPECT_EQ(tab.Style().outline, 2);
    EXPECT_EQ(tab.Style().outlineColour, selected.outlineColour);
    EXPECT_EQ(tab.Style().size, 30);
    EXPECT_EQ(tab.Style().hAlign, HAlign::Centre);

    // A named style holds its values as text, to be parsed for the component it names. Only this
    // one fits a Label; the next is for an Image, and the third has an outline that is not a
    // number.
    Style unselected{.name = "tab-off", .component = "Label", .values = {{"colour", "#808080FF"}, {"outline", "0"}}};
    Style wrongType{.name = "panel", .component = "Image", .values = {{"colour", "#FF0000FF"}}};
    Style badValue{.name = "broken", .component = "Label", .values = {{"outline", "thick"}}};
    // Stands in for the theme lookup. A null result means that there is no style of that name.
    ui.findStyle = [&](std::string_view name) -> const Style* {
        for (const Style* style : {&unselected, &wrongType, &badValue})
            if (style->name == name) return style;
        return nullptr;
    };
    EXPECT_TRUE(tab.SetLook("tab-off"));
    // Each 80 in the hex colour is 128 of 255.
    EXPECT_EQ(tab.Style().colour, glm::vec4(128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1));
    EXPECT_EQ(tab.Style().outline, 0);
    EXPECT_EQ(tab.Style().size, 30);
    // Wrong component, unreadable value and unknown name are all refused with false, and the label
    // keeps the look it had.
    for (const char* name : {"panel", "broken", "nowhere"}) EXPECT_FALSE(tab.SetLook(name)) << name;
    EXPECT_EQ(tab.Style().colour, glm::vec4(128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1));
}

}  // namespace
}  // namespace engine::testing
