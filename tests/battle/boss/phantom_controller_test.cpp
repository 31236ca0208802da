// The Phantom boss's rules: its HP from the chart and the hero's foe stats, what a hit costs it, which
// skill it picks, its push, its crowd control and its fall and release.

#include <gtest/gtest.h>

#include "app/assets/asset_bundle_manager.h"
#include "battle/boss/boss_fixture.h"
#include "engine/assets/asset_store.h"
#include "engine/host/program_folder.h"
#include "engine/templates/template_loader.h"
#include "player/skill/skill_data_manager.h"

namespace Varnholt::test {
namespace {

/// A boss on the usual chart row beside the hero, its falls and releases counted.
class PhantomBossOnItsRow : public testing::Test {
protected:
    // The row is set before anything listens, and the counters hang on the two signals for the
    // whole test, so a second fall or release would show as a count of 2.
    PhantomBossOnItsRow() {
        phantom.SetPhantomData(row);
        phantom.m_sendDeadPhantom.Add(phantom.Owner(), [this](PhantomController&) { ++dead; });
        phantom.m_sendReleasePhantom.Add(phantom.Owner(), [this](PhantomController&) { ++released; });
    }
    // Members are built in this order: the phantom comes out of the world, so the world has to
    // stand first. All of them are ready when the constructor body uses the row.
    BossWorld world;
    PhantomController& phantom = world.Phantom();
    const DungeonPhantomData row = BossWorld::Row();
    int dead = 0;
    int released = 0;
};

// The stat is a percentage of the row's 1000 HP: 80 gives 1000 x 0.80 = 800. Attack is left as the
// row has it, and the current HP starts full.
TEST(PhantomBoss, TakesTheRowsHPScaledByTheHerosEnemyHPStat) {
    struct Case {
        int enemyHP;
        double maxHP;
    };
    for (const Case c : {Case{100, 1000}, Case{80, 800}}) {
        BossWorld world(c.enemyHP);
        PhantomController& phantom = world.Phantom();
        const DungeonPhantomData row = BossWorld::Row();
        phantom.SetPhantomData(row);
        EXPECT_DOUBLE_EQ(phantom.MaxHP(), c.maxHP) << c.enemyHP;
        EXPECT_DOUBLE_EQ(phantom.CurrentHP(), c.maxHP);
        EXPECT_DOUBLE_EQ(phantom.MyDamage(), 100);
        EXPECT_EQ(phantom.MyActorType(), ActorType::PhantomKnight);
        EXPECT_EQ(phantom.AniVariationNum(), 2);
        EXPECT_EQ(phantom.LookDirection(), StageGenerateDirections::Left) << "it faces the hero on its left";
    }
}

TEST(PhantomBoss, AHitIsCutByItsReceiveDamageAndRoundedHalfToEven) {
    struct Case {
        double hit;
        double receive;
        double lost;
    };
    // A receive damage of 20 takes off a fifth: 1000 x 0.80 = 800. Halves go to the even
    // neighbour, so 1000.5 costs 1000 and 1001.5 costs 1002; rounding halves up would cost 1001 in
    // the first.
    for (const Case c : {Case{1000, 20, 800}, Case{1000.5, 0, 1000}, Case{1001.5, 0, 1002}, Case{1000, 0, 1000}}) {
        BossWorld world;
        PhantomController& phantom = world.Phantom();
        DungeonPhantomData row = BossWorld::Row(c.receive);
        // Raised well above the largest hit, so that no case ends in a fall and the HP left shows
        // the exact loss.
        row.HP = 5000;
        phantom.SetPhantomData(row);
        std::vector<std::pair<double, double>> reports;
        phantom.m_sendHP.Add(phantom.Owner(), [&](double now, double max) { reports.emplace_back(now, max); });
        phantom.OnDamage(BossWorld::Hit(c.hit));
        EXPECT_DOUBLE_EQ(phantom.CurrentHP(), 5000 - c.lost) << c.hit << " with " << c.receive;
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0], std::make_pair(5000 - c.lost, 5000.0));
    }
}

// Two separate ways to lose nothing: the kind of the hit, or a flag on the boss that holds for an
// ordinary hit. Listeners hear about both, with the HP unchanged.
TEST_F(PhantomBossOnItsRow, ANoneDamageHitOrATrialBossLosesNothingButStillReportsItsHP) {
    int reports = 0;
    phantom.m_sendHP.Add(phantom.Owner(), [&](double, double) { ++reports; });
    DamageData none = BossWorld::Hit(500);
    none.DamageType = static_cast<int>(DamageType::NoneDamage);
    phantom.OnDamage(none);
    phantom.TestNoneDamage = true;
    phantom.OnDamage(BossWorld::Hit(500));
    EXPECT_DOUBLE_EQ(phantom.CurrentHP(), 1000);
    EXPECT_EQ(reports, 2);
}

