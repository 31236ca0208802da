// One promotion ability slot.

#include "ui/growth/stats/ui_player_promo_ability_element.h"

#include "app/util/number_text.h"
#include "base/format_pattern.h"
#include "data/local_string_manager.h"
#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "player/player_data_manager.h"
#include "ui/global/global_content.h"
#include "ui/growth/stats/stat_row_looks.h"

namespace Varnholt {

// Draws one ability slot from a private copy of its data and lets the player toggle its lock.
// SetCharPromoData supplies the grade and SetElementData the slot, which triggers the drawing;
// Init hooks the lock button and the language event. RefrashGradeAbility is the common redraw for
// new data, a language change and a lock toggle. SetAbilityHelp instead uses the same widgets for
// a plain line of text.
VARNHOLT_COMPONENT(UIPlayerPromoAbilityElement);

namespace {

// Falls back to the key itself when the string manager is gone, so callers still get a text.
std::string Localised(const std::string& key) {
    return LocalStringManager::isAlive() ? LocalStringManager::Instance()->GetLocalString(key) : key;
}

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* found = object.GetIfAlive()) found->SetActive(on);
}

template <class T>
void ShowPart(const engine::Ref<T>& part, bool on) {
    if (T* found = part.GetIfAlive()) found->Owner().SetActive(on);
}

}  // namespace

std::string PromoAbilityText(const CharStatData& stat, double value) {
    // Only percent stats take the sign: 12.5 becomes "12.5%", while other stats go through the
    // alphabet number shortening.
    std::string amount = stat.StatDataSortType == StatDataSortType::Percent ? base::FormatPattern("{0}%", value)
                                                                            : Util::GetAlphabetNumber(value);
    return base::FormatPattern("{0} {1}", Localised(stat.StatName), amount);
}

void UIPlayerPromoAbilityElement::Init() {
    if (engine::Button* lock = m_gachaLockBtn.GetIfAlive())
        lock->onClick.Add(this, &UIPlayerPromoAbilityElement::OnClick_GachaLock);
    // An id of 0 means not registered, so a repeated Init adds no second language listener.
    if (LocalStringManager::isAlive() && m_languageListener == 0)
        m_languageListener =
            LocalStringManager::Instance()->RefreshLocalString.Add(Owner(), [this] { RefreshLocalize(); });
}

// Removes the language listener, whose callback captures this, and resets the id so that a second
// call does nothing.
void UIPlayerPromoAbilityElement::OnDestroy() {
    if (m_languageListener != 0 && LocalStringManager::isAlive())
        LocalStringManager::Instance()->RefreshLocalString.Remove(m_languageListener);
    m_languageListener = 0;
}

// Keeps the address of the row, which must outlive this element. It does not redraw the text, so
// call it before SetElementData, or a locked slot shows an empty grade name.
void UIPlayerPromoAbilityElement::SetCharPromoData(const CharPromoData& gradedata) {
    m_playerGradeData = &gradedata;
    StatRowLooks::SetSprite(m_gradeIcon, gradedata.CharGradeSprite);
}

void UIPlayerPromoAbilityElement::SetElementData(const PromoAbliltySlotInfo& slotdata) {
    m_mySlotdata = slotdata;
    m_hasSlot = true;
    RefrashGradeAbility();
}

void UIPlayerPromoAbilityElement::RefreshLocalize() { RefrashGradeAbility(); }

void UIPlayerPromoAbilityElement::RefrashGradeAbility() {
    // Before the first SetElementData there is no slot to draw, and a language change then has no
    // effect.
    if (!m_hasSlot || !PlayerPromoDataManager::isAlive()) return;
    const PromoAbliltySlotInfo& slot = m_mySlotdata;
    engine::Label* text = m_gradeStatText.GetIfAlive();
    // Slot ids are compared with promotion steps: at step 2, slots 1 and 2 are open and slot 3
    // shows the grade it needs.
    if (PlayerPromoDataManager::Instance()->GetCurrentPromoStep() < slot.SlotID) {
        ShowPart(m_gradeStatText, false);
        ShowPart(m_gachaLockImage, false);
        Show(m_needGradeTrans, true);
        if (engine::Label* need = m_needGradeStepText.GetIfAlive())
            need->SetText(
                base::FormatPattern(Localised("Growth_UI_PromoAblilty_Locked"),
                                    m_playerGradeData ? Localised(m_playerGradeData->CharGradeName) : std::string()));
        ShowPart(m_gachaLockBtn, false);
        return;
    }
    // A StatId of 0 marks an open slot without an ability. Its text is hidden, but the lock button
    // below is still shown.
    const CharStatData* stat = slot.StatId != 0 && PlayerDataManager::isAlive()
                                   ? PlayerDataManager::Instance()->GetPlayerStatData(slot.StatId)
                                   : nullptr;
    ShowPart(m_gradeStatText, stat != nullptr);
    if (text && stat) {
        text->SetText(PromoAbilityText(*stat, slot.StatValue));
        text->SetColour(GlobalContent::GetPlayerStatGradeColor(slot.Rarity));
    }
    ShowPart(m_gachaLockImage, slot.IsLock);
    Show(m_needGradeTrans, false);
    ShowPart(m_gachaLockBtn, true);
}

void UIPlayerPromoAbilityElement::OnClick_GachaLock() {
    if (!m_hasSlot || !PlayerPromoDataManager::isAlive()) return;
    engine::Ref<PlayerPromoDataManager> promo = PlayerPromoDataManager::Instance();
    PromoAbilitySlots* slots = promo->GetCurrentPromoAbilityPage_SlotInfos();
    // The slot is looked up again by id, because the lock must be toggled on the manager's own
    // record and not on the copy held here. An absent page or slot ends the click.
    auto live = slots ? slots->find(m_mySlotdata.SlotID) : PromoAbilitySlots::iterator{};
    if (!slots || live == slots->end()) return;
    if (!promo->SetToggleLockPromoAbilitySlot(live->second)) return;
    // Copied back after the toggle, so that the redraw shows the new lock state.
    m_mySlotdata = live->second;
    RefrashGradeAbility();
}

// If no slot was ever set, m_hasSlot stays false and a language change leaves this text alone.
void UIPlayerPromoAbilityElement::SetAbilityHelp(const std::string& text) {
    ShowPart(m_gradeIcon, false);
    ShowPart(m_gachaLockImage, false);
    Show(m_needGradeTrans, false);
    ShowPart(m_gachaLockBtn, false);
    if (engine::Label* label = m_gradeStatText.GetIfAlive()) {
        label->Owner().SetActive(true);
        label->SetText(text);
        // Resets to white, since an earlier ability may have left its rarity's colour on the
        // label.
        label->SetColour({1, 1, 1, 1});
    }
}

}  // namespace Varnholt
