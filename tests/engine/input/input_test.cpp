// Key names and the state the input queue leaves.

#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/input/sdl_input.h"

namespace engine {
namespace {

TEST(Input, KeyNamesRoundTrip) {
    // Starts at 1, so value 0 is not asked to round trip. The cast relies on the key values
    // running without gaps up to kKeyCount.
    for (std::size_t i = 1; i < kKeyCount; ++i) {
        auto key = static_cast<Key>(i);
        EXPECT_EQ(KeyFromName(KeyName(key)), key) << KeyName(key);
    }
    // Several names may lead to one key, but a key gives back one name: both "7" and "Digit7" read
    // as Digit7, which is written "7".
    EXPECT_EQ(KeyName(Key::Digit7), "7");
    EXPECT_EQ(KeyFromName("Digit7"), Key::Digit7);
    EXPECT_EQ(KeyFromName("F12"), Key::F12);
    EXPECT_EQ(KeyFromName("PageDown"), Key::PageDown);
    // "Back" is an alias, so it reads as Escape.
    EXPECT_EQ(KeyFromName("Back"), Key::Escape);
    EXPECT_FALSE(KeyFromName("Nope"));
    EXPECT_FALSE(KeyFromName("Unknown"));
}

TEST(Input, TakeHandsOverInOrderAndTracksState) {
    Input input;
    input.Push(InputEvent::Down({10, 20}));
    input.Push(InputEvent::Move({30, 40}));
    // PressKey queues a down and an up, which makes the total 1 + 1 + 2 + 1 = 5.
    input.PressKey(Key::Enter);
    input.Push(InputEvent::KeyPress(Key::Left));
    EXPECT_EQ(input.Pending(), 5u);
    auto events = input.Take();
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].kind, InputKind::PointerDown);
    EXPECT_EQ(events[2].kind, InputKind::KeyDown);
    EXPECT_EQ(events[3].kind, InputKind::KeyUp);
    EXPECT_EQ(input.Pending(), 0u);
    // State outlives the emptied queue. No release was pushed, so the pointer stays down at its
    // last move. Enter went down and up within the batch and is not held, while Left had only its
    // press.
    EXPECT_TRUE(input.PointerDown());
    EXPECT_EQ(input.PointerPosition(), glm::vec2(30, 40));
    EXPECT_FALSE(input.KeyHeld(Key::Enter));
    EXPECT_TRUE(input.KeyHeld(Key::Left));
}

// Positions are fractions of the window, as SDL reports touches: 0.5 of 1280 becomes 640. The
// default touch device differs from SDL_MOUSE_TOUCHID, so the event counts as a real finger.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 1) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = touch;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

// The which field tells a real mouse (0 here) from SDL's mouse copy of a touch
// (SDL_TOUCH_MOUSEID). The position is the middle of a 1280 by 720 window.
SDL_Event MouseButton(Uint32 type, Uint32 which) {
    SDL_Event event{};
    event.type = type;
    event.button.which = which;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = 640;
    event.button.y = 360;
    return event;
}

// Only the keycode is filled in, so the translation has no scancode to go by.
SDL_Event KeyEvent(SDL_Keycode code) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = code;
    return event;
}

// Keeps one translator for the whole test, because it remembers the followed finger between calls.
// Window and viewport are the same size, so expected positions are plain window pixels.
class SdlInputTest : public ::testing::Test {
protected:
    SdlInput sdl;
    Viewport viewport = Viewport::Fit({1280, 720});
    std::optional<InputEvent> Translate(const SDL_Event& event) { return sdl.Translate(event, viewport, {1280, 720}); }
};

TEST_F(SdlInputTest, MouseButtonsArePrimarySecondaryAndMiddle) {
    // SDL numbers the middle button before the right one, while the engine puts right at 1 and
    // middle at 2, so taking one off SDL's number would swap them.
    for (auto [sdlButton, button] : {std::pair{SDL_BUTTON_LEFT, 0}, std::pair{SDL_BUTTON_RIGHT, 1},
                                     std::pair{SDL_BUTTON_MIDDLE, 2}, std::pair{SDL_BUTTON_X1, 3}}) {
        SDL_Event event = MouseButton(SDL_MOUSEBUTTONDOWN, 0);
        event.button.button = static_cast<Uint8>(sdlButton);
        auto down = Translate(event);
        ASSERT_TRUE(down);
        EXPECT_EQ(down->button, button) << sdlButton;
    }
}

