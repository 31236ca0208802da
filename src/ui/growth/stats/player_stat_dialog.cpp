// The hero's growth dialog: loading, the header, the page tabs and the training, enhance and promotion
// pages. The ability page is in player_stat_dialog_ability.cpp.

#include "ui/growth/stats/player_stat_dialog.h"

#include "app/define.h"
#include "base/format_pattern.h"
#include "data/chart_atlas_sprite_source.h"
#include "data/charts/char_enhance_local_chart.h"
#include "data/charts/char_promo_local_chart.h"
#include "data/charts/char_training_local_chart.h"
#include "data/local_string_manager.h"
#include "data/table_manager.h"
#include "engine/particles/particle_system.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_loader.h"
#include "engine/ui/image.h"
#include "live/guide/guide_manager.h"
#include "live/red_dot/red_dot_manager.h"
#include "net/orv_server_manager.h"
#include "player/player_data_manager.h"
#include "player/player_enhance_data_manager.h"
#include "player/player_promo_data_manager.h"
#include "ui/framework/aos_back_btn_manager.h"
#include "ui/framework/widgets/ui_guide_interactor.h"
#include "ui/framework/widgets/ui_item_icon_and_amount.h"
#include "ui/framework/widgets/ui_push_btn.h"
#include "ui/growth/equipment/ui_equipment_element.h"
#include "ui/growth/stats/stat_row_looks.h"
#include "ui/growth/stats/ui_enhance_element.h"
#include "ui/growth/stats/ui_player_promo_ability_element.h"
#include "ui/growth/stats/ui_player_promo_element.h"
#include "ui/growth/stats/ui_stat_detail_element.h"
#include "ui/growth/stats/ui_stat_detail_viewr.h"
#include "ui/growth/stats/ui_training_element.h"

