// The scenario driver's `farm-chapters` scene: the farm chapter list over the shipped charts and strings,
// on a player who has cleared twelve stages and fights the eighth, so that a played test browses, reads
// the reward rows and moves the farm.

#include "app/assets/asset_bundle_manager.h"
#include "app/define.h"
#include "base/log.h"
#include "battle/dungeons/dungeon_data_manager.h"
#include "drive/global_page.h"
#include "drive/scene_registry.h"
#include "engine/assets/asset_store.h"
#include "engine/host/host.h"
#include "engine/host/program_folder.h"
#include "engine/render/window.h"
#include "engine/templates/template_loader.h"
#include "player/player_data_manager.h"
#include "ui/framework/aos_back_btn_manager.h"
#include "ui/framework/i_dialog.h"
#include "ui/framework/ui_manager.h"

namespace Varnholt::Drive {
namespace {

constexpr std::string_view kThemePackage = "ContentResources/GlobalContent";
/// Opened by name: the driver sees no content dialog's type.
constexpr std::string_view kDialog = "DungeonFarmChapterListDialog";

void BuildFarmChapters(SceneContext& context) {
    engine::Application& app = context.host.App();
    SDL_Renderer* renderer = context.host.GetWindow() ? context.host.GetWindow()->Renderer() : nullptr;
    std::filesystem::path root = engine::AssetStore::ContentBesideProgram(engine::ProgramFolder() / "varnholt-drive");
    AssetBundleManager::Install(app, root, renderer);
    engine::TemplateLoader* loader = engine::TemplateLoader::Of(app);
    engine::Language language =
        context.host.GetFont() ? context.host.GetFont()->GetLanguage() : engine::Language::English;
    if (!loader || !loader->AddSharedPackage(kThemePackage) || !loader->LoadTheme(kThemePackage, "Theme") ||
        !GlobalPage::LoadTables(app, root, language)) {
        base::Error("the farm chapter page could not load its theme and charts");
        return;
    }
    UIManager& manager = BuildUIRoot(app);
    AOSBackBtnManager::Instance()->Initialize();
    Define::EnableBackBtn = true;
    DungeonDataManager::Instance()->SetLoginRecords(12, 8, 13, 0, 0, 0, 0);
    // Every stat at its chart default, as a login without server values leaves them: no boosts.
    PlayerDataManager::Instance()->SetLoginStatDatas({});
    manager.Load(std::string(kDialog), "InGameContent", [](engine::GameObject& made) {
        auto* dialog = made.GetComponent<IDialog>();
        if (!dialog || !dialog->Load()) return;
        // As the HUD's button does: a close action for the back key, then the list, both by its name.
        engine::Application& app = made.App();
        AOSBackBtnManager::Instance()->EnterBackBtnAction(
            [&app] { app.GetBus().Send(kDialog, UI::Event::HideDialogMsg(false)); });
        app.GetBus().Send(kDialog, UI::Event::ShowDialogMsg(false));
    });
}

const SceneRegistration kFarmChapters{"farm-chapters", &BuildFarmChapters};

}  // namespace
}  // namespace Varnholt::Drive
