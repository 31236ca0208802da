// An entry of the skill rarity-up tab.

#include "ui/growth/skill/ui_skill_rarity_up_element.h"

#include "base/enum_names.h"
#include "base/format_pattern.h"
#include "data/chart_atlas_sprite_source.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/global/global_content.h"
#include "ui/growth/cards/card_parts.h"

namespace Varnholt {

VARNHOLT_COMPONENT(UISkillRarityUpElement);
VARNHOLT_COMPONENT(UISkillCombineElement);

using CardParts::Show;

// The flag keeps repeated calls from adding the click handler twice, which would remove two copies
// on one tap.
void UISkillRarityUpElement::Init() {
    if (m_bound) return;
    m_bound = true;
    if (engine::Button* button = m_rarityUpElementBtn.GetIfAlive())
        button->onClick.Add(this, &UISkillRarityUpElement::OnClick_RarityUpElementBtn);
}

// Also ends question mode, so a preview can turn into a result. A null skill leaves the entry as
// it was, with its former skill and look.
void UISkillRarityUpElement::SetElement(const SkillData* skill) {
    if (!skill) return;
    m_mySkillData = skill;
    Show(m_skillInfoGroup, true);
    Show(m_question_Mark, false);
    glm::vec4 grade = GlobalContent::GetGradeColor(skill->SkillRarityEnum);
    if (engine::Image* bg = m_gradeColorBG.GetIfAlive()) bg->SetColour(grade);
    if (engine::Label* rarity = m_skillRarityText.GetIfAlive()) {
        rarity->SetText(base::EnumName(skill->SkillRarityEnum));
        rarity->SetColour(grade);
    }
    // If no sprite is found, the icon keeps the one it had, which on a pooled entry may belong to
    // another skill.
    if (engine::Image* icon = m_skillIcon.GetIfAlive())
        if (const engine::Sprite* drawn = ChartAtlasSpriteSource::EngineSprite(skill->SkillSprite))
            icon->SetSprite(*drawn);
}

// An amount of 0 hides the label instead of showing x 0; a later amount brings it back.
void UISkillRarityUpElement::SetAmount(int amount) {
    engine::Label* text = m_rarityUpAmountPromo.GetIfAlive();
    if (!text) return;
    text->Owner().SetActive(amount != 0);
    if (amount != 0) text->SetText(base::FormatPattern("x {0}", amount));
}

// Changes the look only. The stored skill stays, so callers that want no reaction to a tap must
// clear the callback too.
void UISkillRarityUpElement::SetQuestionMode() {
    Show(m_skillInfoGroup, false);
    Show(m_question_Mark, true);
    if (engine::Image* bg = m_gradeColorBG.GetIfAlive()) bg->SetColour(glm::vec4(1.0f));
}

void UISkillRarityUpElement::SetNewSkill(bool isNew) {
    Show(m_newPromoBG, isNew);
    Show(m_newPromoParticle, isNew);
}

// An empty callback makes a tap do nothing, as the dialog arranges for the preview and the
// results.
void UISkillRarityUpElement::OnClick_RarityUpElementBtn() {
    if (m_callBack) m_callBack(m_mySkillData);
}

}  // namespace Varnholt
