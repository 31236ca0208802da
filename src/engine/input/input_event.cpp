// Names of keys as scenarios write them.

#include "engine/input/input_event.h"

#include <array>
#include <utility>

namespace engine {
namespace {

// Translates between keys and the names written for them, both ways, through one table. A
// compile-time check ties the table to the enum, and both lookups scan it from the start.
// KeyFromName also takes a few aliases, which KeyName never gives back.
constexpr std::array<std::pair<Key, std::string_view>, kKeyCount> kNames{{
    {Key::Unknown, "Unknown"},
    {Key::A, "A"},
    {Key::B, "B"},
    {Key::C, "C"},
    {Key::D, "D"},
    {Key::E, "E"},
    {Key::F, "F"},
    {Key::G, "G"},
    {Key::H, "H"},
    {Key::I, "I"},
    {Key::J, "J"},
    {Key::K, "K"},
    {Key::L, "L"},
    {Key::M, "M"},
    {Key::N, "N"},
    {Key::O, "O"},
    {Key::P, "P"},
    {Key::Q, "Q"},
    {Key::R, "R"},
    {Key::S, "S"},
    {Key::T, "T"},
    {Key::U, "U"},
    {Key::V, "V"},
    {Key::W, "W"},
    {Key::X, "X"},
    {Key::Y, "Y"},
    {Key::Z, "Z"},
    {Key::Digit0, "0"},
    {Key::Digit1, "1"},
    {Key::Digit2, "2"},
    {Key::Digit3, "3"},
    {Key::Digit4, "4"},
    {Key::Digit5, "5"},
    {Key::Digit6, "6"},
    {Key::Digit7, "7"},
    {Key::Digit8, "8"},
    {Key::Digit9, "9"},
    {Key::F1, "F1"},
    {Key::F2, "F2"},
    {Key::F3, "F3"},
    {Key::F4, "F4"},
    {Key::F5, "F5"},
    {Key::F6, "F6"},
    {Key::F7, "F7"},
    {Key::F8, "F8"},
    {Key::F9, "F9"},
    {Key::F10, "F10"},
    {Key::F11, "F11"},
    {Key::F12, "F12"},
    {Key::Left, "Left"},
    {Key::Right, "Right"},
    {Key::Up, "Up"},
    {Key::Down, "Down"},
    {Key::PageUp, "PageUp"},
    {Key::PageDown, "PageDown"},
    {Key::Home, "Home"},
    {Key::End, "End"},
    {Key::Insert, "Insert"},
    {Key::Delete, "Delete"},
    {Key::Space, "Space"},
    {Key::Enter, "Enter"},
    {Key::Tab, "Tab"},
    {Key::Backspace, "Backspace"},
    {Key::Escape, "Escape"},
    {Key::LeftShift, "LeftShift"},
    {Key::RightShift, "RightShift"},
    {Key::LeftCtrl, "LeftCtrl"},
    {Key::RightCtrl, "RightCtrl"},
    {Key::LeftAlt, "LeftAlt"},
    {Key::RightAlt, "RightAlt"},
    {Key::LeftMeta, "LeftMeta"},
    {Key::RightMeta, "RightMeta"},
    {Key::KeypadPlus, "KeypadPlus"},
    {Key::KeypadMinus, "KeypadMinus"},
    {Key::KeypadEnter, "KeypadEnter"},
    {Key::Keypad6, "Keypad6"},
}};

/// The table lists every key once, in the enum's order.
constexpr bool InEnumOrder() {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (static_cast<std::size_t>(kNames[i].first) != i) return false;
    return true;
}
// A key added to the enum without a row leaves a zero-filled row at the end; its key reads as
// Unknown, which is 0, so the check fails and the build stops. Rows in the wrong order fail the
// same way.
static_assert(InEnumOrder());

}  // namespace

// Matching is case-sensitive, and the aliases are settled before the table is searched.
std::optional<Key> KeyFromName(std::string_view name) {
    if (name == "Back" || name == "Esc") return Key::Escape;
    if (name == "Return") return Key::Enter;
    // "Digit7" becomes "7", the form the table holds. The length test leaves "Digit" and "Digit12"
    // whole, so they find no match.
    if (name.size() == 6 && name.starts_with("Digit")) name.remove_prefix(5);
    // The Unknown row is passed over, so the name "Unknown" gives nothing, just like a name that
    // isn't listed.
    for (const auto& [key, text] : kNames)
        if (text == name && key != Key::Unknown) return key;
    return std::nullopt;
}

// The views point at string literals, so they stay valid for the whole run. The fallback serves
// values without a row, such as Key::Count.
std::string_view KeyName(Key key) {
    for (const auto& [k, text] : kNames)
        if (k == key) return text;
    return "Unknown";
}

}  // namespace engine
