// What the training and enhance rows share.

#include "ui/growth/stats/upgrade_row_parts.h"

#include "base/format_pattern.h"
#include "data/local_string_manager.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Varnholt::UpgradeRowParts {

// Writes a row's texts, colours and visibility from a View and plain values, keeping no state of
// its own. The callers work out the level, price and affordability, and absent parts are skipped
// one by one. ShowMax and CheckAfford control the same pair, button and maximum mark, and only
// CheckAfford can turn the button back on. LevelText groups the digits before filling the pattern,
// so by the fallback pattern level 1200 reads Lv 1,200.
std::string LevelText(int level) {
    std::string pattern = LocalStringManager::isAlive() ? LocalStringManager::Instance()->GetLocalString("Common_UI_Lv")
                                                        : std::string("Lv {0}");
    return base::FormatPattern(pattern, base::FormatPattern("{0:#,0}", level));
}

void WriteLevel(const View& view, int level) {
    if (!view.level) return;
    // Bound to the language, so that a row of the enhance page, which is not written again on a change of
    // language, still shows the new language's pattern.
    if (LocalStringManager::isAlive())
        LocalStringManager::Instance()->SetLocalizeFormat(*view.level, "Common_UI_Lv",
                                                          base::FormatPattern("{0:#,0}", level));
    else
        view.level->SetText(LevelText(level));
}

void WriteValues(const View& view, double current, double next, bool atMax) {
    if (view.state)
        view.state->SetText(atMax ? base::FormatPattern("{0}", current) : base::FormatPattern("{0} >", current));
    // Emptied at the maximum, so the last next value does not stay on screen.
    if (view.nextState) view.nextState->SetText(atMax ? std::string() : base::FormatPattern("{0}", next));
}

void WritePrice(const View& view, bool atMax, const std::string& price) {
    if (view.price) view.price->SetText(atMax ? std::string("MAX") : price);
}

void ShowMax(const View& view) {
    if (view.button) view.button->SetActive(false);
    if (view.maxMark) view.maxMark->SetActive(true);
}

void CheckAfford(const View& view, bool atMax, bool affordable) {
    if (atMax) {
        ShowMax(view);
        // The colours are left alone here because the button has just been hidden.
        return;
    }
    // Undoes an earlier ShowMax, so a row that is no longer at its maximum gets its button back.
    if (view.maxMark) view.maxMark->SetActive(false);
    if (view.button) view.button->SetActive(true);
    if (view.buttonImage) view.buttonImage->colour = affordable ? view.buttonEnable : view.buttonDisable;
    if (view.price) view.price->SetColour(affordable ? view.priceEnable : view.priceDisable);
}

void Replay(const engine::Ref<engine::ParticleSystem>& particle) {
    if (engine::ParticleSystem* found = particle.GetIfAlive()) found->Restart();
}

}  // namespace Varnholt::UpgradeRowParts