namespace Varnholt {

// Registers the dialog under its class name. The rest of the class is split over two source files,
// so a method declared in the header and not found here belongs to the ability page or the
// equipment slots.
VARNHOLT_COMPONENT(PlayerStatDialog);

namespace {

// Gives the loaded chart, or null when the table manager is down or holds no such table. LoadRows
// tests the result for each page on its own, so one absent chart leaves that page without rows
// while the others still fill.
template <class Chart>
const Chart* FindChart() {
    if (!TableManager::isAlive() || !TableManager::Instance()->HasTable<Chart>()) return nullptr;
    return TableManager::Instance()->GetTableClass<Chart>();
}

/// Builds one row of a page from its template under the page's root, named after its chart id so that
/// each row has a path of its own; null when the template or the root is missing.
template <class Element>
Element* MakeRow(engine::Application& app, const engine::ObjectTemplate& description,
                 const engine::Ref<engine::GameObject>& root, int id) {
    engine::TemplateLoader* templates = engine::TemplateLoader::Of(app);
    engine::GameObject* parent = root.GetIfAlive();
    // The three lookups are tested together because each can fail on its own: no loader for the
    // application, an unset template field, or a root object that is gone. Nothing has been
    // created at this point, so there is nothing to undo.
    if (!templates || !description || !parent) return nullptr;
    Element* made = templates->InstantiateAs<Element>(description, parent);
    if (made) made->Owner().SetName(made->Owner().Name() + std::to_string(id));
    return made;
}

// Points a page's price widget at the item its rows are paid with. A page without the widget is
// simply passed over.
void BindPrice(const engine::Ref<UIItemIconAndAmount>& widget, int itemId) {
    if (UIItemIconAndAmount* found = widget.GetIfAlive()) found->SetSetting(itemId);
}

}  // namespace

// Runs in three stages with separate guards. Subscriptions are made when m_listening is false,
// which OnUnload restores; rows and button hooks are made once, because m_built is never cleared;
// the refreshes at the end run on every load. A second load therefore listens again and redraws,
// without doubling the rows or the button handlers.
void PlayerStatDialog::OnLoad() {
    if (!m_listening) {
        auto& bus = App().GetBus();
        // Each listener added here has its matching removal in OnUnload. Keep the two lists in
        // step, or a message would go on reaching a dialog that has been unloaded.
        bus.AddListener<Event::RefreshNickNameMsg>(this, &PlayerStatDialog::RefreshNickName);
        bus.AddListener<Event::RefreshLevelMsg>(this, &PlayerStatDialog::RefreshLevel);
        bus.AddListener<Event::RefreshGoldMsg>(this, &PlayerStatDialog::RefreshGold);
        bus.AddListener<Event::RefreshLPMsg>(this, &PlayerStatDialog::RefreshLP);
        bus.AddListener<Event::RefreshPromoStonMsg>(this, &PlayerStatDialog::RefreshPromoSton);
        bus.AddListener<Event::RefreshTrainingMsg>(this, &PlayerStatDialog::RefreshTraining);
        bus.AddListener<Event::RefreshEnhanceMsg>(this, &PlayerStatDialog::RefreshEnhance);
        bus.AddListener<Event::RefreshPromoUIMsg>(this, &PlayerStatDialog::RefreshPromoUI);
        bus.AddListener<Event::ChangeEquipElementMsg>(this, &PlayerStatDialog::ChangeEquipElement);
        bus.AddListener<Event::RefreshPromoAbilityUIMsg>(this, &PlayerStatDialog::RefreshPromoAbilityUI);
        bus.AddListener<Event::RefreshPromoAbilityGachaPriceMsg>(this,
                                                                 &PlayerStatDialog::RefreshPromoAbilityGachaPrice);
        if (PlayerDataManager::isAlive()) {
            engine::Ref<PlayerDataManager> player = PlayerDataManager::Instance();
            // The callbacks test this reference before they use the dialog, so a late call after
            // the dialog is gone does nothing.
            engine::Ref<PlayerStatDialog> self(this);
            // The returned ids are kept in fields, since OnUnload needs them to take these two
            // callbacks off again. They are lambdas, so they cannot be named again the way the bus
            // handlers can.
            m_stoneListener = player->AddItemRefrashEvent(ItemSortTypeName::StoneChar, Owner(), [self](double amount) {
                if (self) self->RefreshSton_Char(amount);
            });
            m_upgradeCostListener = player->AddStatRefrashEvent(StatType::UpgradeCost, Owner(), [self](double value) {
                if (self) self->RefreshUpgradeCost(value);
            });
        }
        m_listening = true;
    }
    if (!m_built) {
        m_built = true;
        TabGroup::Bind<PlayerStatUpgradePageBtn, PlayerStatUpgradePageID>(
            m_pageTransform, [this](PlayerStatUpgradePageID page) { OnClick_ChangePage(page); });
        // The rows have to exist before the RefreshGold and RefreshLP calls at the end of this
        // method, because those only walk the lists that are filled here.
        LoadRows();
        if (engine::Label* name = m_playerName.GetIfAlive()) {
            // A player's name is shown as typed, never read as markup.
            name->SetLiteral(true);
            name->SetText(OrvServerManager::isAlive() ? OrvServerManager::Instance()->GetPlayerName() : std::string());
        }
        if (PlayerDataManager::isAlive()) {
            engine::Ref<PlayerDataManager> player = PlayerDataManager::Instance();
            // Either stat can be missing, and so can its preview line. Each line is set up only
            // when both halves are there, so a lack of attack data does not hold back HP.
            const CharStatData* attack = player->GetPlayerStatData(StatType::ATK);
            const CharStatData* health = player->GetPlayerStatData(StatType::HP);
            if (UIStatDetailElement* line = m_statPreView_Attack.GetIfAlive(); line && attack) line->Init(*attack);
            if (UIStatDetailElement* line = m_statPreView_HP.GetIfAlive(); line && health) line->Init(*health);
        }
        // The callback handed to the viewer brings the worn equipment back, the counterpart of
        // ShowStatList, which hides it.
        if (UIStatDetailViewr* viewer = m_uIStatDetailViewr.GetIfAlive())
            viewer->SetSetDetailViewr([self = engine::Ref<PlayerStatDialog>(this)] {
                if (self) self->ShowEquipGroup();
            });
        LoadAbilityPage();
        HookButtons();
    }
    // From here on the current values are pulled in by calling the message handlers directly. An
    // empty message is enough, as these handlers ignore its content and read the managers instead.
    WritePromoName();
    RefreshLevel({});
    FillEquipSlots();
    RefreshGold({});
    RefreshLP({});
    RefreshPromoAbilityUI({});
    RefreshPromoAbilityGachaPrice({});
}

// Fills the three pages the same way: bind the price, make a row for each chart entry, keep a
// reference to it. Null entries and rows that could not be made are skipped, so the lists hold
// only rows that were really built and may be shorter than the chart. Called once, since a second
// run would append a second set.
void PlayerStatDialog::LoadRows() {
    if (const CharTrainingLocalChart* chart = FindChart<CharTrainingLocalChart>()) {
        const std::vector<const CharTrainingData*>& rows = chart->GetPlayerTrainingDataList();
        // The page has one price widget for all its rows, so the item of the first row stands for
        // the whole page. The empty test must come first, because front() on an empty vector is
        // undefined.
        if (!rows.empty() && rows.front()) BindPrice(m_trainingPrice, rows.front()->CostItemID);
        for (const CharTrainingData* row : rows) {
            auto* made =
                row ? MakeRow<UITrainingElement>(App(), m_uITrainingElement, m_playerTrainingRoot, row->CharTrainingID)
                    : nullptr;
            if (!made) continue;
            made->Init(*row, StatRowLooks::StatSprite(row->StatID), row->CharTrainingMaxLv);
            // The same row is kept twice: the vector serves refreshes that touch every row, the
            // map those that name one id. Both must be filled together, or RefreshTraining would
            // miss the row by id.
            m_spawnTrainingElement.emplace_back(made);
            m_spawnTrainingElement_Dic[row->CharTrainingID] = engine::Ref<UITrainingElement>(made);
        }
    }
    if (const CharEnhanceLocalChart* chart = FindChart<CharEnhanceLocalChart>()) {
        const std::vector<const CharEnhanceData*>& rows = chart->GetPlayerIntensionDataList();
        if (!rows.empty() && rows.front()) BindPrice(m_intenstionPrice, rows.front()->CostItemID);
        for (const CharEnhanceData* row : rows) {
            auto* made =
                row ? MakeRow<UIEnhanceElement>(App(), m_uIIntensionElement, m_playerIntenstionRoot, row->CharEnhanceID)
                    : nullptr;
            if (!made) continue;
            made->Init(*row, StatRowLooks::StatSprite(row->StatID), row->CharEnhanceMaxLv);
            // As with training, the list is walked by RefreshLP and the map is searched by
            // RefreshEnhance.
            m_spawnIntensionElement.emplace_back(made);
            m_spawnIntensionElement_Dic[row->CharEnhanceID] = engine::Ref<UIEnhanceElement>(made);
        }
    }
    if (const CharPromoLocalChart* chart = FindChart<CharPromoLocalChart>()) {
        const std::vector<const CharPromoData*>& rows = chart->GetPromoDataList();
        if (!rows.empty() && rows.front()) BindPrice(m_promoPrice, rows.front()->CostItemID);
        for (const CharPromoData* row : rows) {
            auto* made =
                row ? MakeRow<UIPlayerPromoElement>(App(), m_uIPlayerPromoElement, m_playerPromoRoot, row->CharPromoID)
                    : nullptr;
            if (!made) continue;
            made->Init(*row, ChartAtlasSpriteSource::EngineSprite(row->CharGradeSprite));
            // Promotion rows need no map by id, because their refreshes always run over the whole
            // list.
            m_spawnUIPlayerPromoElement.emplace_back(made);
        }
    }
}

// Called only from the part of OnLoad that runs once; hooking again would add each handler a
// second time and one press would then act twice.
void PlayerStatDialog::HookButtons() {
    if (engine::Button* reset = m_intenstionInitBtn.GetIfAlive())
        reset->onClick.Add(Owner(), [] {
            // The manager is looked up at the moment of the press, not when the button is hooked,
            // so the button works even if the manager came up later.
            if (PlayerEnhanceDataManager::isAlive())
                PlayerEnhanceDataManager::Instance()->API_Knight_Enhance_InitRequest();
        });
    if (engine::Button* show = m_showStatDetailViewr.GetIfAlive())
        show->onClick.Add(this, &PlayerStatDialog::ShowStatList);
    if (engine::Button* exit = m_exitPlayerStatPopup.GetIfAlive()) exit->onClick.Add(this, &PlayerStatDialog::Close);
}

// Undoes the subscriptions only. Rows, button hooks and m_built stay as they are, so the next
// OnLoad reuses them. Without a load before it, or when called twice, it returns at the first
// line.
void PlayerStatDialog::OnUnload() {
    if (!m_listening) return;
    auto& bus = App().GetBus();
    bus.RemoveListener<Event::RefreshNickNameMsg>(this, &PlayerStatDialog::RefreshNickName);
    bus.RemoveListener<Event::RefreshLevelMsg>(this, &PlayerStatDialog::RefreshLevel);
    bus.RemoveListener<Event::RefreshGoldMsg>(this, &PlayerStatDialog::RefreshGold);
    bus.RemoveListener<Event::RefreshLPMsg>(this, &PlayerStatDialog::RefreshLP);
    bus.RemoveListener<Event::RefreshPromoStonMsg>(this, &PlayerStatDialog::RefreshPromoSton);
    bus.RemoveListener<Event::RefreshTrainingMsg>(this, &PlayerStatDialog::RefreshTraining);
    bus.RemoveListener<Event::RefreshEnhanceMsg>(this, &PlayerStatDialog::RefreshEnhance);
    bus.RemoveListener<Event::RefreshPromoUIMsg>(this, &PlayerStatDialog::RefreshPromoUI);
    bus.RemoveListener<Event::ChangeEquipElementMsg>(this, &PlayerStatDialog::ChangeEquipElement);
    bus.RemoveListener<Event::RefreshPromoAbilityUIMsg>(this, &PlayerStatDialog::RefreshPromoAbilityUI);
    bus.RemoveListener<Event::RefreshPromoAbilityGachaPriceMsg>(this, &PlayerStatDialog::RefreshPromoAbilityGachaPrice);
    // The bus and the player manager are handled apart, as the player manager may already be gone
    // when the dialog unloads.
    if (PlayerDataManager::isAlive()) {
        engine::Ref<PlayerDataManager> player = PlayerDataManager::Instance();
        player->RemoveItemRefrashEvent(ItemSortTypeName::StoneChar, m_stoneListener);
        player->RemoveStatRefrashEvent(StatType::UpgradeCost, m_upgradeCostListener);
    }
    // Cleared last, so that the next OnLoad subscribes again.
    m_listening = false;
}

void PlayerStatDialog::OnEnter() {
    // Selecting the remembered page again brings tabs and pages in line with the stored id. On the
    // first opening that is the training page, the field's initial value.
    OnClick_ChangePage(m_currentPlayerStatUpgradePageID);
    // The level and the equipment may have moved while the dialog was closed.
    RefreshLevel({});
    FillEquipSlots();
    // The stat list stays open across a closing, as the pages do; the gear shows only when it is not.
    UIStatDetailViewr* viewer = m_uIStatDetailViewr.GetIfAlive();
    if (!viewer || !viewer->Owner().ActiveSelf()) ShowEquipGroup();
    GuideOnEnter();
}

// Maps the guide's current mission to the page it is played on, and moves the marker on only if
// that page is the one shown. With a move speed mission, for example, the marker advances when the
// dialog opens on Enhance and stays where it is when it opens on Training. Missions of other kinds
// leave the marker alone.
void PlayerStatDialog::GuideOnEnter() {
    if (!GuideManager::isAlive()) return;
    engine::Ref<GuideManager> guide = GuideManager::Instance();
    if (!guide->DoingGuide()) return;
    std::optional<PlayerStatUpgradePageID> page;
    switch (guide->GetGuideQuestSubTypeNameEnum()) {
        case QuestSubTypeNameEnum::CharTrainingATK:
        case QuestSubTypeNameEnum::CharTrainingHP: page = PlayerStatUpgradePageID::Training; break;
        case QuestSubTypeNameEnum::CharEnhanceATKSpeed:
        case QuestSubTypeNameEnum::CharEnhanceMoveSpeed: page = PlayerStatUpgradePageID::Enhance; break;
        // This call can move the marker itself, as it skips the promotion steps for a promoted
        // hero. The comparison below may then move it one step further.
        case QuestSubTypeNameEnum::CharPromoAbilityInstall: page = GuideAbilityPage(*guide); break;
        default: return;
    }
    // On another page the marker stays on the page's tab.
    if (page == m_currentPlayerStatUpgradePageID) guide->SetNextGuideInterator();
}

PlayerStatUpgradePageID PlayerStatDialog::GuideAbilityPage(GuideManager& guide) {
    // An unpromoted knight has no ability slot open: the guide takes him to his first promotion first.
    if (!PlayerPromoDataManager::isAlive() || PlayerPromoDataManager::Instance()->GetCurrentPromoStep() < 1)
        return PlayerStatUpgradePageID::Promo;
    // Promoted already: the marker passes over the promotion's steps to the ability tab.
    for (UIGuideInteractor* focused = guide.FocusedControl();
         focused && focused->MySubType == QuestSubTypeNameEnum::CharPromoAbilityInstall &&
         focused->MyStepID >= kGuidePromoTabStep && focused->MyStepID <= kGuidePromoteStep;) {
        // Each pass moves one step, and the loop ends when the marker has no control, belongs to
        // another mission, or has left the span from kGuidePromoTabStep to kGuidePromoteStep, both
        // ends included.
        guide.SetNextGuideInterator();
        // If the guide did not move on, the same control would be met again in every pass; leaving
        // here keeps the loop from running forever.
        if (guide.FocusedControl() == focused) break;
        focused = guide.FocusedControl();
    }
    return PlayerStatUpgradePageID::PromoAbility;
}

// Serves both a press on a tab and OnEnter. The id is stored because it outlives a closing: it
// decides the page of the next opening and is what GuideOnEnter compares with.
void PlayerStatDialog::OnClick_ChangePage(PlayerStatUpgradePageID page) {
    m_currentPlayerStatUpgradePageID = page;
    TabGroup::Select(m_pageTransform, page);
}

// Swaps the worn equipment for the full stat list. The way back runs through the callback given to
// the viewer in OnLoad.
void PlayerStatDialog::ShowStatList() {
    if (UIStatDetailViewr* viewer = m_uIStatDetailViewr.GetIfAlive()) viewer->Owner().SetActive(true);
    if (engine::GameObject* group = m_equipGroup.GetIfAlive()) group->SetActive(false);
}

// Leaves the stat viewer untouched. OnEnter therefore checks first that the viewer is hidden
// before it calls this.
void PlayerStatDialog::ShowEquipGroup() {
    if (engine::GameObject* group = m_equipGroup.GetIfAlive()) group->SetActive(true);
}

void PlayerStatDialog::Close() {
    IDialog::RequestDialogExit<PlayerStatDialog>(false);
    // Taking the action off the back button manager depends on the platform switch, so with
    // Define::EnableBackBtn off the exit request is all that happens.
    if (Define::EnableBackBtn && AOSBackBtnManager::isAlive())
        AOSBackBtnManager::Instance()->RemoveForwardBackBtnAction();
}

// When there is no promotion row or no string manager, the label keeps the text it had. Called on
// every load and again by RefreshPromoUI after a promotion.
void PlayerStatDialog::WritePromoName() {
    engine::Label* label = m_playerPromoName.GetIfAlive();
    if (!label || !PlayerPromoDataManager::isAlive()) return;
    // Bound rather than written, so that the grade follows a change of language.
    if (const CharPromoData* row = PlayerPromoDataManager::Instance()->GetCurrentCharPromoData();
        row && LocalStringManager::isAlive())
        LocalStringManager::Instance()->SetLocalizeText(*label, row->CharGradeName);
}

void PlayerStatDialog::RefreshNickName(const Event::RefreshNickNameMsg&) {
    engine::Label* name = m_playerName.GetIfAlive();
    if (!name || !PlayerDataManager::isAlive()) return;
    // Literal mode is set here too, before the text, so this path does not depend on OnLoad having
    // found the label. The name now comes from the player data, while the first one came from the
    // server manager.
    name->SetLiteral(true);
    name->SetText(PlayerDataManager::Instance()->Container().PlayerName);
}

// The pattern holds a placeholder for the level: with the built-in "Lv.{0}", level 25 reads
// "Lv.25". A localized pattern can put the number elsewhere.
void PlayerStatDialog::RefreshLevel(const Event::RefreshLevelMsg&) {
    engine::Label* level = m_playerLevel.GetIfAlive();
    if (level && PlayerDataManager::isAlive())
        level->SetText(base::FormatPattern(
            LocalStringManager::isAlive() ? LocalStringManager::Instance()->GetLocalString("Common_UI_Lv") : "Lv.{0}",
            PlayerDataManager::Instance()->Container().PlayerLevel));
}

// Reads the balance once and hands the same figure to every training row, each of which judges for
// itself what it means for its upgrade.
void PlayerStatDialog::RefreshGold(const Event::RefreshGoldMsg&) {
    if (!PlayerDataManager::isAlive()) return;
    double gold = PlayerDataManager::Instance()->Container().PlayerGold;
    for (const engine::Ref<UITrainingElement>& row : m_spawnTrainingElement)
        if (UITrainingElement* found = row.GetIfAlive()) found->CheckUpGradeGold(gold);
}

// The enhance page's counterpart of RefreshGold, with LP as the currency.
void PlayerStatDialog::RefreshLP(const Event::RefreshLPMsg&) {
    if (!PlayerDataManager::isAlive()) return;
    int lp = PlayerDataManager::Instance()->Container().PlayerLP;
    for (const engine::Ref<UIEnhanceElement>& row : m_spawnIntensionElement)
        if (UIEnhanceElement* found = row.GetIfAlive()) found->CheckUpGradeLP(lp);
}

// The narrower of the two promotion refreshes: it hides the badge and checks the promotion rows,
// but leaves the grade name and the training rows to RefreshPromoUI.
void PlayerStatDialog::RefreshPromoSton(const Event::RefreshPromoStonMsg&) {
    if (engine::Ref<RedDotManager> badges = RedDotManager::Instance())
        badges->HideRedDot(ContentDetailList::CharacterPromo);
    for (const engine::Ref<UIPlayerPromoElement>& row : m_spawnUIPlayerPromoElement)
        if (UIPlayerPromoElement* found = row.GetIfAlive()) found->CheckPromoElement();
}

void PlayerStatDialog::RefreshTraining(const Event::RefreshTrainingMsg& msg) {
    // An id of -1 stands for all rows. Any other value names a single row, so 7 redraws only the
    // row of training 7, and an id without a row changes nothing.
    if (msg.TrainingId == -1) {
        for (const engine::Ref<UITrainingElement>& row : m_spawnTrainingElement)
            if (UITrainingElement* found = row.GetIfAlive()) found->RefreshTrainingUI();
        return;
    }
    auto found = m_spawnTrainingElement_Dic.find(msg.TrainingId);
    if (found != m_spawnTrainingElement_Dic.end())
        if (UITrainingElement* row = found->second.GetIfAlive()) row->RefreshTrainingUI();
}

// The message carries a list of ids, so one message can redraw several rows, and an empty list
// redraws none.
void PlayerStatDialog::RefreshEnhance(const Event::RefreshEnhanceMsg& msg) {
    for (int id : msg.EnhanceId) {
        auto found = m_spawnIntensionElement_Dic.find(id);
        if (found == m_spawnIntensionElement_Dic.end()) break;
        if (UIEnhanceElement* row = found->second.GetIfAlive()) row->RefreshTrainingUI();
    }
}

// A promotion shows in more than its own page, so the grade in the header and the training rows
// are redrawn along with the promotion rows.
void PlayerStatDialog::RefreshPromoUI(const Event::RefreshPromoUIMsg&) {
    if (engine::Ref<RedDotManager> badges = RedDotManager::Instance())
        badges->HideRedDot(ContentDetailList::CharacterPromo);
    WritePromoName();
    for (const engine::Ref<UIPlayerPromoElement>& row : m_spawnUIPlayerPromoElement)
        if (UIPlayerPromoElement* found = row.GetIfAlive()) found->CheckPromoElement();
    for (const engine::Ref<UITrainingElement>& row : m_spawnTrainingElement)
        if (UITrainingElement* found = row.GetIfAlive()) found->RefreshTrainingUI();
}

// The new amount is not used; it only signals that the stones changed. Both the promotion rows and
// the reroll price read the current amounts afresh.
void PlayerStatDialog::RefreshSton_Char(double) {
    RefreshPromoUI({});
    RefreshPromoAbilityGachaPrice({});
}

// The stat's value is ignored here as well: every training row is redrawn and works from the
// current data.
void PlayerStatDialog::RefreshUpgradeCost(double) {
    for (const engine::Ref<UITrainingElement>& row : m_spawnTrainingElement)
        if (UITrainingElement* found = row.GetIfAlive()) found->RefreshTrainingUI();
}

}  // namespace Varnholt
