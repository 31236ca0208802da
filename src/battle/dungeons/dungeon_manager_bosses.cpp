// The two special opponents of the dungeons: the Phantom boss, made with the manager, and the Well
// target, made when the Well first asks for it. Both wait inactive under the manager between runs.

#include "app/assets/asset_bundle_manager.h"
#include "base/log.h"
#include "battle/boss/phantom_controller.h"
#include "battle/boss/well_controller.h"
#include "battle/dungeons/dungeon_manager.h"
#include "battle/hero/player_controller.h"
#include "battle/hero/player_manager.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/templates/template_loader.h"

namespace Varnholt {

namespace {
// Builds a dungeon opponent from a template in the content package and parks it inactive under the
// manager's object. BuildBoss loads and instantiates; its two callers then fetch the controller
// component, initialise it, switch the object off and keep a reference. When a build fails, that
// reference stays unset and the caller gets no boss.
constexpr std::string_view kBossPackage = "ContentResources/InGameContent";
}

// Null means that the template or the loader was missing, so callers test the result before they
// ask it for a component.
engine::GameObject* DungeonManager::BuildBoss(std::string_view name) {
    std::optional<engine::ObjectTemplate> description =
        AssetBundleManager::GetAsset<engine::ObjectTemplate>(kBossPackage, name);
    engine::TemplateLoader* loader = engine::TemplateLoader::Of(App());
    if (!description || !loader) {
        base::Warn("the template {} of {} is missing; its dungeon has no opponent", name, kBossPackage);
        return nullptr;
    }
    return loader->Instantiate(*description, &Owner());
}

void DungeonManager::MakePhantomController() {
    engine::GameObject* built = BuildBoss("PhantomController");
    PhantomController* phantom = built ? built->GetComponent<PhantomController>() : nullptr;
    if (!phantom) {
        // The instance already hangs under the manager, so one without the expected controller is
        // destroyed rather than left behind.
        if (built) built->Destroy();
        return;
    }
    phantom->Init();
    if (PlayerManager::isAlive())
        phantom->SetPlayerController(
            engine::Ref<CharacterControllerBase>(PlayerManager::Instance()->GetPlayerController().GetIfAlive()));
    built->SetActive(false);
    m_phantomController = engine::Ref<PhantomController>(phantom);
}

// Builds on the first call and returns the kept reference afterwards. A failed build stores
// nothing, so the next call tries again.
engine::Ref<WellController> DungeonManager::GetWellController() {
    if (m_wellController) return m_wellController;
    engine::GameObject* built = BuildBoss("WellController");
    WellController* well = built ? built->GetComponent<WellController>() : nullptr;
    if (!well) {
        if (built) built->Destroy();
        return {};
    }
    well->Init();
    built->SetActive(false);
    m_wellController = engine::Ref<WellController>(well);
    return m_wellController;
}

}  // namespace Varnholt
