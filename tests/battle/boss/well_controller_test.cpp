// The Well's guardian: what a hit adds to the score, which crowd control it takes, its harmless push, and
// the shipped template's rig and slam.

#include <gtest/gtest.h>

#include "app/assets/asset_bundle_manager.h"
#include "battle/boss/boss_fixture.h"
#include "engine/assets/asset_store.h"
#include "engine/core/transform.h"
#include "engine/host/program_folder.h"
#include "engine/motion/clip_player.h"
#include "engine/templates/template_loader.h"

namespace Varnholt::test {
namespace {

// Collects what the guardian announces through m_sendDamage, in order, so a test can read the
// score as a list. The callback captures this, so a Scored must stay at its address and outlive
// the last hit of its test.
struct Scored {
    std::vector<double> damage;
    void Listen(WellController& well) {
        well.m_sendDamage.Add(well.Owner(), [this](double value) { damage.push_back(value); });
    }
};

TEST(WellGuardian, AHitAddsItsValueRoundedHalfToEvenAndTheGuardianNeverFalls) {
    struct Case {
        double hit, added;
    };
    BossWorld world;
    WellController& well = world.Opponent<WellController>(2, "Well");
    Scored score;
    score.Listen(well);
    // The first two hits sit exactly halfway and both land on the even neighbour: 1234.5 goes down
    // to 1234, 1235.5 goes up to 1236. Rounding halves up would give 1235 for the first. The last
    // case shows that a huge hit is counted in full, not cut to the guardian's health.
    for (const Case c : {Case{1234.5, 1234}, Case{1235.5, 1236}, Case{1e9, 1e9}}) {
        score.damage.clear();
        well.OnDamage(BossWorld::Hit(c.hit));
        // Stops the test here if nothing arrived, because the next line reads element 0.
        ASSERT_EQ(score.damage.size(), 1u);
        EXPECT_DOUBLE_EQ(score.damage[0], c.added) << c.hit;
    }
    EXPECT_FALSE(well.IsDead());
    EXPECT_DOUBLE_EQ(well.CurrentHP(), WellController::kMaxHP);
}

TEST(WellGuardian, TheBossDamageStatRaisesWhatAHitCounts) {
    // The second argument is the boss damage stat: a hit of 1000 counts as 1500, so 150 works as a
    // percentage.
    BossWorld world(100, 150);
    WellController& well = world.Opponent<WellController>(2, "Well");
    Scored score;
    score.Listen(well);
    well.OnDamage(BossWorld::Hit(1000));
    EXPECT_EQ(score.damage, std::vector<double>{1500});
}

TEST(WellGuardian, ANoneDamageHitAddsNothingButMayStunWhilePushesNeverMoveIt) {
    BossWorld world;
    WellController& well = world.Opponent<WellController>(2, "Well");
    Scored score;
    score.Listen(well);
    DamageData stun = BossWorld::Hit(100, CCType::Stun, 2);
    // The hit keeps its value of 100, so an empty score proves that the type, not a zero value,
    // holds it back.
    stun.DamageType = static_cast<int>(DamageType::NoneDamage);
    well.OnDamage(stun);
    EXPECT_TRUE(score.damage.empty());
    EXPECT_TRUE(well.CCState()->IsAppliedCC(CCType::Stun));
    for (CCType push : {CCType::Knockback, CCType::Fling}) {
        well.OnDamage(BossWorld::Hit(10, push, 1));
        EXPECT_FALSE(well.CCState()->IsAppliedCC(push));
    }
    // The stun is recorded, yet the guardian's state stays Idle, and it still stands at the x of 2
    // it was created with.
    EXPECT_EQ(well.State(), CharacterState::Idle);
    EXPECT_FLOAT_EQ(well.WorldPosition().x, 2);
}

TEST(WellGuardian, ADamageOverTimeTickCountsFromItsFixedMaximum) {
    BossWorld world;
    WellController& well = world.Opponent<WellController>(2, "Well");
    Scored score;
    score.Listen(well);
    // Both calls take a fraction and report through the same event as a hit. 0.05 gives 5 and 0.1
    // gives 10, which is a base of 100 for each.
    well.CCDOT(0.05);
    well.HPDeCreasePer_CurrentHP(0.1);
    EXPECT_EQ(score.damage, (std::vector<double>{5, 10}));
}

TEST(WellGuardian, ItsSlamPushesTheHeroLeftWithoutHarmOnlyWhileTheFightRuns) {
    BossWorld world;
    WellController& well = world.Opponent<WellController>(2, "Well");
    HitTarget& hero = world.Target(0);
    well.SetPlayerController(engine::Ref<CharacterControllerBase>(&hero));
    well.AniCallBackRecv("ATK");
    EXPECT_TRUE(hero.hits.empty()) << "no push before the fight";
    well.PlayWell();
    // Neither starting the fight nor the IDLE callback pushes the hero: a single hit is counted
    // after both, and it belongs to the ATK that follows.
    well.AniCallBackRecv("IDLE");
    well.AniCallBackRecv("ATK");
    ASSERT_EQ(hero.hits.size(), 1u);
    const DamageData& push = hero.hits[0];
    EXPECT_EQ(push.DamageValue, 0);
    EXPECT_EQ(push.DamageType, static_cast<int>(DamageType::NoneDamage));
    EXPECT_EQ(push.CCApplyData.CCTypeEnum, CCType::Knockback);
    EXPECT_FLOAT_EQ(push.CCApplyData.CCTime, 0.5f);
    EXPECT_FLOAT_EQ(push.CCApplyData.CCValue, 2);
    // A knockback drives its target away from AttackerPos, so a position to the right of the hero
    // sends him left.
    EXPECT_GT(push.CCApplyData.AttackerPos.x, hero.WorldPosition().x) << "from the hero's right";
    well.StopWell();
    well.AniCallBackRecv("ATK");
    EXPECT_EQ(hero.hits.size(), 1u);
}

TEST(WellGuardian, TheShippedGolemsRigSlamsSixSecondsIntoTheFightAndTheSlamReachesTheHero) {
    auto app = std::make_unique<engine::Application>();
    AssetBundleManager::Install(*app, engine::AssetStore::ContentBesideProgram(engine::ProgramFolder() / "game-tests"));
    // The shared package is added before the guardian's template is fetched and instantiated.
    ASSERT_TRUE(engine::TemplateLoader::Of(*app)->AddSharedPackage("ContentResources/GlobalContent"));
    auto description =
        AssetBundleManager::GetAsset<engine::ObjectTemplate>("ContentResources/InGameContent", "WellController");
    ASSERT_TRUE(description);
    engine::GameObject* built = engine::TemplateLoader::Of(*app)->Instantiate(*description, nullptr);
    ASSERT_NE(built, nullptr);
    WellController* well = built->GetComponent<WellController>();
    ASSERT_NE(well, nullptr);
    well->Init();
    EXPECT_EQ(built->GetComponentsInChildren<engine::BoxTrigger>(true).size(), 1u);
    // The slam's target: a stand-in for the hero that keeps what reaches it.
    engine::GameObject& stand = app->CreateObject("Hero");
    HitTarget& hero = stand.AddComponent<HitTarget>();
    well->SetPlayerController(engine::Ref<CharacterControllerBase>(&hero));
    well->SetWellData(nullptr);
    well->PlayWell();
    const engine::ClipPlayer* rig = built->GetComponentInChildren<engine::ClipPlayer>(true);
    ASSERT_NE(rig, nullptr);
    ASSERT_NE(rig->Current(), nullptr);
    EXPECT_EQ(rig->Current()->name, "IDLE");
    // 360 frames of 1/60 s make six seconds of game time. The next 60 frames cover the seventh
    // second, so the slam's event must fall between second six and second seven.
    for (int i = 0; i < 6 * 60; ++i) app->Frame(1.0 / 60.0);
    EXPECT_TRUE(hero.hits.empty()) << "nothing in the first six seconds";
    for (int i = 0; i < 60; ++i) app->Frame(1.0 / 60.0);
    ASSERT_EQ(hero.hits.size(), 1u) << "the clip's named event reached the guardian once";
    EXPECT_EQ(hero.hits[0].CCApplyData.CCTypeEnum, CCType::Knockback);
    // By the end of the eighth second the slam clip has to be over and the rig back on its idle
    // clip.
    for (int i = 0; i < 60; ++i) app->Frame(1.0 / 60.0);
    EXPECT_EQ(rig->Current()->name, "IDLE") << "the rig idles again after the slam";
}

}  // namespace
}  // namespace Varnholt::test
