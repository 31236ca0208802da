// One option switch of the settings dialog.

#include "ui/content/settings/ui_setting_toggle_element.h"

#include "app/settings/game_setting_manager.h"
#include "data/local_string_manager.h"
#include "engine/templates/component_registry.h"

namespace Varnholt {

// Shows one option and flips it on a press, with the option store as the holder of the value. Init
// hooks the button, paints, and subscribes if asked to; a press changes the store and repaints;
// OnDestroy ends the subscription.
VARNHOLT_COMPONENT(UISettingToggleElement);

void UISettingToggleElement::Init() {
    if (!m_hooked)
        if (engine::Button* button = m_settingToggleBtn.GetIfAlive()) {
            button->onClick.Add(this, &UISettingToggleElement::OnClick_SettingToggleBtn);
            m_hooked = true;
        }
    // Painted on each call, so a repeated Init catches up with the store.
    RefreshElement();
    if (m_needCallListener && !m_listening) {
        GameSettingManager::Instance()->AddListener(m_gameSettingBtnID,
                                                    UpdateDelegate(this, &UISettingToggleElement::RefreshElement));
        m_listening = true;
    }
}

void UISettingToggleElement::RefreshElement() {
    bool on = GameSettingManager::Instance()->IsOn(m_gameSettingBtnID);
    for (const engine::Ref<engine::Image>& graphic : m_changeColorUIList)
        if (engine::Image* image = graphic.GetIfAlive()) image->colour = on ? m_onColor : m_offColor;
    if (engine::Label* icon = m_settingToggleIconText.GetIfAlive())
        LocalStringManager::Instance()->SetLocalizeText(*icon, on ? "Setting_UI_On" : "Setting_UI_Off");
    if (engine::GameObject* knob = m_toggleTrans.GetIfAlive()) {
        glm::vec3 position = knob->GetTransform().LocalPosition();
        // Only x changes: with a move of 20 the knob sits at 20 when on and at -20 when off.
        position.x = on ? m_toggleMovePos : -m_toggleMovePos;
        knob->GetTransform().SetLocalPosition(position);
    }
}

void UISettingToggleElement::OnClick_SettingToggleBtn() {
    GameSettingManager::Instance()->ChangeGameOption(m_gameSettingBtnID);
    // Repainted here as well, because a switch that has not subscribed hears nothing from the
    // store.
    RefreshElement();
}

void UISettingToggleElement::OnDestroy() {
    // The store may be gone first at shutdown; removal names the same object and method as the
    // subscription did.
    if (m_listening && GameSettingManager::isAlive())
        GameSettingManager::Instance()->RemoveListener(m_gameSettingBtnID,
                                                       UpdateDelegate(this, &UISettingToggleElement::RefreshElement));
    m_listening = false;
}

}  // namespace Varnholt
