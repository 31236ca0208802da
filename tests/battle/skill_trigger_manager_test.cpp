// Hit boxes: placed in a frame, they collect the opposite side's receivers in the next physics step and
// deliver the hit in the step after; Enemy-target skills skip the box. A hero skill bursts where it lands.

#include <gtest/gtest.h>

#include "battle/skill/combat_links.h"
#include "battle/skill/skill_hit_burst.h"
#include "battle/skill/skill_trigger_manager.h"
#include "combat_fixture.h"

namespace Varnholt::Testing {
namespace {

// The other fields keep their defaults, so a hit carries its value and nothing else.
DamageData Hit(double value) {
    DamageData hit;
    hit.DamageValue = value;
    return hit;
}

// Both boxes are placed before any step and share the same two steps. The knight at 0 reaches the
// monster at 0.5 but not the one at 3, and the ally at 0.3 stands inside his box without being
// hit.
TEST(SkillTriggerManager, DeliversInTheSecondPhysicsStepToTheOppositeSideOnly) {
    CombatFixture battle;
    TestActor& knight = battle.Spawn(ActorType::Knight, 0);
    TestActor& near = battle.Spawn(ActorType::Monster, 0.5f);
    TestActor& far = battle.Spawn(ActorType::Monster, 3.0f);
    TestActor& ally = battle.Spawn(ActorType::Ally, 0.3f);
    TestActor& monster = battle.Spawn(ActorType::Monster, 4.0f);
    SkillTriggerManager& boxes = *SkillTriggerManager::Instance();
    // Both rows are named locals because a box refers to its row until it resolves, which happens
    // in a later step.
    const SkillData swing = MakeSkill(1, SkillTarget::None, 2);
    const SkillData bite = MakeSkill(2, SkillTarget::None, 2);

    // Two attacks in the same frame, from either side.
    boxes.RecvDamageDate(swing, Hit(40), knight, ActorType::Knight);
    boxes.RecvDamageDate(bite, Hit(7), monster, ActorType::Monster);
    EXPECT_EQ(boxes.PendingCount(), 2u);
    battle.Step();
    EXPECT_TRUE(near.hits.empty()) << "the first step only collects";
    battle.Step();
    EXPECT_EQ(near.hits, std::vector<double>{40});
    EXPECT_TRUE(far.hits.empty()) << "out of the box";
    EXPECT_TRUE(ally.hits.empty()) << "a knight's box ignores his own side";
    // The attacking monster is out of the knight's reach at x 4 and is not caught by its own box
    // either.
    EXPECT_TRUE(monster.hits.empty());
    EXPECT_TRUE(knight.hits.empty()) << "the monster's box at x 4 reaches nobody of the player's side";
    EXPECT_EQ(boxes.PendingCount(), 0u);
    EXPECT_EQ(boxes.IdleBoxCount(), boxes.BoxCount()) << "both boxes are back in the pool";

    // The monster's box at the knight reaches him and his ally, not the monster beside them.
    boxes.RecvDamageDate_SetPos(bite, Hit(7), monster, {0.2f, -0.7f, 0}, ActorType::Monster);
    battle.Step(2);
    EXPECT_EQ(knight.hits, std::vector<double>{7});
    EXPECT_EQ(ally.hits, std::vector<double>{7});
    EXPECT_EQ(near.hits.size(), 1u);
    EXPECT_EQ(boxes.BoxCount(), 2u) << "the pool made no box beyond its first two";
}

// Counted in steps: the first collects for the swing, the second delivers it and places the
// riposte, the third collects for the riposte and the fourth delivers that. Were the new box
// handled within the pass that created it, the knight would be hit too early or with no contacts
// gathered.
TEST(SkillTriggerManager, ABoxPlacedByAHitWaitsItsOwnTwoSteps) {
    CombatFixture battle;
    TestActor& knight = battle.Spawn(ActorType::Knight, 0);
    TestActor& monster = battle.Spawn(ActorType::Monster, 0.5f);
    const SkillData swing = MakeSkill(1, SkillTarget::None, 2);
    const SkillData riposte = MakeSkill(2, SkillTarget::None, 2);
    // The monster strikes back the moment it is hit, from inside the resolution.
    monster.onHit = [&] {
        SkillTriggerManager::Instance()->RecvDamageDate(riposte, Hit(3), monster, ActorType::Monster);
    };
    SkillTriggerManager::Instance()->RecvDamageDate(swing, Hit(40), knight, ActorType::Knight);
    battle.Step(2);
    EXPECT_EQ(monster.hits.size(), 1u);
    // The riposte has just been placed at this point, in the same step that hit the monster.
    EXPECT_TRUE(knight.hits.empty());
    battle.Step();
    EXPECT_TRUE(knight.hits.empty()) << "its contacts are collected first";
    battle.Step();
    EXPECT_EQ(knight.hits, std::vector<double>{3});
}

TEST(SkillTriggerManager, ALineBoxReachesOnlyTheFacedSide) {
    CombatFixture battle;
    TestActor& knight = battle.Spawn(ActorType::Knight, 0);
    TestActor& behind = battle.Spawn(ActorType::Monster, -1.0f);
    TestActor& ahead = battle.Spawn(ActorType::Monster, 1.5f);
    SkillData thrust = MakeSkill(1, SkillTarget::None, 2);
    // A line box extends from the attacker to the side he faces, so the monster at -1 is missed
    // although it is nearer than the one at 1.5.
    thrust.TargetDirectionEnum = TargetDirection::Line;

    SkillTriggerManager::Instance()->RecvDamageDate(thrust, Hit(5), knight, ActorType::Knight);
    battle.Step(2);
    EXPECT_EQ(ahead.hits.size(), 1u);
    EXPECT_TRUE(behind.hits.empty());

    // The facing is read for each new box: after the turn the same row hits the monster behind,
    // and the one ahead stays at one hit.
    knight.ChangeCharacterLookAtDirection(StageGenerateDirections::Left);
    SkillTriggerManager::Instance()->RecvDamageDate(thrust, Hit(5), knight, ActorType::Knight);
    battle.Step(2);
    EXPECT_EQ(behind.hits.size(), 1u);
    EXPECT_EQ(ahead.hits.size(), 1u);
}

TEST(SkillTriggerManager, SplashAndCountApplyToWhatTheBoxTouched) {
    CombatFixture battle;
    TestActor& knight = battle.Spawn(ActorType::Knight, 0);
    std::vector<TestActor*> monsters;
    for (float x : {0.2f, 0.4f, 0.6f, 0.8f}) monsters.push_back(&battle.Spawn(ActorType::Monster, x));
    const SkillData cleave = MakeSkill(1, SkillTarget::Near, 2, 3, 0.5);
    SkillTriggerManager::Instance()->RecvDamageDate(cleave, Hit(100), knight, ActorType::Knight);
    battle.Step(2);
    EXPECT_EQ(monsters[0]->hits, std::vector<double>{100});
    EXPECT_EQ(monsters[1]->hits, std::vector<double>{50});
    EXPECT_EQ(monsters[2]->hits, std::vector<double>{25});
    EXPECT_TRUE(monsters[3]->hits.empty()) << "three targets at most";
}

// A Stage actor has no opposite side, so the monster and the knight within reach are both left
// out. The callback must still come once, with an empty list, so that a caller waiting for targets
// gets an answer.
TEST(SkillTriggerManager, AKindWithoutASideCollectsNothing) {
    CombatFixture battle;
    TestActor& stage = battle.Spawn(ActorType::Stage, 0);
    battle.Spawn(ActorType::Monster, 0.2f);
    battle.Spawn(ActorType::Knight, 0.1f);
    int calls = 0;
    // Starts at a value the callback can't report here, so the 0 below must have been written by
    // it.
    std::size_t found = 99;
    const SkillData skill = MakeSkill(1, SkillTarget::None, 3);  // a hit box keeps its row until it resolves
    SkillTriggerManager::Instance()->JustRecvTargetData(skill, stage, ActorType::Stage,
                                                        [&](const std::vector<SkillHitReceiver*>& list) {
                                                            ++calls;
                                                            found = list.size();
                                                        });
    battle.Step(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(found, 0u);
}

// The same row is sent twice. With the Enemy target the hit goes out through OnGlobalMonsterAttack
// during the call itself, before any step, and no box is left pending. With the target changed to
// None it takes the usual way through a box.
TEST(SkillTriggerManager, AnEnemyTargetSkillReachesEveryMonsterWithoutABox) {
    CombatFixture battle;
    TestActor& knight = battle.Spawn(ActorType::Knight, 0);
    TestActor& monster = battle.Spawn(ActorType::Monster, 0.3f);
    std::vector<double> global;
    int shakes = 0;
    CombatLinks& links = CombatLinks::Of(battle.app);
    links.OnGlobalMonsterAttack = [&](const DamageData& hit) { global.push_back(hit.DamageValue); };
    links.DoShake = [&] { ++shakes; };
    SkillData storm = MakeSkill(1, SkillTarget::Enemy, 1);
    storm.SkillTriggerEnum = SkillTrigger::Active;

    SkillTriggerManager::Instance()->RecvDamageDate(storm, Hit(12), knight, ActorType::Knight);
    EXPECT_EQ(global, std::vector<double>{12});
    EXPECT_EQ(SkillTriggerManager::Instance()->PendingCount(), 0u);
    battle.Step(2);
    EXPECT_TRUE(monster.hits.empty()) << "the monster manager delivers it, not a box";
    EXPECT_EQ(shakes, 0);

    // A knight's Active skill through a box shakes the camera when it resolves.
    storm.SkillTargetEnum = SkillTarget::None;
    SkillTriggerManager::Instance()->RecvDamageDate(storm, Hit(12), knight, ActorType::Knight);
    battle.Step(2);
    EXPECT_EQ(monster.hits.size(), 1u);
    // The count was still 0 after the global attack, so the one shake belongs to the box.
    EXPECT_EQ(shakes, 1);
}

// Two conditions decide on a burst, the shooter being the knight and the trigger being Active; the
// element then picks the name. The hit itself lands in all four cases, burst or not.
TEST(SkillTriggerManager, OnlyTheKnightsActiveSkillsBurstOnEachTargetInTheirElementsColour) {
    struct Case {
        const char* what;
        ActorType shooter;
        SkillTrigger trigger;
        ElementType element;
        std::vector<std::string> bursts;
    };
    const std::vector<Case> cases = {
        {"a fire skill of the knight",
         ActorType::Knight,
         SkillTrigger::Active,
         ElementType::Fire,
         {"FX_Skill_Fire", "FX_Skill_Fire"}},
        {"a skill with no element", ActorType::Knight, SkillTrigger::Active, ElementType::None, {"FX_Hit", "FX_Hit"}},
        {"the knight's plain swing", ActorType::Knight, SkillTrigger::Basic, ElementType::Fire, {}},
        {"an ally's skill", ActorType::Ally, SkillTrigger::Active, ElementType::Water, {}},
    };
    for (const Case& c : cases) {
        // A fresh fixture per case, so links, pool and actors start anew.
        CombatFixture battle;
        TestActor& shooter = battle.Spawn(c.shooter, 0);
        TestActor& first = battle.Spawn(ActorType::Monster, 0.4f);
        battle.Spawn(ActorType::Monster, -0.4f);
        // The first burst is a real object, so that its place can be read.
        engine::GameObject& spark = battle.app.CreateObject("spark");
        std::vector<std::string> asked;
        CombatLinks::Of(battle.app).GetParticle = [&](std::string_view tag, std::string_view name) {
            EXPECT_EQ(tag, "FX_Resources");
            asked.emplace_back(name);
            // The first request gets the spark and the second gets null, so the test also covers a
            // particle that can't be supplied: the name is still asked for and the hits still
            // land.
            return asked.size() == 1 ? &spark : nullptr;
        };
        SkillData skill = MakeSkill(1, SkillTarget::None, 2);
        skill.SkillTriggerEnum = c.trigger;
        skill.ElementEnum = c.element;

        SkillTriggerManager::Instance()->RecvDamageDate(skill, Hit(5), shooter, c.shooter);
        battle.Step(2);
        EXPECT_EQ(first.hits.size(), 1u) << c.what;
        EXPECT_EQ(asked, c.bursts) << c.what;
        if (!c.bursts.empty()) {
            EXPECT_TRUE(spark.ActiveSelf()) << c.what;
            const glm::vec3 at = spark.GetTransform().Position();
            // The actors stand at y -0.7, and 0.35 above that gives -0.35.
            EXPECT_NEAR(at.y, -0.7f + 0.35f, 1e-5) << c.what << ": about the middle of the monster";
            // Either monster may be served first, so both 0.4 and -0.4 are accepted.
            EXPECT_TRUE(std::abs(at.x - 0.4f) < 1e-5 || std::abs(at.x + 0.4f) < 1e-5) << c.what;
        }
    }
}

// The names are matched by other assets, so each one is spelled out here instead of being built
// from the enumerator.
TEST(SkillTriggerManager, EachElementHasItsOwnBurst) {
    EXPECT_EQ(SkillBurstName(ElementType::Light), "FX_Skill_Light");
    EXPECT_EQ(SkillBurstName(ElementType::Darkness), "FX_Skill_Darkness");
    EXPECT_EQ(SkillBurstName(ElementType::Water), "FX_Skill_Water");
    EXPECT_EQ(SkillBurstName(ElementType::Fire), "FX_Skill_Fire");
    EXPECT_EQ(SkillBurstName(ElementType::Grass), "FX_Skill_Grass");
    // 42 is cast in from outside the named elements to reach the fallback.
    EXPECT_EQ(SkillBurstName(static_cast<ElementType>(42)), "FX_Hit") << "an unknown element gets the plain flash";
}

}  // namespace
}  // namespace Varnholt::Testing
