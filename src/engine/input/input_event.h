#pragma once
// One pointer, keyboard or text event, in canvas units, as the SDL layer or a test hands it in.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

namespace engine {

/// The keys the UI, the game and its developer tools react to; anything else is Unknown.
enum class Key : std::uint8_t {
    Unknown,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Left,
    Right,
    Up,
    Down,
    PageUp,
    PageDown,
    Home,
    End,
    Insert,
    Delete,
    Space,
    Enter,
    Tab,
    Backspace,
    Escape,
    LeftShift,
    RightShift,
    LeftCtrl,
    RightCtrl,
    LeftAlt,
    RightAlt,
    LeftMeta,
    RightMeta,
    KeypadPlus,
    KeypadMinus,
    KeypadEnter,
    Keypad6,
    Count,  ///< not a key: the number of keys
};
inline constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Count);

/// Modifier bits held with a key.
enum KeyMod : std::uint8_t { ModNone = 0, ModShift = 1, ModCtrl = 2, ModAlt = 4 };

/// "Escape", "Enter", "Left", "A", "7", "F5", "PageUp", "LeftShift" ... as a scenario names a key; nothing
/// for an unknown name.
std::optional<Key> KeyFromName(std::string_view name);
/// The name KeyFromName takes.
std::string_view KeyName(Key key);

enum class InputKind : std::uint8_t {
    PointerDown,
    PointerMove,
    PointerUp,
    Wheel,  ///< scroll: `scroll` in canvas units, y up
    KeyDown,
    KeyUp,
    TextInput,    ///< committed text in `text`
    TextEditing,  ///< IME composition in `text`, caret at `cursor` (UTF-8 bytes); empty text ends it
};

struct InputEvent {
    InputKind kind = InputKind::PointerMove;
    glm::vec2 position{0.0f};  ///< canvas units, bottom-left origin, y up
    glm::vec2 scroll{0.0f};
    int button = 0;  ///< 0 is the primary button or a touch, 1 the secondary (right), 2 the middle
    Key key = Key::Unknown;
    std::uint8_t mods = ModNone;
    bool repeat = false;  ///< a key held down repeats
    std::string text;
    int cursor = 0;

    static InputEvent Down(glm::vec2 p) { return {.kind = InputKind::PointerDown, .position = p}; }
    static InputEvent Move(glm::vec2 p) { return {.kind = InputKind::PointerMove, .position = p}; }
    static InputEvent Up(glm::vec2 p) { return {.kind = InputKind::PointerUp, .position = p}; }
    static InputEvent Wheel(glm::vec2 p, glm::vec2 s) { return {.kind = InputKind::Wheel, .position = p, .scroll = s}; }
    static InputEvent KeyPress(Key k, std::uint8_t m = ModNone) {
        return {.kind = InputKind::KeyDown, .key = k, .mods = m};
    }
    static InputEvent KeyRelease(Key k, std::uint8_t m = ModNone) {
        return {.kind = InputKind::KeyUp, .key = k, .mods = m};
    }
    static InputEvent Text(std::string_view t) { return {.kind = InputKind::TextInput, .text = std::string(t)}; }
    static InputEvent Editing(std::string_view t, int c) {
        return {.kind = InputKind::TextEditing, .text = std::string(t), .cursor = c};
    }
};

}  // namespace engine
