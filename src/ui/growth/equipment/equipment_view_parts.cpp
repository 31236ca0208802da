// Shared steps of the equipment widgets.

#include "ui/growth/equipment/equipment_view_parts.h"

#include "base/format_pattern.h"
#include "data/chart_atlas_sprite_source.h"
#include "data/local_string_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Varnholt::EquipmentViewParts {

// Gives the equipment widgets steps for texts and icons that tolerate an absent part: a reference
// whose widget is gone is skipped, so callers pass optional layout parts without testing them.
// Texts are looked up by key and then filled through FormatPattern. Without a live string table
// the key itself serves as the text or the pattern, so a label still gets something to show.
std::string Local(std::string_view key) {
    return LocalStringManager::isAlive() ? LocalStringManager::Instance()->GetLocalString(key) : std::string(key);
}

std::string LocalFormat(std::string_view key, double value) { return base::FormatPattern(Local(key), value); }

std::string LocalFormat(std::string_view key, std::string_view value) {
    return base::FormatPattern(Local(key), std::string(value));
}

void SetText(const engine::Ref<engine::Label>& label, std::string_view text) {
    if (engine::Label* found = label.GetIfAlive()) found->SetText(text);
}

// Hands the label itself to the string table along with both strings, so this text follows a
// language change, while SetText writes its text once. The fallback can still read key and value,
// because they are moved from only in the other branch.
void SetLocalFormat(const engine::Ref<engine::Label>& label, std::string key, std::string value) {
    engine::Label* found = label.GetIfAlive();
    if (!found) return;
    if (LocalStringManager::isAlive())
        LocalStringManager::Instance()->SetLocalizeFormat(*found, std::move(key), std::move(value));
    else
        found->SetText(base::FormatPattern(key, value));
}

void SetSprite(const engine::Ref<engine::Image>& image, const ChartSpritePtr& sprite) {
    engine::Image* found = image.GetIfAlive();
    if (!found) return;
    // A sprite the atlases lack keeps the layout's picture rather than drawing a blank square.
    if (const engine::Sprite* drawn = ChartAtlasSpriteSource::EngineSprite(sprite)) found->SetSprite(*drawn);
}

}  // namespace Varnholt::EquipmentViewParts
