// The ally card.

#include "ui/growth/cards/ui_ally_element.h"

#include "base/format_pattern.h"
#include "data/chart_atlas_sprite_source.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "player/ally/ally_data_manager.h"
#include "ui/framework/widgets/ui_guide_interactor.h"
#include "ui/global/global_content.h"
#include "ui/growth/cards/card_parts.h"

namespace Varnholt {

// Draws one ally card and reports its presses. SetAllyElement does the base fill and remembers the
// ally and the player's record, which the click handlers later hand on. The equip, selection and
// party-level setters adjust what that fill left visible, so they belong after it. A party row
// follows the fill with SetPartyLvCount, which swaps the copy gauge and plain level for a level
// against a target.
VARNHOLT_COMPONENT(UIAllyElement);

using CardParts::Show;

void UIAllyElement::Awake() {
    // Keeps the click handlers from being added twice, which would make each press fire twice.
    if (m_bound) return;
    m_bound = true;
    if (engine::Button* button = m_elementbtn.GetIfAlive())
        button->onClick.Add(this, &UIAllyElement::OnClick_ElementBtn);
    if (engine::Button* button = m_allyFriendlyUpBtn.GetIfAlive())
        button->onClick.Add(this, &UIAllyElement::OnClick_FriendlyUpBtn);
}

void UIAllyElement::SetAllyElement(const AllyData* allyData, const PlayerAllyInfo* info) {
    if (!allyData) return;
    m_currentAllyData = allyData;
    m_currentAllyInfo = info;
    Show(m_disableImage, info == nullptr);
    if (engine::Image* icon = m_allyIcon.GetIfAlive())
        if (const engine::Sprite* drawn = ChartAtlasSpriteSource::EngineSprite(allyData->AllyIconSprite))
            icon->SetSprite(*drawn);
    const engine::Sprite* element =
        allyData->SkillData ? GlobalContent::GetElementTypeSprite(allyData->SkillData->ElementEnum) : nullptr;
    // An ally without skill data or an element sprite gets the icon hidden, so a reused card does
    // not keep the previous ally's element.
    if (engine::Image* kind = m_allyElementKind.GetIfAlive()) {
        kind->Owner().SetActive(element != nullptr);
        if (element) kind->SetSprite(*element);
    }
    // An ally that is not owned has its marks cleared here. For an owned one the marks are left as
    // they were, so the caller sets them.
    if (!info) {
        Show(m_allyLevelText, false);
        Show(m_equipMark, false);
        Show(m_selectMark, false);
        Show(m_amountCountFilled, false);
        Show(m_amountCountText, false);
        return;
    }
    Show(m_allyLevelText, true);
    CardParts::SetLocalFormat(m_allyLevelText, "Common_UI_Lv", std::to_string(info->AllyLv));
    // A count of 0 or less hides the bar and writes "-". Otherwise 7 copies held against 5 needed
    // reads "7/5" with a full bar.
    const int needed = AllyDataManager::isAlive() ? AllyDataManager::Instance()->GetNeedEnhanceAllyCount(*allyData) : 0;
    CardParts::SetBar({m_amountCountFilled, m_amountCountImage, m_completeAmountCountFilledColor,
                       m_inCompleteAmountCountFilledColor, m_amountFilledMaxWidth},
                      info->AllyCount, needed);
    Show(m_amountCountText, true);
    CardParts::SetText(m_amountCountText,
                       needed <= 0 ? std::string("-") : base::FormatPattern("{0}/{1}", info->AllyCount, needed));
}

void UIAllyElement::SetEquipElement(bool visible) { Show(m_equipMark, visible); }

void UIAllyElement::SetSelect(bool visible) { Show(m_selectMark, visible); }

void UIAllyElement::VisibleAmountGaugeGroup(bool visible) { Show(m_amountGaugeGroup, visible); }

void UIAllyElement::VisibleAllyPartyLevel(bool visible) {
    Show(m_completeEquipmentLevel, visible);
    Show(m_unCompleteEquipmentLevel, visible);
}

void UIAllyElement::SetPartyLvCount(int currentLevel, int targetLevel) {
    Show(m_amountGaugeGroup, false);
    Show(m_allyFriendlyCurrentGroup, false);
    Show(AllyFriendlyUpGroup, false);
    // Formatted in two steps: the two levels are first joined into one string, which then fills
    // the level pattern as its single value.
    std::string levels = base::FormatPattern(CardParts::Local("Common_UI_Fractional"), currentLevel, targetLevel);
    std::string text = base::FormatPattern(CardParts::Local("Common_UI_Lv"), levels);
    // Equal levels count as reached, matching the party row, which holds a member back only while
    // its level is below the target.
    const bool reached = currentLevel >= targetLevel;
    Show(m_completeEquipmentLevel, reached);
    Show(m_unCompleteEquipmentLevel, !reached);
    CardParts::SetText(reached ? m_completeEquipmentLevel : m_unCompleteEquipmentLevel, text);
    Show(m_allyLevelText, false);
}

void UIAllyElement::OnClick_ElementBtn() {
    if (m_callBack) m_callBack(m_currentAllyData, m_currentAllyInfo);
}

void UIAllyElement::OnClick_FriendlyUpBtn() {
    if (AllyDataManager::isAlive()) AllyDataManager::Instance()->SetFriendshipLevelUp(m_currentAllyData);
}

void UIAllyElement::SetAllyInstallGuideBtn() {
    if (engine::Button* button = m_elementbtn.GetIfAlive())
        UIGuideInteractor::Attach(button->Owner(), QuestSubTypeNameEnum::AllyInstall, 3,
                                  GuideInteratorActionType::Next);
}

}  // namespace Varnholt
