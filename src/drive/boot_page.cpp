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

void Boot(SceneContext& context, std::optional<BuildEnvironmentEnum> environment) {
    BootOptions options;
    options.environment = environment;
    options.content = engine::AssetStore::ContentBesideProgram(engine::ProgramFolder() / "varnholt-drive");
    options.renderer = context.host.GetWindow() ? context.host.GetWindow()->Renderer() : nullptr;
    std::string error;
    if (!BootScene::Build(context.host.App(), options, error)) base::Error("the boot scene stopped: {}", error);
}

void BuildBoot(SceneContext& context) { Boot(context, std::nullopt); }
/// The same in the Stage environment, where the developer switches count but no debug strip shows.
void BuildBootStage(SceneContext& context) { Boot(context, BuildEnvironmentEnum::Stage); }

/// The same in the QA environment: the testers' build, which has the pages that players' builds leave out.
void BuildBootQA(SceneContext& context) { Boot(context, BuildEnvironmentEnum::QA); }

const SceneRegistration kBoot{"boot", &BuildBoot};
const SceneRegistration kBootStage{"boot-stage", &BuildBootStage};
const SceneRegistration kBootQA{"boot-qa", &BuildBootQA};

}  // namespace
}  // namespace Varnholt::Drive
