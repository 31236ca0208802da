// The scenario driver's `boot` scene: the game's own boot scene over the built content, so that a played
// test starts the way the game does (the intro on the first start, the start-up checks every time, the
// login phase, and then the main scene).

#include "app/scenes/boot_scene.h"
#include "base/log.h"
#include "drive/scene_registry.h"
#include "engine/assets/asset_store.h"
#include "engine/host/host.h"
#include "engine/host/program_folder.h"
#include "engine/render/window.h"

namespace Varnholt::Drive {
namespace {

void BuildBoot(SceneContext& context) {
    BootOptions options;
    options.content = engine::AssetStore::ContentBesideProgram(engine::ProgramFolder() / "varnholt-drive");
    options.renderer = context.host.GetWindow() ? context.host.GetWindow()->Renderer() : nullptr;
    std::string error;
    if (!BootScene::Build(context.host.App(), options, error)) base::Error("the boot scene stopped: {}", error);
}

const SceneRegistration kBoot{"boot", &BuildBoot};

}  // namespace
}  // namespace Varnholt::Drive
