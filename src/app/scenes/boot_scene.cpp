// The boot scene: content, package front, UI root and the scene manager.

#include "app/scenes/boot_scene.h"

#include <fmt/format.h>

#include "app/assets/asset_bundle_manager.h"
#include "app/debug/debug_to_screen.h"
#include "app/debug/frame_checker.h"
#include "app/login/app_initialize.h"
#include "app/scenes/scene_manager.h"
#include "app/scenes/start_up_sequence.h"
#include "data/content_folder.h"
#include "data/data_start_up.h"
#include "engine/templates/template_loader.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "ui/framework/ui_manager.h"

namespace Varnholt {
namespace {

/// The developers' log viewer: the last error lines over the screen, hidden until start-up shows it.
/// It has a canvas of its own, drawn over every dialog and cutscene (and under the frame readout).
engine::GameObject& BuildLogViewer(engine::GameObject& canvas) {
    engine::GameObject& layer = canvas.CreateChild("LogViewerCanvas");
    layer.AddComponent<engine::Canvas>().sortOrder = FrameChecker::kSortOrder - 1;
    layer.AddComponent<engine::UIRect>().Fill();
    engine::GameObject& viewer = layer.CreateChild("LogViewer");
    viewer.SetActive(false);
    viewer.AddComponent<engine::UIRect>().Fill(16, 16, 16, 16);
    engine::Label& label = viewer.AddComponent<engine::Label>();
    label.SetAlignment(engine::HAlign::Left, engine::VAlign::Top);
    label.SetShrink(true, 6);
    label.SetLiteral(true);  // log lines are shown as they were written
    viewer.AddComponent<DebugToScreen>().Init();
    return viewer;
}

constexpr std::string_view kThemePackage = "ContentResources/GlobalContent";

}  // namespace

SceneManager* BootScene::Build(engine::Application& app, const BootOptions& options, std::string& error) {
    ContentFolder::Provide(app, options.content);
    AssetBundleManager::Install(app, options.content, options.renderer);
    AddDataStartUpChecks(app, options.environment);
    // The login screen and the notice dialogs stand on the theme before any scene brings it.
    StartUpSequence::Of(app).AddCheck("theme", [&app](std::string& why) {
        engine::TemplateLoader* templates = engine::TemplateLoader::Of(app);
        if (templates && templates->AddSharedPackage(kThemePackage) && templates->LoadTheme(kThemePackage, "Theme"))
            return true;
        why = fmt::format("the package {} or its Theme can't be read", kThemePackage);
        return false;
    });
    AddLoginPhase(app);
    UIManager& ui = BuildUIRoot(app);
    engine::Ref<SceneManager> manager;
    {
        // The scene data is in place before the manager wakes, as a template would fill it.
        engine::Application::AwakeHold hold(app);
        SceneManager& added = app.CreateObject("SceneManager").AddComponent<SceneManager>();
        added.startScene = options.startScene;
        // Blanks and the ASCII signs; letters and digits of every script stay allowed.
        added.SpacialCharRegex = R"([\s!-/:-@\[-`{-~])";
        if (!options.serverUrl.empty()) {
            added.UseCustomServerURL = true;
            added.CustomServerURL = options.serverUrl;
        }
        if (engine::Canvas* canvas = ui.screenCanvas.GetIfAlive())
            added.LogViewr = engine::Ref<engine::GameObject>(BuildLogViewer(canvas->Owner()));
        manager = engine::Ref<SceneManager>(&added);
    }
    if (const std::string& failure = StartUpSequence::Of(app).Failure(); !failure.empty()) {
        error = failure;
        return nullptr;
    }
    return manager.GetIfAlive();
}

}  // namespace Varnholt