// The hit carries its own stun time, 1.5 s, and this becomes the recovery time. The looks at 1.4 s
// and 1.6 s stand on either side of it.
TEST_F(PhantomBossOnItsRow, AStunHoldsItForTheHitsOwnTimeUnlessItIsResisted) {
    phantom.PlayPhantom();
    phantom.OnDamage(BossWorld::Hit(10, CCType::Stun, 1.5f));
    EXPECT_EQ(phantom.State(), CharacterState::Hit);
    EXPECT_DOUBLE_EQ(phantom.HitRecoveryTime(), 1.5);
    world.Seconds(1.4);
    EXPECT_EQ(phantom.State(), CharacterState::Hit);
    world.Seconds(0.2);
    EXPECT_NE(phantom.State(), CharacterState::Hit);

    // A second world for the resisting boss, whose only difference is the row's resist of 100. The
    // same hit leaves it in the running state that PlayPhantom gave it.
    BossWorld hardy;
    PhantomController& resolute = hardy.Phantom();
    const DungeonPhantomData always = BossWorld::Row(0, 100);
    resolute.SetPhantomData(always);
    resolute.PlayPhantom();
    resolute.OnDamage(BossWorld::Hit(10, CCType::Stun, 1.5f));
    EXPECT_EQ(resolute.State(), CharacterState::Run) << "a resist of 100 turns every crowd control away";
    EXPECT_FALSE(resolute.CCState()->IsAppliedCC(CCType::Stun));
}

TEST_F(PhantomBossOnItsRow, ItsOwnSkillIsReadyOnceTheClockPassesItsCooldownFromTimeZero) {
    // Stopped, the boss does not use its skills, so the cooldown is not started again while the
    // clock runs.
    phantom.StopPhantom();
    world.Frames(1);
    const SkillData* basic = SkillDataManager::Instance()->GetDefaultSkillData();
    ASSERT_NE(phantom.NextSkill(), nullptr);
    EXPECT_EQ(phantom.NextSkill(), basic) << "cooldown 10 s counted from time 0";
    world.Seconds(10);
    EXPECT_EQ(phantom.NextSkill(), world.Skill(1));
    // A new row starts the count from time 0 again, so the skill stays ready.
    phantom.SetPhantomData(row);
    // The choice is looked at after one more frame with the new row. A cooldown counted from the
    // moment the row was set would give the basic skill here.
    world.Frames(1);
    EXPECT_EQ(phantom.NextSkill(), world.Skill(1));
}

// The state after two frames tells the choice: Skill means the target was near enough, Run that
// the boss still has to close in.
TEST(PhantomBoss, AHealIsUsedAtAnyDistanceAndACircleNeedsHalfItsRange) {
    struct Case {
        int skill;
        float distance;
        CharacterState state;
    };
    // Skill 1: a line of reach 2; 2: a circle of reach 2; 3: a heal.
    for (const Case c :
         {Case{3, 6, CharacterState::Skill}, Case{1, 1.9f, CharacterState::Skill}, Case{1, 2.5f, CharacterState::Run},
          Case{2, 1.5f, CharacterState::Run}, Case{2, 0.9f, CharacterState::Skill}}) {
        BossWorld world;
        // Past the 10 s cooldown counted from time 0, so distance alone decides between striking
        // and running.
        world.Seconds(10.5);
        PhantomController& phantom = world.Phantom(world.hero->WorldPosition().x + c.distance);
        DungeonPhantomData row = BossWorld::Row();
        row.SkillID = c.skill;
        row.MoveSpeed = 0;  // it stays at the distance under test
        phantom.SetPhantomData(row);
        phantom.PlayPhantom();
        world.Frames(2);
        EXPECT_EQ(phantom.State(), c.state) << "skill " << c.skill << " at " << c.distance;
    }
}

// Whether a hit pushes is decided when SendDamage builds it, so the test strikes by hand at chosen
// times and reads the crowd control off the hit received.
TEST(PhantomBoss, ItsBaseAttackPushesTheHeroBackAtMostOnceEverySixSeconds) {
    BossWorld world;
    PhantomController& phantom = world.Phantom(1);
    HitTarget& target = world.Target(0.8f);
    const DungeonPhantomData row = BossWorld::Row();
    phantom.SetPhantomData(row);
    // Playing starts the fight, and with it the wait for the first push; stopping right after
    // keeps the boss from striking on its own between the timed blows.
    phantom.PlayPhantom();
    phantom.StopPhantom();
    const SkillData& basic = *SkillDataManager::Instance()->GetDefaultSkillData();
    // Returns the crowd control of the latest hit and clears the list for the next strike. The
    // three frames let the hit reach the target's collider.
    auto strike = [&] {
        phantom.SendDamage(basic);
        world.Frames(3);
        EXPECT_FALSE(target.hits.empty());
        // A failed EXPECT does not stop the test, so the empty list is handled here before back()
        // is called.
        const CCType cc = target.hits.empty() ? CCType::None : target.hits.back().CCApplyData.CCTypeEnum;
        target.hits.clear();
        return cc;
    };
    world.Seconds(1);
    EXPECT_EQ(strike(), CCType::None) << "the first push comes 6 s after the fight starts";
    // 1 s, three frames and 5.2 s add up to about 6.25 s, just past the wait. The third strike
    // comes only about 1 s after that push and must not push again.
    world.Seconds(5.2);
    EXPECT_EQ(strike(), CCType::Knockback);
    world.Seconds(1);
    EXPECT_EQ(strike(), CCType::None);
}

