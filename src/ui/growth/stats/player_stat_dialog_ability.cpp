// The hero's growth dialog: the promotion ability page (slots of the selected ability deck, its tabs,
// the paid reroll with its warning for the highest rarity, and the rate viewer).

#include "app/util/number_text.h"
#include "base/format_pattern.h"
#include "data/charts/char_promo_ability_stat_local_chart.h"
#include "data/charts/item_rows.h"
#include "data/table_manager.h"
#include "engine/templates/template_loader.h"
#include "engine/ui/image.h"
#include "player/item_manager.h"
#include "player/player_data_manager.h"
#include "player/player_promo_data_manager.h"
#include "ui/framework/aos_back_btn_manager.h"
#include "ui/framework/widgets/ui_push_btn.h"
#include "ui/global/global_content.h"
#include "ui/growth/stats/player_stat_dialog.h"
#include "ui/growth/stats/stat_row_looks.h"
#include "ui/growth/stats/ui_player_promo_ability_element.h"
#include "ui/growth/stats/ui_promo_ability_gacha_view_element.h"

namespace Varnholt {

namespace {

// Switches an object on or off and passes over one that is not set or already gone, so callers
// need no test of their own.
void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* found = object.GetIfAlive()) found->SetActive(on);
}

/// The rarity's letter ("C" to "U"), or its number when the rarity has no name.
std::string RarityLetter(int rarity) {
    static constexpr const char* kNames[] = {"None", "C", "B", "A", "S", "R", "U"};
    // The range test guards the array on both sides: 4 gives "S", while 9 or -1 falls outside and
    // is written as a number. The bound of 7 has to grow with the list of names.
    return rarity >= 0 && rarity < 7 ? kNames[rarity] : std::to_string(rarity);
}

}  // namespace

