// The level-reward row and the drop-rate row.

#include "ui/growth/gacha/ui_gacha_list_elements.h"

#include "base/format_pattern.h"
#include "data/local_string_manager.h"
#include "engine/templates/component_registry.h"

namespace Varnholt {

// Fills the rows of two lists from values the caller has already looked up. Both rows share Dress
// for the frame, icon and grade, then write their own texts. The level-reward row also keeps its
// draw count, so that RefreshLocalize can rebuild the mission line when the language changes; Init
// subscribes it and OnDestroy unsubscribes it.
VARNHOLT_COMPONENT(UIGachaLvRewardListElement);
VARNHOLT_COMPONENT(UIGachaRewardListElement);

namespace {

// Falls back to the key itself when the string manager is gone, so a label shows the key instead
// of staying blank.
std::string Local(std::string_view key) {
    return LocalStringManager::isAlive() ? LocalStringManager::Instance()->GetLocalString(key) : std::string(key);
}

// The grade colour tints the frame and the grade text, while the icon keeps its own colours. A
// widget that is no longer alive is skipped and the rest are still filled.
void Dress(const engine::Ref<engine::Image>& frame, const engine::Ref<engine::Image>& icon,
           const engine::Ref<engine::Label>& grade, const engine::Sprite& sprite, glm::vec4 colour,
           const std::string& gradeText) {
    if (engine::Image* live = frame.GetIfAlive()) live->SetColour(colour);
    if (engine::Image* live = icon.GetIfAlive()) live->SetSprite(sprite);
    if (engine::Label* live = grade.GetIfAlive()) {
        live->SetText(gradeText);
        live->SetColour(colour);
    }
}

}  // namespace

void UIGachaLvRewardListElement::Init() {
    // The flag is set only when the subscription is really made, so an Init without a string
    // manager can be repeated later, and a second Init does not subscribe twice.
    if (m_bound || !LocalStringManager::isAlive()) return;
    m_bound = true;
    LocalStringManager::Instance()->RefreshLocalString.Add(this, &UIGachaLvRewardListElement::RefreshLocalize);
}

void UIGachaLvRewardListElement::OnDestroy() {
    // A row that never subscribed has nothing to remove, and at shutdown the manager may be gone
    // before the row.
    if (m_bound && LocalStringManager::isAlive())
        LocalStringManager::Instance()->RefreshLocalString.Remove(this, &UIGachaLvRewardListElement::RefreshLocalize);
}

void UIGachaLvRewardListElement::RefreshLocalize() {
    if (engine::Label* mission = m_rewardMission.GetIfAlive())
        mission->SetText(base::FormatPattern(Local("Gacha_UI_AccumComplete"), m_gachaAccumCount));
}

void UIGachaLvRewardListElement::SetGachaLvRewardElement(const engine::Sprite& iconsprite, glm::vec4 gradeColor,
                                                         const std::string& gradeString, int rewardAmount, int gachalv,
                                                         int gachaAccumCount) {
    if (engine::Label* level = m_levelText.GetIfAlive())
        level->SetText(base::FormatPattern(Local("Common_UI_Lv"), gachalv));
    Dress(m_rewardFrame, m_rewardIcon, m_rewardGrade, iconsprite, gradeColor, gradeString);
    if (engine::Label* amount = m_rewardAmount.GetIfAlive()) amount->SetText(base::FormatPattern("{0}", rewardAmount));
    // Stored before RefreshLocalize, which reads the field; in the other order the mission line
    // would show the previous count.
    m_gachaAccumCount = gachaAccumCount;
    RefreshLocalize();
}

void UIGachaRewardListElement::SetGachaRewardListElement(const engine::Sprite& rewardIcon, glm::vec4 gradeColor,
                                                         const std::string& gradeString, float percent) {
    Dress(m_rewardFrame, m_rewardIcon, m_rewardGrade, rewardIcon, gradeColor, gradeString);
    // The value is already a percentage and is not scaled: 0.5 is written as 0.5000%, not 50%.
    if (engine::Label* text = m_rewardPercent.GetIfAlive()) text->SetText(base::FormatPattern("{0:F4}%", percent));
}

}  // namespace Varnholt
