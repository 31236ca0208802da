// The hits the hero takes (the factors, rounding in single precision with halves to even, stun and
// knockback, death, also from a skill's own HP cost, and the reset to full health) and the one he deals.

#include <string>
#include <vector>

#include "battle/hero/hero_fixture.h"
#include "battle/skill/battle_layers.h"
#include "battle/skill/skill_hit_receiver.h"
#include "data/charts/skill_rows.h"
#include "engine/physics/box_trigger.h"

namespace Varnholt::test {
namespace {

using S = CharacterState;

// With the defaults this is a plain hit, with no element and no crowd control, so just the value
// counts.
DamageData Hit(double value, ElementType element = ElementType::None, CCType cc = CCType::None, float ccTime = 0) {
    DamageData hit;
    hit.DamageValue = value;
    hit.DamageElement = element;
    hit.CCApplyData.CCTypeEnum = cc;
    hit.CCApplyData.CCTime = ccTime;
    return hit;
}

TEST(PlayerControllerHit, TakesTheFactorsInDoubleAndRoundsInSinglePrecisionHalvesToEven) {
    struct Case {
        const char* what;
        double damage;
        double receivePercent;
        ElementType attack;
        double lost;
    };
    // Near 2.5 neighbouring floats lie about 0.00000024 apart, so 2.50000001 falls back to 2.5 and
    // then goes to the even 2. The stat row gets to the same half another way: 5 at 50 percent is
    // 2.5, and 2 HP are lost.
    const Case cases[] = {
        {"a half rounds to nothing", 0.5, 100, ElementType::None, 0},
        {"1.5 to 2", 1.5, 100, ElementType::None, 2},
        {"2.5 to 2", 2.5, 100, ElementType::None, 2},
        {"3.5 to 4", 3.5, 100, ElementType::None, 4},
        // In double this is above the half and would cost 3; as a float it is exactly 2.5.
        {"single precision", 2.50000001, 100, ElementType::None, 2},
        {"the ReceiveDamage stat", 5, 50, ElementType::None, 2},
        {"the hero's element: Water is weak to Grass", 10, 100, ElementType::Grass, 13},
        {"and strong against Fire", 10, 100, ElementType::Fire, 7},
        {"a negative hit heals nothing beyond full", -5, 100, ElementType::None, 0},
    };
    // A new world for each row, so that neither lost HP nor a changed stat carries over to the
    // next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeroWorld world(R"(<Object name="PlayerController"><PlayerController m_myActorType="Knight"
            m_myelement="Water" testmode="true" testspeed="0"/></Object>)");
        // Written before the reset and the hit, so that the hit is counted with the row's
        // percentage. The check for 100 HP makes sure that the subtraction below starts from full
        // health.
        PlayerDataManager::Instance()->SetServerOperStatValue(StatType::ReceiveDamage, c.receivePercent);
        world.hero->ResetPlayer();
        ASSERT_EQ(world.hero->CurrentHP(), 100);
        world.hero->OnDamage(Hit(c.damage, c.attack));
        EXPECT_EQ(world.hero->CurrentHP(), 100 - c.lost);
    }
}

// Damage is kept at 1 for each hit, so the hero is far from death and his state changes through
// crowd control alone.
TEST_F(HeroFixture, StunOrKnockbackHoldTheHeroInHitForTheHitsTimeFromTheFirstOne) {
    hero->StartHunting();
    hero->OnDamage(Hit(1, ElementType::None, CCType::Slow, 1));
    EXPECT_EQ(hero->State(), S::Run) << "only Stun and Knockback stop the hero";

    hero->OnDamage(Hit(1, ElementType::None, CCType::Stun, 1.0f));
    EXPECT_EQ(hero->State(), S::Hit);
    EXPECT_TRUE(hero->CanCoolTime()) << "the decks count on while the hero is hit";
    // Half a second into the first hold of 1 s. The second hit lands while the hero is still in
    // Hit.
    Frames(30);
    hero->OnDamage(Hit(1, ElementType::None, CCType::Knockback, 1.0f));
    EXPECT_EQ(hero->HitRecoveryTime(), 1.0f);
    // 30 + 27 frames are 0.95 s since the first hit, just short of its 1 s. Five more make about
    // 1.03 s and the hero runs again. Had the second hit started the time anew, he would be held
    // until frame 90.
    Frames(27);
    EXPECT_EQ(hero->State(), S::Hit);
    Frames(5);
    EXPECT_EQ(hero->State(), S::Run) << "the second hit changed the length, not the start";
}