// Binds the tabs, makes the slot elements, hooks the buttons and only then fills the rate viewer.
// That order matters: the rate part returns early when its chart or template is missing, and by
// then the rest of the page already works.
void PlayerStatDialog::LoadAbilityPage() {
    TabGroup::Bind<SlotPageTabBtn, int>(m_playerPromoAbilitySlotPageChangeBtn,
                                        [this](int page) { OnClick_AblilityPageChangeBtn(page); });
    // The buttons are hooked whether or not the promotion manager is up yet: their handlers ask for it
    // when pressed, and the slots and tab colours follow on the next ability refresh.
    if (PlayerPromoDataManager::isAlive())
        SetAblilityPageChangeBtn_Direction(PlayerPromoDataManager::Instance()->GetCurrentPromoAbilitySlotPage());
    MakeAbilityElements();
    if (UIPushBtn* reroll = m_playPromoAbilityGachaBtn.GetIfAlive()) {
        // Both callbacks run the same method, which checks the price anew each time, so neither
        // can start a reroll the player cannot pay for at that moment.
        reroll->SetOnClick([this] { OnClick_PlayPromoAbilityGacha(); });
        reroll->SetOnPush([this] { OnClick_PlayPromoAbilityGacha(); });
    }
    if (engine::Button* show = m_showPromoAbilityGachaStatViewrBtn.GetIfAlive())
        show->onClick.Add(this, &PlayerStatDialog::OnClick_ShowPromoAbilityGachaStatViewrBtn);
    if (engine::Button* hide = m_hidePromoAbilityGachaStatViewrBtn.GetIfAlive())
        hide->onClick.Add(this, &PlayerStatDialog::OnClick_HidePromoAbilityGachaStatViewrBtn);
    if (engine::Button* ok = m_promoAbilityGachahighestAlram_OKBtn.GetIfAlive())
        ok->onClick.Add(this, &PlayerStatDialog::OnClick_PromoAbilityGachahighestAlram_OKBtn);
    if (engine::Button* cancel = m_promoAbilityGachahighestAlram_CancelBtn.GetIfAlive())
        cancel->onClick.Add(this, &PlayerStatDialog::OnClick_PromoAbilityGachahighestAlram_CancelBtn);

    // The rate table: the stats' rows grouped by stat in order of first appearance.
    if (!TableManager::isAlive() || !TableManager::Instance()->HasTable<CharPromoAbilityStatLocalChart>()) return;
    std::vector<std::vector<const CharPromoAbilityStatData*>> groups;
    for (const CharPromoAbilityStatData& row : TableManager::Instance()
                                                   ->GetTableClass<CharPromoAbilityStatLocalChart>()
                                                   ->GetCharPromoAbilityStatData_List()) {
        // Looks for a group whose first row has the same stat. A group is always created with one
        // row in it, so front() is valid. Rows with the stats 3, 5, 3 end up as two groups, the
        // first holding both rows of stat 3 and the second the row of stat 5.
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&row](const auto& g) { return g.front()->StatID == row.StatID; });
        if (group == groups.end())
            groups.push_back({&row});
        else
            group->push_back(&row);
    }
    // The summary lines are taken from the first stat's group alone. The loop stops at the shorter
    // of the two lists: with six rows and five label pairs, five are filled.
    if (!groups.empty())
        for (std::size_t i = 0; i < groups.front().size() && i < promoAbilityGachaTotalAcquiredRates.size(); ++i) {
            const CharPromoAbilityStatData& row = *groups.front()[i];
            glm::vec4 colour = GlobalContent::GetPlayerStatGradeColor(row.CharPromoAbilityRarity);
            const PromoAbilityGachaTotalAcquiredRate& line = promoAbilityGachaTotalAcquiredRates[i];
            if (engine::Label* name = line.RarityName.GetIfAlive()) {
                name->Owner().SetActive(true);
                name->SetColour(colour);
                name->SetText(RarityLetter(row.CharPromoAbilityRarity));
            }
            if (engine::Label* rate = line.AcquiredRate.GetIfAlive()) {
                rate->Owner().SetActive(true);
                rate->SetColour(colour);
                // The chart's rate is in tenths of a percent: 125 times 0.1 gives 12.5, shown as
                // "12.5%".
                rate->SetText(base::FormatPattern("{0}%", static_cast<float>(row.AcquiredRate * 0.1f)));
            }
        }
    engine::TemplateLoader* templates = engine::TemplateLoader::Of(App());
    engine::GameObject* viewRoot = m_uIPromoAbilityGachaViewElementRoot.GetIfAlive();
    if (!templates || !viewRoot || !m_uIPromoAbilityGachaViewElement) return;
    // Makes one block per stat and gives it the whole group, so the viewer lists the stats in the
    // order in which the chart first names them.
    for (const auto& group : groups)
        if (auto* block =
                templates->InstantiateAs<UIPromoAbilityGachaViewElement>(m_uIPromoAbilityGachaViewElement, viewRoot)) {
            block->Init();
            block->SetPromoAbilityElement(group);
        }
}

// Can be called again and again: a slot that already has an element is skipped. When the manager
// or the slots are not there yet it returns without effect, and the next ability refresh tries
// again.
void PlayerStatDialog::MakeAbilityElements() {
    if (!PlayerPromoDataManager::isAlive()) return;
    engine::Ref<PlayerPromoDataManager> promo = PlayerPromoDataManager::Instance();
    engine::TemplateLoader* templates = engine::TemplateLoader::Of(App());
    engine::GameObject* root = m_playerPromoAbilityRoot.GetIfAlive();
    PromoAbilitySlots* slots = promo->GetCurrentPromoAbilityPage_SlotInfos();
    if (!slots || !templates || !root || !m_uIPlayerPromoAbilityElement) return;
    // The same elements serve every deck; a slot that the decks gained since load gets one as well.
    for (auto& [slotId, slot] : *slots) {
        // The slot id is used to look up the promotion row as well. A slot without such a row gets
        // no element, and RefreshPromoAbilityUI then passes over it.
        const CharPromoData* row = promo->GetCharPromoData(slotId);
        if (!row || m_spawnUIPlayerPromoAbilityElement_Dic.contains(slotId)) continue;
        auto* made = templates->InstantiateAs<UIPlayerPromoAbilityElement>(m_uIPlayerPromoAbilityElement, root);
        if (!made) continue;
        made->Owner().SetName(made->Owner().Name() + std::to_string(slotId));
        made->Init();
        made->SetCharPromoData(*row);
        // Recorded only after the element was made, so a slot whose element could not be made
        // stays open for the next try.
        m_spawnUIPlayerPromoAbilityElement_Dic[slotId] = engine::Ref<UIPlayerPromoAbilityElement>(made);
    }
}

