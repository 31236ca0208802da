// Shared steps of the skill and ally cards.

#include "ui/growth/cards/card_parts.h"

#include "base/format_pattern.h"
#include "data/local_string_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Varnholt::CardParts {

// Holds the null-tolerant steps the cards use to draw a gauge and write localized text. A part
// that is absent is skipped, and without the string manager the key itself serves as text or
// pattern. SetBar returns early when needed is 0 or less, which also keeps the division from
// seeing zero.
void SetBar(const Gauge& gauge, int held, int needed) {
    engine::UIRect* bar = gauge.filled.GetIfAlive();
    if (needed <= 0) {
        if (bar) bar->Owner().SetActive(false);
        return;
    }
    if (bar) bar->Owner().SetActive(true);
    float ratio = static_cast<float>(held) / static_cast<float>(needed);
    // Decided before the clamp, so the tint and the full width agree: 12 held of 10 gives 1.2,
    // which counts as complete and is drawn at 1.0.
    bool complete = ratio >= 1.0f;
    if (complete) ratio = 1.0f;
    // A negative count (never sent, but not trusted) draws an empty bar rather than a reversed one.
    if (ratio < 0.0f) ratio = 0.0f;
    if (engine::Image* image = gauge.image.GetIfAlive()) image->SetColour(complete ? gauge.complete : gauge.incomplete);
    if (bar) bar->SetSizeDelta({ratio * gauge.maxWidth, bar->SizeDelta().y});
}

std::string Local(std::string_view key) {
    return LocalStringManager::isAlive() ? LocalStringManager::Instance()->GetLocalString(key) : std::string(key);
}

std::string LocalFormat(std::string_view key, int value) { return base::FormatPattern(Local(key), value); }

void SetText(const engine::Ref<engine::Label>& label, std::string_view text) {
    if (engine::Label* found = label.GetIfAlive()) found->SetText(text);
}

void SetLocalFormat(const engine::Ref<engine::Label>& label, std::string key, std::string value) {
    engine::Label* found = label.GetIfAlive();
    if (!found) return;
    // The manager takes the label and the key rather than finished text, which lets it write the
    // label again later.
    if (LocalStringManager::isAlive())
        LocalStringManager::Instance()->SetLocalizeFormat(*found, std::move(key), std::move(value));
    else
        found->SetText(base::FormatPattern(key, value));
}

}  // namespace Varnholt::CardParts
