// The widgets that make the click sound: a button's own sound player, and the hold-to-repeat button
// on a tap.

#include <gtest/gtest.h>

#include "app/sound/sound_fixture.h"
#include "engine/ui/button.h"
#include "ui/framework/widgets/ui_push_btn.h"
#include "ui/framework/widgets/ui_sound_player_click.h"

namespace Varnholt::click_sounds_test {

// Checks the click sound from both widgets by counting what the sound fixture reports as playing.
// The constructor loads the two named sounds before any test body runs, so a click has something
// to play. Each test builds its objects, runs one frame so the widgets can bind, and only then
// clicks or sends pointer events.
class ClickSoundsTest : public test::SoundFixture {
protected:
    ClickSoundsTest() { Loaded(Sounds({{"Button 5"}, {"UI_Tab"}})); }
};

TEST_F(ClickSoundsTest, AButtonPlaysItsNamedSoundOnEachClick) {
    engine::GameObject& tab = app->CreateObject("Tab");
    engine::Button& button = tab.AddComponent<engine::Button>();
    tab.AddComponent<UISoundPlayer_Click>().soundName = "UI_Tab";
    engine::GameObject& plain = app->CreateObject("Plain");
    engine::Button& other = plain.AddComponent<engine::Button>();
    EXPECT_EQ(plain.AddComponent<UISoundPlayer_Click>().soundName, "Button 5");
    Frames(1);  // the players bind their buttons when they start

    button.Click();
    EXPECT_EQ(Playing("UI_Tab").size(), 1u);
    EXPECT_TRUE(Playing("Button 5").empty());
    other.Click();
    EXPECT_EQ(Playing("Button 5").size(), 1u);
}

TEST_F(ClickSoundsTest, ATapOnAPushButtonPlaysTheButtonSoundOnce) {
    engine::GameObject& object = app->CreateObject("LevelUp");
    UIPushBtn& push = object.AddComponent<UIPushBtn>();
    int clicks = 0;
    push.SetOnClick([&clicks] { ++clicks; });
    Frames(1);
    ASSERT_TRUE(push.m_eventTrigger) << "a trigger is added when the object has none";
    push.m_eventTrigger->OnPointerDown({});
    // The trigger is held for 18 frames, and one click with one sound is still expected, so the
    // hold must not have begun repeating by then. The count is read only after the release, so the
    // test leaves open whether press or release makes the click.
    Frames(18);  // 0.3 s
    push.m_eventTrigger->OnPointerUp({});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Playing("Button 5").size(), 1u);
}

}  // namespace Varnholt::click_sounds_test
