// The skill deck bar of the battle screen.

#include "ui/growth/slots/skill_slot_dialog.h"

#include "app/define.h"
#include "engine/core/application.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"
#include "player/decks/skill_slot_data.h"
#include "player/decks/skill_slot_manager.h"
#include "ui/growth/slots/slot_bar_parts.h"

namespace Varnholt {

// Ties the skill widgets of the battle bar to the skill deck and spins the auto indicator.
// SkillSlotManager receives the auto slot and the taps, while bus messages bring the deck's
// records, state changes and auto mode back to the bar. InitializeSkillSlot has to run before
// ChangeSlotState can find a widget, as it fills the map both use. The mode flag starts from
// Define::AwakeAutoMode and then follows the messages.
VARNHOLT_COMPONENT(SkillSlotDialog);

void SkillSlotDialog::OnLoad() {
    m_playAutoSkillDirection = Define::AwakeAutoMode;
    if (!m_bound) {
        m_bound = true;
        for (const engine::Ref<engine::Button>* button : {&m_autoControl_MenualBtn, &m_autoControl_AutoBtn})
            if (engine::Button* found = button->GetIfAlive())
                found->onClick.Add(this, &SkillSlotDialog::OnClick_AutoTrigger);
    }
    // Pairs with OnUnload: the flag keeps each listener registered once, and a later load
    // registers them again because unloading clears it.
    if (m_listening) return;
    engine::Bus& bus = App().GetBus();
    bus.AddListener<Event::InitializeSkillSlotMsg>(this, &SkillSlotDialog::InitializeSkillSlot);
    bus.AddListener<Event::SetAutoSkillModeMsg>(this, &SkillSlotDialog::SetAutoSkillMode);
    bus.AddListener<Event::ChangeSkillSlotStateMsg>(this, &SkillSlotDialog::ChangeSlotState);
    m_listening = true;
}

void SkillSlotDialog::OnUnload() {
    if (!m_listening) return;
    engine::Bus& bus = App().GetBus();
    bus.RemoveListener<Event::InitializeSkillSlotMsg>(this, &SkillSlotDialog::InitializeSkillSlot);
    bus.RemoveListener<Event::SetAutoSkillModeMsg>(this, &SkillSlotDialog::SetAutoSkillMode);
    bus.RemoveListener<Event::ChangeSkillSlotStateMsg>(this, &SkillSlotDialog::ChangeSlotState);
    m_listening = false;
}

void SkillSlotDialog::InitializeSkillSlot(const Event::InitializeSkillSlotMsg& msg) {
    if (UISkillSlotElement* autoSlot = m_autoSlot.GetIfAlive()) {
        autoSlot->SetState(SlotState::OpenSlot);
        autoSlot->SetSkill(nullptr);
        // The manager gets the widget as a plain DeckSlotView, so it can show the next skill on it
        // without knowing this bar.
        SkillSlotManager::Instance()->SetAutoSkillSlot(engine::Ref<DeckSlotView>(autoSlot));
    }
    if (!msg.SkillSlot) return;
    // The slot widgets keep the tap callback, so it holds a ref and tests it on each tap instead
    // of relying on a raw this pointer.
    engine::Ref<SkillSlotDialog> self(this);
    // With records 4, 5 and 6 but two widgets, 6 stays out of the map and ChangeSlotState later
    // skips it.
    SlotBarParts::Bind(*msg.SkillSlot, m_instancedUISlot, m_uICreatedSkillSlot_Dic, [self](int slotid) {
        if (self) self->OnClick_SlotBtn(slotid);
    });
}

void SkillSlotDialog::ChangeSlotState(const Event::ChangeSkillSlotStateMsg& msg) {
    SlotBarParts::ChangeStates(msg.SkillSlotData, m_uICreatedSkillSlot_Dic);
}

void SkillSlotDialog::SetAutoSkillMode(const Event::SetAutoSkillModeMsg& msg) {
    m_playAutoSkillDirection = msg.AutoSkillMode;
    SlotBarParts::ShowMode(m_playAutoSkillDirection, m_autoContent, m_menualContent);
}

void SkillSlotDialog::OnClick_SlotBtn(int slotid) { SkillSlotManager::Instance()->OnClick_SkillSlot(slotid, true); }

void SkillSlotDialog::OnClick_AutoTrigger() { SkillSlotManager::Instance()->OnClick_AutoTrigger(); }

void SkillSlotDialog::Update() {
    // At the default speed of 1 a full turn takes 360 seconds, whatever the frame rate.
    if (m_playAutoSkillDirection)
        SlotBarParts::Spin(m_autoSkillInteractionImage, App().GetTime().deltaTime, m_autoSkillRotationDirectionSpeed);
}

}  // namespace Varnholt
