// The ally actors in a small fight: one new ally at a time, the dim while any is on screen, every kind's
// appearance running to its end, and their hits reaching monsters through hit resolution.

#include <gtest/gtest.h>

#include "base/random.h"
#include "battle/ally/ally_controller_aleck.h"
#include "battle/ally/ally_controller_melz.h"
#include "battle/ally/ally_fixture.h"
#include "battle/cc/cc_stater.h"
#include "engine/core/game_object.h"

namespace Varnholt::Testing {
namespace {

// An ally without an actor counts as not playing, so callers need no null check of their own.
bool Playing(AllyWorld& world, const AllyData& ally) {
    AllyControllerBase* actor = world.Allies().GetAllyController(ally);
    return actor && actor->IsPlaying;
}

// Follows two overlapping appearances. The gate (CanPlayAlly) and the dim have different
// lifetimes: the gate closes when an ally starts and opens at its action frame, while the dim
// stays until the count on screen is back to zero.
TEST(AllyGate, TheNextAllyWaitsForTheActionFrameAndTheDimLastsUntilTheLastOneLeaves) {
    AllyWorld world;
    world.Monster(1.0f);
    const AllyData& arsh = world.Ally("Arsh", AllySkill(1, SkillTarget::Range, 2, 1));
    const AllyData& richard = world.Ally("Richard", AllySkill(2, SkillTarget::RangeAll, 2.5f));

    ASSERT_TRUE(world.Allies().PlayAlly(arsh));
    // The fixture stores the flag of each DoFade call: false when the dim comes on, true when it
    // goes. One entry here means one call so far.
    EXPECT_EQ(world.fades, std::vector<bool>{false});
    EXPECT_FALSE(world.Allies().PlayAlly(richard)) << "Arsh has not struck yet";
    EXPECT_FALSE(world.Allies().PlayAlly(arsh)) << "an ally already on screen is not started again";

    // Polls once per step of 1/60 s, for at most 2 s, and stops at the first step where the gate
    // is open, so Arsh is still in the middle of his appearance on the next line.
    ASSERT_TRUE(world.RunUntil([&] { return world.Allies().CanPlayAlly(); }, 2));
    EXPECT_TRUE(Playing(world, arsh)) << "the gate opens at the action frame, before the end";
    ASSERT_TRUE(world.Allies().PlayAlly(richard));
    EXPECT_EQ(world.Allies().CurrentPlayAllyCount(), 2);
    EXPECT_EQ(world.fades, std::vector<bool>{false}) << "the dim is already on";

    // Arsh started first and leaves first. His leaving must not send the second fade, because
    // Richard still counts.
    ASSERT_TRUE(world.RunUntil([&] { return !Playing(world, arsh); }, 2));
    EXPECT_TRUE(Playing(world, richard));
    EXPECT_EQ(world.fades, std::vector<bool>{false}) << "one ally is still on screen";
    ASSERT_TRUE(world.RunUntil([&] { return !Playing(world, richard); }, 2));
    EXPECT_EQ(world.Allies().CurrentPlayAllyCount(), 0);
    EXPECT_EQ(world.fades, (std::vector<bool>{false, true}));
    EXPECT_TRUE(world.Allies().CanPlayAlly());
}

// Two sides of one rule: the end of an appearance opens the gate only if that ally has not already
// opened it with its action frame.
TEST(AllyGate, AnAllyThatEndsWithoutActingOpensTheGateAndOneThatActedLeavesItAlone) {
    AllyWorld world;
    world.Monster(1.0f);
    // Richard's attack loses its action frame, as a badly made table might have it.
    for (SpriteAniGroupData& group : world.Table()->SpriteAniGroupData_List)
        if (group.AniResourceKey == "Richard")
            for (SpriteAnimation& animation : group.SpriteAnimation_List)
                for (AnimationActionData& frame : animation.ActionDatas) frame.ActionID = AnimationAction::None;
    const AllyData& richard = world.Ally("Richard", AllySkill(1, SkillTarget::RangeAll, 2.5f));
    const AllyData& arsh = world.Ally("Arsh", AllySkill(2, SkillTarget::Range, 2, 1));

    ASSERT_TRUE(world.Allies().PlayAlly(richard));
    // With no action frame left in his table rows, the end of the appearance is the only thing
    // that can open the gate.
    ASSERT_TRUE(world.RunUntil([&] { return !Playing(world, richard); }, 3));
    EXPECT_TRUE(world.Allies().CanPlayAlly()) << "nothing else would ever let another ally in";
    EXPECT_EQ(world.Allies().CurrentPlayAllyCount(), 0);

    // Arsh strikes and opens the gate, Richard closes it again; Arsh's end must not open it for him.
    ASSERT_TRUE(world.Allies().PlayAlly(arsh));
    // Waiting for the open gate proves that Arsh has acted, which is what makes his later end
    // harmless to Richard's turn.
    ASSERT_TRUE(world.RunUntil([&] { return world.Allies().CanPlayAlly(); }, 2));
    ASSERT_TRUE(world.Allies().PlayAlly(richard));
    // Richard no longer has an action frame, so the gate he closed has to stay shut for as long as
    // he plays, even though Arsh ends meanwhile.
    ASSERT_TRUE(world.RunUntil([&] { return !Playing(world, arsh); }, 2));
    EXPECT_TRUE(Playing(world, richard));
    EXPECT_FALSE(world.Allies().CanPlayAlly());
}

// The distance is taken to the nearest monster, on either side of the hero. A target rule that
// needs no reach starts the ally however far away the monsters are.
TEST(AllyGate, ReachIsTheConditionRangeHalvedForACircleOnlyForTheTargetsThatNeedOne) {
    struct Case {
        SkillTarget target;
        TargetDirection direction;
        float monsterAt;
        bool starts;
    };
    // The condition range is 4 in every case. A circle spreads to both sides, so it reaches 4 / 2
    // = 2: 2.1 is too far and -1.9, behind the hero, is near enough. A line reaches the full 4:
    // 3.9 starts and 4.1 does not. Far starts even at 30.
    for (const Case& c : {Case{SkillTarget::Near, TargetDirection::Circle, 2.1f, false},
                          Case{SkillTarget::Near, TargetDirection::Circle, -1.9f, true},
                          Case{SkillTarget::Range, TargetDirection::Line, 3.9f, true},
                          Case{SkillTarget::RangeAll, TargetDirection::Line, 4.1f, false},
                          Case{SkillTarget::Far, TargetDirection::Circle, 30.0f, true}}) {
        // A fresh world for each case, since an ally started in one case would keep the gate shut
        // for the next.
        AllyWorld world;
        world.Monster(c.monsterAt);
        const AllyData& arsh = world.Ally("Arsh", AllySkill(1, c.target, 1, 1, c.direction, 4));
        EXPECT_EQ(world.Allies().PlayAlly(arsh), c.starts) << static_cast<int>(c.target) << " at " << c.monsterAt;
    }
    AllyWorld world;
    AllyData& mute = world.Ally("Arsh", AllySkill(1, SkillTarget::Far, 1));
    // The fixture points the row at its own skill, so the pointer is cleared afterwards. Far is
    // used so that reach cannot be the reason for the refusal.
    mute.SkillData = nullptr;
    EXPECT_FALSE(world.Allies().PlayAlly(mute)) << "an ally without a skill row is never played";
    const AllyData& arsh = world.Ally("Arsh", AllySkill(2, SkillTarget::Far, 1));
    // Replaces the fixture's link for the rest of this world, so this check has to come after
    // those that need a hero.
    world.Allies().links.hero = [] { return static_cast<CharacterControllerBase*>(nullptr); };
    EXPECT_FALSE(world.Allies().PlayAlly(arsh)) << "with no hero to stand by, no ally comes";
    // A refused ally must not close the gate: it never appears, so nothing would open it again.
    EXPECT_TRUE(world.Allies().CanPlayAlly());
}

// One row of the table below: the template, its skill, and whether the monster is expected to take
// a hit. The rows that leave posX out stand on the monster's own spot.
struct KindCase {
    const char* key;
    SkillData skill;
    bool hitsMonster;
    float posX = 1.0f;  ///< where the ally stands ahead of the hero; the monster is 1 ahead
};

// Runs every template through the same life: start, act, end, hide, and start again. Each kind
// gets its own world, so counts and fades begin at zero.
TEST(AllyKinds, EveryKindActsAndEndsHiddenWithTheGateOpen) {
    SkillData falcon = AllySkill(5, SkillTarget::Far, 3, 1, TargetDirection::Line);
    falcon.SkillTypeEnum = SkillType::DamageProjectile;
    falcon.ProjectileSpeed = 6;
    SkillData heal = AllySkill(3, SkillTarget::Knight, 0, 0, TargetDirection::Self);
    heal.SkillTypeEnum = SkillType::HPRecover;
    // AllySkill takes reach, target count, direction and condition range after the target rule.
    // Here a circle with condition 3 reaches 1.5, which takes in the monster 1 ahead.
    SkillData executioner = AllySkill(4, SkillTarget::Range, 1, 3, TargetDirection::Circle, 3);
    executioner.HitCount = 3;
    SkillData hunter = AllySkill(6, SkillTarget::Near, 1.2f, 2, TargetDirection::Circle, 3);
    hunter.ProjectileSpeed = 2.5f;
    const std::vector<KindCase> cases = {
        {"Aleck", AllySkill(1, SkillTarget::Near, 1.5f, 3, TargetDirection::Circle, 3), true},
        {"Arsh", AllySkill(2, SkillTarget::Range, 2, 2, TargetDirection::Line, 2), true, 0.5f},
        {"Emmet", heal, false},
        {"Executioner", executioner, true, 0.0f},
        {"Falconry", falcon, true, 0.0f},
        {"ForestHunter", hunter, true, 0.2f},  // he runs on toward the monsters the hero sees
        {"LionLight", AllySkill(7, SkillTarget::RangeAll, 2.5f, 0, TargetDirection::Line, 2.5f), true, 0.5f},
        {"Melz", AllySkill(8, SkillTarget::Range, 3, 4, TargetDirection::Circle, 3), true},
        {"Naiad", AllySkill(9, SkillTarget::RangeAll, 3, 0, TargetDirection::Circle, 3), true, 0.2f},
        {"Richard", AllySkill(10, SkillTarget::RangeAll, 2.5f, 0, TargetDirection::Circle, 2.5f), true},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.key);
        AllyWorld world;
        ErrorCounter errors;
        TestActor& monster = world.Monster(1.0f);
        const AllyData& ally = world.Ally(c.key, c.skill, c.posX);
        ASSERT_TRUE(world.Allies().PlayAlly(ally));
        AllyControllerBase* actor = world.Allies().GetAllyController(ally);
        ASSERT_NE(actor, nullptr);
        EXPECT_TRUE(actor->Owner().ActiveSelf());
        EXPECT_EQ(actor->AddSortingRenderer(), AllyControllerBase::kSortingOrder);

        // The limit of 6 s only bounds a hang; the loop leaves at the first step where the actor
        // has stopped playing.
        ASSERT_TRUE(world.RunUntil([&] { return !actor->IsPlaying; }, 6)) << "the appearance never ended";
        world.Run(1.5);  // shots in flight land, and their hits resolve
        EXPECT_FALSE(actor->Owner().ActiveSelf());
        EXPECT_TRUE(world.Allies().CanPlayAlly());
        EXPECT_EQ(world.Allies().CurrentPlayAllyCount(), 0);
        EXPECT_EQ(world.fades, (std::vector<bool>{false, true}));
        // Emmet is the one kind expected to leave the monster alone: the skill restores HP, so the
        // heal list is checked in place of the hits.
        EXPECT_EQ(!monster.hits.empty(), c.hitsMonster);
        if (!c.hitsMonster) {
            // The fixture's option value is the percentage 15, while the recover link takes a
            // ratio: 15 / 100 = 0.15. One entry means a single heal for the whole appearance.
            EXPECT_EQ(world.heals, std::vector<double>{0.15}) << "15 % of the knight's maximum HP";
        }
        EXPECT_EQ(errors.count, 0);

        // The actor is kept and plays again.
        ASSERT_TRUE(world.Allies().PlayAlly(ally));
        EXPECT_EQ(world.Allies().GetAllyController(ally), actor);
    }
}

// The stun travels with the hit: the fixture's damage link copies the skill's crowd control type
// and time into the damage data, and hit resolution hands that to the monster.
TEST(AllyKinds, RichardsHitCostsNoHPButCarriesItsStun) {
    AllyWorld world;
    TestActor& monster = world.Monster(0.8f);
    SkillData stun = AllySkill(1, SkillTarget::RangeAll, 2.5f);
    stun.SkillTypeEnum = SkillType::CCType;
    stun.CCTypeEnum = CCType::Stun;
    stun.CCDefTime = 2;
    const AllyData& richard = world.Ally("Richard", stun);
    bool noneDamage = false;
    monster.onHit = [&] { noneDamage = true; };
    ASSERT_TRUE(world.Allies().PlayAlly(richard));
    // Stops at the first hit, well inside the 2 s stun, so the effect is still on when it is
    // checked.
    ASSERT_TRUE(world.RunUntil([&] { return noneDamage; }, 2));
    EXPECT_TRUE(monster.CCState()->IsAppliedCC(CCType::Stun));
}

TEST(AllyKinds, TheExecutionerStrikesFurtherAheadEachTimeWithItsOwnRoll) {
    AllyWorld world;
    // The executioner stands 1 ahead of the hero; hits at 2, 4 and 6 ahead of him land on these three.
    std::vector<double> when(3, -1);
    // The monsters stand at 3, 5 and 7. The executioner at 1 strikes 2, 4 and 6 ahead, so each
    // blow lands on one of them; -1 marks a monster not hit yet.
    for (int i = 0; i < 3; ++i) {
        TestActor& monster = world.Monster(1.0f + 2.0f * static_cast<float>(i + 1));
        monster.onHit = [&world, &when, i] { when[static_cast<std::size_t>(i)] = world.app.GetTime().time; };
    }
    // A reach of 0.5 keeps each blow off the neighbours, 2 apart. Condition 6 halves to 3 for a
    // circle, exactly the distance of the nearest monster.
    SkillData blows = AllySkill(1, SkillTarget::Range, 0.5f, 1, TargetDirection::Circle, 6);
    blows.HitCount = 3;
    const AllyData& executioner = world.Ally("Executioner", blows);
    ASSERT_TRUE(world.Allies().PlayAlly(executioner));
    ASSERT_TRUE(world.RunUntil([&] { return when[2] >= 0; }, 3));
    // Blows fall on whole steps, so the gap may be off by one step of 1/60 s from the nominal 0.2
    // s; the tiny extra term covers rounding.
    EXPECT_NEAR(when[1] - when[0], 0.2, 1.0 / 60 + 1e-9);
    EXPECT_NEAR(when[2] - when[1], 0.2, 1.0 / 60 + 1e-9);
    for (TestActor* monster : world.monsters) EXPECT_EQ(monster->hits.size(), 1u);
    // One damage roll per blow: three calls of the damage link, not one result used three times.
    EXPECT_EQ(world.damageRolls, 3);
}

TEST(AllyKinds, AleckWithNoMonsterInReachComesDownOnTheHero) {
    AllyWorld world;
    // Moves the hero off the origin in both axes, so that a landing at a default position cannot
    // pass for a landing on the hero.
    world.hero->GetTransform().SetPosition({2.0f, -0.7f, 0.0f});
    // Far needs no monster within reach, which lets Aleck start in a world without any.
    const AllyData& aleck = world.Ally("Aleck", AllySkill(1, SkillTarget::Far, 1.5f, 1));
    auto* actor = dynamic_cast<AllyController_Aleck*>(world.Allies().GetAllyController(aleck));
    ASSERT_NE(actor, nullptr);
    EXPECT_GT(actor->AttackJumpDuration(), 0.0f) << "timed from the attack's ready frame";
    EXPECT_GT(actor->TraceTargetDuration(), 0.0f);
    ASSERT_TRUE(world.Allies().PlayAlly(aleck));
    ASSERT_TRUE(world.RunUntil([&] { return world.Allies().CanPlayAlly(); }, 3));
    world.Run(0.12);  // he strikes a frame before he lands, and runs off only at the end
    EXPECT_FLOAT_EQ(actor->WorldPosition().x, 2.0f);
    EXPECT_FLOAT_EQ(actor->WorldPosition().y, -0.7f);
}

TEST(AllyKinds, EmmetFadesInWhereSheStandsBeforeSheRuns) {
    AllyWorld world;
    SkillData heal = AllySkill(1, SkillTarget::Knight, 0, 0, TargetDirection::Self);
    heal.SkillTypeEnum = SkillType::HPRecover;
    const AllyData& emmet = world.Ally("Emmet", heal, -0.6f);
    ASSERT_TRUE(world.Allies().PlayAlly(emmet));
    AllyControllerBase* actor = world.Allies().GetAllyController(emmet);
    ASSERT_NE(actor, nullptr);
    // Taken before the first step after the start, so it is the spot where Emmet appears.
    const float standing = actor->WorldPosition().x;
    world.Run(0.15);  // within her 0.2 s fade
    EXPECT_FLOAT_EQ(actor->WorldPosition().x, standing);
    world.Run(0.4);  // into her first run
    EXPECT_NE(actor->WorldPosition().x, standing);
}

// ShotOrder is tested directly, without a world. The marks are distinct points, so comparing
// positions tells whether a mark came up twice.
TEST(AllyKinds, MelzShootsEveryMarkOnceBeforeAnyTwice) {
    base::SeededRandom random{3};
    const std::vector<glm::vec3> two = {{1, 0, 0}, {2, 0, 0}};
    const std::vector<glm::vec3> five = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}};
    SkillData skill = AllySkill(1, SkillTarget::Range, 3, 5);
    // The generator runs on from round to round, so 20 rounds try different orders while the fixed
    // seed keeps them repeatable.
    for (int round = 0; round < 20; ++round) {
        std::vector<glm::vec3> shots = AllyController_Melz::ShotOrder(skill, two, random);
        ASSERT_EQ(shots.size(), 5u);
        // Five shots over two marks go in passes of two: shots 0 and 1 form one pass, 2 and 3 the
        // next. Shot 4 starts a third pass and may be either mark.
        EXPECT_NE(shots[0], shots[1]) << "both marks before any repeats";
        EXPECT_NE(shots[2], shots[3]);
    }
    skill.TargetCount = 2;
    for (int round = 0; round < 20; ++round) {
        std::vector<glm::vec3> shots = AllyController_Melz::ShotOrder(skill, five, random);
        // With more marks than shots, the count wins: two of the five marks are chosen, and they
        // must differ.
        ASSERT_EQ(shots.size(), 2u);
        EXPECT_NE(shots[0], shots[1]);
    }
    // The count is still 2, yet all five marks come back, so only the Range rule limits and
    // shuffles them.
    skill.SkillTargetEnum = SkillTarget::Near;
    EXPECT_EQ(AllyController_Melz::ShotOrder(skill, five, random), five) << "other targets: each mark in order";
}