TEST_F(HeroFixture, DeathIsFinalUntilTheResetWhichRestoresFullHealthAtHome) {
    int deaths = 0, backgrounds = 0;
    // Both links just count, so the test sees how often each is called as well as whether it is.
    heroes->links.PlayerDead = [&] { ++deaths; };
    heroes->links.ResetBGManager = [&] { ++backgrounds; };
    const glm::vec3 home = hero->WorldPosition();
    EXPECT_EQ(home.y, -0.7f);
    EXPECT_FALSE(heroes->CanCoolTime()) << "None";
    hero->StartHunting();
    EXPECT_TRUE(heroes->CanCoolTime());

    // More than the 100 HP he has: the HP stop at 0 and do not go to -50.
    hero->OnDamage(Hit(150));
    EXPECT_EQ(hero->State(), S::Dead);
    EXPECT_EQ(hero->CurrentHP(), 0);
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(heroes->CanCoolTime());
    // Damage, healing, damage over time and a new hunt are each tried on the dead hero. None may
    // change his HP or state or report his death a second time.
    hero->OnDamage(Hit(10));
    hero->HPRecoverPer(1.0);
    hero->CCDOT(0.5);
    heroes->StartHunting();
    Frames(3);
    EXPECT_EQ(hero->State(), S::Dead) << "no run at 0 HP, where no hit could reach the hero";
    EXPECT_EQ(hero->CurrentHP(), 0) << "a dead hero takes and heals nothing";
    EXPECT_EQ(deaths, 1);

    // Moves him away from home first, so the reset has a position to restore.
    hero->GetTransform().SetPosition(home + glm::vec3(3, 0, 0));
    heroes->ResetPlayer();
    EXPECT_EQ(hero->State(), S::Idle);
    EXPECT_EQ(hero->CurrentHP(), 100);
    EXPECT_EQ(hero->WorldPosition(), home);
    EXPECT_EQ(backgrounds, 1);
    EXPECT_FALSE(heroes->CanCoolTime()) << "Idle";
}

TEST_F(HeroFixture, ASkillWhoseHPCostTakesTheLastOfItLeavesTheHeroDeadNotCasting) {
    int deaths = 0;
    heroes->links.PlayerDead = [&] { ++deaths; };
    // Skill 5 costs 100 HP, all that the hero has. It is a buff and needs no monster, so he tries
    // to cast it as soon as he runs.
    Deck(5);
    hero->StartHunting();
    Frames(2);
    EXPECT_EQ(hero->State(), S::Dead);
    EXPECT_EQ(hero->CurrentHP(), 0);
    EXPECT_EQ(deaths, 1);
}

/// A monster that records the hits that reach it.
class Target : public StandInMonster {
public:
    // Takes the place of the usual damage handling: the value is noted and no health is lost, so
    // the target stays alive however often it is hit.
    void OnDamage(DamageData damage) override { taken.push_back(damage.DamageValue); }
    std::vector<double> taken;
};

TEST(PlayerControllerSendDamage, TheHerosHitReachesAMonsterInHisBoxWithTheDevelopersValue) {
    // With testDamageMode on, the hit carries testDamage, so the expected 42 does not depend on
    // stats or on the skill's row.
    HeroWorld world(R"(<Object name="PlayerController"><PlayerController m_myActorType="Knight" testmode="true"
        testspeed="0" testDamageMode="true" testDamage="42"/></Object>)");
    engine::GameObject& monster = world.app->CreateObject("monster");
    monster.SetLayer(BattleLayers::kMonster);
    // The box is 0.5 wide and centred 0.4 to the right, so it covers 0.15 to 0.65 from the hero,
    // well inside the basic attack's range of 1.
    monster.GetTransform().SetPosition(world.hero->WorldPosition() + glm::vec3(0.4f, 0, 0));
    Target& target = monster.AddComponent<Target>();
    monster.AddComponent<engine::BoxTrigger>().SetSize({0.5f, 0.8f});
    // The link from physics to the monster: the receiver on the same object passes a hit on to the
    // controller it is given.
    monster.AddComponent<SkillHitReceiver>().SetCharacterController(&target);

    // Called directly, with no hunt and no swing, so just the way from the hit box to the monster
    // is tested.
    world.hero->SendDamage(*world.Skill(100));
    world.Frames(3);
    // Comparing the whole list checks the count too: over three frames the hit must arrive once.
    EXPECT_EQ(target.taken, (std::vector<double>{42}));
}

}  // namespace
}  // namespace Varnholt::test
