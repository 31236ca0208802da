// One promotion step of the hero's growth dialog.

#include "ui/growth/stats/ui_player_promo_element.h"

#include "app/util/number_text.h"
#include "base/format_pattern.h"
#include "data/charts/item_rows.h"
#include "data/local_string_manager.h"
#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "live/red_dot/red_dot_manager.h"
#include "player/item_manager.h"
#include "player/player_promo_data_manager.h"
#include "ui/framework/widgets/ui_guide_interactor.h"
#include "ui/growth/stats/stat_row_looks.h"

namespace Varnholt {

// Draws one promotion step and passes its promote button on to PlayerPromoDataManager. Init fills
// in the fixed parts from the chart row and ends with CheckPromoElement, which sets the parts that
// depend on progress and on what the player can pay. CheckPromoElement can be run again alone when
// either changes, as it reads both from the manager.
VARNHOLT_COMPONENT(UIPlayerPromoElement);

void UIPlayerPromoElement::Init(const CharPromoData& promodata, const engine::Sprite* Icon) {
    // The address is kept for later checks and clicks, so the chart row must outlive this element.
    m_myPromoData = &promodata;
    StatRowLooks::SetSprite(m_promoIcon, Icon);
    if (engine::Label* title = m_promoTitle.GetIfAlive(); title && LocalStringManager::isAlive())
        LocalStringManager::Instance()->SetLocalizeText(*title, promodata.CharGradeName);
    const std::vector<const CharPromoStatData*>* bonuses =
        PlayerPromoDataManager::isAlive()
            ? PlayerPromoDataManager::Instance()->GetCharPromoStatDatas(promodata.CharPromoID)
            : nullptr;
    // Stops at the shorter of the two lists: with three bonuses and two views, the third bonus is
    // not drawn. Views without a bonus keep their layout state.
    for (std::size_t i = 0; bonuses && i < bonuses->size() && i < m_uIPromoStatViews.size(); ++i) {
        const CharPromoStatData* bonus = (*bonuses)[i];
        const UIPromoStatView& view = m_uIPromoStatViews[i];
        if (!bonus) continue;
        if (engine::GameObject* group = view.StatGroup.GetIfAlive()) group->SetActive(true);
        StatRowLooks::SetSprite(view.StatImage, StatRowLooks::StatSprite(bonus->StatID));
        if (engine::Label* value = view.StatValue.GetIfAlive())
            value->SetText(base::FormatPattern("{0:#,0}%", bonus->StatValue));
    }
    // The flag keeps a repeated Init from adding the click listener twice, which would open the
    // promotion twice per tap.
    if (engine::Button* apply = m_promoApplyBtn.GetIfAlive(); apply && !m_hooked) {
        apply->onClick.Add(this, &UIPlayerPromoElement::OnClick_PromoApplyBtn);
        m_hooked = true;
        // The first promotion opens the first ability slot, so the guide's ability draw leads through it.
        if (promodata.CharPromoID == 1)
            UIGuideInteractor::Attach(apply->Owner(), QuestSubTypeNameEnum::CharPromoAbilityInstall, kGuidePromoteStep,
                                      GuideInteratorActionType::Next);
    }
    const ItemData* cost =
        ItemManager::isAlive() ? ItemManager::Instance()->GetItemData(promodata.CostItemID) : nullptr;
    // Needs the item row as well as the label, because the icon in the text is chosen by the
    // item's sort type.
    if (engine::Label* price = m_promoApplyItemCount.GetIfAlive(); price && cost)
        price->SetText(Util::GetIconAmountText(static_cast<int>(cost->ItemSortTypeName), promodata.CostItemCount));
    StatRowLooks::SetItemSprite(m_promoApplyBtnIcon, promodata.CostItemID);
    CheckPromoElement();
}

// Does nothing until Init has stored a chart row.
void UIPlayerPromoElement::CheckPromoElement() {
    if (!m_myPromoData || !PlayerPromoDataManager::isAlive()) return;
    engine::Ref<PlayerPromoDataManager> promo = PlayerPromoDataManager::Instance();
    engine::Button* apply = m_promoApplyBtn.GetIfAlive();
    if (engine::GameObject* max = m_maxLevelText.GetIfAlive()) max->SetActive(false);
    // Steps up to the current one are done: at step 3, rows 1 to 3 lose their button and skip the
    // price check.
    if (m_myPromoData->CharPromoID <= promo->GetCurrentPromoStep()) {
        if (apply) apply->Owner().SetActive(false);
        return;
    }
    // The two conditions are kept apart because the price colour follows the cost alone, while the
    // button needs both. A later step that can be paid but is not next shows an enabled price on a
    // disabled button.
    bool affordable = promo->CheckPrice_PlayerPromoStep(*m_myPromoData);
    bool next = promo->CheckStep_PlayerPromoStep(*m_myPromoData);
    if (apply) {
        apply->Owner().SetActive(true);
        // The tint goes to the image on the button's own object, if there is one. Only the colour
        // changes, so a tap still reaches the click handler.
        if (auto* image = apply->Owner().GetComponent<engine::Image>())
            image->colour = affordable && next ? m_promoApplyBtn_EnableColor : m_promoApplyBtn_DisableColor;
    }
    if (engine::Label* price = m_promoApplyItemCount.GetIfAlive())
        price->SetColour(affordable ? m_promoApplyPrice_EnableColor : m_promoApplyPrice_DisableColor);
    // This raises the red dot but does not clear it when the condition no longer holds.
    if (affordable && next && RedDotManager::isAlive())
        RedDotManager::Instance()->ShowRedDot(ContentDetailList::CharacterPromo);
}

// Sends only the step's id. The row does not change itself here, so a later CheckPromoElement has
// to show the result.
void UIPlayerPromoElement::OnClick_PromoApplyBtn() {
    if (m_myPromoData && PlayerPromoDataManager::isAlive())
        PlayerPromoDataManager::Instance()->OpenPlayerPromo(m_myPromoData->CharPromoID);
}

}  // namespace Varnholt