TEST_F(PhantomBossOnItsRow, AFallRaisesItBehindTheHeroAndReleasesItOnceAboutTwoSecondsLater) {
    phantom.PlayPhantom();
    // Five times the row's 1000 HP, so this one hit is enough.
    phantom.OnDamage(BossWorld::Hit(5000));
    EXPECT_TRUE(phantom.IsDead());
    EXPECT_EQ(dead, 1);
    EXPECT_FALSE(phantom.Owner().GetComponent<engine::BoxTrigger>()->Enabled())
        << "its colliders are off while it lies";
    phantom.OnDamage(BossWorld::Hit(5000));
    EXPECT_EQ(dead, 1) << "a fallen boss takes no more hits";

    // The move behind the hero comes before the release: at 1.6 s the boss already stands 3 to the
    // left, at 1.8 s it has been released. The 3 s after that show that the scene does not repeat.
    world.Seconds(1.6);
    EXPECT_EQ(released, 0);
    EXPECT_FLOAT_EQ(phantom.WorldPosition().x, world.hero->WorldPosition().x - 3) << "behind the hero, who faces right";
    world.Seconds(0.2);
    EXPECT_EQ(released, 1);
    world.Seconds(3);
    EXPECT_EQ(released, 1);
}

// The second change passes true to enter Dead again from Dead. The first scene would have released
// the boss before 2 s, so none at 1 + 1.6 = 2.6 s means that scene was dropped, and one at 2.9 s
// comes from the second.
TEST_F(PhantomBossOnItsRow, ASecondFallStartsTheDeathSceneOverAndStillReleasesOnce) {
    phantom.ChangeState(CharacterState::Dead);
    world.Seconds(1);
    phantom.ChangeState(CharacterState::Dead, true);
    world.Seconds(1.6);
    EXPECT_EQ(released, 0) << "the release waits for the scene that runs now";
    world.Seconds(0.3);
    EXPECT_EQ(released, 1);
}

TEST_F(PhantomBossOnItsRow, ANewRowDuringADeathSceneCancelsItsRelease) {
    phantom.ChangeState(CharacterState::Dead);
    world.Seconds(0.6);
    // Set 0.6 s into the scene, before its release is due. The 3 s that follow are longer than a
    // whole scene, so a routine still running would have raised the count.
    phantom.SetPhantomData(row);
    phantom.StopPhantom();
    world.Seconds(3);
    EXPECT_EQ(released, 0);
    EXPECT_EQ(phantom.State(), CharacterState::Idle);
    EXPECT_FALSE(phantom.DeathRoutineRunning());
}

// Builds the boss from its shipped template in a bare application, not through the fixture, so the
// links between its parts come from the template and Init.
TEST(ShippedPhantom, IsTheKnightsDarkTwinBehindTheHeroWithOneColliderTheHerosSideStrikes) {
    auto app = std::make_unique<engine::Application>();
    AssetBundleManager::Install(*app, engine::AssetStore::ContentBesideProgram(engine::ProgramFolder() / "game-tests"));
    // The shared package is added before the template is built from the in-game content.
    ASSERT_TRUE(engine::TemplateLoader::Of(*app)->AddSharedPackage("ContentResources/GlobalContent"));
    auto description =
        AssetBundleManager::GetAsset<engine::ObjectTemplate>("ContentResources/InGameContent", "PhantomController");
    ASSERT_TRUE(description);
    engine::GameObject* built = engine::TemplateLoader::Of(*app)->Instantiate(*description, nullptr);
    ASSERT_NE(built, nullptr);
    PhantomController* phantom = built->GetComponent<PhantomController>();
    ASSERT_NE(phantom, nullptr);
    phantom->Init();
    EXPECT_EQ(phantom->MyActorType(), ActorType::PhantomKnight);
    EXPECT_EQ(phantom->AniResourceKey(), "Morvaine");
    EXPECT_EQ(phantom->AniVariationNum(), 2);
    EXPECT_EQ(phantom->AddSortingRenderer(), PhantomController::kSortingOffset);
    EXPECT_TRUE(phantom->AniController());
    EXPECT_TRUE(phantom->CCState());
    EXPECT_TRUE(phantom->HPBar());
    const auto colliders = built->GetComponentsInChildren<engine::BoxTrigger>(true);
    ASSERT_EQ(colliders.size(), 1u);
    EXPECT_EQ(colliders[0]->Owner().Layer(), BattleLayers::kMonster);
    // The way a hit takes: from the collider's object to its receiver, and from there to the
    // phantom. A receiver without its controller would leave the boss unable to take hits.
    SkillHitReceiver* receiver = SkillHitReceiver::Find(colliders[0]->Owner());
    ASSERT_NE(receiver, nullptr);
    EXPECT_EQ(receiver->CharacterController(), phantom);
}

}  // namespace
}  // namespace Varnholt::test
