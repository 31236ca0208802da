#pragma once
// What the skill and ally slot bars share: binding their widgets to the deck's slot records, applying
// state changes, swapping the manual and automatic groups, and spinning the auto indicator.

#include <functional>
#include <map>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_rect.h"
#include "player/decks/deck_slot_view.h"

namespace Varnholt::SlotBarParts {

/// Binds the i-th widget to the i-th record (in slot order); records beyond the widgets get none.
template <class Element, class Data>
void Bind(std::map<int, Data*>& slots, const std::vector<engine::Ref<Element>>& widgets,
          std::map<int, engine::Ref<Element>>& bound, const std::function<void(int)>& onTap) {
    std::size_t i = 0;
    for (auto& [id, record] : slots) {
        if (i >= widgets.size()) break;
        const engine::Ref<Element>& widget = widgets[i++];
        Element* element = widget.GetIfAlive();
        if (!record || !element) continue;
        record->SlotElements.emplace_back(static_cast<DeckSlotView*>(element));
        element->Init(onTap);
        element->m_slotID = record->SlotID;
        element->SetState(record->CurrSlotState);
        bound[record->SlotID] = widget;
    }
}

template <class Element, class Data>
void ChangeStates(const std::vector<Data*>& records, const std::map<int, engine::Ref<Element>>& bound) {
    for (const Data* record : records) {
        if (!record) continue;
        auto found = bound.find(record->SlotID);
        if (found == bound.end()) continue;
        if (Element* element = found->second.GetIfAlive()) element->SetState(record->CurrSlotState);
    }
}

void ShowMode(bool automatic, const std::vector<engine::Ref<engine::GameObject>>& autoContent,
              const std::vector<engine::Ref<engine::GameObject>>& manualContent);
void Spin(const engine::Ref<engine::UIRect>& indicator, double deltaTime, float degreesPerSecond);

}  // namespace Varnholt::SlotBarParts
