// An ally party row.

#include "ui/growth/ally/ui_ally_party_slot_element.h"

#include "base/format_pattern.h"
#include "data/charts/character_rows.h"
#include "data/local_string_manager.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "live/red_dot/red_dot_manager.h"
#include "player/ally/ally_data_manager.h"
#include "ui/growth/cards/card_parts.h"
#include "ui/growth/cards/ui_ally_element.h"
#include "ui/growth/decks/deck_panel.h"

namespace Varnholt {

// Fills and repaints one party row from a party record and the player's ally records. Init hooks
// up the language event and the button; SetAllyPartySlotElement then does the full fill and stores
// the party pointer that the later refreshes and the click read. Readiness is worked out while the
// member cards are filled, and then drives the button, the reward group and the red dot. A press
// just passes the party to AllyDataManager, so the full fill has to run again for the cards to
// show new levels.
VARNHOLT_COMPONENT(UIAllyPartySlotElement);

using CardParts::Show;

namespace {
/// A party's level as the row counts it: 0 before its first level-up, and also without a record.
int LevelOf(const AllyPartyListData& party) {
    return AllyDataManager::isAlive() ? std::max(0, AllyDataManager::Instance()->GetCurrentAllyPartyLevel(party)) : 0;
}
}  // namespace

void UIAllyPartySlotElement::Init() {
    // A second call would subscribe the click handler again, and one press would then ask for two
    // level-ups.
    if (m_bound) return;
    m_bound = true;
    if (LocalStringManager::isAlive())
        m_languageListener =
            LocalStringManager::Instance()->RefreshLocalString.Add(Owner(), [this] { RefreshLocalize(); });
    if (engine::Button* button = m_levelUpBtn.GetIfAlive())
        button->onClick.Add(this, &UIAllyPartySlotElement::OnClick_LevelUpBtn);
}

void UIAllyPartySlotElement::OnDestroy() {
    // The listener captures this, so it must not outlive the row. An id of 0 means nothing was
    // subscribed, and resetting it makes a repeated call harmless.
    if (m_languageListener != 0 && LocalStringManager::isAlive())
        LocalStringManager::Instance()->RefreshLocalString.Remove(m_languageListener);
    m_languageListener = 0;
}

// Needs m_currentEquipmentSetData to be set, since it is dereferenced unchecked; both callers see
// to that first.
void UIAllyPartySlotElement::WriteTitles() {
    const AllyPartyListData& party = *m_currentEquipmentSetData;
    const int level = LevelOf(party);
    CardParts::SetText(m_setTitle, base::FormatPattern("{0} {1}", CardParts::Local(party.PartyName),
                                                       CardParts::LocalFormat("Common_UI_Lv", level)));
    const CharStatData* stat =
        AllyDataManager::isAlive() ? AllyDataManager::Instance()->GetAllyPartyStatData(party) : nullptr;
    // Entry 0 belongs to level 1, so level 3 reads entry 2. Level 0, or a level past the end of
    // the list, gives a bonus of 0.
    const double bonus = level >= 1 && static_cast<std::size_t>(level) <= party.PartyStatValue.size()
                             ? static_cast<double>(party.PartyStatValue[static_cast<std::size_t>(level - 1)])
                             : 0.0;
    CardParts::SetText(m_setStatTitle, stat ? base::FormatPattern(CardParts::Local(stat->StatDesc), bonus) : "");
}

void UIAllyPartySlotElement::SetAllyPartySlotElement(const AllyPartyListData* party) {
    if (!party) return;
    // Only the pointer is kept, so the party record must outlive its use by this row.
    m_currentEquipmentSetData = party;
    engine::Ref<AllyDataManager> allies = AllyDataManager::Instance();
    const int level = LevelOf(*party);
    WriteTitles();
    engine::TemplateLoader* templates = engine::TemplateLoader::Of(App());
    engine::GameObject* root = m_equipmentElementRoot.GetIfAlive();
    // Cards are kept between fills and only the shortfall is created: with 3 cards and a party of
    // 5, Member4 and Member5 are added. A failed instantiation has to leave the loop, because the
    // list would not grow and the condition would stay true.
    while (m_createdEquipmentElement_List.size() < party->AllyIDs.size() && templates && root && m_equipmentElement) {
        auto* card = templates->InstantiateAs<UIAllyElement>(m_equipmentElement, root);
        if (!card) break;
        card->Owner().SetName("Member" + std::to_string(m_createdEquipmentElement_List.size() + 1));
        m_createdEquipmentElement_List.emplace_back(card);
    }
    const int target = allies->GetCurrentAllyPartyEquipmentElementTargetLevel(*party);
    const bool highest = allies->IsMaxAllyPartyLevel(*party);
    // Every member owned at the level the next step asks for.
    bool ready = !highest && static_cast<std::size_t>(level) < party->AllyLvs.size();
    for (std::size_t i = 0; i < party->AllyIDs.size(); ++i) {
        const AllyData* member = allies->GetAllyData(party->AllyIDs[i]);
        const PlayerAllyInfo* info = allies->GetPlayerAllyInfo(member);
        // Tested before the card is looked up, so a member without a card still counts against
        // readiness.
        if (!info || info->AllyLv < target) ready = false;
        UIAllyElement* card =
            i < m_createdEquipmentElement_List.size() ? m_createdEquipmentElement_List[i].GetIfAlive() : nullptr;
        if (!card || !member) continue;
        card->Owner().SetActive(true);
        // The order matters: SetAllyElement shows the plain level label, which SetPartyLvCount
        // then hides in favour of the level against the target.
        card->SetAllyElement(member, info);
        card->VisibleAllyPartyLevel(info != nullptr);
        if (info) card->SetPartyLvCount(info->AllyLv, target);
    }
    m_canLevelUp = ready;
    if (highest) {
        Show(m_completeObj, true);
        Show(m_levelUpBtn, false);
        Show(m_levelUpRewardText, false);
        Show(m_levelUpRewardIcon, false);
        Show(m_rewardGroup, false);
    } else {
        // Each part is switched back on explicitly, as an earlier fill may have hidden it for a
        // party at its highest level.
        Show(m_completeObj, false);
        DeckPanel::Paint(m_levelUpBtn, ready, ready ? m_activeLevelUpBtnColor : m_inActiveLevelUpBtnColor,
                         m_levelUpText, ready ? m_activeLevelUpTextColor : m_inActiveLevelUpTextColor);
        Show(m_levelUpBtn, true);
        Show(m_rewardGroup, ready);
        if (ready && RedDotManager::isAlive()) RedDotManager::Instance()->ShowRedDot(ContentDetailList::AllyParty);
        Show(m_levelUpRewardText, true);
        CardParts::SetText(m_levelUpRewardText,
                           CardParts::LocalFormat("Common_UI_Multiply", allies->GetCurrentRewardItemCount(*party)));
        Show(m_levelUpRewardIcon, true);
    }
    RefreshActiveAllyParty();
}

void UIAllyPartySlotElement::RefreshActiveAllyParty() {
    // Can be called without a full fill, for example after a deck change, and does nothing until a
    // party has been set.
    if (!m_currentEquipmentSetData || !AllyDataManager::isAlive()) return;
    const bool active = AllyDataManager::Instance()->IsActivationAllyParty(*m_currentEquipmentSetData);
    DeckPanel::PaintImage(m_elementBG, active ? m_activeElementBG : m_inActiveElementBG);
    DeckPanel::PaintImage(m_statTitleBG, active ? m_activeStatTitleBG : m_inActiveStatTitleBG);
}

void UIAllyPartySlotElement::RefreshLocalize() {
    if (m_currentEquipmentSetData) WriteTitles();
}

void UIAllyPartySlotElement::OnClick_LevelUpBtn() {
    if (m_currentEquipmentSetData && AllyDataManager::isAlive())
        AllyDataManager::Instance()->DoAllyPartyLevelUp(*m_currentEquipmentSetData);
}

}  // namespace Varnholt