// Colours every tab, not just the two that changed, so the result does not depend on what was
// selected before. With page 2 selected, the tab whose ButtonID is 2 gets the active colours and
// the others the inactive ones. A page that matches no tab leaves all of them inactive.
void PlayerStatDialog::SetAblilityPageChangeBtn_Direction(int selectpage) {
    for (const SlotPageTabBtn& tab : m_playerPromoAbilitySlotPageChangeBtn) {
        bool active = tab.ButtonID == selectpage;
        if (engine::Button* button = tab.ChangeTabBtn.GetIfAlive())
            if (auto* image = button->Owner().GetComponent<engine::Image>())
                image->colour = active ? m_activeSlotPageChangeBtnImageColor : m_inActiveSlotPageChangeBtnImageColor;
        if (engine::Label* label = tab.ChangeTabButtonIDText.GetIfAlive())
            label->SetColour(active ? m_activeSlotPageChangeBtnTextColor : m_inActiveSlotPageChangeBtnTextColor);
    }
}

// Sends the choice and changes nothing on screen; the page keeps showing the current deck until a
// refresh message arrives.
void PlayerStatDialog::OnClick_AblilityPageChangeBtn(int slotpage) {
    if (PlayerPromoDataManager::isAlive())
        PlayerPromoDataManager::Instance()->API_Skill_Promo_Ability_Deck_ChoiceRequest(slotpage);
}

void PlayerStatDialog::RefreshPromoAbilityUI(const Event::RefreshPromoAbilityUIMsg&) {
    if (!PlayerPromoDataManager::isAlive()) return;
    engine::Ref<PlayerPromoDataManager> promo = PlayerPromoDataManager::Instance();
    // Comes before the loop so that a newly gained slot already has its element when its data is
    // handed out.
    MakeAbilityElements();
    if (PromoAbilitySlots* slots = promo->GetCurrentPromoAbilityPage_SlotInfos())
        for (auto& [slotId, slot] : *slots) {
            auto found = m_spawnUIPlayerPromoAbilityElement_Dic.find(slotId);
            if (found == m_spawnUIPlayerPromoAbilityElement_Dic.end()) continue;
            if (UIPlayerPromoAbilityElement* element = found->second.GetIfAlive()) element->SetElementData(slot);
        }
    // The page is read from the manager, so the tabs show the deck in force and not merely the one
    // last pressed.
    SetAblilityPageChangeBtn_Direction(promo->GetCurrentPromoAbilitySlotPage());
}

void PlayerStatDialog::RefreshPromoAbilityGachaPrice(const Event::RefreshPromoAbilityGachaPriceMsg&) {
    if (!PlayerPromoDataManager::isAlive()) return;
    const CharPromoAbilityData* price = PlayerPromoDataManager::Instance()->GetPromoAbilityGaChaPriceData();
    // The tests run left to right, so a missing price or player manager ends the check before
    // either is used and counts as not affordable. Holding exactly the cost is enough: with a
    // price of 50, an amount of 50 passes and 49 does not.
    bool affordable = price && PlayerDataManager::isAlive() &&
                      price->CostItemCount <= PlayerDataManager::Instance()->GetGoodsAmount(price->CostItemID);
    if (UIPushBtn* reroll = m_playPromoAbilityGachaBtn.GetIfAlive()) reroll->SetEnabled(affordable);
    engine::Image* icon = m_playPromoAbilityGachaPriceIcon.GetIfAlive();
    engine::Label* text = m_playPromoAbilityGachaPrice.GetIfAlive();
    // Without price data the icon and the amount are hidden, the button is off and the lock is
    // shown.
    if (icon) icon->Owner().SetActive(price != nullptr);
    if (text) text->Owner().SetActive(price != nullptr);
    if (price) {
        StatRowLooks::SetItemSprite(m_playPromoAbilityGachaPriceIcon, price->CostItemID);
        const ItemData* cost =
            ItemManager::isAlive() ? ItemManager::Instance()->GetItemData(price->CostItemID) : nullptr;
        if (text) {
            // If the item's data is missing the old text stays, but the colour below is still set
            // to match whether the price can be paid.
            if (cost)
                text->SetText(Util::GetIconAmountText(static_cast<int>(cost->ItemSortTypeName), price->CostItemCount));
            text->SetColour(affordable ? m_playPromoAbilityGachaPrice_EnableColor
                                       : m_playPromoAbilityGachaPrice_DisableColor);
        }
    }
    Show(m_lockPlayPromoAbilityGachaBtn, !affordable);
}

