// The scenario driver's `maintenance` and `need-update` scenes: the game's boot scene as in `boot`, with
// the platform reporting a maintenance or a required update at once, so that a scenario can look at the
// two notices the platform raises and check what the player can do from them.

#include "app/define.h"
#include "app/scenes/boot_scene.h"
#include "app/settings/preference_store.h"
#include "base/log.h"
#include "drive/scene_registry.h"
#include "engine/assets/asset_store.h"
#include "engine/host/host.h"
#include "engine/host/program_folder.h"
#include "engine/platform/clock.h"
#include "engine/platform/preferences.h"
#include "engine/render/window.h"
#include "live/game_pot_manager.h"

namespace Varnholt::Drive {
namespace {

/// Boots past the intro (a second start), then hands the platform's report to the bridge.
void BuildWithReport(SceneContext& context, void (GamePotManager::*report)(const PlatformAppStatus&)) {
    engine::Application& app = context.host.App();
    if (PreferenceStore* store = PreferenceStore::Of(app)) store->Plain().SetInt(Define::FirstLoginKey, 1);
    BootOptions options;
    options.content = engine::AssetStore::ContentBesideProgram(engine::ProgramFolder() / "varnholt-drive");
    options.renderer = context.host.GetWindow() ? context.host.GetWindow()->Renderer() : nullptr;
    std::string error;
    if (!BootScene::Build(app, options, error)) {
        base::Error("the boot scene stopped: {}", error);
        return;
    }
    double now = context.host.GetClock().Now();
    PlatformAppStatus status{"Notice_Maintenance_Desc", now + 600, now + 4200};
    (GamePotManager::Instance().GetIfAlive()->*report)(status);
}

const SceneRegistration kMaintenance{
    "maintenance", [](SceneContext& context) { BuildWithReport(context, &GamePotManager::onMainternance); }};
const SceneRegistration kNeedUpdate{
    "need-update", [](SceneContext& context) { BuildWithReport(context, &GamePotManager::onNeedUpdate); }};

}  // namespace
}  // namespace Varnholt::Drive
