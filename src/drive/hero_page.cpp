// The hero page, the scenario driver's `hero` scene: the hero as his shipped templates make him, with
// the battle camera on him. He stands, runs, is stunned by a hit and healed, so that his figure, sword,
// health bar and numbers can be looked over, and his manager's calls are played through.

#include <memory>

#include "app/assets/asset_bundle_manager.h"
#include "base/log.h"
#include "battle/effects/hp_mp_variance_type.h"
#include "battle/effects/hpmp_variance_manager.h"
#include "battle/hero/player_controller.h"
#include "battle/hero/player_manager.h"
#include "data/animation/animation_table_asset.h"
#include "data/animation/attack_animation_table_asset.h"
#include "data/table_manager.h"
#include "drive/scene_registry.h"
#include "engine/assets/asset_store.h"
#include "engine/core/application.h"
#include "engine/core/routine.h"
#include "engine/host/host.h"
#include "engine/host/program_folder.h"
#include "engine/render/window.h"
#include "engine/templates/template_loader.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "player/equipment/equip_data_manager.h"
#include "player/player_data_manager.h"

namespace Varnholt::Drive {
namespace {

constexpr std::string_view kTheme = "ContentResources/GlobalContent";

template <class T>
bool RegisterTable() {
    auto bytes = AssetBundleManager::GetAsset<engine::AssetBytes>(T::kPackage, T::kAsset);
    if (!bytes || !*bytes) return false;
    std::string error;
    std::shared_ptr<T> table =
        T::Parse(T::kAsset, std::span<const std::byte>((*bytes)->data(), (*bytes)->size()), error);
    if (!table) base::Error("the hero page: {}", error);
    return table && TableManager::Instance()->Register(table);
}

/// Plays the hero's day: a stand, a run, a stunning hit and a heal.
class HeroPage : public engine::Component {
public:
    void Start() override { StartRoutine(Play()); }

private:
    engine::Routine Play() {
        PlayerManager& heroes = *PlayerManager::Instance();
        heroes.ResetPlayer();
        co_await engine::Seconds(0.6);
        heroes.StartHunting();
        co_await engine::Seconds(1.2);
        if (PlayerController* hero = heroes.GetPlayerController().GetIfAlive()) {
            DamageData hit;
            hit.DamageValue = hero->MaxHP() * 0.35;
            hit.CCApplyData.CCTypeEnum = CCType::Stun;
            hit.CCApplyData.CCTime = 0.8f;
            hero->OnDamage(hit);
        }
        co_await engine::Seconds(1.2);
        heroes.PlayerHPRecoverPer(0.2);
    }
};

void BuildHero(SceneContext& context) {
    SDL_Renderer* renderer = context.host.GetWindow() ? context.host.GetWindow()->Renderer() : nullptr;
    engine::Application& app = context.host.App();
    AssetBundleManager::Install(
        app, engine::AssetStore::ContentBesideProgram(engine::ProgramFolder() / "varnholt-drive"), renderer);
    engine::TemplateLoader* templates = engine::TemplateLoader::Of(app);
    if (!templates || !templates->AddSharedPackage(kTheme) || !RegisterTable<AnimationTableAsset>() ||
        !RegisterTable<AttackAnimationTableAsset>()) {
        base::Error("the hero page: the theme or the animation tables are missing");
        return;
    }
    EquipDataManager::Instance();  // the sword the hero holds: the first one, as a new player's

    engine::GameObject& ui = app.CreateObject("UI");
    ui.AddComponent<engine::Canvas>();
    engine::GameObject& numbers = ui.CreateChild("Numbers");
    numbers.AddComponent<engine::UIRect>().Fill();
    HPMPVarianceManager& variance = *HPMPVarianceManager::Instance();
    variance.SetCanvas(&numbers);
    variance.InitVariance(StandardVarianceColors());

    // A new knight's numbers, with no charts behind them.
    PlayerDataManager& player = *PlayerDataManager::Instance();
    for (auto [type, value] : {std::pair{StatType::HP, 1200.0},
                               {StatType::HPPer, 100.0},
                               {StatType::MoveSpeed, 2.0},
                               {StatType::MoveSpeedPer, 100.0},
                               {StatType::ReceiveDamage, 100.0}})
        player.SetServerOperStatValue(type, value);
    PlayerManager::Instance();
    app.CreateObject("HeroPage").AddComponent<HeroPage>();
}

const SceneRegistration kHero{"hero", &BuildHero};

}  // namespace
}  // namespace Varnholt::Drive
