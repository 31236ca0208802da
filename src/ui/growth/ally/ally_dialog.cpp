// The ally screen: loading, its messages, the tabs, the deck row, the detail panel and the party rows.

#include "ui/growth/ally/ally_dialog.h"

#include "app/define.h"
#include "base/format_pattern.h"
#include "data/charts/ally_local_chart.h"
#include "data/charts/ally_party_list_local_chart.h"
#include "data/table_manager.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "live/guide/guide_manager.h"
#include "live/red_dot/red_dot_manager.h"
#include "player/ally/ally_data_manager.h"
#include "player/decks/ally_slot_data.h"
#include "player/decks/ally_slot_manager.h"
#include "player/decks/deck_storage.h"
#include "ui/framework/aos_back_btn_manager.h"
#include "ui/growth/ally/ui_ally_party_slot_element.h"
#include "ui/growth/cards/card_parts.h"
#include "ui/growth/cards/ui_ally_element.h"
#include "ui/growth/decks/deck_panel.h"
#include "ui/growth/slots/slot_bar_parts.h"
#include "ui/growth/slots/ui_ally_slot_element.h"

namespace Varnholt {

// Builds the ally grid, the party rows and the button handlers once, then keeps them current from
// bus messages. Listening follows load and unload, while the built objects stay for the dialog's
// life. A press either changes what the screen shows or is handed to AllySlotManager or
// AllyDataManager, whose results come back through the message handlers. m_currentDetailAllyData
// links the parts: it names the selected owned ally, which the equip, enhance and slot presses act
// on, and SetAllyDetailGroup is the one place that writes it.
VARNHOLT_COMPONENT(AllyDialog);

namespace {

// Gives null when the table manager is gone or holds no such table, so a caller can treat both
// cases as "no rows" and skip its work.
template <class Chart>
const Chart* FindChart() {
    if (!TableManager::isAlive() || !TableManager::Instance()->HasTable<Chart>()) return nullptr;
    return TableManager::Instance()->GetTableClass<Chart>();
}

int AllyIdOf(const AllyData& ally) { return ally.AllyID; }

// A button that is not set or no longer alive is passed over, so the screen works without it.
// Build is the one caller and runs once; calling this on each load would add the same handler
// again.
void BindClick(const engine::Ref<engine::Button>& button, AllyDialog& owner, void (AllyDialog::*method)()) {
    if (engine::Button* found = button.GetIfAlive()) found->onClick.Add(&owner, method);
}

}  // namespace

void AllyDialog::OnLoad() {
    // Runs on each load, because OnUnload stops the listening, whereas the building below happens
    // once.
    Listen(true);
    if (m_built) return;
    // Set before Build runs, so a later load never adds a second grid or a second set of click
    // handlers.
    m_built = true;
    Build();
}

void AllyDialog::OnUnload() { Listen(false); }

// Repeating the current state does nothing, so a second load without an unload cannot register a
// handler twice. The two lists below must stay matched: a message added to the first and not to
// the second would still reach the dialog after it unloads.
void AllyDialog::Listen(bool on) {
    if (on == m_listening) return;
    m_listening = on;
    engine::Bus& bus = App().GetBus();
    if (on) {
        bus.AddListener<Event::InitializeAllySlotMsg>(this, &AllyDialog::InitializeAllySlot);
        bus.AddListener<Event::ChangeEquipAllyMsg>(this, &AllyDialog::ChangeEquipAlly);
        bus.AddListener<Event::ChangeAllySlotPageMsg>(this, &AllyDialog::ChangeAllySlotPage);
        bus.AddListener<Event::ChangeAllySlotStateMsg>(this, &AllyDialog::ChangeAllySlotState);
        bus.AddListener<Event::RefreshAllyInfoListMsg>(this, &AllyDialog::RefreshAllyInfoList);
        bus.AddListener<Event::RefreshAllyPartyInfoListMsg>(this, &AllyDialog::RefreshAllyPartyInfoList);
        return;
    }
    bus.RemoveListener<Event::InitializeAllySlotMsg>(this, &AllyDialog::InitializeAllySlot);
    bus.RemoveListener<Event::ChangeEquipAllyMsg>(this, &AllyDialog::ChangeEquipAlly);
    bus.RemoveListener<Event::ChangeAllySlotPageMsg>(this, &AllyDialog::ChangeAllySlotPage);
    bus.RemoveListener<Event::ChangeAllySlotStateMsg>(this, &AllyDialog::ChangeAllySlotState);
    bus.RemoveListener<Event::RefreshAllyInfoListMsg>(this, &AllyDialog::RefreshAllyInfoList);
    bus.RemoveListener<Event::RefreshAllyPartyInfoListMsg>(this, &AllyDialog::RefreshAllyPartyInfoList);
}

void AllyDialog::Build() {
    BindClick(m_exitBtn, *this, &AllyDialog::OnClick_Exit);
    // The callbacks hold this reference and test it before each call, instead of keeping a bare
    // pointer to the dialog.
    engine::Ref<AllyDialog> self(this);
    TabGroup::Bind<PlayerAllyPageBtn, ChangeAllyTabBtnType>(m_changeTabBtn_List, [self](ChangeAllyTabBtnType tab) {
        if (self) self->OnClick_ChangeTabBtn(tab);
    });
    TabGroup::Bind<SlotPageTabBtn, int>(m_allySlotPageChangeBtn, [self](int page) {
        if (self) self->OnClick_AllyPageChangeBtn(page);
    });
    // The page colours come from the stored deck here, since ChangeAllySlotPage recolours them
    // only when a page message arrives.
    SetAllyPageChangeBtn_Direction(DeckStorage::Of(App()).AllyDeck().CurrentPage);
    engine::TemplateLoader* templates = engine::TemplateLoader::Of(App());
    engine::GameObject* root = m_allyElementRoot.GetIfAlive();
    // The grid needs the chart, the loader, the parent object and the card template. With one of
    // them missing there are no cards, CardOf answers null, and the code that uses it skips the
    // card.
    if (const AllyLocalChart* chart = FindChart<AllyLocalChart>(); chart && templates && root && m_uIAllyElement)
        for (const AllyData* ally : chart->AllyDatas_List()) {
            if (!ally) continue;
            auto* card = templates->InstantiateAs<UIAllyElement>(m_uIAllyElement, root);
            if (!card) continue;
            card->Owner().SetName("Ally" + std::to_string(ally->AllyID));
            // The record is null for an ally the player has no data for, and the card is made all
            // the same, so the grid covers the whole chart and not just the owned allies.
            card->SetAllyElement(ally, AllyDataManager::Instance()->GetPlayerAllyInfo(ally));
            card->SetCallBack([self](const AllyData* tapped, const PlayerAllyInfo* record) {
                if (self) self->OnClick_AllyElement(tapped, record);
            });
            card->Owner().SetActive(true);
            // The key is the chart's own row pointer. Messages and taps must carry that same
            // pointer to find the card; a copy of the row with an equal AllyID would not match.
            m_spawnAllyElement_Dic.insert(ally, engine::Ref<UIAllyElement>(card));
        }
    m_detailAllyCount_LackColor_Text = DeckPanel::HexRgb(m_detailAllyCount_LackColor);
    BindClick(m_detailAllyEquipBtn, *this, &AllyDialog::OnClick_DetailAllyEquipBtn);
    BindClick(m_detailAllyEnhanceBtn, *this, &AllyDialog::OnClick_DetailAllyEnhanceBtn);
    BindClick(m_uiAllySlotChange_BGLock, *this, &AllyDialog::OnClick_UiAllySlotChange_BGLock);
    BindClick(m_allyGuideBtn, *this, &AllyDialog::OnClick_AllyGuideBtn);
    BindClick(m_allyGuide_ExitBtn, *this, &AllyDialog::OnClick_AllyGuideExitBtn);
    CreateEquipmentSetSlot();
    // Comes last and goes through the normal tab press. The current tab is still None at this
    // point, so the press is not taken for a repeat and the detail tab is really selected.
    OnClick_ChangeTabBtn(ChangeAllyTabBtnType::AllyDetailView);
}

// Makes one row for each party in the chart and files it under AllyPartyID, the key that
// RefillParty later looks up. Init is called on a row before its first fill.
void AllyDialog::CreateEquipmentSetSlot() {
    engine::TemplateLoader* templates = engine::TemplateLoader::Of(App());
    engine::GameObject* root = m_allySetRoot.GetIfAlive();
    const AllyPartyListLocalChart* chart = FindChart<AllyPartyListLocalChart>();
    if (!templates || !root || !chart || !m_uIAllyPartySlotElement) return;
    for (const AllyPartyListData* party : chart->GetAllyPartyDataList()) {
        if (!party) continue;
        auto* row = templates->InstantiateAs<UIAllyPartySlotElement>(m_uIAllyPartySlotElement, root);
        if (!row) continue;
        row->Owner().SetName("Party" + std::to_string(party->AllyPartyID));
        row->Init();
        row->SetAllyPartySlotElement(party);
        m_uIAllyPartySlotElement_Dic[party->AllyPartyID] = engine::Ref<UIAllyPartySlotElement>(row);
    }
}

// Each entry starts with nothing selected. The clearing call also takes the mark off the card
// chosen on an earlier visit, as m_currentDetailAllyData still names it until then.
void AllyDialog::OnEnter() {
    GuideOnEnter();
    SetAllyDetailGroup(nullptr, nullptr);
}

// Acts only while a guide is running and its step is AllyInstall; otherwise the cards and the
// guide are left alone.
void AllyDialog::GuideOnEnter() {
    if (!GuideManager::isAlive() || !AllyDataManager::isAlive()) return;
    engine::Ref<GuideManager> guide = GuideManager::Instance();
    if (!guide->DoingGuide() || guide->GetGuideQuestSubTypeNameEnum() != QuestSubTypeNameEnum::AllyInstall) return;
    // The card of the first ally owned carries the install step, once a dialog life.
    for (auto& [ally, card] : m_spawnAllyElement_Dic) {
        UIAllyElement* shown = card.GetIfAlive();
        // The flag is tested for every card, so after the first match the rest of the loop passes
        // over the others. With counts 0, 2 and 1, the second card gets the mark and the third
        // does not.
        if (addCompleteAllyInstallGuide || !ally || !shown ||
            AllyDataManager::Instance()->GetPlayerAllyCount(ally) <= 0)
            continue;
        shown->SetAllyInstallGuideBtn();
        addCompleteAllyInstallGuide = true;
    }
    // The guide moves on only from the detail tab, where taps on ally cards are answered.
    if (m_currentChangeTabBtnType == ChangeAllyTabBtnType::AllyDetailView) guide->SetNextGuideInterator();
}

void AllyDialog::OnExit() { HideTabBadge(m_currentChangeTabBtnType); }

// Tabs other than these two, None included, have no badge to hide, which is why the first tab
// change in Build can call this freely.
void AllyDialog::HideTabBadge(ChangeAllyTabBtnType tab) const {
    if (!RedDotManager::isAlive()) return;
    if (tab == ChangeAllyTabBtnType::AllyPartyView) RedDotManager::Instance()->HideRedDot(ContentDetailList::AllyParty);
    if (tab == ChangeAllyTabBtnType::AllyDetailView)
        RedDotManager::Instance()->HideRedDot(ContentDetailList::AllyDetail);
}

void AllyDialog::OnClick_Exit() {
    RequestDialogExit<AllyDialog>(false);
    if (Define::EnableBackBtn && AOSBackBtnManager::isAlive())
        AOSBackBtnManager::Instance()->RemoveForwardBackBtnAction();
}

// A badge is cleared on leaving its tab, not on opening it, so the old tab's badge must be hidden
// before the member is overwritten. OnExit does the same for the tab that is open when the dialog
// closes.
void AllyDialog::OnClick_ChangeTabBtn(ChangeAllyTabBtnType tab) {
    if (tab == m_currentChangeTabBtnType) return;
    HideTabBadge(m_currentChangeTabBtnType);
    m_currentChangeTabBtnType = tab;
    TabGroup::Select(m_changeTabBtn_List, tab, &PlayerAllyPageBtn::TabBtnType);
}

void AllyDialog::SetAllyPageChangeBtn_Direction(int page) {
    DeckPanel::ColourPages(m_allySlotPageChangeBtn, page,
                           {m_activeSlotPageChangeBtnImageColor, m_inActiveSlotPageChangeBtnImageColor,
                            m_activeSlotPageChangeBtnTextColor, m_inActiveSlotPageChangeBtnTextColor});
}

// Asks for the page and changes no colour itself. The tabs are recoloured in ChangeAllySlotPage,
// so they show the page that the message reports and not the one pressed.
void AllyDialog::OnClick_AllyPageChangeBtn(int page) {
    if (AllySlotManager::isAlive()) AllySlotManager::Instance()->ChangeAllySlotPage(page);
}

void AllyDialog::InitializeAllySlot(const Event::InitializeAllySlotMsg& msg) {
    engine::Ref<AllyDialog> self(this);
    DeckPanel::BuildRow(
        App(), msg.AllySlot, m_uIAllySlotElement, m_uIAllySlotElementRoot, m_spawnAllySlotElement_Dic,
        [self](int slotid) {
            if (self) self->OnClick_SlotBtn(slotid);
        },
        QuestSubTypeNameEnum::AllyInstall);
}

void AllyDialog::ChangeAllySlotState(const Event::ChangeAllySlotStateMsg& msg) {
    SlotBarParts::ChangeStates(msg.AllySlotData, m_spawnAllySlotElement_Dic);
}

void AllyDialog::ChangeAllySlotPage(const Event::ChangeAllySlotPageMsg& msg) {
    SetAllyPageChangeBtn_Direction(msg.AllyPageID);
}

void AllyDialog::ChangeEquipAlly(const Event::ChangeEquipAllyMsg& msg) {
    DeckPanel::MarkInDeck(m_spawnAllyElement_Dic, msg.EquipAllyList, &AllyIdOf);
    // Filling the panel again brings the equip button in line with the new deck, for example from
    // "Common_UI_Fit" to "Common_UI_Fitting" once the selected ally has been placed.
    if (m_currentDetailAllyData)
        SetAllyDetailGroup(m_currentDetailAllyData,
                           AllyDataManager::Instance()->GetPlayerAllyInfo(m_currentDetailAllyData));
}

// Null is a valid argument and finds nothing, because Build never files a null ally.
// SetAllyDetailGroup relies on this when there is no previous or no new selection.
UIAllyElement* AllyDialog::CardOf(const AllyData* ally) const {
    auto found = m_spawnAllyElement_Dic.find(ally);
    return found == m_spawnAllyElement_Dic.end() ? nullptr : found->second.GetIfAlive();
}

UIAllyPartySlotElement* AllyDialog::PartyRowOf(int partyId) const {
    auto found = m_uIAllyPartySlotElement_Dic.find(partyId);
    return found == m_uIAllyPartySlotElement_Dic.end() ? nullptr : found->second.GetIfAlive();
}

// An id without a chart row or without a live row on screen is ignored.
void AllyDialog::RefillParty(int partyId) {
    const AllyPartyListLocalChart* chart = FindChart<AllyPartyListLocalChart>();
    const AllyPartyListData* party = chart ? chart->GetAllyPartyData(partyId) : nullptr;
    if (UIAllyPartySlotElement* row = PartyRowOf(partyId); row && party) row->SetAllyPartySlotElement(party);
}

// Redraws the changed cards first, then the party rows those allies belong to. The detail panel is
// redrawn only if the changed ally is the selected one.
void AllyDialog::RefreshAllyInfoList(const Event::RefreshAllyInfoListMsg& msg) {
    refrashPartyList.clear();
    engine::Ref<AllyDataManager> allies = AllyDataManager::Instance();
    for (const AllyData* ally : msg.datas) {
        if (!ally) continue;
        if (UIAllyElement* card = CardOf(ally)) {
            const PlayerAllyInfo* record = allies->GetPlayerAllyInfo(ally);
            card->SetAllyElement(ally, record);
            if (ally == m_currentDetailAllyData) SetAllyDetailGroup(ally, record);
        }
        // Ids may repeat: if one ally is in parties 3 and 5 and another in 5, the list is 3, 5, 5
        // and row 5 is filled twice with the same data.
        if (const std::vector<int>* parties = allies->GetContainAllyPartyIDs(ally->AllyID))
            refrashPartyList.insert(refrashPartyList.end(), parties->begin(), parties->end());
    }
    for (int id : refrashPartyList) RefillParty(id);
    refrashPartyList.clear();
}

void AllyDialog::RefreshAllyPartyInfoList(const Event::RefreshAllyPartyInfoListMsg& msg) {
    // An empty list means every party, and then only the active state of each row is refreshed. A
    // list with ids refills just those rows from the chart.
    if (msg.ids.empty()) {
        for (const auto& [id, row] : m_uIAllyPartySlotElement_Dic)
            if (UIAllyPartySlotElement* found = row.GetIfAlive()) found->RefreshActiveAllyParty();
        return;
    }
    for (int id : msg.ids) RefillParty(id);
}

void AllyDialog::OnClick_AllyElement(const AllyData* ally, const PlayerAllyInfo* record) {
    if (m_currentChangeTabBtnType == ChangeAllyTabBtnType::AllyDetailView) SetAllyDetailGroup(ally, record);
}

// Ends the two-step placing that the equip button starts. The choice depends on whether an owned
// ally is selected and on the lock layer; a placing puts that ally in the tapped slot and lowers
// the layer again.
void AllyDialog::OnClick_SlotBtn(int slotid) {
    switch (DeckPanel::ChooseSlotTap(m_currentDetailAllyData != nullptr, m_uiAllySlotChange_BGLock)) {
        case DeckPanel::SlotTap::ToDeck: AllySlotManager::Instance()->OnClick_AllySlot(slotid, false); break;
        case DeckPanel::SlotTap::Nothing: break;
        case DeckPanel::SlotTap::Place:
            AllySlotManager::Instance()->ChangeSlotAlly(slotid, m_currentDetailAllyData);
            DeckPanel::ShowLayer(m_uiAllySlotChange_BGLock, false);
            break;
    }
}

void AllyDialog::OnClick_DetailAllyEquipBtn() {
    // Nothing is equipped yet: the press raises the layer, and the next slot tap picks the place.
    // Without an owned ally selected the layer stays down.
    if (m_currentDetailAllyData) DeckPanel::ShowLayer(m_uiAllySlotChange_BGLock, true);
}

void AllyDialog::OnClick_DetailAllyEnhanceBtn() {
    if (m_currentDetailAllyData && AllyDataManager::isAlive())
        AllyDataManager::Instance()->SetAllyEnhance(m_currentDetailAllyData);
}

void AllyDialog::OnClick_UiAllySlotChange_BGLock() { DeckPanel::ShowLayer(m_uiAllySlotChange_BGLock, false); }

void AllyDialog::OnClick_AllyGuideBtn() { CardParts::Show(m_allyGuide, true); }

void AllyDialog::OnClick_AllyGuideExitBtn() { CardParts::Show(m_allyGuide, false); }

// Fills the panel for a given ally, or empties it and shows the select prompt when ally is null.
// Selection is narrower than display: an ally with no record is still shown in full, but it is not
// kept as the current one.
void AllyDialog::SetAllyDetailGroup(const AllyData* ally, const PlayerAllyInfo* record) {
    // The old card must lose its mark before the member changes, as the member is the only note of
    // which card that was. Choosing the same ally again turns its mark off and on.
    if (UIAllyElement* previous = CardOf(m_currentDetailAllyData)) previous->SetSelect(false);
    // Null without a record, so the equip and enhance presses do nothing for an ally that is not
    // owned.
    m_currentDetailAllyData = record ? ally : nullptr;
    if (UIAllyElement* selected = CardOf(m_currentDetailAllyData)) selected->SetSelect(true);
    if (!ally) {
        CardParts::Show(m_detailAllyGroup, false);
        CardParts::Show(m_detailSelectAllyGroup, true);
        for (const engine::Ref<engine::Label>* label :
             {&m_detailAllyName, &m_detailAllyCoolTime, &m_detailAllyDesc, &m_detailAllyCount})
            CardParts::SetText(*label, "");
        CardParts::Show(m_detailAllyElement, false);
        PaintButtons(nullptr, nullptr);
        return;
    }
    CardParts::Show(m_detailAllyGroup, true);
    CardParts::Show(m_detailSelectAllyGroup, false);
    CardParts::SetText(m_detailAllyName, CardParts::Local(ally->AllyName));
    // An ally may have no skill; the cooldown then reads 0 and the description is empty.
    const SkillData* skill = ally->SkillData;
    engine::Ref<AllyDataManager> allies = AllyDataManager::Instance();
    CardParts::SetText(m_detailAllyCoolTime,
                       base::FormatPattern(CardParts::Local("Skill_UI_Cooltime"), skill ? skill->Cooltime : 0.0f));
    CardParts::SetText(
        m_detailAllyDesc,
        skill ? base::FormatPattern(CardParts::Local(skill->SkillDesc), skill->TargetRange, skill->TargetCount,
                                    skill->SkillTime, skill->HitCount, allies->GetAllySkillOptionValue(*ally),
                                    allies->GetAllySkillCCTime(*ally), skill->CCValue, skill->Cooltime,
                                    skill->AccumCount, skill->ConditionCostHP)
              : std::string());
    if (UIAllyElement* card = m_detailAllyElement.GetIfAlive()) {
        card->Owner().SetActive(true);
        card->SetAllyElement(ally, record);
    }
    PaintButtons(ally, record);
}

// Chooses among three looks for the equip button (not owned, in the deck, free to equip) and two
// for the enhance button. Both pointers may be null, which counts as not owned.
void AllyDialog::PaintButtons(const AllyData* ally, const PlayerAllyInfo* record) {
    const bool owned = ally && record;
    // The deck is asked only about an owned ally, so an ally that is not owned gets the
    // "Common_UI_Fit" text with the disabled colours.
    const bool inDeck = owned && AllySlotManager::isAlive() && AllySlotManager::Instance()->IsEquipState(ally);
    const std::string fit = CardParts::Local(inDeck ? "Common_UI_Fitting" : "Common_UI_Fit");
    DeckPanel::Paint(
        m_detailAllyEquipBtn, owned,
        !owned ? m_detailAllyEquipBtn_Disable : (inDeck ? m_detailAllyEquipBtn_Already : m_detailAllyEquipBtn_Enable),
        m_detailAllyEquipText,
        !owned ? m_detailAllyEquipText_Disable
               : (inDeck ? m_detailAllyEquipText_Already : m_detailAllyEquipText_Enable),
        &fit);
    // The test on owned comes first because it also guards the dereference of ally. The enhance
    // button is passed true whatever the result, so here the result changes its colours alone.
    const bool canEnhance = owned && AllyDataManager::Instance()->CheckIsAlreadyEnhance(*ally);
    DeckPanel::Paint(m_detailAllyEnhanceBtn, true,
                     canEnhance ? m_detailAllyEnhanceBtn_Enable : m_detailAllyEnhanceBtn_Disable,
                     m_detailAllyEnhanceTitleText,
                     canEnhance ? m_detailAllyEnhanceTitleText_Enable : m_detailAllyEnhanceTitleText_Disable);
}

}  // namespace Varnholt
