// The battle HUD's page and its registration as the scenario driver's `battle-hud` scene.

#include "drive/hud_page.h"

#include <array>

#include "app/assets/asset_bundle_manager.h"
#include "app/define.h"
#include "app/messages/content_messages.h"
#include "app/messages/dungeon_messages.h"
#include "app/messages/farm_messages.h"
#include "app/messages/wallet_messages.h"
#include "base/log.h"
#include "battle/battle_hud_links.h"
#include "battle/dungeons/dungeon_data_manager.h"
#include "data/charts/ally_local_chart.h"
#include "data/charts/char_lv_local_chart.h"
#include "data/charts/farm_stage_local_chart.h"
#include "data/charts/item_local_chart.h"
#include "data/charts/skill_local_chart.h"
#include "data/local_string_manager.h"
#include "data/table_manager.h"
#include "drive/dialog_page_start.h"
#include "drive/global_page.h"
#include "drive/scene_registry.h"
#include "engine/assets/asset_store.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/host/host.h"
#include "engine/host/program_folder.h"
#include "engine/render/window.h"
#include "engine/templates/template_loader.h"
#include "engine/ui/button.h"
#include "player/decks/deck_slot_messages.h"
#include "player/player_data_manager.h"
#include "ui/framework/aos_back_btn_manager.h"
#include "ui/framework/ui_manager.h"

