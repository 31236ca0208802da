// The skill controller: a dash collects its targets when it starts, rushes to the farthest and hits them
// all at its action frame; the hand-over to a hero copy; what each action code does; projectiles.

#include <gtest/gtest.h>

#include "battle/skill/combat_links.h"
#include "battle/skill/player_skill_manager.h"
#include "battle/skill/skill_controller.h"
#include "battle/skill/skill_trigger_manager.h"
#include "combat_fixture.h"
#include "data/animation/animation_table_asset.h"

namespace Varnholt::Testing {
namespace {

using A = AnimationAction;

/// A dash of seven 0.1 s frames: ready on the third, action on the sixth.
AnimationTableAsset DashTable() {
    // The frames are given as a plain list of codes that share the duration evenly, and Index is
    // called last, when the group and its animation are already in the table.
    AnimationTableAsset table;
    SpriteAniGroupData group;
    group.AniResourceKey = "Tester";
    SpriteAnimation dash;
    dash.AnimationGroup = CharacterState::Skill;
    dash.AnimationID = "Skill_Dash";
    dash.Duration = 0.7f;
    for (A code : {A::AniStart, A::None, A::AniActionReady, A::None, A::None, A::AniAction, A::AniEnd}) {
        AnimationActionData frame;
        frame.ActionID = code;
        // One default part per frame: these tests look at the action codes and the timing, not at
        // sprites.
        frame.FrameDatas.push_back({});
        dash.ActionDatas.push_back(frame);
    }
    group.SpriteAnimation_List.push_back(dash);
    table.SpriteAniGroupData_List.push_back(group);
    table.Index();
    return table;
}

/// The controller keeps the row it plays, as it keeps a chart's, so the row outlives every test.
const SkillData& DashSkill() {
    // Built once, on the first call, and then shared, so the returned reference stays valid until
    // the program ends.
    static const SkillData dash = [] {
        SkillData row = MakeSkill(5, SkillTarget::None, 5);
        row.SkillTriggerEnum = SkillTrigger::Active;
        row.SkillTypeEnum = SkillType::DamageDash;
        row.SkillAni = "Skill_Dash";
        return row;
    }();
    return dash;
}

// Both members are references to what the fixture spawned, so a Hero must not be used after its
// CombatFixture is gone.
struct Hero {
    TestActor& actor;
    SkillController& controller;
};

// Spawns a knight with 100 HP and an attack of 10, which is where the hits of 10 in the dash test
// come from. The table goes in by address, so callers keep it in a named local instead of passing
// a temporary. With copy set, the controller is marked as a dummy, and its effects are expected to
// go to the hero through CombatLinks.
Hero MakeHero(CombatFixture& battle, const AnimationTableAsset& table, float x = 0, bool copy = false) {
    TestActor& actor = battle.Spawn(ActorType::Knight, x, 100, 10);
    auto& controller = actor.Owner().AddComponent<SkillController>();
    controller.SetActor(&actor);
    controller.SetAnimationTable(&table);
    controller.SetDummyController(copy);
    return {actor, controller};
}

// Follows a whole dash with the action codes raised by hand, so the test decides when each frame
// arrives. The order matters: PlaySkill places the box, two steps bring the targets, the ready
// code starts the rush, the action code deals the damage and the end code releases the actor.
TEST(SkillControllerDash, RushesToTheFarthestTargetAndHitsAllAtTheActionFrame) {
    CombatFixture battle;
    const AnimationTableAsset table = DashTable();
    Hero hero = MakeHero(battle, table);
    hero.actor.SetSpeed(2);
    TestActor& first = battle.Spawn(ActorType::Monster, 1.0f);
    TestActor& second = battle.Spawn(ActorType::Monster, 2.0f);
    const SkillData dash = DashSkill();

    hero.controller.PlaySkill(dash);
    // Ready is the third frame and action the sixth, so 3 x 0.1 s at speed 2 gives 0.15 s.
    EXPECT_NEAR(hero.controller.DashDuration(), 0.15f, 1e-5f) << "three frames after the ready one, at double speed";
    // A box collects in one physics step and answers in the next, so the targets are known after
    // two.
    battle.Step(2);
    EXPECT_EQ(hero.controller.DashTargetCount(), 2u);
    EXPECT_EQ(hero.controller.DashTarget(), second.HitReceiver().GetIfAlive());
    EXPECT_TRUE(first.hits.empty()) << "collecting deals no damage";

    hero.controller.AniActionCallBack(A::AniActionReady);
    // Twice the dash's 0.15 s, so the rush has ended before the position is read. The knight must
    // come up to the farther monster at 2 without passing it.
    battle.Run(0.3);
    const float x = hero.actor.WorldPosition().x;
    EXPECT_GT(x, 1.5f);
    EXPECT_LE(x, 2.0f);
    EXPECT_FALSE(hero.controller.Dashing());

    hero.controller.AniActionCallBack(A::AniAction);
    // Both monsters take the full attack of 10, though the dash ran towards the second alone.
    EXPECT_EQ(first.hits, std::vector<double>{10});
    EXPECT_EQ(second.hits, std::vector<double>{10}) << "no fall-off for a dash";
    hero.controller.AniActionCallBack(A::AniEnd);
    EXPECT_EQ(hero.actor.released, 1);
}

// The same sequence as the full dash, with the lone monster at 9, too far to be collected. Without
// a target the ready code must not start a rush, so x is compared exactly with 0.
TEST(SkillControllerDash, ADashThatFoundNobodyStaysAndHitsNobody) {
    CombatFixture battle;
    const AnimationTableAsset table = DashTable();
    Hero hero = MakeHero(battle, table);
    TestActor& farAway = battle.Spawn(ActorType::Monster, 9.0f);
    hero.controller.PlaySkill(DashSkill());
    battle.Step(2);
    hero.controller.AniActionCallBack(A::AniActionReady);
    battle.Run(0.3);
    hero.controller.AniActionCallBack(A::AniAction);
    EXPECT_EQ(hero.actor.WorldPosition().x, 0.0f);
    EXPECT_EQ(hero.controller.DashTarget(), nullptr);
    EXPECT_TRUE(farAway.hits.empty());
}

// The copy takes over while the hero's box is still waiting for its physics steps, so the answer
// has to arrive at the copy although the hero asked for it.
TEST(SkillControllerDash, AHandOverSendsThePendingTargetsToTheCopy) {
    CombatFixture battle;
    const AnimationTableAsset table = DashTable();
    Hero hero = MakeHero(battle, table);
    Hero copy = MakeHero(battle, table, 0, true);
    TestActor& monster = battle.Spawn(ActorType::Monster, 1.0f);
    // 99 differs from the attack of 10 both knights were spawned with, so the hit shows whose
    // numbers were used.
    CombatLinks::Of(battle.app).GetAttackDamage = [](const SkillData&) {
        DamageData hit;
        hit.DamageValue = 99;
        return hit;
    };

    hero.controller.PlaySkill(DashSkill());
    // The hand-over comes before the release and before the steps that resolve the box; the hero
    // then ends with no targets and the copy with one.
    copy.controller.SetDummySkillController(&hero.controller);
    hero.controller.ForceReleaseSkill();
    battle.Step(2);
    EXPECT_EQ(copy.controller.DashTargetCount(), 1u);
    EXPECT_EQ(hero.controller.DashTargetCount(), 0u);
    copy.controller.AniActionCallBack(A::AniAction);
    EXPECT_EQ(monster.hits, std::vector<double>{99}) << "a copy strikes with the hero's numbers";

    // The hero's record resolved and went back to the pool, where the next box reuses it: a late hand-over
    // must leave that box's own callback alone.
    hero.controller.PlaySkill(DashSkill());
    battle.Step(2);
    // The callback below captures this counter by reference, so it has to live past the two steps
    // that resolve the box.
    int ownCalls = 0;
    const SkillData other = MakeSkill(1, SkillTarget::None, 2);  // a hit box keeps its row until it resolves
    SkillTriggerManager::Instance()->JustRecvTargetData(other, monster, ActorType::Monster,
                                                        [&](const std::vector<SkillHitReceiver*>&) { ++ownCalls; });
    copy.controller.SetDummySkillController(&hero.controller);
    battle.Step(2);
    // One call means the late hand-over neither took this box's answer away nor had it delivered
    // twice.
    EXPECT_EQ(ownCalls, 1);
}

// The actors' lists keep growing through the test, so each expectation also covers the skills
// played before it. The hero's own effects are recorded on his actor, while those of the copy must
// turn up in the two link lists.
TEST(SkillController, EachActionCodeDoesWhatTheSkillTypeSays) {
    CombatFixture battle;
    const AnimationTableAsset table = DashTable();
    Hero hero = MakeHero(battle, table);
    Hero copy = MakeHero(battle, table, 0, true);
    std::vector<int> heroRecharged;
    std::vector<CCType> heroCC;
    CombatLinks& links = CombatLinks::Of(battle.app);
    links.DoPlayerCooltimeRecharge = [&](const SkillData& skill) { heroRecharged.push_back(skill.SkillID); };
    links.PlayCC = [&](const CCApplyData& cc) { heroCC.push_back(cc.CCTypeEnum); };
    // Carries the row's crowd control kind over into the damage, so the kind that reaches PlayCC
    // can be traced back to the skill.
    links.GetAttackDamage = [](const SkillData& skill) {
        DamageData hit;
        hit.CCApplyData.CCTypeEnum = skill.CCTypeEnum;
        return hit;
    };

    SkillData heal = MakeSkill(11, SkillTarget::None, 1);
    heal.SkillTriggerEnum = SkillTrigger::Active;
    heal.SkillTypeEnum = SkillType::HPRecover;
    hero.controller.PlaySkill(heal);
    hero.controller.AniActionCallBack(A::AniAction);
    EXPECT_EQ(hero.actor.healed, std::vector<double>{0.4}) << "the option value 40 as a fraction";

    SkillData recharge = heal;
    recharge.SkillID = 12;
    recharge.SkillTypeEnum = SkillType::CooltimeRecharge;
    hero.controller.PlaySkill(recharge);
    // This code starts and acts in one frame, and it must trigger the recharge just as AniAction
    // does for the copy below.
    hero.controller.AniActionCallBack(A::AniStartAndAction);
    copy.controller.PlaySkill(recharge);
    copy.controller.AniActionCallBack(A::AniAction);
    EXPECT_EQ(hero.actor.recharged, std::vector<int>{12});
    EXPECT_EQ(heroRecharged, std::vector<int>{12}) << "a copy recharges the hero";
    EXPECT_TRUE(copy.actor.recharged.empty());

    SkillData strike = MakeSkill(13, SkillTarget::None, 1);
    hero.controller.PlaySkill(strike);
    hero.controller.AniActionCallBack(A::AniAction);
    // A start code after the action must send nothing more, or 13 would be listed twice.
    hero.controller.AniActionCallBack(A::AniStart);
    SkillData buff = strike;
    buff.SkillID = 14;
    buff.SkillTriggerEnum = SkillTrigger::Buff;
    hero.controller.PlaySkill(buff);
    hero.controller.AniActionCallBack(A::AniAction);
    SkillData control = strike;
    control.SkillID = 15;
    control.SkillTypeEnum = SkillType::CCType;
    hero.controller.PlaySkill(control);
    hero.controller.AniActionCallBack(A::AniAction);
    // The list covers the heal and the recharge as well, which also sent nothing.
    EXPECT_EQ(hero.actor.sent, std::vector<int>{13}) << "only the ordinary damage skill sends a hit";

    SkillData shield = strike;
    shield.CCTypeEnum = CCType::Invincible;
    // No action code follows these three PlaySkill calls, so a self effect is applied as the skill
    // starts. Invincible lands on the caster; Stun is meant for others and must leave selfCC
    // unchanged.
    hero.controller.PlaySkill(shield);
    copy.controller.PlaySkill(shield);
    SkillData stun = strike;
    stun.CCTypeEnum = CCType::Stun;
    hero.controller.PlaySkill(stun);
    EXPECT_EQ(hero.actor.selfCC, std::vector<CCType>{CCType::Invincible});
    EXPECT_EQ(heroCC, std::vector<CCType>{CCType::Invincible}) << "a copy's own effect goes to the hero";
    EXPECT_TRUE(copy.actor.selfCC.empty());
}

// Three shots are fired from the same row with changed settings, and the monsters keep their hits
// between them, so the later checks read the end or the length of a list.
TEST(PlayerSkillProjectile, FliesThroughWithFallOffUntilItsRangeOrCount) {
    CombatFixture battle;
    const AnimationTableAsset table = DashTable();
    Hero hero = MakeHero(battle, table);
    std::vector<TestActor*> ahead;
    for (float x : {1.0f, 2.0f, 3.0f}) ahead.push_back(&battle.Spawn(ActorType::Monster, x));
    TestActor& behind = battle.Spawn(ActorType::Monster, -1.0f);
    TestActor& friendly = battle.Spawn(ActorType::Ally, 1.5f);
    // The count of 0 sets no limit on targets, and 0.5 halves the damage for each further one.
    SkillData shot = MakeSkill(20, SkillTarget::None, 4, 0, 0.5);
    shot.SkillTypeEnum = SkillType::DamageProjectile;
    shot.ProjectileSpeed = 6;
    // Raises the attack from 10 to 100, so the fall-off gives the round values 100, 50 and 25.
    hero.actor.Setup(ActorType::Knight, 100, 100);

    hero.controller.PlaySkill(shot);
    hero.controller.AniActionCallBack(A::AniAction);
    // At speed 6 the shot could cover 4.8 units in 0.8 s, enough to pass the last monster at 3 and
    // finish its flight.
    battle.Run(0.8);
    EXPECT_EQ(ahead[0]->hits, std::vector<double>{100});
    EXPECT_EQ(ahead[1]->hits, std::vector<double>{50});
    EXPECT_EQ(ahead[2]->hits, std::vector<double>{25});
    EXPECT_TRUE(friendly.hits.empty());
    EXPECT_TRUE(behind.hits.empty());
    EXPECT_EQ(PlayerSkillManager::Instance()->IdleCount(SkillType::DamageProjectile), 1u) << "back after its range";

    // Now the count ends the flight: the monsters at 1 and 2 are hit and the one at 3 keeps its
    // single hit from the first shot. A splash of 1 means no fall-off, so the second target takes
    // the full 100.
    shot.TargetCount = 2;
    shot.SplashValue = 1;
    hero.controller.PlaySkill(shot);
    hero.controller.AniActionCallBack(A::AniAction);
    battle.Run(0.8);
    EXPECT_EQ(ahead[1]->hits.back(), 100);
    EXPECT_EQ(ahead[2]->hits.size(), 1u) << "it ended at its second target";

    hero.actor.ChangeCharacterLookAtDirection(StageGenerateDirections::Left);
    hero.controller.PlaySkill(shot);
    hero.controller.AniActionCallBack(A::AniAction);
    battle.Run(0.8);
    // Two shots to the right left this list empty, so the one entry comes from the shot fired
    // after turning.
    EXPECT_EQ(behind.hits, std::vector<double>{100});
    EXPECT_EQ(PlayerSkillManager::Instance()->IdleCount(SkillType::DamageProjectile), 1u) << "one object served all";
}

}  // namespace
}  // namespace Varnholt::Testing
