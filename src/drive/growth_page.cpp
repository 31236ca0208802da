// The growth page and its registration as the scenario driver's `growth` scene.

#include "drive/growth_page.h"

#include <array>

#include "app/assets/asset_bundle_manager.h"
#include "app/define.h"
#include "app/messages/wallet_messages.h"
#include "base/log.h"
#include "battle/battle_hud_links.h"
#include "data/local_string_manager.h"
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
#include "net/records/growth_records.h"
#include "net/records/server_data.h"
#include "player/equipment/equip_data_manager.h"
#include "player/player_data_manager.h"
#include "player/player_enhance_data_manager.h"
#include "player/player_promo_data_manager.h"
#include "player/player_training_data_manager.h"
#include "ui/framework/aos_back_btn_manager.h"
#include "ui/framework/i_dialog.h"
#include "ui/framework/ui_manager.h"

namespace Varnholt::Drive {
namespace {

constexpr std::string_view kThemePackage = "ContentResources/GlobalContent";
constexpr std::string_view kPagePackage = "Test/GrowthPage";
constexpr std::string_view kDialog = "PlayerStatDialog";
// OnLanguage steps through this list by index, starting from index 0 whatever language the page
// was built with, so the first press picks Japanese.
constexpr std::array<LocalizeType, 5> kLanguages = {LocalizeType::English, LocalizeType::Japanese,
                                                    LocalizeType::ChineseTraditional, LocalizeType::Korean,
                                                    LocalizeType::Portuguesa};
/// A sword of the fifth rarity, which the page's Sword button puts on.
constexpr int kRareSword = 1520;

/// Four of the six kinds (ids: 1000 * (kind + 1) + 100 * rarity + 10 * star) and the rare sword.
std::vector<EquipDataInfo_ServerData> OwnedEquipment() {
    std::vector<EquipDataInfo_ServerData> owned;
    // Kind 0 gives id 1120 and kind 3 gives 4220, as 4000 + 200 + 20. FillKnight builds the worn
    // ids with the same formula, so change both together or the knight wears pieces he does not
    // own.
    for (int kind : {0, 1, 3, 4})
        owned.push_back({0, 1000 * (kind + 1) + 100 * (1 + kind % 2) + 20, 1, 1, 3 + kind * 2, 1});
    // Owned from the start but left out of the worn list, so that OnSword has something to change.
    owned.push_back({0, kRareSword, 1, 1, 1, 1});
    return owned;
}

void BuildGrowth(SceneContext& context) {
    SDL_Renderer* renderer = context.host.GetWindow() ? context.host.GetWindow()->Renderer() : nullptr;
    engine::Application& app = context.host.App();
    // The same root serves the asset bundles and Build, whose table load opens chart.zip in it.
    std::filesystem::path root = engine::AssetStore::ContentBesideProgram(engine::ProgramFolder() / "varnholt-drive");
    AssetBundleManager::Install(app, root, renderer);
    engine::Language language =
        context.host.GetFont() ? context.host.GetFont()->GetLanguage() : engine::Language::English;
    if (!GrowthPage::Build(app, root, language)) base::Error("the growth page did not build");
}

const SceneRegistration kGrowth{"growth", &BuildGrowth};

}  // namespace

// Prepares the theme, the tables and the UI root before the page's template is made, and stops
// with false at the first of these that fails. What was set up before the failure stays in place.
bool GrowthPage::Build(engine::Application& app, const std::filesystem::path& contentRoot, engine::Language language) {
    engine::TemplateLoader* loader = engine::TemplateLoader::Of(app);
    if (!loader || !loader->AddSharedPackage(kThemePackage) || !loader->LoadTheme(kThemePackage, "Theme")) return false;
    if (!GlobalPage::LoadTables(app, contentRoot, language)) return false;
    UIManager& manager = BuildUIRoot(app);
    AOSBackBtnManager::Instance()->Initialize();
    app.ProvideService(std::make_shared<BattleHudLinks>(app));
    engine::GameObject* built =
        loader->Instantiate(kPagePackage, "GrowthPage", manager.screenCanvasContent.GetIfAlive());
    if (!built) return false;
    // First among its siblings, so the page stays the backdrop for what else sits under the canvas
    // content.
    built->SetSiblingIndex(0);
    auto& page = built->AddComponent<GrowthPage>();
    for (auto [path, method] :
         {std::pair{"Controls/Open", &GrowthPage::OnOpen}, std::pair{"Controls/Language", &GrowthPage::OnLanguage},
          std::pair{"Controls/Sword", &GrowthPage::OnSword}}) {
        // The paths must match the object names in the template. A control that is missing or has
        // no button is skipped without a log line, and Build still returns true.
        engine::GameObject* object = built->Find(path);
        if (auto* button = object ? object->GetComponent<engine::Button>() : nullptr)
            button->onClick.Add(&page, method);
    }
    // The answers are in place before the routine loads the contents, so a growth request from a
    // dialog finds them set.
    page.AnswerRequests();
    page.StartRoutine(page.Enter());
    return true;
}

engine::Routine GrowthPage::Enter() {
    FillKnight();
    engine::Routine contents = EnterGameContents({"InGameContent"});
    // The messages below are sent only after this load ends, since a dialog that is not there yet
    // would miss them.
    co_await contents;
    App().GetBus().Send(std::string("PlayerInfoDialog"), UI::Event::ShowDialogMsg(false));
    // The name as a rename reply brings it, once the dialogs listen.
    App().GetBus().Send(Event::RefreshNickNameMsg{});
    // Set last: until then OnOpen shows the dialog without entering a back key action.
    Define::EnableBackBtn = true;
}

void GrowthPage::FillKnight() {
    engine::Ref<PlayerDataManager> player = PlayerDataManager::Instance();
    player->Container().PlayerLevel = 27;
    // Markup in a name stays as typed.
    player->SetPlayerName("Aldric <#FF0000FF>the Bold</color>");
    for (StatType percent : {StatType::ATKPer, StatType::HPPer}) player->SetServerOperStatValue(percent, 100);
    player->SetServerOperStatValue(StatType::ATK, 48250);
    player->SetServerOperStatValue(StatType::HP, 1264800);
    player->SetServerOperStatValue(StatType::UpgradeCost, 100);
    player->SetGoodsAmount(202, 125000);
    player->SetGoodsAmount(102, 40);
    player->SetGoodsAmount(301, 180);
    // These levels seed both the training manager and the page's own answers, so the two start out
    // equal.
    m_trainingLevels = {{1, 24}, {2, 17}, {3, 9}};
    std::vector<KnightTrainingInfo_ServerData> trainings;
    for (auto [id, level] : m_trainingLevels) trainings.push_back({0, id, level});
    PlayerTrainingDataManager::Instance()->SetLoginTrainingDatas(trainings);
    // The same level is written twice, here and in the login data below. If they differ, the first
    // answer jumps from the level on show.
    m_enhanceLevels = {{1, 3}};
    PlayerEnhanceDataManager::Instance()->SetLoginEnhanceDatas({{0, 1, 3}});
    engine::Ref<PlayerPromoDataManager> promo = PlayerPromoDataManager::Instance();
    promo->SetLoginPromoData(2, 1);
    // Kept between the promotion step and the abilities: the step is set, the slots are prepared,
    // then two abilities are filled in.
    promo->InitPromoAbilitySlotInfo();
    promo->RefreshPromoAbility({{0, 1, 1, 3, 101, 12.5, false}, {0, 1, 2, 5, 201, 1800, true}});
    // Four of the six kinds worn, so that the header shows both a card and an empty frame.
    std::vector<KnightEquipInfo_ServerData> worn;
    for (int kind : {0, 1, 3, 4}) worn.push_back({0, kind, 1000 * (kind + 1) + 100 * (1 + kind % 2) + 20});
    // Owned pieces go in before the worn list, whose ids refer to them.
    EquipDataManager::Instance()->RefreshEquipInfo(OwnedEquipment());
    EquipDataManager::Instance()->RefreshEquipIdList(worn);
    App().GetBus().Send(Event::RefreshLevelMsg{});
    App().GetBus().Send(Event::RefreshNickNameMsg{});
}

void GrowthPage::AnswerRequests() {
    // The managers keep the callbacks, so these hold a Ref to the page instead of a bare pointer.
    // Once the page is gone they return without calling reply.
    engine::Ref<GrowthPage> self(this);
    PlayerTrainingDataManager::Instance()->sendTraining = [self](int id, int count,
                                                                 std::function<void(KnightTrainingResponse)> reply) {
        if (!self) return;
        KnightTrainingResponse answer;
        // A reference into the map, so the new level is kept for the next request. Training 2
        // starts at 17, and a count of 5 answers 22; an id not seen before starts at 0.
        int& level = self->m_trainingLevels[id];
        level += count;
        answer.knight_training = KnightTrainingInfo_ServerData{0, id, level};
        // The gold is reported as the player data holds it at this moment; no cost is taken off
        // here.
        answer.currency = PlayerCurrencyInfo_ServerData{0, 202, PlayerDataManager::Instance()->GetGoodsAmount(202)};
        reply(answer);
    };
    PlayerEnhanceDataManager::Instance()->sendEnhance = [self](int id, int count,
                                                               std::function<void(KnightEnhanceResponse)> reply) {
        if (!self) return;
        KnightEnhanceResponse answer;
        // Counts up as the trainings do: enhance 1 starts at 3, so a count of 2 answers 5. This
        // reply sets no currency.
        int& level = self->m_enhanceLevels[id];
        level += count;
        answer.knight_enhance = KnightEnhanceInfo_ServerData{0, id, level};
        reply(answer);
    };
}

void GrowthPage::OnOpen() {
    // As the main menu opens a content dialog: the back key's entry first, then the dialog.
    if (Define::EnableBackBtn)
        AOSBackBtnManager::Instance()->EnterBackBtnAction(
            [&app = App()] { app.GetBus().Send(std::string(kDialog), UI::Event::HideDialogMsg(false)); });
    // The dialog's name addresses the message, so this and the back key's hide message reach the
    // same dialog.
    App().GetBus().Send(std::string(kDialog), UI::Event::ShowDialogMsg(false));
}

void GrowthPage::OnSword() { EquipDataManager::Instance()->RefreshEquipIdList({{0, 0, kRareSword}}); }

void GrowthPage::OnLanguage() {
    // The remainder wraps the index: after 4, Portuguese, comes 0, English.
    m_language = (m_language + 1) % static_cast<int>(kLanguages.size());
    LocalStringManager::Instance()->ChangeLocalize(kLanguages[static_cast<std::size_t>(m_language)]);
}

}  // namespace Varnholt::Drive
