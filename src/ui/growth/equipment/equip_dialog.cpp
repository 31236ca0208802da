// The equipment screen: building it, its messages and its buttons. The grid, slots and sets are redrawn
// in equip_dialog_views.cpp.

#include "ui/growth/equipment/equip_dialog.h"

#include "app/define.h"
#include "base/format_pattern.h"
#include "data/charts/character_rows.h"
#include "data/local_string_manager.h"
#include "engine/particles/particle_system.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "live/red_dot/red_dot_manager.h"
#include "net/orv_server_manager.h"
#include "player/equipment/equip_data_manager.h"
#include "player/gacha/gacha_dialog_links.h"
#include "player/player_data_manager.h"
#include "player/player_promo_data_manager.h"
#include "ui/framework/aos_back_btn_manager.h"
#include "ui/framework/widgets/ui_tab_group.h"
#include "ui/growth/equipment/equipment_view_parts.h"
#include "ui/growth/equipment/ui_equipment_element.h"
#include "ui/growth/equipment/ui_equipment_set_slot_element.h"
#include "ui/growth/equipment/ui_equipment_view_slot_element.h"
#include "ui/growth/stats/ui_stat_detail_element.h"
#include "ui/growth/stats/ui_stat_detail_viewr.h"

namespace Varnholt {

// Builds the screen once, listens to the bus while it is loaded, and turns presses into manager
// calls, tab changes or dialog messages. OnLoad registers the listeners on each load but wires the
// buttons and draws the first state one time only; OnUnload removes the listeners. The refresh
// handlers here ignore their message and read the managers afresh, which lets OnLoad call them
// with an empty one. The current page and kind are shared state: the tab handlers, badge clearing,
// gacha jump and combine request work from them.
VARNHOLT_COMPONENT(EquipDialog);

// The result goes to HideBadge both when a kind's tab is left and when the screen closes. A new
// kind needs its own case, or leaving its tab would clear EquipmentView and not its own badge.
ContentDetailList EquipTabBadge(EquipTypeName type) {
    switch (type) {
        case EquipTypeName::Sword: return ContentDetailList::EquipmentViewSword;
        case EquipTypeName::Gloves: return ContentDetailList::EquipmentViewGloves;
        case EquipTypeName::Shoes: return ContentDetailList::EquipmentViewShoes;
        case EquipTypeName::Armor: return ContentDetailList::EquipmentViewArmor;
        case EquipTypeName::Helmet: return ContentDetailList::EquipmentViewHelmet;
        case EquipTypeName::Ring: return ContentDetailList::EquipmentViewRing;
        default: return ContentDetailList::EquipmentView;
    }
}

// Sword has no case because the default already returns it. A kind added to the enum without a
// case here would reach the gacha screen as Sword.
GachaTypeName EquipGachaType(EquipTypeName type) {
    switch (type) {
        case EquipTypeName::Gloves: return GachaTypeName::Gloves;
        case EquipTypeName::Shoes: return GachaTypeName::Shoes;
        case EquipTypeName::Armor: return GachaTypeName::Armor;
        case EquipTypeName::Helmet: return GachaTypeName::Helmet;
        case EquipTypeName::Ring: return GachaTypeName::Ring;
        default: return GachaTypeName::Sword;
    }
}

namespace {

// Instance is asked for only after isAlive, so leaving a tab while no badge manager exists clears
// nothing and goes on.
void HideBadge(ContentDetailList kind) {
    if (RedDotManager::isAlive()) RedDotManager::Instance()->HideRedDot(kind);
}

// An empty reference is passed over, so a layout that lacks one of these buttons still loads with
// the others bound.
void BindClick(const engine::Ref<engine::Button>& button, EquipDialog& owner, void (EquipDialog::*method)()) {
    if (engine::Button* found = button.GetIfAlive()) found->onClick.Add(&owner, method);
}

}  // namespace

void EquipDialog::OnLoad() {
    // This stands ahead of the m_built test because OnUnload takes the listeners off: a second
    // load must register again although nothing is rebuilt.
    Listen(true);
    // A later load keeps the widgets, bindings and chosen tabs. Running the rest again would bind
    // the buttons a second time and put a second run of rows under the set root.
    if (m_built) return;
    m_built = true;
    BindControls();
    // A name is shown as the player wrote it, never read as colour markup.
    if (engine::Label* name = m_playerName.GetIfAlive()) {
        name->SetLiteral(true);
        if (OrvServerManager::isAlive()) name->SetText(OrvServerManager::Instance()->GetPlayerName());
    }
    // The level is written now as well, since its message comes only with the next change.
    RefreshLevel({});
    RefreshPromoUI({});
    BindStats();
    FillSlots();
    // No grid card has been made yet, so this call only writes the balance; its card loop has
    // nothing to visit.
    RefreshEquipmentSton({});
    MakeSetRows();
    // Called directly because the kind already starts as Sword: OnClick_ChangeEquipmentViewBtn
    // would return at its equality test and leave the grid empty.
    SetEquipmentViewElements(EquipTypeName::Sword);
    // The page starts as Max, so this change passes the equality test and dresses the tabs. With
    // EquipmentView as the starting value it would do nothing.
    OnClick_ChangeEquipmentPagewBtn(EquipmentPageType::EquipmentView);
}

void EquipDialog::OnUnload() { Listen(false); }

// The guide hooks are callables that may be unset, so each is tested before its call, and the
// method ends early unless a guide is running.
void EquipDialog::OnEnter() {
    // The guide's quest kinds that this screen serves.
    constexpr int kGuideEquipCombine = 2;
    constexpr int kGuideEquipEnhance = 3;
    constexpr int kGuideEquipInstall = 21;
    GachaDialogLinks* links = GachaDialogLinks::Of(App());
    if (!links || !links->DoingGuide || !links->DoingGuide()) return;
    // An unset hook gives kind 0, which equals none of the three constants, so no step is placed
    // or advanced.
    const int kind = links->GetGuideQuestSubTypeNameEnum ? links->GetGuideQuestSubTypeNameEnum() : 0;
    // The enhance step is put on its card before the guide is moved on below. Once a card has
    // taken it, the flag stops later entries from placing it again.
    if (!addCompleteEquipEnhanceGuide && kind == kGuideEquipEnhance) PlaceEnhanceGuide();
    const bool served = kind == kGuideEquipInstall || kind == kGuideEquipCombine || kind == kGuideEquipEnhance;
    if (served && m_currentEquipmentPageType == EquipmentPageType::EquipmentView && links->SetNextGuideInterator)
        links->SetNextGuideInterator();
}

// Only the kind on show is cleared here. Kinds left earlier were cleared by
// OnClick_ChangeEquipmentViewBtn, and a kind that was not visited keeps its badge.
void EquipDialog::OnExit() { HideBadge(EquipTabBadge(m_currentEquipmentType)); }

void EquipDialog::Listen(bool on) {
    // Makes repeated calls harmless: a second Listen(true) adds no handler twice, and
    // Listen(false) with nothing registered removes nothing. A message added to one half below
    // must be added to the other, or its handler would stay on the bus after OnUnload.
    if (on == m_listening) return;
    m_listening = on;
    engine::Bus& bus = App().GetBus();
    if (on) {
        bus.AddListener<Event::RefreshNickNameMsg>(this, &EquipDialog::RefreshNickName);
        bus.AddListener<Event::RefreshLevelMsg>(this, &EquipDialog::RefreshLevel);
        bus.AddListener<Event::RefreshPromoUIMsg>(this, &EquipDialog::RefreshPromoUI);
        bus.AddListener<Event::ChangeEquipElementMsg>(this, &EquipDialog::ChangeEquipElement);
        bus.AddListener<Event::RefreshEquipmentStonMsg>(this, &EquipDialog::RefreshEquipmentSton);
        bus.AddListener<Event::RefreshEquipmentInfoListMsg>(this, &EquipDialog::RefreshEquipmentInfoList);
        bus.AddListener<Event::RefreshEquipmentSetInfoListMsg>(this, &EquipDialog::RefreshEquipmentSetInfoList);
        return;
    }
    bus.RemoveListener<Event::RefreshNickNameMsg>(this, &EquipDialog::RefreshNickName);
    bus.RemoveListener<Event::RefreshLevelMsg>(this, &EquipDialog::RefreshLevel);
    bus.RemoveListener<Event::RefreshPromoUIMsg>(this, &EquipDialog::RefreshPromoUI);
    bus.RemoveListener<Event::ChangeEquipElementMsg>(this, &EquipDialog::ChangeEquipElement);
    bus.RemoveListener<Event::RefreshEquipmentStonMsg>(this, &EquipDialog::RefreshEquipmentSton);
    bus.RemoveListener<Event::RefreshEquipmentInfoListMsg>(this, &EquipDialog::RefreshEquipmentInfoList);
    bus.RemoveListener<Event::RefreshEquipmentSetInfoListMsg>(this, &EquipDialog::RefreshEquipmentSetInfoList);
}

// A tab press takes two steps: the button calls its record's OnClick, and the record passes its
// own value to the callback stored here. The tab whose ButtonType is Ring thus ends in
// OnClick_ChangeEquipmentViewBtn(Ring).
void EquipDialog::BindControls() {
    engine::Ref<EquipDialog> self(this);
    for (EquipmentPageContent& page : m_equipmentPageContentList) {
        engine::Button* button = page.EquipmentPageBtn.GetIfAlive();
        if (!button) continue;
        page.SetCallBack([self](EquipmentPageType type) {
            if (self) self->OnClick_ChangeEquipmentPagewBtn(type);
        });
        // The lambda holds the address of an element of the vector, so m_equipmentPageContentList
        // must not be resized or reordered once this has run. The same holds for m_changeBtnList
        // below.
        button->onClick.Add(*this, [&page] { page.OnClick(); });
    }
    for (EquipmentChangeTabBtn& tab : m_changeBtnList) {
        engine::Button* button = tab.ChangeTabBtn.GetIfAlive();
        if (!button) continue;
        tab.SetCallBack([self](EquipTypeName type) {
            if (self) self->OnClick_ChangeEquipmentViewBtn(type);
        });
        button->onClick.Add(*this, [&tab] { tab.OnClick(); });
    }
    BindClick(m_equipDialogExitBtn, *this, &EquipDialog::OnClick_Exit);
    BindClick(m_showEquipGacha, *this, &EquipDialog::OnClick_ShowEquipGachaBtn);
    BindClick(m_setBestEquip, *this, &EquipDialog::OnClick_SetBestEquip);
    BindClick(m_promotionAllBtn, *this, &EquipDialog::OnClick_CombineAllBtn);
}

// A preview line keeps its layout look when its widget, its stat or the player manager is missing.
// The stat button and the viewer are bound in any case.
void EquipDialog::BindStats() {
    if (PlayerDataManager::isAlive()) {
        engine::Ref<PlayerDataManager> player = PlayerDataManager::Instance();
        const CharStatData* attack = player->GetPlayerStatData(StatType::ATK);
        const CharStatData* health = player->GetPlayerStatData(StatType::HP);
        if (UIStatDetailElement* line = m_statPreView_Attack.GetIfAlive(); line && attack) line->Init(*attack);
        if (UIStatDetailElement* line = m_statPreView_HP.GetIfAlive(); line && health) line->Init(*health);
    }
    BindClick(m_showStatDetailViewr, *this, &EquipDialog::ShowStatDetail);
    // Hands the viewer the way to bring the equipment group back, the counterpart of the hiding in
    // ShowStatDetail. The reference is tested at the call, so a viewer that outlives the dialog
    // does no harm.
    if (UIStatDetailViewr* viewer = m_uIStatDetailViewr.GetIfAlive())
        viewer->SetSetDetailViewr([self = engine::Ref<EquipDialog>(this)] {
            if (self) self->ShowEquipGroup();
        });
}

void EquipDialog::ShowStatDetail() {
    if (UIStatDetailViewr* viewer = m_uIStatDetailViewr.GetIfAlive()) viewer->Owner().SetActive(true);
    if (engine::GameObject* group = m_equipGroup.GetIfAlive()) group->SetActive(false);
}

void EquipDialog::ShowEquipGroup() {
    if (engine::GameObject* group = m_equipGroup.GetIfAlive()) group->SetActive(true);
}

// Reads the name from the player container, whereas OnLoad takes it from the server manager. The
// label was made literal in OnLoad, so a changed name is not read as markup either.
void EquipDialog::RefreshNickName(const Event::RefreshNickNameMsg&) {
    if (engine::Label* name = m_playerName.GetIfAlive(); name && PlayerDataManager::isAlive())
        name->SetText(PlayerDataManager::Instance()->Container().PlayerName);
}

void EquipDialog::RefreshLevel(const Event::RefreshLevelMsg&) {
    int level = PlayerDataManager::isAlive() ? PlayerDataManager::Instance()->Container().PlayerLevel : 0;
    EquipmentViewParts::SetLocalFormat(m_playerLevel, "Common_UI_Lv", std::to_string(level));
}

// With no promotion row the label keeps its last text.
void EquipDialog::RefreshPromoUI(const Event::RefreshPromoUIMsg&) {
    const CharPromoData* promo =
        PlayerPromoDataManager::isAlive() ? PlayerPromoDataManager::Instance()->GetCurrentCharPromoData() : nullptr;
    if (!promo) return;
    if (engine::Label* label = m_playerPromoName.GetIfAlive(); label && LocalStringManager::isAlive())
        LocalStringManager::Instance()->SetLocalizeText(*label, promo->CharGradeName);
}

void EquipDialog::RefreshEquipmentSton(const Event::RefreshEquipmentStonMsg&) {
    double stones = PlayerDataManager::isAlive() ? PlayerDataManager::Instance()->Container().PlayerStoneEquip : 0;
    // The pattern groups thousands and keeps a lone zero, so 12500 reads 12,500 and 0 reads 0.
    EquipmentViewParts::SetText(m_equipmentStonText, base::FormatPattern("{0:#,0}", stones));
    // The list also holds the cards hidden at the moment, so they follow the balance too.
    for (const engine::Ref<UIEquipmentViewSlotElement>& card : m_equipmentElement_List)
        if (UIEquipmentViewSlotElement* found = card.GetIfAlive()) found->RefreshNeedEquipSton();
}

void EquipDialog::OnClick_ChangeEquipmentPagewBtn(EquipmentPageType type) {
    if (type == m_currentEquipmentPageType) return;
    m_currentEquipmentPageType = type;
    // The page tabs wear the game's one tab look; the kind tabs below keep this screen's own two colours.
    for (const EquipmentPageContent& page : m_equipmentPageContentList)
        TabGroup::Dress(page.EquipmentPageBtn, page.EquipmentPageText, page.PageContents, page.PageType == type);
}

void EquipDialog::OnClick_ChangeEquipmentViewBtn(EquipTypeName type) {
    if (type == m_currentEquipmentType) return;
    // Must come before ChangeEquipmentType, which overwrites the current kind: going from Sword to
    // Ring has to clear the Sword badge, not the Ring one.
    HideBadge(EquipTabBadge(m_currentEquipmentType));
    ChangeEquipmentType(type);
}

// Sets the kind, refills the grid and recolours the tabs, with no equality test and no badge work;
// those belong to the click handler.
void EquipDialog::ChangeEquipmentType(EquipTypeName type) {
    m_currentEquipmentType = type;
    SetEquipmentViewElements(type);
    for (const EquipmentChangeTabBtn& tab : m_changeBtnList) {
        engine::Button* button = tab.ChangeTabBtn.GetIfAlive();
        if (!button) continue;
        // Image and text share one colour. With the default colours and Ring chosen, the Ring tab
        // turns white and the other tabs take 0.7, 0.74, 0.85.
        glm::vec4 colour = tab.ButtonType == type ? m_EquipmentViewTabEnableColor : m_EquipmentViewTabDisableColor;
        if (engine::Image* image = button->Owner().GetComponent<engine::Image>()) image->SetColour(colour);
        if (engine::Label* text = tab.ChangeTabText.GetIfAlive()) text->SetColour(colour);
    }
}

void EquipDialog::OnClick_Exit() {
    RequestDialogExit<EquipDialog>(false);
    // The back-key entry for this screen goes with it; left in place, the next back press would be
    // spent on a screen already closed.
    if (Define::EnableBackBtn && AOSBackBtnManager::isAlive())
        AOSBackBtnManager::Instance()->RemoveForwardBackBtnAction();
}

void EquipDialog::OnClick_ShowEquipGachaBtn() {
    engine::Bus& bus = App().GetBus();
    bus.Send(std::string("GachaDialog"), UI::Event::ShowDialogMsg(false));
    RequestDialogExit<EquipDialog>(false);
    // Members are still read after the exit request, so this relies on the dialog outliving the
    // request until the method ends. With the Ring tab on show, the message carries
    // GachaTypeName::Ring.
    m_showGachaPageMsg.ShowGachaPageType = EquipGachaType(m_currentEquipmentType);
    // The entry that closed this screen now closes the gacha screen, whatever the back-key setting.
    if (AOSBackBtnManager::isAlive()) {
        engine::Ref<AOSBackBtnManager> backKey = AOSBackBtnManager::Instance();
        backKey->RemoveForwardBackBtnAction();
        // The callback captures nothing and finds the bus through the current application, because
        // it may run long after this dialog has gone.
        backKey->EnterBackBtnAction([] {
            engine::Application::Current().GetBus().Send(std::string("GachaDialog"), UI::Event::HideDialogMsg(false));
        });
    }
    // Sent last, after the request to show the gacha screen, so that the page choice follows the
    // opening.
    bus.Send(m_showGachaPageMsg);
}

// Nothing is redrawn here; the slots and cards change when the manager's messages reach the
// handlers.
void EquipDialog::OnClick_SetBestEquip() {
    if (EquipDataManager::isAlive()) EquipDataManager::Instance()->SetBestPickEquip();
}

// The request carries the kind of the tab on show, so switching tabs changes what is asked for.
void EquipDialog::OnClick_CombineAllBtn() {
    if (EquipDataManager::isAlive())
        EquipDataManager::Instance()->API_Equip_Combine_BatchRequest(m_currentEquipmentType);
}

}  // namespace Varnholt
