// Names of keys as scenarios write them.

#include "engine/input/input_event.h"

#include <array>
#include <utility>

namespace engine {
namespace {

constexpr std::array<std::pair<Key, std::string_view>, 18> kNames{{
    {Key::Unknown, "Unknown"},
    {Key::Escape, "Escape"},
    {Key::Enter, "Enter"},
    {Key::Tab, "Tab"},
    {Key::Backspace, "Backspace"},
    {Key::Delete, "Delete"},
    {Key::Left, "Left"},
    {Key::Right, "Right"},
    {Key::Up, "Up"},
    {Key::Down, "Down"},
    {Key::Home, "Home"},
    {Key::End, "End"},
    {Key::Space, "Space"},
    {Key::A, "A"},
    {Key::C, "C"},
    {Key::V, "V"},
    {Key::X, "X"},
    {Key::F11, "F11"},
}};

}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
    if (name == "Back" || name == "Esc") return Key::Escape;
    if (name == "Return") return Key::Enter;
    for (const auto& [key, text] : kNames)
        if (text == name && key != Key::Unknown) return key;
    return std::nullopt;
}

std::string_view KeyName(Key key) {
    for (const auto& [k, text] : kNames)
        if (k == key) return text;
    return "Unknown";
}

}  // namespace engine
