#include "drive/dialog_page_start.h"

#include <filesystem>

#include "app/assets/asset_bundle_manager.h"
#include "app/define.h"
#include "base/log.h"
#include "drive/global_page.h"
#include "engine/assets/asset_store.h"
#include "engine/host/host.h"
#include "engine/host/program_folder.h"
#include "engine/render/window.h"
#include "engine/templates/template_loader.h"
#include "ui/framework/aos_back_btn_manager.h"
#include "ui/framework/ui_manager.h"

namespace Varnholt::Drive {

namespace {
constexpr std::string_view kThemePackage = "ContentResources/GlobalContent";
}

UIManager* StartDialogPage(SceneContext& context, std::string_view page) {
    engine::Application& app = context.host.App();
    SDL_Renderer* renderer = context.host.GetWindow() ? context.host.GetWindow()->Renderer() : nullptr;
    std::filesystem::path root = engine::AssetStore::ContentBesideProgram(engine::ProgramFolder() / "varnholt-drive");
    AssetBundleManager::Install(app, root, renderer);
    engine::TemplateLoader* loader = engine::TemplateLoader::Of(app);
    engine::Language language =
        context.host.GetFont() ? context.host.GetFont()->GetLanguage() : engine::Language::English;
    if (!loader || !loader->AddSharedPackage(kThemePackage) || !loader->LoadTheme(kThemePackage, "Theme") ||
        !GlobalPage::LoadTables(app, root, language)) {
        base::Error("the {} could not load its theme and charts", page);
        return nullptr;
    }
    UIManager& manager = BuildUIRoot(app);
    AOSBackBtnManager::Instance()->Initialize();
    Define::EnableBackBtn = true;
    return &manager;
}

}  // namespace Varnholt::Drive
