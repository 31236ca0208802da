// A rarity button of the skill rarity-up tab.

#include "ui/growth/skill/ui_skill_rarity_select_btn.h"

#include "base/enum_names.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Varnholt {

VARNHOLT_COMPONENT(UISkillRaritySelectBtn);

// May be called again to replace the action. The click handler is added only the first time, as a
// second one would report each press twice.
void UISkillRaritySelectBtn::Init(std::function<void(RarityType)> action) {
    m_clickAction = std::move(action);
    if (m_bound) return;
    m_bound = true;
    if (engine::Button* button = m_raritySelectBtn.GetIfAlive())
        button->onClick.Add(this, &UISkillRaritySelectBtn::OnClick_RaritySelectBtn);
}

void UISkillRaritySelectBtn::SetSkillRarityBtn(RarityType rarity) {
    m_mySkillRarityType = rarity;
    if (engine::Label* text = m_rarityText.GetIfAlive()) text->SetText(base::EnumName(rarity));
}

// Changes colours only. The button can still be pressed in either state, and it is the dialog that
// ignores a press on the rarity already chosen.
void UISkillRaritySelectBtn::SetEnable(bool enable) {
    if (engine::Button* button = m_raritySelectBtn.GetIfAlive())
        if (auto* image = button->Owner().GetComponent<engine::Image>())
            image->SetColour(enable ? glm::vec4(1.0f) : m_btnDisableColor);
    if (engine::Label* text = m_rarityText.GetIfAlive()) text->SetColour(enable ? glm::vec4(1.0f) : m_textDisableColor);
}

// Reads the stored rarity at press time, so Init and SetSkillRarityBtn may be called in either
// order.
void UISkillRaritySelectBtn::OnClick_RaritySelectBtn() {
    if (m_clickAction) m_clickAction(m_mySkillRarityType);
}

}  // namespace Varnholt
