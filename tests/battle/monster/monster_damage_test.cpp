// A monster's damage intake, its hit and death states, and the kill and boss events they raise.

#include <gtest/gtest.h>

#include "battle/monster/monster_fixture.h"

namespace Varnholt::test {
namespace {

// Adds nothing to the fixture but gives these tests their own suite name. Each TEST_F builds a new
// fixture, so stats, monsters and listeners do not carry over from one test to the next.
class MonsterDamageTest : public MonsterFixture {};

TEST_F(MonsterDamageTest, TakesHitsThroughTheElementAndBossFactorsRoundedHalfToEven) {
    struct Case {
        // One row is one spawn and one hit. The boss factor is a percentage, and the last field is
        // the HP the hit must take away, not what remains.
        int id;
        bool boss;
        double bossDamage, value;
        ElementType element;
        int type;
        double lost;
    };
    const int normal = static_cast<int>(DamageType::NomalDamage);
    const int none = static_cast<int>(DamageType::NoneDamage);
    // The halves are chosen to tell rounding rules apart: rounding half up would turn 2.5 into 3
    // and 4.5 into 5, and cutting off would turn 7.5 into 7. Only half to even gives 2, 4 and 8.
    const Case cases[] = {
        {Monsters::Melee, false, 100, 2.5, ElementType::None, normal, 2},  // halves go to the even side
        {Monsters::Melee, false, 100, 3.5, ElementType::None, normal, 4},
        {Monsters::Melee, false, 300, 3.5, ElementType::None, normal, 4},  // the boss factor is for bosses
        {Monsters::Melee, true, 150, 5, ElementType::None, normal, 8},     // 7.5 goes to 8
        {Monsters::Melee, true, 150, 3, ElementType::None, normal, 4},     // 4.5 goes to 4
        {Monsters::Fire, false, 100, 10, ElementType::Water, normal, 13},  // fire is weak to water
        {Monsters::Fire, false, 100, 10, ElementType::Grass, normal, 7},
        {Monsters::Fire, true, 200, 10, ElementType::Water, normal, 26},  // both factors, in double
        {Monsters::Melee, false, 100, 40, ElementType::None, none, 0},    // crowd control only
    };
    for (const Case& c : cases) {
        // Written anew for each row, before the spawn, because the stat would otherwise keep the
        // previous row's percentage.
        SetStat(StatType::BossDamage, c.bossDamage);
        // With 1000 HP against a largest hit of 40, no row kills its monster, so the loss is never
        // cut short at zero.
        MonsterController* monster = Spawn(c.id, c.boss, 1000);
        ASSERT_NE(monster, nullptr);
        DamageData hit = Hit(c.value);
        hit.DamageElement = c.element;
        hit.DamageType = c.type;
        monster->OnDamage(hit);
        EXPECT_DOUBLE_EQ(monster->MaxHP() - monster->CurrentHP(), c.lost)
            << c.id << (c.boss ? " boss " : " ") << c.value << " x" << c.bossDamage;
    }
}

TEST_F(MonsterDamageTest, TheHerosEnemyStatsScaleItsHealthAndAttack) {
    // Both stats are percentages and are set before the spawn: 200 HP at 150 gives 300, and an
    // attack of 30 at 50 gives 15. The range of 1.2 comes from the chart row and is not scaled.
    SetStat(StatType::EnemyHP, 150);
    SetStat(StatType::EnemyATK, 50);
    MonsterController* monster = Spawn(Monsters::Melee, false, 200, 30);
    EXPECT_DOUBLE_EQ(monster->MaxHP(), 300);
    EXPECT_DOUBLE_EQ(monster->CurrentHP(), 300);
    EXPECT_DOUBLE_EQ(monster->MyDamage(), 15);
    EXPECT_FLOAT_EQ(monster->AttackRange(), 1.2f);
    EXPECT_EQ(monster->MyActorType(), ActorType::Monster);
}

TEST_F(MonsterDamageTest, ANormalMonsterFlinchesOnceABossOnlyUnderCrowdControl) {
    MonsterController* monster = Spawn(Monsters::Melee);
    MonsterController* boss = Spawn(Monsters::Melee, true);
    Frames(1);
    monster->OnDamage(Hit(1));
    EXPECT_EQ(monster->State(), CharacterState::Hit);
    Frames(12);  // 0.2 s into the 0.4 s recovery
    monster->OnDamage(Hit(1));
    // Now 25 frames, about 0.42 s, have passed since the first hit, just beyond the 0.4 s
    // recovery. Had the second hit restarted it at 0.2 s, the monster would stay in Hit until 0.6
    // s.
    Frames(13);
    EXPECT_NE(monster->State(), CharacterState::Hit) << "the second hit did not restart the recovery";

    // The state is remembered rather than named, since the check is only that a plain hit leaves
    // the boss doing what it did.
    const CharacterState before = boss->State();
    boss->OnDamage(Hit(1));
    EXPECT_EQ(boss->State(), before);
    boss->OnDamage(Hit(1, CCType::Slow, 1));
    EXPECT_EQ(boss->State(), CharacterState::Hit);
}

TEST_F(MonsterDamageTest, AStunKeepsANormalMonsterInHitForItsTime) {
    MonsterController* monster = Spawn(Monsters::Melee);
    monster->OnDamage(Hit(1, CCType::Stun, 2));
    EXPECT_DOUBLE_EQ(monster->HitRecoveryTime(), 2);
    Frames(100);  // 1.67 s
    EXPECT_EQ(monster->State(), CharacterState::Hit);
    // 125 frames in all, about 2.08 s, which is just past the stun of 2 s.
    Frames(25);
    EXPECT_NE(monster->State(), CharacterState::Hit);
    EXPECT_FALSE(monster->HasBorrowedMaterial()) << "leaving Hit gives the flash material back";
}

TEST_F(MonsterDamageTest, EachDeathIsReportedOnceAndABossAlsoAsABoss) {
    std::vector<MonsterController*> kills, bossKills;
    std::vector<std::pair<double, double>> bossHp;
    engine::GameObject& listener = app->CreateObject("Listener");
    manager->m_sendKillMonster.Add(listener, [&](MonsterController& m) {
        // Raised while the monster still stands: its state turns Dead afterwards.
        EXPECT_FALSE(m.IsDead());
        kills.push_back(&m);
    });
    manager->m_sendKillBoss.Add(listener, [&](MonsterController& m) { bossKills.push_back(&m); });
    manager->m_sendBossHp.Add(listener, [&](double current, double total) { bossHp.emplace_back(current, total); });

    MonsterController* monster = Spawn(Monsters::Melee, false, 10);
    // Three attempts at one death: a hit of 30 on 10 HP, another hit on the dead monster, and a
    // direct call to the manager. The kill list must still hold a single entry.
    monster->OnDamage(Hit(30));
    monster->OnDamage(Hit(30));
    manager->DeadMonster(monster->SpawnID(), false);
    EXPECT_TRUE(monster->IsDead());
    EXPECT_EQ(kills, std::vector<MonsterController*>{monster});
    EXPECT_TRUE(bossKills.empty());
    EXPECT_TRUE(bossHp.empty());

    MonsterController* boss = Spawn(Monsters::Melee, true, 100);
    // From 100 HP the reports run 60, then 0 rather than -10, and the third hit adds none.
    boss->OnDamage(Hit(40));
    boss->OnDamage(Hit(70));
    boss->OnDamage(Hit(70));
    // The boss counts among the ordinary kills as well, so the slime-sized kill before it and this
    // one make two.
    EXPECT_EQ(kills.size(), 2u);
    EXPECT_EQ(bossKills, std::vector<MonsterController*>{boss});
    const std::vector<std::pair<double, double>> expected{{60, 100}, {0, 100}};
    EXPECT_EQ(bossHp, expected) << "one report a hit, the killing one too, none once dead";

    // The dead go back to the pool after their fade.
    Frames(40);
    EXPECT_FALSE(monster->Owner().ActiveSelf());
    EXPECT_FALSE(boss->Owner().ActiveSelf());
    EXPECT_FALSE(boss->HasBorrowedMaterial());
    // Both bodies are back, so the pool counts its full ten again.
    EXPECT_EQ(manager->PooledMonsterCount(), 10u);
}

TEST_F(MonsterDamageTest, AGlobalAttackLandsAtEachMonstersNextFrameStep) {
    int kills = 0;
    manager->m_sendKillMonster.Add(manager->Owner(), [&](MonsterController&) { ++kills; });
    MonsterController* first = Spawn(Monsters::Melee, false, 50);
    MonsterController* second = Spawn(Monsters::Melee, false, 500);
    manager->OnGlobalMonsterAttack(Hit(10));
    manager->OnGlobalMonsterAttack(Hit(60));  // the later one replaces the first
    // The attack is only held at this point; health and kills must not move until a frame runs.
    EXPECT_DOUBLE_EQ(first->CurrentHP(), 50);
    EXPECT_EQ(kills, 0);
    Frames(1);
    EXPECT_EQ(kills, 1);
    EXPECT_TRUE(first->IsDead());
    // 500 less 60 is 440. Adding both attacks up would leave 430, and keeping the earlier one 490.
    EXPECT_DOUBLE_EQ(second->CurrentHP(), 440);
}

TEST_F(MonsterDamageTest, DamageAndHealingOverTimeUseTheMaximumHealth) {
    MonsterController* monster = Spawn(Monsters::Melee, false, 1000);
    monster->CCDOT(0.105);  // 105 exactly
    EXPECT_DOUBLE_EQ(monster->CurrentHP(), 895);
    // Half of the maximum is 500, which would carry 895 to 1395 without the limit.
    monster->CCHOT(0.5);
    EXPECT_DOUBLE_EQ(monster->CurrentHP(), 1000) << "healing stops at the maximum";
    int kills = 0;
    manager->m_sendKillMonster.Add(manager->Owner(), [&](MonsterController&) { ++kills; });
    // One and a half times the maximum, so health has to stop at 0 instead of going to -500.
    monster->CCDOT(1.5);
    EXPECT_TRUE(monster->IsDead());
    EXPECT_DOUBLE_EQ(monster->CurrentHP(), 0);
    // Neither call may touch a dead monster: the damage must not raise a second kill, and the
    // healing must not bring it back.
    monster->CCDOT(0.5);
    monster->CCHOT(0.5);
    EXPECT_DOUBLE_EQ(monster->CurrentHP(), 0);
    EXPECT_EQ(kills, 1);
}

TEST_F(MonsterDamageTest, AHitThatIsNoNumberCountsAsNothing) {
    MonsterController* monster = Spawn(Monsters::Melee, true, 100);
    std::vector<double> reported;
    manager->m_sendBossHp.Add(manager->Owner(), [&](double current, double) { reported.push_back(current); });
    // A NaN that got into the health would stay there through later sums. A boss is used because
    // its hits are also reported, and the listener must get one report with the untouched 100.
    monster->OnDamage(Hit(std::nan("")));
    EXPECT_DOUBLE_EQ(monster->CurrentHP(), 100);
    EXPECT_EQ(reported, std::vector<double>{100});
}

}  // namespace
}  // namespace Varnholt::test
