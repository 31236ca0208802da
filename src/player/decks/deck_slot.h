#pragma once
// What the slots of both decks share: the slot id and state, the cooldown clock and the widgets that
// show the slot, the auto indicator among them while it is attached.

#include <algorithm>
#include <vector>

#include "engine/core/ref.h"
#include "player/decks/deck_slot_view.h"
#include "player/decks/slot_state.h"

namespace Varnholt {

struct DeckSlot {
    int SlotID = -1;
    SlotState CurrSlotState = SlotState::LockSlot;
    /// Game time at which the running cooldown began.
    double StartTime = 0;
    std::vector<engine::Ref<DeckSlotView>> SlotElements;
    /// True once the cooldown has completed after placing, until the slot is cleared or placed afresh.
    bool IsReadySkill = false;
    /// True while the cooldown runs.
    bool IsUsed = false;
    engine::Ref<DeckSlotView> m_uIAutoSkillSlotElement;

    /// Calls `f` on every widget that still exists.
    template <class F>
    void ForEachElement(F&& f) {
        for (const engine::Ref<DeckSlotView>& element : SlotElements)
            if (DeckSlotView* view = element.GetIfAlive()) f(*view);
    }
    void SetAutoSlotElement(engine::Ref<DeckSlotView> element) {
        m_uIAutoSkillSlotElement = element;
        if (DeckSlotView* view = element.GetIfAlive()) view->SetSlotState(SlotState::OpenSlot);
        SlotElements.push_back(element);
    }
    /// Detaches the auto indicator; the caller shows it empty.
    void ReleaseAutoSlotElement() {
        if (m_uIAutoSkillSlotElement.Address() == nullptr) return;
        std::erase(SlotElements, m_uIAutoSkillSlotElement);
        m_uIAutoSkillSlotElement.Reset();
    }
};

}  // namespace Varnholt
