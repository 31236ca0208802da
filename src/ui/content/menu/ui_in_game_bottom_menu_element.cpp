// A menu button with its own entry id.

#include "ui/content/menu/ui_in_game_bottom_menu_element.h"

#include "engine/templates/component_registry.h"
#include "engine/ui/button.h"

namespace Varnholt {

VARNHOLT_COMPONENT(UIInGameBottomMenuElement);

void UIInGameBottomMenuElement::Init(std::function<void(BottomMenuID)> callback) {
    m_callBack = std::move(callback);
    if (!m_btn) m_btn = engine::Ref<engine::Button>(Owner().GetComponent<engine::Button>());
    // Binding twice would click twice.
    if (m_bound) return;
    if (engine::Button* button = m_btn.GetIfAlive()) {
        button->onClick.Add(this, &UIInGameBottomMenuElement::OnClick);
        m_bound = true;
    }
}

void UIInGameBottomMenuElement::OnClick() {
    if (m_callBack) m_callBack(m_id);
}

}  // namespace Varnholt
