// The skill card.

#include "ui/growth/cards/ui_skill_element.h"

#include "base/enum_names.h"
#include "base/format_pattern.h"
#include "data/chart_atlas_sprite_source.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "player/skill/skill_data_manager.h"
#include "ui/framework/widgets/ui_guide_interactor.h"
#include "ui/global/global_content.h"
#include "ui/growth/cards/card_parts.h"

namespace Varnholt {

// Draws one skill card and reports its press. SetSkillElement remembers the skill and the player's
// record, then paints rarity, icon, level and copy gauge from them; OnClick_ElementBtn passes the
// same two pointers to the callback. Calling it again with another skill reuses the card, so parts
// that depend on ownership are shown or hidden on each fill.
VARNHOLT_COMPONENT(UISkillElement);

using CardParts::Show;

void UISkillElement::Awake() {
    // Guards against a second subscription, which would run the callback twice per press.
    if (m_bound) return;
    m_bound = true;
    if (engine::Button* button = m_elementbtn.GetIfAlive())
        button->onClick.Add(this, &UISkillElement::OnClick_ElementBtn);
}

void UISkillElement::SetSkillElement(const SkillData* skillData, const PlayerSkillInfo* info) {
    if (!skillData) return;
    m_currentSkillData = skillData;
    m_currentSkillInfo = info;
    glm::vec4 grade = GlobalContent::GetGradeColor(skillData->SkillRarityEnum);
    if (engine::Image* bg = m_gradeColorBG.GetIfAlive()) bg->SetColour(grade);
    if (engine::Label* rarity = m_skillRarityText.GetIfAlive()) {
        rarity->SetText(base::EnumName(skillData->SkillRarityEnum));
        rarity->SetColour(grade);
    }
    Show(m_disableImage, info == nullptr);
    if (engine::Image* icon = m_skillIcon.GetIfAlive())
        if (const engine::Sprite* drawn = ChartAtlasSpriteSource::EngineSprite(skillData->SkillSprite))
            icon->SetSprite(*drawn);
    Show(m_skillLevelText, info != nullptr);
    if (info) CardParts::SetLocalFormat(m_skillLevelText, "Common_UI_Lv", std::to_string(info->Level));
    // A skill that is not owned counts as 0 held, so its bar is drawn at zero width when copies
    // are needed, while its count text stays hidden.
    const int held = info ? info->Count : 0;
    const int needed =
        SkillDataManager::isAlive() ? SkillDataManager::Instance()->GetNeedEnhanceSkillCount(*skillData) : -1;
    // Each fill shows the gauge group again, so a caller that wants it hidden must call
    // VisibleAmountGaugeGroup(false) afterwards.
    Show(m_amountGaugeGroup, true);
    CardParts::SetBar({m_amountCountFilled, m_amountCountImage, m_completeAmountCountFilledColor,
                       m_inCompleteAmountCountFilledColor, m_amountFilledMaxWidth},
                      held, needed);
    Show(m_amountCountText, info != nullptr);
    // With nothing more needed, or no manager (-1), the held count stands alone: 7 reads "7",
    // while 7 held against 5 needed reads "7/5".
    if (info)
        CardParts::SetText(m_amountCountText, needed <= 0 ? base::FormatPattern("{0}", held)
                                                          : base::FormatPattern("{0}/{1}", held, needed));
}

void UISkillElement::SetEquipElement(bool visible) { Show(m_equipMark, visible); }

void UISkillElement::SetSelect(bool visible) { Show(m_selectMark, visible); }

void UISkillElement::VisibleAmountGaugeGroup(bool visible) { Show(m_amountGaugeGroup, visible); }

void UISkillElement::OnClick_ElementBtn() {
    if (m_callBack) m_callBack(m_currentSkillData, m_currentSkillInfo);
}

void UISkillElement::SetSkillInstallGuideBtn() {
    if (engine::Button* button = m_elementbtn.GetIfAlive())
        UIGuideInteractor::Attach(button->Owner(), QuestSubTypeNameEnum::SkillInstall, 3,
                                  GuideInteratorActionType::Next);
}

// Attaches to the same button and step as SetSkillInstallGuideBtn; only the quest type differs.
void UISkillElement::SetSkillEnhanceGuideBtn() {
    if (engine::Button* button = m_elementbtn.GetIfAlive())
        UIGuideInteractor::Attach(button->Owner(), QuestSubTypeNameEnum::SkillEnhance, 3,
                                  GuideInteratorActionType::Next);
}

}  // namespace Varnholt
