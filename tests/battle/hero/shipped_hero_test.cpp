// The hero as the shipped templates make him: where he stands, how he is drawn and hit, and what his
// manager builds around him.

#include <gtest/gtest.h>

#include <memory>

#include "app/assets/asset_bundle_manager.h"
#include "battle/animation/character_ani_controller.h"
#include "battle/hero/dummy_skill_player.h"
#include "battle/hero/player_controller.h"
#include "battle/hero/player_manager.h"
#include "battle/scenery/in_game_camera_controller.h"
#include "battle/skill/battle_layers.h"
#include "battle/skill/skill_controller.h"
#include "battle/skill/skill_hit_receiver.h"
#include "engine/assets/asset_store.h"
#include "engine/core/application.h"
#include "engine/core/transform.h"
#include "engine/host/program_folder.h"
#include "engine/physics/box_trigger.h"
#include "engine/templates/template_loader.h"

namespace Varnholt {
namespace {

TEST(ShippedHero, StandsHomeFacingRightDrawnAtHisOrderWithOneHitColliderAndThreeCopies) {
    auto app = std::make_unique<engine::Application>();
    AssetBundleManager::Install(*app, engine::AssetStore::ContentBesideProgram(engine::ProgramFolder() / "game-tests"));
    // The theme's sprites are shared by the time the battle starts.
    ASSERT_TRUE(engine::TemplateLoader::Of(*app)->AddSharedPackage("ContentResources/GlobalContent"));
    PlayerManager& heroes = *PlayerManager::Instance();
    PlayerController* hero = heroes.GetPlayerController().GetIfAlive();
    ASSERT_NE(hero, nullptr);

    EXPECT_EQ(hero->WorldPosition(), glm::vec3(0.0f, -0.7f, 0.0f));
    EXPECT_EQ(hero->LookDirection(), StageGenerateDirections::Right);
    EXPECT_EQ(hero->MyActorType(), ActorType::Knight);
    EXPECT_EQ(hero->AddSortingRenderer(), 1000);
    EXPECT_TRUE(hero->AniController());
    EXPECT_TRUE(hero->CCState());
    EXPECT_TRUE(hero->HPBar());
    EXPECT_TRUE(hero->GetSkillController());

    const auto colliders = hero->Owner().GetComponentsInChildren<engine::BoxTrigger>(true);
    ASSERT_EQ(colliders.size(), 1u);
    EXPECT_EQ(colliders[0]->Owner().Layer(), BattleLayers::kPlayer);
    SkillHitReceiver* receiver = SkillHitReceiver::Find(colliders[0]->Owner());
    ASSERT_NE(receiver, nullptr);
    EXPECT_EQ(receiver->CharacterController(), hero);

    InGameCameraController* camera = heroes.GetInGameCameraController().GetIfAlive();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->FlowTarget().GetIfAlive(), &hero->Owner());

    EXPECT_EQ(heroes.IdleDummyCount(), 3u);
    for (int i = 0; i < 3; ++i) {
        DummySkillPlayer* copy = heroes.GetDummySkillPlayer();
        ASSERT_NE(copy, nullptr);
        EXPECT_FALSE(copy->Owner().ActiveSelf());
        EXPECT_TRUE(copy->AniController());
        EXPECT_TRUE(copy->GetSkillController());
        EXPECT_TRUE(copy->Owner().GetComponentsInChildren<engine::BoxTrigger>(true).empty())
            << "nothing strikes the copy";
    }
    EXPECT_EQ(heroes.GetDummySkillPlayer(), nullptr);
}

}  // namespace
}  // namespace Varnholt
