// The equipment card.

#include "ui/growth/equipment/ui_equipment_element.h"

#include "base/format_pattern.h"
#include "engine/motion/tween_animation.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/global/global_content.h"
#include "ui/growth/equipment/equipment_view_parts.h"

namespace Varnholt {

// Draws one piece of equipment and reports a click on it with the data and info pointers it was
// last given. SetEquipmentElement draws the basic look, and the set-level and cover calls are laid
// over it. They have to come after it, because it shows the plain level that SetEquipSetLevel
// hides. The pointers are borrowed, so both records must outlive their use by the card.
VARNHOLT_COMPONENT(UIEquipmentElement);

using EquipmentViewParts::Show;

// The button handler is added once however often this is called, since a second one would report
// each click twice. The callback is replaced on every call.
void UIEquipmentElement::Init(CallBack callback) {
    if (!m_bound) {
        m_bound = true;
        if (engine::Button* button = m_elementbtn.GetIfAlive())
            button->onClick.Add(this, &UIEquipmentElement::OnClick_ElementBtn);
    }
    m_callBack = std::move(callback);
}

// A null equipmentdata is still stored, so clicks report null, but the drawing stops there and the
// widgets keep their former look. A null equipmentinfo means the piece is not owned.
void UIEquipmentElement::SetEquipmentElement(const EquipData* equipmentdata, const PlayerEquipInfo* equipmentinfo) {
    m_currentEquipmentData = equipmentdata;
    m_currentEquipmentInfo = equipmentinfo;
    if (!equipmentdata) return;
    glm::vec4 grade = GlobalContent::GetGradeColor(equipmentdata->EquipRarityEnum);
    if (engine::Image* bg = m_gradeColorBG.GetIfAlive()) bg->SetColour(grade);
    EquipmentViewParts::SetSprite(m_equipmentIcon, equipmentdata->EquipmentSprite);
    if (engine::Image* icon = m_equipmentIcon.GetIfAlive())
        icon->SetColour(equipmentinfo ? glm::vec4(1.0f) : m_disableColor);
    // Level 0 is shown; only a negative level or a piece that is not owned hides the text.
    bool showLevel = equipmentinfo && equipmentinfo->Level >= 0;
    Show(m_equipmentLevelText, showLevel);
    if (showLevel)
        EquipmentViewParts::SetLocalFormat(m_equipmentLevelText, "Common_UI_Lv", std::to_string(equipmentinfo->Level));
    if (engine::Label* label = m_equipmentGrade.GetIfAlive()) {
        label->SetText(equipmentdata->EquipGradeString);
        label->SetColour(grade);
    }
}

// Switches both looks together. When the level is to be visible, SetEquipSetLevel has to follow,
// as it leaves just one of the two labels on.
void UIEquipmentElement::VisibleEquipSetLevel(bool visible) {
    Show(m_completeEquipmentLevel, visible);
    Show(m_unCompleteEquipmentLevel, visible);
}

// Fills the fraction pattern first and puts the result into the level pattern. With level 7
// against target 10 the not-reached label gets the text; 10 against 10 already counts as reached
// and uses the other label.
void UIEquipmentElement::SetEquipSetLevel(int currenetLevel, int targetLevel) {
    std::string levels =
        base::FormatPattern(EquipmentViewParts::Local("Common_UI_Fractional"), currenetLevel, targetLevel);
    std::string text = EquipmentViewParts::LocalFormat("Common_UI_Lv", levels);
    bool reached = currenetLevel >= targetLevel;
    Show(m_unCompleteEquipmentLevel, !reached);
    Show(m_completeEquipmentLevel, reached);
    EquipmentViewParts::SetText(reached ? m_completeEquipmentLevel : m_unCompleteEquipmentLevel, text);
    Show(m_equipmentLevelText, false);
}

void UIEquipmentElement::VisibleDisableEquipment(bool visible) { Show(m_setEquipmentDisable, visible); }

void UIEquipmentElement::OnClick_ElementBtn() {
    if (m_callBack) m_callBack(m_currentEquipmentData, m_currentEquipmentInfo);
}

// The rewind comes before the restart so that a pop still under way begins again from its first
// frame.
void UIEquipmentElement::PlayDierction_Equip() {
    if (engine::TweenAnimation* tween = m_playDirection_Equip.GetIfAlive()) {
        tween->Rewind();
        tween->Restart();
    }
}

}  // namespace Varnholt