TEST_F(SdlInputTest, TapArrivesOnceAndOtherFingersAreDropped) {
    auto down = Translate(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
    ASSERT_TRUE(down);
    EXPECT_EQ(down->kind, InputKind::PointerDown);
    EXPECT_EQ(down->position, glm::vec2(640, 360));
    // SDL's mouse copy of the same touch, and a second finger while the first is down.
    EXPECT_FALSE(Translate(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID)));
    // The second finger is dropped from press to release. Its release must not end the first
    // finger's touch, which still moves below.
    EXPECT_FALSE(Translate(Finger(SDL_FINGERDOWN, 2, 0.1f, 0.1f)));
    EXPECT_FALSE(Translate(Finger(SDL_FINGERMOTION, 2, 0.2f, 0.1f)));
    EXPECT_FALSE(Translate(Finger(SDL_FINGERUP, 2, 0.2f, 0.1f)));
    auto moved = Translate(Finger(SDL_FINGERMOTION, 1, 0.25f, 0.5f));
    ASSERT_TRUE(moved);
    // 0.25 of 1280 is 320 and 0.5 of 720 is 360.
    EXPECT_EQ(moved->position, glm::vec2(320, 360));
    auto up = Translate(Finger(SDL_FINGERUP, 1, 0.25f, 0.5f));
    ASSERT_TRUE(up);
    EXPECT_EQ(up->kind, InputKind::PointerUp);
    // The mouse copy of the release comes after the finger is up, so it has to be recognised by
    // its device id and not by a finger being down.
    EXPECT_FALSE(Translate(MouseButton(SDL_MOUSEBUTTONUP, SDL_TOUCH_MOUSEID)));
    // Once the first finger is up, the next one is followed.
    EXPECT_TRUE(Translate(Finger(SDL_FINGERDOWN, 2, 0.1f, 0.1f)));
}

TEST_F(SdlInputTest, MouseCountsOnceAndMultiTouchPassesEveryFinger) {
    EXPECT_TRUE(Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 0)));
    // The reverse copy: SDL can also report a mouse press as a touch, which would count the click
    // twice.
    EXPECT_FALSE(Translate(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)));
    // Passing several fingers does not let the mouse copies back in, as the last check shows.
    sdl.multiTouch = true;
    EXPECT_TRUE(Translate(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f)));
    EXPECT_TRUE(Translate(Finger(SDL_FINGERDOWN, 2, 0.5f, 0.5f)));
    EXPECT_FALSE(Translate(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID)));
}

TEST_F(SdlInputTest, KeysOfEverySet) {
    // Some keycodes share a key: the keypad's 5 gives Digit5, and the back button of a device
    // gives Escape.
    const std::pair<SDL_Keycode, Key> cases[] = {
        {SDLK_q, Key::Q},
        {SDLK_z, Key::Z},
        {SDLK_0, Key::Digit0},
        {SDLK_9, Key::Digit9},
        {SDLK_KP_5, Key::Digit5},
        {SDLK_F1, Key::F1},
        {SDLK_F12, Key::F12},
        {SDLK_PAGEUP, Key::PageUp},
        {SDLK_INSERT, Key::Insert},
        {SDLK_RCTRL, Key::RightCtrl},
        {SDLK_LSHIFT, Key::LeftShift},
        {SDLK_AC_BACK, Key::Escape},
    };
    for (auto [code, key] : cases) {
        auto event = Translate(KeyEvent(code));
        ASSERT_TRUE(event) << KeyName(key);
        EXPECT_EQ(event->key, key);
    }
    // A key outside the engine's set gives no event at all, not an event with an unknown key.
    EXPECT_FALSE(Translate(KeyEvent(SDLK_F13)));
}

}  // namespace
}  // namespace engine
