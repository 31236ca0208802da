// The developer scenes as the scenario driver's `animation-tool` and `art-test` scenes.

#include "base/log.h"
#include "drive/scene_registry.h"
#include "engine/assets/asset_store.h"
#include "engine/host/host.h"
#include "engine/host/program_folder.h"
#include "tools/tool_scenes.h"

namespace Varnholt::Drive {
namespace {

// Shared by both tool scenes. BuildToolScene reports failure through its result and puts the
// reason in error, which is logged with the scene's name.
void BuildTool(SceneContext& context, std::string_view name) {
    std::string error;
    const std::filesystem::path content =
        engine::AssetStore::ContentBesideProgram(engine::ProgramFolder() / "varnholt-drive");
    if (!Tool::BuildToolScene(context.host, name, content, error)) base::Error("the {} scene: {}", name, error);
}

// A scene builder is given the context alone, so each lambda supplies its own name. The name is a
// literal, so the string_view stays valid.
const SceneRegistration kAnimationTool{"animation-tool",
                                       [](SceneContext& context) { BuildTool(context, "animation-tool"); }};
const SceneRegistration kArtTest{"art-test", [](SceneContext& context) { BuildTool(context, "art-test"); }};

}  // namespace
}  // namespace Varnholt::Drive
