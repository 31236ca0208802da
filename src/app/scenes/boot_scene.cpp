// The boot scene: content, package front, UI root and the scene manager.

#include "app/scenes/boot_scene.h"

#include "app/assets/asset_bundle_manager.h"
#include "app/scenes/scene_manager.h"
#include "app/scenes/start_up_sequence.h"
#include "data/content_folder.h"
#include "data/data_start_up.h"
#include "ui/framework/ui_manager.h"

namespace Varnholt {

SceneManager* BootScene::Build(engine::Application& app, const BootOptions& options, std::string& error) {
    ContentFolder::Provide(app, options.content);
    AssetBundleManager::Install(app, options.content, options.renderer);
    AddDataStartUpChecks(app, options.environment);
    BuildUIRoot(app);
    engine::Ref<SceneManager> manager;
    {
        // The scene data is in place before the manager wakes, as a template would fill it.
        engine::Application::AwakeHold hold(app);
        SceneManager& added = app.CreateObject("SceneManager").AddComponent<SceneManager>();
        added.startScene = options.startScene;
        manager = engine::Ref<SceneManager>(&added);
    }
    if (const std::string& failure = StartUpSequence::Of(app).Failure(); !failure.empty()) {
        error = failure;
        return nullptr;
    }
    return manager.GetIfAlive();
}

}  // namespace Varnholt
