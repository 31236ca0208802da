// The shared steps of the skill and ally dialogs' deck panel.

#include "ui/growth/decks/deck_panel.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/ui/image.h"

namespace Varnholt::DeckPanel {

// Gives the deck dialogs and party rows their shared painting steps and the decision on what a
// slot tap means. Colours are passed in by the caller, and absent widgets are skipped. ColourPages
// gives the tab whose ButtonID equals the page the active colours and the others the inactive
// ones.
void ColourPages(const std::vector<SlotPageTabBtn>& tabs, int page, const PageColours& colours) {
    for (const SlotPageTabBtn& tab : tabs) {
        const bool active = tab.ButtonID == page;
        if (engine::Button* button = tab.ChangeTabBtn.GetIfAlive())
            if (auto* image = button->Owner().GetComponent<engine::Image>())
                image->SetColour(active ? colours.activeImage : colours.inactiveImage);
        if (engine::Label* text = tab.ChangeTabButtonIDText.GetIfAlive())
            text->SetColour(active ? colours.activeText : colours.inactiveText);
    }
}

void Paint(const engine::Ref<engine::Button>& button, bool interactable, glm::vec4 imageColour,
           const engine::Ref<engine::Label>& label, glm::vec4 textColour, const std::string* text) {
    if (engine::Button* found = button.GetIfAlive()) {
        found->SetInteractable(interactable);
        if (auto* image = found->Owner().GetComponent<engine::Image>()) image->SetColour(imageColour);
    }
    if (engine::Label* found = label.GetIfAlive()) {
        found->SetColour(textColour);
        // A null text recolours the label and keeps its present wording.
        if (text) found->SetText(*text);
    }
}

void PaintImage(const engine::Ref<engine::Image>& image, glm::vec4 colour) {
    if (engine::Image* found = image.GetIfAlive()) found->SetColour(colour);
}

std::string HexRgb(glm::vec4 colour) {
    // Clamped first so a channel always fits two hex digits, then rounded: 0.5 becomes 127.5, then
    // 128, written 80. Alpha is dropped.
    auto channel = [](float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); };
    return fmt::format("{:02X}{:02X}{:02X}", channel(colour.r), channel(colour.g), channel(colour.b));
}

SlotTap ChooseSlotTap(bool selected, const engine::Ref<engine::Button>& choiceLayer) {
    engine::Button* layer = choiceLayer.GetIfAlive();
    // A hidden layer means no placement is under way, so the tap goes to the deck even with a
    // selection. Place therefore needs both a selection and an active layer; a selection with no
    // layer at all yields Nothing.
    if (!selected || (layer && !layer->Owner().ActiveSelf())) return SlotTap::ToDeck;
    if (!layer) return SlotTap::Nothing;
    return SlotTap::Place;
}

void ShowLayer(const engine::Ref<engine::Button>& layer, bool shown) {
    if (engine::Button* found = layer.GetIfAlive()) found->Owner().SetActive(shown);
}

}  // namespace Varnholt::DeckPanel
