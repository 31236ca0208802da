#pragma once
// A text that a template gives as a string key, resolved when shown through the game's localisation.
// The engine knows only the callback; without one a key shows as it is.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Returns the text of a key in the current language, or nothing for an unknown key.
using TextSource = std::function<std::optional<std::string>(std::string_view key)>;

/// Set by the game once its strings are loaded, for the current application; an empty source turns
/// resolving off.
void SetTextSource(TextSource source);
bool HasTextSource();
/// The text of a key, or the key itself when there is no source or the key is unknown.
std::string ResolveText(std::string_view key);
/// False only when a source is set and does not know the key.
bool IsKnownTextKey(std::string_view key);

class TextKey {
public:
    TextKey() = default;
    explicit TextKey(std::string key) : m_key(std::move(key)) {}

    const std::string& Key() const { return m_key; }
    bool Empty() const { return m_key.empty(); }
    std::string Resolve() const { return ResolveText(m_key); }

    friend bool operator==(const TextKey&, const TextKey&) = default;

private:
    std::string m_key;
};

}  // namespace engine
