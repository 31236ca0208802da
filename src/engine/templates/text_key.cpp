// The game's localisation callback, through which string keys become text.

#include "engine/templates/text_key.h"

#include "engine/core/application.h"

namespace engine {

namespace {
// Kept by the application, so that a fresh one starts with no strings; labels resolve long after
// their template was read, through the application of their thread.
struct TextSourceSlot {
    explicit TextSourceSlot(Application&) {}
    TextSource source;
};

const TextSource& Source() {
    static const TextSource none;
    if (!Application::HasCurrent()) return none;
    const TextSourceSlot* slot = Application::Current().FindService<TextSourceSlot>();
    return slot ? slot->source : none;
}
}  // namespace

void SetTextSource(TextSource source) {
    if (Application::HasCurrent()) Application::Current().Service<TextSourceSlot>().source = std::move(source);
}

bool HasTextSource() { return static_cast<bool>(Source()); }

std::string ResolveText(std::string_view key) {
    if (Source())
        if (std::optional<std::string> text = Source()(key)) return std::move(*text);
    return std::string(key);
}

bool IsKnownTextKey(std::string_view key) { return !Source() || Source()(key).has_value(); }

}  // namespace engine
