#pragma once
// The deck panel that the skill dialog and the ally dialog share: the row of slot widgets of the current
// deck page, made from the deck's initialisation message and then drawn by the deck manager as the battle
// bar is; the page tabs and their colours; the slot-choice layer through which a selected card goes into
// a slot; the in-deck marks of the grid's cards; and the looks of the panel's buttons.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/templates/object_template.h"
#include "engine/templates/template_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "player/decks/deck_slot_view.h"
#include "ui/framework/widgets/ui_guide_interactor.h"
#include "ui/growth/slots/slot_page_tab_btn.h"

namespace Varnholt::DeckPanel {

struct PageColours {
    glm::vec4 activeImage;
    glm::vec4 inactiveImage;
    glm::vec4 activeText;
    glm::vec4 inactiveText;
};

/// The tab of `page` takes the active colours on its image and number, the others the inactive ones.
void ColourPages(const std::vector<SlotPageTabBtn>& tabs, int page, const PageColours& colours);

/// A button's face: its image colour, whether it takes presses, and its label's text colour (and text,
/// when one is given).
void Paint(const engine::Ref<engine::Button>& button, bool interactable, glm::vec4 imageColour,
           const engine::Ref<engine::Label>& label, glm::vec4 textColour, const std::string* text = nullptr);
void PaintImage(const engine::Ref<engine::Image>& image, glm::vec4 colour);

/// "RRGGBB" of a colour, for colour markup.
std::string HexRgb(glm::vec4 colour);

/// Where a tap on a deck row slot goes, from whether a card is selected and the slot-choice layer.
enum class SlotTap { ToDeck, Nothing, Place };
SlotTap ChooseSlotTap(bool selected, const engine::Ref<engine::Button>& choiceLayer);
void ShowLayer(const engine::Ref<engine::Button>& layer, bool shown);

/// Makes the deck row: one widget a slot record, in the map's order, joined to the record's widgets and
/// given the slot's id and state. A slot id that has a widget from an earlier initialisation reuses it, so
/// a deck built again adds no second row.
template <class Element, class Data>
void BuildRow(engine::Application& app, std::map<int, Data*>* slots, const engine::ObjectTemplate& description,
              const engine::Ref<engine::GameObject>& root, std::map<int, engine::Ref<Element>>& spawned,
              const std::function<void(int)>& onTap, QuestSubTypeNameEnum guideKind = QuestSubTypeNameEnum::Max) {
    if (!slots) return;
    engine::TemplateLoader* templates = engine::TemplateLoader::Of(app);
    engine::GameObject* parent = root.GetIfAlive();
    for (auto& [id, record] : *slots) {
        if (!record) continue;
        Element* element = nullptr;
        if (auto found = spawned.find(record->SlotID); found != spawned.end()) element = found->second.GetIfAlive();
        if (!element && templates && parent && description) {
            element = templates->template InstantiateAs<Element>(description, parent);
            if (element) element->Owner().SetName("Slot" + std::to_string(record->SlotID));
        }
        if (!element) continue;
        record->SlotElements.emplace_back(static_cast<DeckSlotView*>(element));
        element->Init(onTap);
        element->m_slotID = record->SlotID;
        element->SetState(record->CurrSlotState);
        // The open slots are the last step of the guide's install mission: where the chosen card goes.
        if (guideKind != QuestSubTypeNameEnum::Max && record->CurrSlotState == SlotState::OpenSlot)
            UIGuideInteractor::Attach(element->Owner(), guideKind, 5, GuideInteratorActionType::None);
        spawned[record->SlotID] = engine::Ref<Element>(element);
    }
}

/// Hides every card's in-deck mark, then shows it on the card of each id of the current page (0 is an
/// empty slot). `cards` holds (row, card) pairs.
template <class Cards, class Row>
void MarkInDeck(const Cards& cards, const std::vector<int>& ids, int (*idOf)(const Row&)) {
    for (const auto& [row, card] : cards)
        if (auto* found = card.GetIfAlive()) found->SetEquipElement(false);
    for (int id : ids)
        for (const auto& [row, card] : cards)
            if (row && id != 0 && idOf(*row) == id)
                if (auto* found = card.GetIfAlive()) found->SetEquipElement(true);
}

}  // namespace Varnholt::DeckPanel
