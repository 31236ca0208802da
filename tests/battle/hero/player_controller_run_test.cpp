// The hero's run in the physics step under crowd control (Slow slows the run and its animation, Snare
// holds the hero in place until it ends), and the Develop build's walking keys.

#include "app/scenes/scene_manager.h"
#include "base/log_capture.h"
#include "battle/cc/cc_stater.h"
#include "battle/hero/hero_fixture.h"
#include "engine/input/input_event.h"
#include "engine/render/batch_renderer.h"
#include "engine/ui/ui_system.h"

namespace Varnholt::test {
namespace {

CCApplyData Control(CCType type, float seconds, double value = 0) {
    CCApplyData cc;
    cc.CCTypeEnum = type;
    cc.CCTime = seconds;
    cc.CCValue = value;
    return cc;
}

TEST(PlayerControllerRun, SlowSlowsTheRunAndSnareHoldsTheHeroInPlaceUntilItEnds) {
    HeroWorld world(R"(<Object name="PlayerController"><PlayerController m_myActorType="Knight" testmode="true"
        testspeed="2"/><CCStater/></Object>)");
    PlayerController& hero = *world.hero;
    hero.StartHunting();
    auto ranOneSecond = [&] {
        const float from = hero.WorldPosition().x;
        world.Frames(60);
        return hero.WorldPosition().x - from;
    };
    EXPECT_NEAR(ranOneSecond(), 2.0f, 0.05f);
    EXPECT_EQ(hero.AniControllerSpeed(), 2.0f);

    hero.PlayCC(Control(CCType::Slow, 1.5f, 50));
    EXPECT_NEAR(ranOneSecond(), 1.0f, 0.05f);
    EXPECT_EQ(hero.AniControllerSpeed(), 1.0f);

    world.Frames(60);  // the slow has worn off
    hero.PlayCC(Control(CCType::Snare, 1.5f));
    EXPECT_NEAR(ranOneSecond(), 0.0f, 1e-6f);
    EXPECT_EQ(hero.State(), CharacterState::Run);
    EXPECT_EQ(hero.AniControllerSpeed(), 1.0f);
    world.Frames(60);
    EXPECT_NEAR(ranOneSecond(), 2.0f, 0.05f) << "the run goes on once the snare ends";
}

TEST(PlayerControllerDevelopKeys, TheArrowKeysWalkTheHeroInTheDevelopBuildOnly) {
    for (BuildEnvironmentEnum build :
         {BuildEnvironmentEnum::Product, BuildEnvironmentEnum::QA, BuildEnvironmentEnum::Develop}) {
        SCOPED_TRACE(static_cast<int>(build));
        HeroWorld world;  // the hero's own run has no speed here
        engine::BatchRenderer renderer{nullptr};
        engine::UISystem ui{*world.app, renderer};
        {
            LogCapture quiet;  // the scene manager finds no intro here
            SceneManager::Instance()->BuildElement = build;
        }
        world.hero->StartHunting();
        ui.GetInput().Push(engine::InputEvent::KeyPress(engine::Key::Left));
        const float from = world.hero->WorldPosition().x;
        world.Frames(30);
        const bool walks = build == BuildEnvironmentEnum::Develop;
        // Half a second at the move speed of 3.
        EXPECT_NEAR(world.hero->WorldPosition().x - from, walks ? -1.5f : 0.0f, 0.05f);
        EXPECT_EQ(world.hero->LookDirection(), walks ? StageGenerateDirections::Left : StageGenerateDirections::Right);
        EXPECT_EQ(world.hero->State(), CharacterState::Run);
    }
}

}  // namespace
}  // namespace Varnholt::test