void PlayerStatDialog::OnClick_PlayPromoAbilityGacha() {
    if (!PlayerPromoDataManager::isAlive() || !PlayerDataManager::isAlive()) return;
    engine::Ref<PlayerPromoDataManager> promo = PlayerPromoDataManager::Instance();
    const CharPromoAbilityData* price = promo->GetPromoAbilityGaChaPriceData();
    // The amount is read again here and not taken from the button's state, which dates from the
    // last price refresh.
    if (!price || PlayerDataManager::Instance()->GetGoodsAmount(price->CostItemID) < price->CostItemCount) return;
    if (PromoAbilitySlots* slots = promo->GetCurrentPromoAbilityPage_SlotInfos();
        slots && m_promoAbilityGachaHighestAlram)
        for (auto& [slotId, slot] : *slots) {
            // Slots above the current promotion step are not open yet and locked ones are left
            // out, so neither calls up the warning. At step 3, slots 1 to 3 are looked at unless
            // locked, and slot 4 is skipped.
            if (promo->GetCurrentPromoStep() < slot.SlotID || slot.IsLock) continue;
            // One open slot of the highest rarity is enough. The method returns without a reroll,
            // and the warning's OK button carries on from there.
            if (slot.Rarity == promo->HighestPromoAbilityRarity()) {
                Show(m_promoAbilityGachaHighestAlram, true);
                return;
            }
        }
    promo->PlayPromoAbilityGacha();
}

// Carries out the reroll that OnClick_PlayPromoAbilityGacha held back. The warning is hidden
// first, so it closes even when the promotion manager is gone.
void PlayerStatDialog::OnClick_PromoAbilityGachahighestAlram_OKBtn() {
    Show(m_promoAbilityGachaHighestAlram, false);
    if (PlayerPromoDataManager::isAlive()) PlayerPromoDataManager::Instance()->PlayPromoAbilityGacha();
}

// Nothing was sent or spent before the warning appeared, so hiding it is all that cancelling
// takes.
void PlayerStatDialog::OnClick_PromoAbilityGachahighestAlram_CancelBtn() {
    Show(m_promoAbilityGachaHighestAlram, false);
}

void PlayerStatDialog::OnClick_ShowPromoAbilityGachaStatViewrBtn() {
    Show(m_promoAbilityGachaStatViewr, true);
    engine::Ref<PlayerStatDialog> self(this);
    // While the viewer is shown, the back key gets an action that hides it. The action holds a
    // reference that it tests first, so it does nothing if the dialog has gone in the meantime.
    m_rateViewerBackKey.Hold([self] {
        if (self) Show(self->m_promoAbilityGachaStatViewr, false);
    });
}

void PlayerStatDialog::OnClick_HidePromoAbilityGachaStatViewrBtn() {
    Show(m_promoAbilityGachaStatViewr, false);
    // Closing by the button has to give up the back-key action too; otherwise it would still be
    // held for a viewer that is no longer shown.
    m_rateViewerBackKey.Release();
}

}  // namespace Varnholt
