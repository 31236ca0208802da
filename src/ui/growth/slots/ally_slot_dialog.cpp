// The ally deck bar of the battle screen.

#include "ui/growth/slots/ally_slot_dialog.h"

#include "app/define.h"
#include "engine/core/application.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"
#include "player/decks/ally_slot_data.h"
#include "player/decks/ally_slot_manager.h"
#include "ui/growth/slots/slot_bar_parts.h"

namespace Varnholt {

// Connects the ally widgets of the battle bar to the ally deck. Between OnLoad and OnUnload three
// bus messages drive it: one binds widgets to deck records and fills the slot map, one restates
// slots found in that map, and one switches the auto display. A state change therefore reaches
// only slots that InitializeAllySlot has bound before. Taps go the other way, straight to
// AllySlotManager, and change no widget here.
VARNHOLT_COMPONENT(AllySlotDialog);

void AllySlotDialog::OnLoad() {
    m_playAutoAllyDirection = Define::AwakeAutoMode;
    // Click handlers stay attached across OnUnload, so this flag is not reset there; adding them
    // again on a reload would make one press toggle twice.
    if (!m_bound) {
        m_bound = true;
        for (const engine::Ref<engine::Button>* button : {&m_autoControl_MenualBtn, &m_autoControl_AutoBtn})
            if (engine::Button* found = button->GetIfAlive())
                found->onClick.Add(this, &AllySlotDialog::OnClick_AutoTrigger);
    }
    if (m_listening) return;
    engine::Bus& bus = App().GetBus();
    bus.AddListener<Event::InitializeAllySlotMsg>(this, &AllySlotDialog::InitializeAllySlot);
    bus.AddListener<Event::SetAutoAllyModeMsg>(this, &AllySlotDialog::SetAutoAllyMode);
    bus.AddListener<Event::ChangeAllySlotStateMsg>(this, &AllySlotDialog::ChangeSlotState);
    m_listening = true;
}

void AllySlotDialog::OnUnload() {
    if (!m_listening) return;
    engine::Bus& bus = App().GetBus();
    bus.RemoveListener<Event::InitializeAllySlotMsg>(this, &AllySlotDialog::InitializeAllySlot);
    bus.RemoveListener<Event::SetAutoAllyModeMsg>(this, &AllySlotDialog::SetAutoAllyMode);
    bus.RemoveListener<Event::ChangeAllySlotStateMsg>(this, &AllySlotDialog::ChangeSlotState);
    m_listening = false;
}

void AllySlotDialog::InitializeAllySlot(const Event::InitializeAllySlotMsg& msg) {
    if (UIAllySlotElement* autoSlot = m_autoSlot.GetIfAlive()) {
        autoSlot->SetState(SlotState::OpenSlot);
        // Opening the slot leaves its view group as it was; passing null is what empties it.
        autoSlot->SetAlly(nullptr);
        AllySlotManager::Instance()->SetAutoAllySlot(engine::Ref<DeckSlotView>(autoSlot));
    }
    // Without records the auto slot above is still handed to the manager.
    if (!msg.AllySlot) return;
    engine::Ref<AllySlotDialog> self(this);
    SlotBarParts::Bind(*msg.AllySlot, m_instancedUISlot, m_uICreatedSkillSlot_Dic, [self](int slotid) {
        if (self) self->OnClick_SlotBtn(slotid);
    });
}

void AllySlotDialog::ChangeSlotState(const Event::ChangeAllySlotStateMsg& msg) {
    SlotBarParts::ChangeStates(msg.AllySlotData, m_uICreatedSkillSlot_Dic);
}

void AllySlotDialog::SetAutoAllyMode(const Event::SetAutoAllyModeMsg& msg) {
    m_playAutoAllyDirection = msg.AutoAllyMode;
    SlotBarParts::ShowMode(m_playAutoAllyDirection, m_autoContent, m_menualContent);
}

void AllySlotDialog::OnClick_SlotBtn(int slotid) { AllySlotManager::Instance()->OnClick_AllySlot(slotid, true); }

void AllySlotDialog::OnClick_AutoTrigger() { AllySlotManager::Instance()->OnClick_AutoTrigger(); }

void AllySlotDialog::Update() {
    // With a speed of 90, half a second takes the image from 340 to 385 degrees, stored as 25.
    // When auto mode ends it keeps its last angle.
    if (m_playAutoAllyDirection)
        SlotBarParts::Spin(m_autoSkillInteractionImage, App().GetTime().deltaTime, m_autoSkillRotationDirectionSpeed);
}

}  // namespace Varnholt
