// The game's localisation callback, through which string keys become text.

#include "engine/templates/text_key.h"

namespace engine {

namespace {
// Process-wide, like the strings it stands for: labels resolve long after their template was read.
TextSource& Source() {
    static TextSource source;
    return source;
}
}  // namespace

void SetTextSource(TextSource source) { Source() = std::move(source); }

bool HasTextSource() { return static_cast<bool>(Source()); }

std::string ResolveText(std::string_view key) {
    if (Source())
        if (std::optional<std::string> text = Source()(key)) return std::move(*text);
    return std::string(key);
}

bool IsKnownTextKey(std::string_view key) { return !Source() || Source()(key).has_value(); }

}  // namespace engine
