// The hero as the shipped templates make him: where he stands, how he is drawn and hit, what his manager
// builds around him, and the numbers his hits show.

#include <gtest/gtest.h>

#include <memory>

#include "app/assets/asset_bundle_manager.h"
#include "battle/animation/character_ani_controller.h"
#include "battle/effects/hpmp_variance_manager.h"
#include "battle/effects/ui_hp_mp_variance_text.h"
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
#include "player/player_data_manager.h"

namespace Varnholt {
namespace {

/// A game over the shipped packages, with the theme's sprites shared as they are by the time the battle
/// starts.
std::unique_ptr<engine::Application> ShippedGame() {
    // The application has to exist before the installs below, which both take it by reference. The
    // caller gets ownership and must hold it for the whole test, because the heroes and managers
    // are reached by plain pointers and references.
    auto app = std::make_unique<engine::Application>();
    AssetBundleManager::Install(*app, engine::AssetStore::ContentBesideProgram(engine::ProgramFolder() / "game-tests"));
    // An ASSERT cannot stand here: it returns without a value, and this function returns the
    // application. A failed package therefore marks the test failed but still hands the game back.
    EXPECT_TRUE(engine::TemplateLoader::Of(*app)->AddSharedPackage("ContentResources/GlobalContent"));
    return app;
}

TEST(ShippedHero, StandsHomeFacingRightDrawnAtHisOrderWithOneHitColliderAndThreeCopies) {
    auto app = ShippedGame();
    PlayerManager& heroes = *PlayerManager::Instance();
    // The raw pointer is taken once, and the ASSERT below ends the test before a missing hero
    // could be dereferenced.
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
    // An ASSERT, since the lines after it index the first collider.
    ASSERT_EQ(colliders.size(), 1u);
    EXPECT_EQ(colliders[0]->Owner().Layer(), BattleLayers::kPlayer);
    // Walks the way a strike does, from the box that was touched to the receiver and on to the
    // controller, which must be this very hero.
    SkillHitReceiver* receiver = SkillHitReceiver::Find(colliders[0]->Owner());
    ASSERT_NE(receiver, nullptr);
    EXPECT_EQ(receiver->CharacterController(), hero);

    InGameCameraController* camera = heroes.GetInGameCameraController().GetIfAlive();
    ASSERT_NE(camera, nullptr);
    // Compares addresses, so following a copy of the hero would fail even if it stood on the same
    // spot.
    EXPECT_EQ(camera->FlowTarget().GetIfAlive(), &hero->Owner());

    // Counted before the loop, because each request below takes one copy out and none is given
    // back.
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
    // With all three taken, a fourth request yields null instead of building another, so callers
    // must be ready for null.
    EXPECT_EQ(heroes.GetDummySkillPlayer(), nullptr);
}

TEST(ShippedHero, AHitShowsItsNumberOnlyWhenItCostsHP) {
    auto app = ShippedGame();
    engine::GameObject& numbers = app->CreateObject("Numbers");
    HPMPVarianceManager::Instance()->SetCanvas(&numbers);
    HPMPVarianceManager::Instance()->InitVariance(StandardVarianceColors());
    // Set before ResetPlayer, so that the hero starts at 100 HP. With ReceiveDamage at 100 too, a
    // hit of 3 costs exactly 3.
    for (StatType type : {StatType::HP, StatType::HPPer, StatType::ReceiveDamage})
        PlayerDataManager::Instance()->SetServerOperStatValue(type, 100);
    PlayerController& hero = *PlayerManager::Instance()->GetPlayerController();
    hero.ResetPlayer();
    // Counts only texts that are active in the hierarchy, so one that exists but is switched off
    // is not taken for a shown number.
    auto shown = [&] {
        int count = 0;
        for (UIHpMpVarianceText* number : numbers.GetComponentsInChildren<UIHpMpVarianceText>())
            count += number->Owner().ActiveInHierarchy() ? 1 : 0;
        return count;
    };
    DamageData hit;
    // Half a point costs nothing: HP stays at exactly 100 and no text appears.
    hit.DamageValue = 0.5;
    hero.OnDamage(hit);
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(hero.CurrentHP(), 100);
    // The same hit with only its value changed. A count of 1, not 2, afterwards confirms that the
    // first hit left no number behind.
    hit.DamageValue = 3;
    hero.OnDamage(hit);
    EXPECT_EQ(shown(), 1);
    EXPECT_EQ(hero.CurrentHP(), 97);
}

}  // namespace
}  // namespace Varnholt