namespace Varnholt::Drive {
namespace {

// Puts the battle HUD on screen without a battle. Build loads the theme and tables, creates the UI
// root, hangs the page and its buttons in it, and starts Enter, which does the rest over later
// frames: hero state, in-game content, dialogs, then decks. Apart from the deck slots, filled
// through their records, the HUD gets its values as bus messages, and the button handlers send
// those same kinds of message with fixed numbers. The order inside Enter matters, because
// FillDecks searches the opened dialogs for widgets.
constexpr std::string_view kThemePackage = "ContentResources/GlobalContent";
constexpr std::string_view kPagePackage = "Test/HudPage";
// These names are the addresses the show messages go to, in this order. Two of them, the skill and
// ally slot dialogs, are also the first step of the paths FillDecks gives to AttachAuto, so a
// renamed dialog has to change in both places.
constexpr std::array<std::string_view, 6> kDialogs = {"DungeonPharmingDialog", "DungeonProcessDialog",
                                                      "PlayerInfoDialog",      "AllySlotDialog",
                                                      "SkillSlotDialog",       "DungeonNoticeDialog"};
// Kept out of the list above so that it does not open with the HUD: OnResult shows it, and the
// exit and restart listeners set up in Build hide it.
constexpr std::string_view kResult = "DungeonRewardDialog";
// The order is the order the Language button steps through; m_language is an index into it.
constexpr std::array<LocalizeType, 5> kLanguages = {LocalizeType::English, LocalizeType::Japanese,
                                                    LocalizeType::ChineseTraditional, LocalizeType::Korean,
                                                    LocalizeType::Portuguesa};

// Copes with a host that has no window or no font: the renderer is then null and the language
// English.
void BuildHud(SceneContext& context) {
    SDL_Renderer* renderer = context.host.GetWindow() ? context.host.GetWindow()->Renderer() : nullptr;
    engine::Application& app = context.host.App();
    std::filesystem::path root = engine::AssetStore::ContentBesideProgram(engine::ProgramFolder() / "varnholt-drive");
    AssetBundleManager::Install(app, root, renderer);
    engine::Language language =
        context.host.GetFont() ? context.host.GetFont()->GetLanguage() : engine::Language::English;
    HudPage::Build(app, root, language);
}

// Constructing this object at static initialisation is what makes the scene known under its name;
// nothing here calls BuildHud directly.
const SceneRegistration kBattleHud{"battle-hud", &BuildHud};

// Callers use the pointer without a check, so this is only for code that runs after Build has got
// past LoadTables.
template <class T>
const T* Table() {
    return TableManager::Instance()->GetTableClass<T>();
}

}  // namespace

// Theme and tables are tried before the UI root is built, so failing there returns false with no
// UI made. The page's own template can only be tried later, as it needs the root's content layer
// as its parent.
bool HudPage::Build(engine::Application& app, const std::filesystem::path& contentRoot, engine::Language language) {
    engine::TemplateLoader* loader = engine::TemplateLoader::Of(app);
    // The chain stops at the first failure, so the theme is read only once its package has been
    // added.
    if (!loader || !loader->AddSharedPackage(kThemePackage) || !loader->LoadTheme(kThemePackage, "Theme")) return false;
    if (!GlobalPage::LoadTables(app, contentRoot, language)) return false;
    UIManager& manager = BuildUIRoot(app);
    AOSBackBtnManager::Instance()->Initialize();

    // The farm's records as the login hands them over: stage 12 in progress; two tickets of each kind.
    DungeonDataManager::Instance()->SetLoginRecords(11, 12, 12, 0, 0, 0, 0);
    auto links = std::make_shared<BattleHudLinks>(app);
    links->GetCurrentDungeonTicketCount = [](int) { return 2; };
    app.ProvideService(links);

    engine::GameObject* layer = manager.screenCanvasContent.GetIfAlive();
    engine::GameObject* built = loader->Instantiate(kPagePackage, "HudPage", layer);
    if (!built) return false;
    // The dialogs hang from this same layer, as the paths in FillDecks show. Being the first child
    // keeps the page's backdrop behind them.
    built->SetSiblingIndex(0);
    auto& page = built->AddComponent<HudPage>();
    page.Wire(*built);
    // As a dungeon does on either press: the result closes.
    for (bool restart : {false, true}) {
        // The parameter is generic because one lambda serves two message types. It holds the
        // application by reference and ignores what the message carries.
        auto close = [&app](const auto&) { app.GetBus().Send(std::string(kResult), UI::Event::HideDialogMsg(false)); };
        if (restart)
            app.GetBus().AddListener<Event::OnClick_ReStartDungeonMsg>({}, page, close);
        else
            app.GetBus().AddListener<Event::OnClick_ExitDungeonMsg>({}, page, close);
    }
    // Started after Wire, so the buttons are bound before the first step runs. Build returns true
    // while the routine is still waiting, so a true result does not mean that the HUD is filled.
    page.StartRoutine(page.Enter());
    return true;
}

// Paths are relative to the page object. A missing object, or one without a button, is logged and
// skipped, and the other buttons still get their handlers.
void HudPage::Wire(engine::GameObject& page) {
    struct Binding {
        std::string_view path;
        void (HudPage::*method)();
    };
    for (const Binding& binding :
         {Binding{"Controls/Farm", &HudPage::OnFarm}, Binding{"Controls/Boss", &HudPage::OnBoss},
          Binding{"Controls/Dungeon", &HudPage::OnDungeon}, Binding{"Controls/Banner", &HudPage::OnBanner},
          Binding{"Controls/LevelUp", &HudPage::OnLevelUp}, Binding{"Controls/Fail", &HudPage::OnFail},
          Binding{"Controls/Drops", &HudPage::OnDrops}, Binding{"Controls/Result", &HudPage::OnResult},
          Binding{"Controls/Language", &HudPage::OnLanguage}}) {
        engine::GameObject* object = page.Find(binding.path);
        auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
        if (!button) {
            base::Error("the battle HUD page has no button {}", binding.path);
            continue;
        }
        button->onClick.Add(this, binding.method);
    }
}

// Each step leans on the one before: the content is awaited before the dialogs are asked for, and
// the dialogs are asked for before the decks look inside them.
engine::Routine HudPage::Enter() {
    FillHero();
    engine::Routine contents = EnterGameContents({"InGameContent"});
    co_await contents;
    // Until the main menu opens the slot bars, they open with the HUD.
    for (std::string_view dialog : kDialogs) App().GetBus().Send(std::string(dialog), UI::Event::ShowDialogMsg(false));
    // Gives the dialogs one frame after the show messages, because FillDecks finds the auto slot
    // widgets by path and AttachAuto does nothing when a path leads nowhere.
    co_await engine::NextFrame{};
    FillDecks();
    // The handlers are called as if their buttons had been pressed, so the page starts on the farm
    // face with a set of drops.
    OnFarm();
    OnDrops();
}

void HudPage::FillHero() {
    engine::Ref<PlayerDataManager> player = PlayerDataManager::Instance();
    player->Container().PlayerLevel = 27;
    // Stays at zero when the chart has no row for level 27.
    player->Container().PlayerExp = 0;
    // Puts the hero 38% of the row's RequiredEXP below its AccumulatedExp. With 5000 accumulated
    // and 1000 required, that is 5000 - 380 = 4620.
    if (const CharLvData* row = TableManager::Instance()->GetTableClass<CharLvLocalChart>()->GetLevelData(27))
        player->Container().PlayerExp = row->AccumulatedExp - row->RequiredEXP * 0.38;
    for (StatType percent : {StatType::ATKPer, StatType::HPPer}) player->SetServerOperStatValue(percent, 100);
    player->SetServerOperStatValue(StatType::ATK, 48250);
    player->SetServerOperStatValue(StatType::HP, 1264800);
    // Sent after level, experience and stats are all written, so a listener that reads the player
    // on these messages finds the finished values.
    App().GetBus().Send(Event::RefreshLevelMsg{});
    App().GetBus().Send(Event::RefreshExpMsg{});
}

// Works in a fixed order: make the records, announce them, attach the auto widgets, then fill the
// open slots. Meant to run once per page, since the records are appended to the member vectors.
void HudPage::FillDecks() {
    const std::vector<SkillData>& skills = Table<SkillLocalChart>()->GetSkillDatas();
    // Takes the first three skills in chart order that have a sprite and a real type. If the chart
    // offers fewer, the remaining entries stay null.
    const SkillData* picked[3] = {nullptr, nullptr, nullptr};
    std::size_t found = 0;
    for (const SkillData& skill : skills)
        if (found < 3 && skill.SkillSprite && skill.SkillTypeEnum != SkillType::None) picked[found++] = &skill;
    for (int id = 1; id <= 6; ++id) {
        // The record lives on the heap under a unique_ptr, so the raw pointer put in the map below
        // stays valid when the vector grows and moves its elements.
        auto& record = *m_skillRecords.emplace_back(std::make_unique<SkillSlotData>());
        record.SlotID = id;
        // Shows each state at once: slots 1 to 3 open, 4 waiting to be added, 5 and 6 locked.
        record.CurrSlotState = id <= 3 ? SlotState::OpenSlot : id == 4 ? SlotState::AddSlot : SlotState::LockSlot;
        m_skillSlots[id] = &record;
    }
    for (int id = 1; id <= 5; ++id) {
        auto& record = *m_allyRecords.emplace_back(std::make_unique<AllySlotData>());
        record.SlotID = id;
        // The same spread over five slots: 1 and 2 open, 3 waiting to be added, 4 and 5 locked.
        record.CurrSlotState = id <= 2 ? SlotState::OpenSlot : id == 3 ? SlotState::AddSlot : SlotState::LockSlot;
        m_allySlots[id] = &record;
    }
    // The messages carry the addresses of the maps, not copies. The maps are members, so those
    // addresses hold for as long as the page lives and not just for this call.
    App().GetBus().Send(Event::InitializeSkillSlotMsg{&m_skillSlots});
    App().GetBus().Send(Event::InitializeAllySlotMsg{&m_allySlots});
    // The deck hangs its auto widget on the slot of the skill it uses next, before the slots are filled, so
    // that the auto widget is filled with them.
    AttachAuto("SkillSlotDialog/View/Bar/AutoSlot/Slot", *m_skillSlots[2]);
    // Skill slot 2 and ally slot 1 are the slots set cooling below, so both auto widgets show a
    // cooldown.
    AttachAuto("AllySlotDialog/View/Bar/AutoSlot/Slot", *m_allySlots[1]);
    // What the decks do next: fill the open slots, one cooling, the others ready.
    for (int id = 1; id <= 3; ++id)
        m_skillSlots[id]->ForEachElement([&](DeckSlotView& view) {
            // Slot ids count from 1 and the array from 0, so slot 2 gets picked[1].
            view.SetSkill(picked[id - 1]);
            if (id == 2)
                view.SetCoolTime(3.2, 8.0);
            else
                view.EndCoolTime();
        });
    const AllyLocalChart* allies = Table<AllyLocalChart>();
    for (int id = 1; id <= 2; ++id)
        m_allySlots[id]->ForEachElement([&](DeckSlotView& view) {
            view.SetAlly(allies->GetAllyData(id == 1 ? 1 : 4));
            if (id == 1)
                view.SetCoolTime(6.5, 20.0);
            else
                view.EndCoolTime();
        });
}

// The path starts below the screen content layer, at the dialog's name. Each step may come up
// empty, with no manager, layer, object or view, and then the slot is left without an auto widget
// and nothing is logged.
void HudPage::AttachAuto(std::string_view path, DeckSlot& slot) {
    UIManager* manager = UIManager::isAlive() ? UIManager::Instance().GetIfAlive() : nullptr;
    engine::GameObject* layer = manager ? manager->screenCanvasContent.GetIfAlive() : nullptr;
    engine::GameObject* found = layer ? layer->Find(path) : nullptr;
    if (auto* view = found ? found->GetComponent<DeckSlotView>() : nullptr)
        slot.SetAutoSlotElement(engine::Ref<DeckSlotView>(view));
}

void HudPage::OnFarm() {
    App().GetBus().Send(Event::StartFarmDungeonMsg{});
    App().GetBus().Send(Event::FarmDungeonProcressMsg{20, 13});
}

// The start message comes first and the numbers for it follow. 1.12 of 1.8 million is about 0.62,
// and 7.6 of 30 about a quarter, so neither pair stands at an end of its range.
void HudPage::OnBoss() {
    App().GetBus().Send(Event::StartFarmDungeon_BossMsg{true});
    App().GetBus().Send(Event::DungeonBossHpMsg{1.8e6, 1.12e6});
    App().GetBus().Send(Event::DungeonBossTimeMsg{30, 7.6f});
}

void HudPage::OnDungeon() {
    // Both texts are looked up at the press, so the message carries finished text in the language
    // current at that moment.
    std::string title = LocalStringManager::Instance()->GetLocalString("Dungeon_Well");
    std::string detail = LocalStringManager::Instance()->GetLocalString("Dungeon_Well_CurrentScore");
    App().GetBus().Send(Event::ShowDungeonUIMsg{true, title, detail});
    App().GetBus().Send(Event::SetDetailValueMsg{"1.235B"});
    App().GetBus().Send(Event::SetDungeonGaugeValueMsg{0.62f});
    App().GetBus().Send(Event::SetDungeonTimeMsg{41.4f});
    App().GetBus().Send(Event::VisibleDungeonExitPopupMsg{false});
}

// Sends the same start message as OnBoss but no health or time after it.
void HudPage::OnBanner() { App().GetBus().Send(Event::StartFarmDungeon_BossMsg{true}); }

void HudPage::OnLevelUp() { App().GetBus().Send(Event::NoticeLevelUpMsg{}); }

void HudPage::OnFail() { App().GetBus().Send(Event::ShowFailDungeonMsg{4.0f, nullptr}); }

void HudPage::OnDrops() {
    const ItemLocalChart* items = Table<ItemLocalChart>();
    const std::array<std::pair<int, double>, 4> drops = {{{202, 1500}, {201, 1500}, {302, 12}, {101, 845}}};
    // An id the item chart does not know is passed over, and the other drops are still sent.
    for (const auto& [id, amount] : drops)
        if (const ItemData* item = items->GetItemData(id))
            App().GetBus().Send(Event::DungeonPharmingRewardMsg{item, amount});
}

void HudPage::OnResult() {
    // A won Well run: the dialog a dungeon's finish reply opens, with its records and rewards.
    App().GetBus().Send(std::string(kResult), UI::Event::ShowDialogMsg(false));
    Event::ShowDungeonRewardMsg result;
    result.ShowDungeonType = DungeonType::Well;
    // Below the highest record on the next line, so the sample is a win that sets no new best.
    result.CurrentRecord = 845320;
    result.HighestRecord = 1234567;
    result.RewardList = {{202, 125000}, {201, 300}, {302, 40}, {1330, 1}};
    App().GetBus().Send(result);
    App().GetBus().Send(Event::ShowDungeonAutoExitTimeMsg{10});
}

void HudPage::OnLanguage() {
    // Wraps round: from 0 the first press gives 1, Japanese, and the fifth gives (4 + 1) % 5 = 0,
    // English again.
    m_language = (m_language + 1) % static_cast<int>(kLanguages.size());
    LocalStringManager::Instance()->ChangeLocalize(kLanguages[static_cast<std::size_t>(m_language)]);
}

}  // namespace Varnholt::Drive