TEST(AllyKinds, MelzsOrbsFlyOnAfterSheLeavesAndComeBackToHerPool) {
    AllyWorld world;
    // One monster on each side, both well within the reach of 3 around Melz, who stands at the
    // hero's own position.
    TestActor& near = world.Monster(0.6f);
    TestActor& other = world.Monster(-0.4f);
    const AllyData& melz = world.Ally("Melz", AllySkill(1, SkillTarget::Range, 3, 4), 0.0f);
    ASSERT_TRUE(world.Allies().PlayAlly(melz));
    auto* actor = dynamic_cast<AllyController_Melz*>(world.Allies().GetAllyController(melz));
    ASSERT_NE(actor, nullptr);
    ASSERT_TRUE(world.RunUntil([&] { return !actor->IsPlaying; }, 3));
    EXPECT_EQ(actor->FiredAt().size(), 4u) << "four shots over two marks";
    world.Run(2.5);
    // An orb is idle again once its flight and hit are over. Four idle orbs after four shots mean
    // that none was lost when the actor was hidden.
    EXPECT_EQ(actor->IdleShotCount(), 4u);
    // 4 orbs x 2 monsters = 8 hits. The sum is checked because which mark each orb flies to is
    // random.
    EXPECT_EQ(near.hits.size() + other.hits.size(), 8u) << "each orb's hit reaches both, around Melz";
}

}  // namespace
}  // namespace Varnholt::Testing
