// Key names and the state the input queue leaves.

#include <gtest/gtest.h>

#include "engine/input/input.h"

namespace engine {
namespace {

TEST(Input, KeyNamesRoundTrip) {
    for (Key key : {Key::Escape, Key::Enter, Key::Backspace, Key::Left, Key::A, Key::F11})
        EXPECT_EQ(KeyFromName(KeyName(key)), key);
    EXPECT_EQ(KeyFromName("Back"), Key::Escape);
    EXPECT_FALSE(KeyFromName("Nope"));
    EXPECT_FALSE(KeyFromName("Unknown"));
}

TEST(Input, TakeHandsOverInOrderAndTracksState) {
    Input input;
    input.Push(InputEvent::Down({10, 20}));
    input.Push(InputEvent::Move({30, 40}));
    input.PressKey(Key::Enter);
    input.Push(InputEvent::KeyPress(Key::Left));
    EXPECT_EQ(input.Pending(), 5u);
    auto events = input.Take();
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].kind, InputKind::PointerDown);
    EXPECT_EQ(events[2].kind, InputKind::KeyDown);
    EXPECT_EQ(events[3].kind, InputKind::KeyUp);
    EXPECT_EQ(input.Pending(), 0u);
    EXPECT_TRUE(input.PointerDown());
    EXPECT_EQ(input.PointerPosition(), glm::vec2(30, 40));
    EXPECT_FALSE(input.KeyHeld(Key::Enter));
    EXPECT_TRUE(input.KeyHeld(Key::Left));
}

}  // namespace
}  // namespace engine
