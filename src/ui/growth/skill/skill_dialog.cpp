// The skill screen: loading, its messages, the tabs, the deck row and the detail panel. The rarity-up tab
// is in skill_dialog_rarity_up.cpp.

#include "ui/growth/skill/skill_dialog.h"

#include "app/define.h"
#include "app/util/number_text.h"
#include "base/format_pattern.h"
#include "data/charts/item_local_chart.h"
#include "data/charts/skill_local_chart.h"
#include "data/local_string_manager.h"
#include "data/table_manager.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "live/guide/guide_manager.h"
#include "live/red_dot/red_dot_manager.h"
#include "player/decks/deck_storage.h"
#include "player/decks/skill_slot_data.h"
#include "player/decks/skill_slot_manager.h"
#include "player/skill/skill_data_manager.h"
#include "ui/framework/aos_back_btn_manager.h"
#include "ui/growth/cards/card_parts.h"
#include "ui/growth/cards/ui_skill_element.h"
#include "ui/growth/decks/deck_panel.h"
#include "ui/growth/skill/ui_skill_rarity_up_element.h"
#include "ui/growth/slots/slot_bar_parts.h"
#include "ui/growth/slots/ui_skill_slot_element.h"

namespace Varnholt {

// Runs the skill screen: a card for each player skill, the deck row, the detail panel and two
// tabs. OnLoad subscribes to the bus and builds the widgets once. Taps on slots, pages and the
// enhance button go to the managers, while bus messages repaint cards, slots and page buttons. Two
// fields steer the rest: m_currentDetailSkillDatga is the selected skill, which equip and enhance
// act on, and m_currentChangeTabBtnType decides whether a card tap opens the details or adds a
// rarity-up ingredient.
VARNHOLT_COMPONENT(SkillDialog);

namespace {

// Null when the table manager is gone or the table isn't loaded; Build then makes no cards but
// still sets up the other widgets.
const SkillLocalChart* SkillChart() {
    if (!TableManager::isAlive() || !TableManager::Instance()->HasTable<SkillLocalChart>()) return nullptr;
    return TableManager::Instance()->GetTableClass<SkillLocalChart>();
}

int SkillIdOf(const SkillData& skill) { return skill.SkillID; }

void BindClick(const engine::Ref<engine::Button>& button, SkillDialog& owner, void (SkillDialog::*method)()) {
    if (engine::Button* found = button.GetIfAlive()) found->onClick.Add(&owner, method);
}

}  // namespace

// Unloading drops the listeners, so they are added on every load, but the cards and click handlers
// stay. Building again would spawn a second set of cards and make each press fire twice.
void SkillDialog::OnLoad() {
    Listen(true);
    if (m_built) return;
    m_built = true;
    Build();
}

void SkillDialog::OnUnload() { Listen(false); }

// Adds or removes the whole set of message handlers. The two lists must name the same pairs: a
// handler missing from the second one would stay on the bus after unload. A call that asks for the
// current state does nothing, so nothing is added twice.
void SkillDialog::Listen(bool on) {
    if (on == m_listening) return;
    m_listening = on;
    engine::Bus& bus = App().GetBus();
    if (on) {
        bus.AddListener<Event::InitializeSkillSlotMsg>(this, &SkillDialog::InitializeSkillSlot);
        bus.AddListener<Event::ChangeSkillSlotStateMsg>(this, &SkillDialog::ChangeSlotState);
        bus.AddListener<Event::RefreshSkillInfoListMsg>(this, &SkillDialog::RefreshSkillInfoList);
        bus.AddListener<Event::ChangeEquipSkillMsg>(this, &SkillDialog::ChangeEquipSkill);
        bus.AddListener<Event::ChangeSkillSlotPageMsg>(this, &SkillDialog::ChangeSkillSlotPage);
        bus.AddListener<Event::ResultSkillPromoMsg>(this, &SkillDialog::ResultSkillPromo);
        return;
    }
    bus.RemoveListener<Event::InitializeSkillSlotMsg>(this, &SkillDialog::InitializeSkillSlot);
    bus.RemoveListener<Event::ChangeSkillSlotStateMsg>(this, &SkillDialog::ChangeSlotState);
    bus.RemoveListener<Event::RefreshSkillInfoListMsg>(this, &SkillDialog::RefreshSkillInfoList);
    bus.RemoveListener<Event::ChangeEquipSkillMsg>(this, &SkillDialog::ChangeEquipSkill);
    bus.RemoveListener<Event::ChangeSkillSlotPageMsg>(this, &SkillDialog::ChangeSkillSlotPage);
    bus.RemoveListener<Event::ResultSkillPromoMsg>(this, &SkillDialog::ResultSkillPromo);
}

void SkillDialog::Build() {
    BindClick(m_exitBtn, *this, &SkillDialog::OnClick_Exit);
    // The callbacks below share this reference and test it before use, so a call that comes after
    // the dialog is gone does nothing.
    engine::Ref<SkillDialog> self(this);
    TabGroup::Bind<PlayerSkillPageBtn, ChangeTabBtnType>(m_changeTabBtn_List, [self](ChangeTabBtnType tab) {
        if (self) self->OnClick_ChangeTabBtn(tab);
    });
    TabGroup::Bind<SlotPageTabBtn, int>(m_skillSlotPageChangeBtn, [self](int page) {
        if (self) self->OnClick_SkillPageChangeBtn(page);
    });
    // The first colouring comes from the stored deck page; later ones come through
    // ChangeSkillSlotPage.
    SetSkillPageChangeBtn_Direction(DeckStorage::Of(App()).SkillDeck().CurrentPage);
    engine::TemplateLoader* templates = engine::TemplateLoader::Of(App());
    engine::GameObject* root = m_skillElementRoot.GetIfAlive();
    const SkillLocalChart* chart = SkillChart();
    if (templates && root && m_uISkillElement && chart)
        for (const SkillData* skill : chart->GetPlayerSkillAllData()) {
            if (!skill) continue;
            auto* card = templates->InstantiateAs<UISkillElement>(m_uISkillElement, root);
            if (!card) continue;
            card->Owner().SetName("Skill" + std::to_string(skill->SkillID));
            card->SetSkillElement(skill, SkillDataManager::Instance()->GetPlayerSkillInfo(skill));
            card->SetCallBack([self](const SkillData* tapped, const PlayerSkillInfo* record) {
                if (self) self->OnClick_SkillElement(tapped, record);
            });
            // Shown last, once its skill, record and tap handler are in place.
            card->Owner().SetActive(true);
            // The key is the chart's own row pointer, so CardOf finds a card only for a pointer
            // from the same chart, not for a copy of the row with an equal SkillID.
            m_spawnSkillElement_Dic.insert(skill, engine::Ref<UISkillElement>(card));
        }
    BuildRarityUp();
    m_detailSkillCount_LackColor_Text = DeckPanel::HexRgb(m_detailSkillCount_LackColor);
    BindClick(m_detailSkillEquipBtn, *this, &SkillDialog::OnClick_DetailSkillEquipBtn);
    BindClick(m_detailSkillEnhanceBtn, *this, &SkillDialog::OnClick_DetailSkillEnhanceBtn);
    BindClick(m_uiSkillSlotChange_BGLock, *this, &SkillDialog::OnClick_UiSkillSlotChange_BGLock);
    BindClick(m_autoIngredientSelectBtn, *this, &SkillDialog::OnClick_AutoIngredientSelectBtn);
    BindClick(m_skillPromoBtn, *this, &SkillDialog::OnClick_SkillPromoBtn);
    BindClick(m_skillPromoCompleteBtn, *this, &SkillDialog::OnClick_SkillPromoCompleteBtn);
    if (m_currentSkillRarityType != RarityType::C) OnClick_SkillRaritySelectBtn(RarityType::C);
    // Uses the normal tab path to set the button looks, list height and card filter.
    // OnClick_ChangeTabBtn returns at once for the tab that is already current, so this call
    // paints only while the field still holds another value.
    OnClick_ChangeTabBtn(ChangeTabBtnType::SkillDetailView);
}

// Each entry starts with nothing selected, whatever was open when the dialog was left.
void SkillDialog::OnEnter() {
    GuideOnEnter();
    SetSkillDetailGroup(nullptr, nullptr);
}

// Does nothing unless a guide mission is running. It works on the spawned cards, so Build has to
// come first.
void SkillDialog::GuideOnEnter() {
    if (!GuideManager::isAlive() || !SkillDataManager::isAlive()) return;
    engine::Ref<GuideManager> guide = GuideManager::Instance();
    if (!guide->DoingGuide()) return;
    engine::Ref<SkillDataManager> skills = SkillDataManager::Instance();
    const QuestSubTypeNameEnum kind = guide->GetGuideQuestSubTypeNameEnum();
    // The card of the first skill the mission can use carries its step, once a dialog life.
    for (auto& [skill, card] : m_spawnSkillElement_Dic) {
        UISkillElement* shown = card.GetIfAlive();
        if (!skill || !shown) continue;
        // The install mission needs a skill the player owns, which here means one with a record.
        // The flag then keeps later cards, and later entries, from getting the step again.
        if (!addCompleteSkillInstallGuide && kind == QuestSubTypeNameEnum::SkillInstall &&
            skills->GetPlayerSkillInfo(skill)) {
            shown->SetSkillInstallGuideBtn();
            addCompleteSkillInstallGuide = true;
        }
        // CheckIsAlreadyEnhance is used in this file as "can be enhanced now": PaintOwnedButtons
        // takes its canEnhance from the same call.
        if (!addCompleteSkillEnhanceGuide && kind == QuestSubTypeNameEnum::SkillEnhance &&
            skills->CheckIsAlreadyEnhance(*skill)) {
            shown->SetSkillEnhanceGuideBtn();
            addCompleteSkillEnhanceGuide = true;
        }
    }
    // The guide moves on only if the open tab is the one the mission needs: the detail tab for
    // install and enhance, the rarity-up tab for combine. Entering on the other tab leaves the
    // step where it is.
    const ChangeTabBtnType tab = m_currentChangeTabBtnType;
    if (((kind == QuestSubTypeNameEnum::SkillEnhance || kind == QuestSubTypeNameEnum::SkillInstall) &&
         tab == ChangeTabBtnType::SkillDetailView) ||
        (kind == QuestSubTypeNameEnum::SkillCombine && tab == ChangeTabBtnType::SkillRarityUp))
        guide->SetNextGuideInterator();
}

// Switching tabs clears the badge of the tab being left, so the last open tab has to be cleared
// here.
void SkillDialog::OnExit() { HideTabBadge(m_currentChangeTabBtnType); }

void SkillDialog::HideTabBadge(ChangeTabBtnType tab) const {
    if (!RedDotManager::isAlive()) return;
    if (tab == ChangeTabBtnType::SkillRarityUp) RedDotManager::Instance()->HideRedDot(ContentDetailList::SkillCombine);
    if (tab == ChangeTabBtnType::SkillDetailView) RedDotManager::Instance()->HideRedDot(ContentDetailList::SkillDetail);
}

void SkillDialog::OnClick_Exit() {
    RequestDialogExit<SkillDialog>(false);
    if (Define::EnableBackBtn && AOSBackBtnManager::isAlive())
        AOSBackBtnManager::Instance()->RemoveForwardBackBtnAction();
}

void SkillDialog::OnClick_ChangeTabBtn(ChangeTabBtnType tab) {
    if (tab == m_currentChangeTabBtnType) return;
    // Must run before the field changes, because it is the old tab's badge that goes. The new tab
    // keeps its badge while it is open and loses it on the next switch or on exit.
    HideTabBadge(m_currentChangeTabBtnType);
    m_currentChangeTabBtnType = tab;
    TabGroup::Select(m_changeTabBtn_List, tab, &PlayerSkillPageBtn::TabBtnType);
    const bool rarityUp = tab == ChangeTabBtnType::SkillRarityUp;
    if (engine::UIRect* viewport = m_skillElementGroupRect.GetIfAlive())
        viewport->SetSizeDelta({viewport->SizeDelta().x, rarityUp ? m_rarityUpHeight : m_detailViewHeight});
    if (rarityUp) {
        // This also clears the selected skill, so on the rarity-up tab a slot tap has nothing to
        // place and ChangeEquipSkill doesn't bring the detail panel back.
        SetSkillDetailGroup(nullptr, nullptr);
        // The rarity chosen before stays chosen: the detail tab shows every card without forgetting it.
        SetSkillElement_SelectRarity(m_currentSkillRarityType);
    } else {
        SetSkillElement_SelectRarity(RarityType::None);
    }
}

void SkillDialog::SetSkillPageChangeBtn_Direction(int page) {
    DeckPanel::ColourPages(m_skillSlotPageChangeBtn, page,
                           {m_activeSlotPageChangeBtnImageColor, m_inActiveSlotPageChangeBtnImageColor,
                            m_activeSlotPageChangeBtnTextColor, m_inActiveSlotPageChangeBtnTextColor});
}

// Only asks for the page. The buttons change colour when ChangeSkillSlotPageMsg arrives, so they
// follow the manager's page and not the press.
void SkillDialog::OnClick_SkillPageChangeBtn(int page) {
    if (SkillSlotManager::isAlive()) SkillSlotManager::Instance()->ChangeSkillSlotPage(page);
}

// The deck row is made from this message and not in Build, since the slots come with it. The slot
// taps lead back to OnClick_SlotBtn.
void SkillDialog::InitializeSkillSlot(const Event::InitializeSkillSlotMsg& msg) {
    engine::Ref<SkillDialog> self(this);
    DeckPanel::BuildRow(
        App(), msg.SkillSlot, m_uISkillSlotElement, m_uISkillSlotElementRoot, m_spawnSkillSlotElement_Dic,
        [self](int slotid) {
            if (self) self->OnClick_SlotBtn(slotid);
        },
        QuestSubTypeNameEnum::SkillInstall);
}

void SkillDialog::ChangeSlotState(const Event::ChangeSkillSlotStateMsg& msg) {
    SlotBarParts::ChangeStates(msg.SkillSlotData, m_spawnSkillSlotElement_Dic);
}

void SkillDialog::ChangeSkillSlotPage(const Event::ChangeSkillSlotPageMsg& msg) {
    SetSkillPageChangeBtn_Direction(msg.SkillPageID);
}

// Deck marks are matched by skill id, through SkillIdOf, and not by row pointer as in CardOf.
void SkillDialog::ChangeEquipSkill(const Event::ChangeEquipSkillMsg& msg) {
    DeckPanel::MarkInDeck(m_spawnSkillElement_Dic, msg.EquipSkillList, &SkillIdOf);
    // The equip button tells whether the selected skill is in the deck.
    if (m_currentDetailSkillDatga)
        SetSkillDetailGroup(m_currentDetailSkillDatga,
                            SkillDataManager::Instance()->GetPlayerSkillInfo(m_currentDetailSkillDatga));
}

void SkillDialog::RefreshSkillInfoList(const Event::RefreshSkillInfoListMsg& msg) {
    engine::Ref<SkillDataManager> skills = SkillDataManager::Instance();
    for (const SkillData* skill : msg.datas) {
        UISkillElement* card = CardOf(skill);
        if (!card) continue;
        const PlayerSkillInfo* record = skills->GetPlayerSkillInfo(skill);
        card->SetSkillElement(skill, record);
        // The detail panel shows its own copy of the skill's values, so repainting the card in the
        // list is not enough when the selected skill changed.
        if (skill == m_currentDetailSkillDatga) SetSkillDetailGroup(skill, record);
    }
}

// Null both for a skill without a card and for a card that is gone. SetSkillDetailGroup counts on
// this when it looks up an empty selection.
UISkillElement* SkillDialog::CardOf(const SkillData* skill) const {
    auto found = m_spawnSkillElement_Dic.find(skill);
    return found == m_spawnSkillElement_Dic.end() ? nullptr : found->second.GetIfAlive();
}

void SkillDialog::OnClick_SkillElement(const SkillData* skill, const PlayerSkillInfo* record) {
    if (m_currentChangeTabBtnType == ChangeTabBtnType::SkillRarityUp)
        AddPromoIngredient(skill, record);
    else
        SetSkillDetailGroup(skill, record);
}

// Equipping takes two taps: the equip button raises the layer, then a slot tap places the selected
// skill and lowers it. A tap on the layer itself lowers it without placing anything. Outside that
// flow the tap may go to the slot manager instead.
void SkillDialog::OnClick_SlotBtn(int slotid) {
    switch (DeckPanel::ChooseSlotTap(m_currentDetailSkillDatga != nullptr, m_uiSkillSlotChange_BGLock)) {
        case DeckPanel::SlotTap::ToDeck: SkillSlotManager::Instance()->OnClick_SkillSlot(slotid, false); break;
        case DeckPanel::SlotTap::Nothing: break;
        case DeckPanel::SlotTap::Place:
            SkillSlotManager::Instance()->ChangeSlotSkill(slotid, m_currentDetailSkillDatga);
            DeckPanel::ShowLayer(m_uiSkillSlotChange_BGLock, false);
            break;
    }
}

void SkillDialog::OnClick_DetailSkillEquipBtn() {
    // The layer opens only with a skill selected, because the slot tap that follows passes that
    // skill on.
    if (m_currentDetailSkillDatga) DeckPanel::ShowLayer(m_uiSkillSlotChange_BGLock, true);
}

// Repaints nothing itself: the card and the panel are redrawn by RefreshSkillInfoList when a
// message lists this skill.
void SkillDialog::OnClick_DetailSkillEnhanceBtn() {
    if (m_currentDetailSkillDatga && SkillDataManager::isAlive())
        SkillDataManager::Instance()->SetSkillEnhance(m_currentDetailSkillDatga);
}

void SkillDialog::OnClick_UiSkillSlotChange_BGLock() { DeckPanel::ShowLayer(m_uiSkillSlotChange_BGLock, false); }

// There are three cases. A skill with a record is selected and shown. A skill without one is shown
// too, but not selected, so equip and enhance have nothing to act on. A null skill empties the
// panel.
void SkillDialog::SetSkillDetailGroup(const SkillData* skill, const PlayerSkillInfo* record) {
    // The old card is released before the field is overwritten, since the field is the only note
    // of which card was marked. Choosing the same skill again unmarks and marks it.
    if (UISkillElement* previous = CardOf(m_currentDetailSkillDatga)) previous->SetSelect(false);
    m_currentDetailSkillDatga = record ? skill : nullptr;
    if (UISkillElement* selected = CardOf(m_currentDetailSkillDatga)) selected->SetSelect(true);
    if (!skill) {
        PaintEmptyDetail();
        return;
    }
    CardParts::Show(m_detailSkillGroup, true);
    CardParts::Show(m_detailSelectSkillGroup, false);
    CardParts::SetText(m_detailSkillName, CardParts::Local(skill->SkillName));
    // A passive skill gets a fixed word here in place of its cooldown.
    CardParts::SetText(m_detailSkillCoolTime,
                       skill->SkillTriggerEnum == SkillTrigger::Passive
                           ? CardParts::Local("Skill_UI_Passive")
                           : base::FormatPattern(CardParts::Local("Skill_UI_Cooltime"), skill->Cooltime));
    engine::Ref<SkillDataManager> skills = SkillDataManager::Instance();
    // The argument order is a contract with the localized texts, which pick values by position:
    // {0} is TargetRange, {4} the option value, {7} Cooltime and {9} ConditionCostHP. A new value
    // belongs at the end, as one put in the middle would shift the numbers in the existing texts.
    CardParts::SetText(m_detailSkillDesc,
                       base::FormatPattern(CardParts::Local(skill->SkillDesc), skill->TargetRange, skill->TargetCount,
                                           skill->SkillTime, skill->HitCount, skills->GetSkillOptionValue(skill),
                                           skills->GetSkillCCTime(skill), skill->CCValue, skill->Cooltime,
                                           skill->AccumCount, skill->ConditionCostHP));
    if (UISkillElement* card = m_detailSkillElement.GetIfAlive()) {
        // PaintEmptyDetail hides this card, so it has to be switched on again.
        card->Owner().SetActive(true);
        card->SetSkillElement(skill, record);
    }
    PaintOwnedButtons(*skill, record);
}

void SkillDialog::PaintEmptyDetail() {
    CardParts::Show(m_detailSkillGroup, false);
    CardParts::Show(m_detailSelectSkillGroup, true);
    for (const engine::Ref<engine::Label>* label :
         {&m_detailSkillName, &m_detailSkillCoolTime, &m_detailSkillDesc, &m_detailSkillCount})
        CardParts::SetText(*label, "");
    CardParts::Show(m_detailSkillElement, false);
    // The blank skill is only a filler: with a null record, PaintOwnedButtons returns before it
    // reads the skill.
    PaintOwnedButtons(SkillData{}, nullptr);
}

/// The equip and enhance buttons; without a record (nothing selected, or not owned) both in their disabled
/// looks. The enhance button always takes presses: the collection refuses what can't be done.
void SkillDialog::PaintOwnedButtons(const SkillData& skill, const PlayerSkillInfo* record) {
    const std::string dash = "-";
    if (!record) {
        const std::string fit = CardParts::Local("Common_UI_Fit");
        DeckPanel::Paint(m_detailSkillEquipBtn, false, m_detailSkillEquipBtn_Disable, m_detailSkillEquipText,
                         m_detailSkillEquipText_Disable, &fit);
        DeckPanel::Paint(m_detailSkillEnhanceBtn, true, m_detailSkillEnhanceBtn_Disable, m_detailSkillEnhanceTitleText,
                         m_detailSkillEnhanceTitleText_Disable);
        DeckPanel::PaintImage(m_detailSkillEnhancePriceIcon, glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
        // No button is passed, only the price label, which gets a dash in its disabled colour.
        DeckPanel::Paint({}, true, {}, m_detailSkillEnhancePriceText, m_detailSkillEnhancePriceText_Disable, &dash);
        return;
    }
    engine::Ref<SkillDataManager> skills = SkillDataManager::Instance();
    // Without the slot manager the skill counts as not in the deck.
    const bool inDeck = SkillSlotManager::isAlive() && SkillSlotManager::Instance()->IsEquipState(&skill);
    const std::string fit = CardParts::Local(inDeck ? "Common_UI_Fitting" : "Common_UI_Fit");
    // The button stays enabled for a skill already in the deck; only its look and word change. A
    // press then opens the slot choice as usual.
    DeckPanel::Paint(m_detailSkillEquipBtn, true, inDeck ? m_detailSkillEquipBtn_Already : m_detailSkillEquipBtn_Enable,
                     m_detailSkillEquipText, inDeck ? m_detailSkillEquipText_Already : m_detailSkillEquipText_Enable,
                     &fit);
    const bool canEnhance = skills->CheckIsAlreadyEnhance(skill);
    const SkillEnhanceData* row = skills->GetEnhanceData(skill, record);
    if (row)
        DeckPanel::PaintImage(m_detailSkillEnhancePriceIcon,
                              canEnhance ? glm::vec4(1.0f) : glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
    DeckPanel::Paint(m_detailSkillEnhanceBtn, true,
                     canEnhance ? m_detailSkillEnhanceBtn_Enable : m_detailSkillEnhanceBtn_Disable,
                     m_detailSkillEnhanceTitleText,
                     canEnhance ? m_detailSkillEnhanceTitleText_Enable : m_detailSkillEnhanceTitleText_Disable);
    const ItemLocalChart* items = TableManager::isAlive() && TableManager::Instance()->HasTable<ItemLocalChart>()
                                      ? TableManager::Instance()->GetTableClass<ItemLocalChart>()
                                      : nullptr;
    // The price needs both an enhance row and the item it costs. If the row, the item table or the
    // item is absent, the label shows the dash.
    const ItemData* item = row && items ? items->GetItemData(row->CostItemID) : nullptr;
    const std::string price =
        item ? Util::GetIconAmountText(static_cast<int>(item->ItemSortTypeName), row->CostItemCount) : dash;
    // A skill that can't be enhanced still shows its price, in the lack colour; the disabled
    // colour is kept for the case without a record.
    DeckPanel::Paint({}, true, {}, m_detailSkillEnhancePriceText,
                     canEnhance ? m_detailSkillEnhancePriceText_Enable : m_detailSkillEnhancePriceText_Lack, &price);
}

}  // namespace Varnholt
