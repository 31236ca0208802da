// The main scene switches to the in-game scene once its contents are in.

#include "app/scenes/main_scene.h"

#include "app/scenes/scene_manager.h"
#include "engine/templates/component_registry.h"

namespace Varnholt {

VARNHOLT_COMPONENT(MainScene);

// Runs before this scene is shown, so the unload finds nothing shown and this scene stays loaded
// behind the in-game one.
void MainScene::OnLoadComplete() {
    if (engine::Ref<SceneManager> manager = SceneManager::Instance()) manager->Load(SceneName::InGame, true);
}

}  // namespace Varnholt
