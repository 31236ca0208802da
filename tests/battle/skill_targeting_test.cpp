// The targeting rule that keeps some of the receivers a box touched, and the fall-off over receivers.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "battle/skill/skill_targeting.h"
#include "combat_fixture.h"

namespace Varnholt::Testing {
namespace {

// SetHitTarget trims and orders the list in place, and the expected lists pin the order as well as
// the members, since the fall-off goes by a receiver's position in the list.
TEST(SkillTargeting, KeepsTheTargetsEachRuleNames) {
    CombatFixture battle;
    // HP, attack and distance from the attacker at 0 all rank the three differently.
    TestActor& a = battle.Spawn(ActorType::Monster, 3.0f, 50, 30);
    TestActor& b = battle.Spawn(ActorType::Monster, 1.0f, 80, 10);
    TestActor& c = battle.Spawn(ActorType::Monster, 2.0f, 20, 50);
    struct Case {
        SkillTarget target;
        int count;
        std::vector<TestActor*> kept;
    };
    // Two traces: the HP values are 50, 80 and 20, so HPHigh with a count of 2 keeps b and then a.
    // The distances are 3, 1 and 2, so Far with 2 keeps a and then c. None, RangeAll and Knight do
    // not rank and keep the front of the list as it stands.
    const Case cases[] = {
        {SkillTarget::HPHigh, 2, {&b, &a}},    {SkillTarget::HPLow, 2, {&c, &a}},
        {SkillTarget::ATKHigh, 1, {&c}},       {SkillTarget::Far, 2, {&a, &c}},
        {SkillTarget::Near, 2, {&b, &c}},      {SkillTarget::None, 2, {&a, &b}},
        {SkillTarget::RangeAll, 1, {&a}},      {SkillTarget::Knight, 2, {&a, &b}},
        {SkillTarget::HPLow, 0, {&a, &b, &c}},  // no limit
        {SkillTarget::Far, 3, {&a, &b, &c}},    // no more than the limit: order untouched
    };
    base::SeededRandom random(1);
    for (const Case& test : cases) {
        // Rebuilt for each case, because the call before has shortened its own list.
        std::vector<SkillHitReceiver*> list{a.HitReceiver().GetIfAlive(), b.HitReceiver().GetIfAlive(),
                                            c.HitReceiver().GetIfAlive()};
        SetHitTarget(MakeSkill(1, test.target, 1, test.count), {0, -0.7f, 0}, list, random);
        std::vector<TestActor*> kept;
        for (SkillHitReceiver* r : list) kept.push_back(static_cast<TestActor*>(r->CharacterController()));
        EXPECT_EQ(kept, test.kept) << "target " << static_cast<int>(test.target) << " count " << test.count;
    }
}

TEST(SkillTargeting, RangeDropsRandomReceiversDownToTheCount) {
    CombatFixture battle;
    std::vector<SkillHitReceiver*> all;
    for (int i = 0; i < 5; ++i) all.push_back(battle.Spawn(ActorType::Monster, float(i)).HitReceiver().GetIfAlive());
    // One seeded generator serves all twenty rounds, so the picks vary from round to round but are
    // the same on each run.
    base::SeededRandom random(7);
    std::set<SkillHitReceiver*> seen;
    for (int round = 0; round < 20; ++round) {
        std::vector<SkillHitReceiver*> list = all;
        SetHitTarget(MakeSkill(1, SkillTarget::Range, 1, 3), {}, list, random);
        ASSERT_EQ(list.size(), 3u);
        // A set of three shows that no receiver was kept twice.
        EXPECT_EQ(std::set<SkillHitReceiver*>(list.begin(), list.end()).size(), 3u);
        seen.insert(list.begin(), list.end());
    }
    EXPECT_EQ(seen.size(), 5u) << "every receiver can be picked";

    // Four receivers under a limit of five: nothing is dropped.
    std::vector<SkillHitReceiver*> four(all.begin(), all.begin() + 4);
    SetHitTarget(MakeSkill(1, SkillTarget::Range, 1, 5), {}, four, random);
    EXPECT_EQ(four.size(), 4u);
}

// The damage is multiplied by the rate once per earlier receiver: 100 x 0.5 x 0.5 = 25 for index
// 2. For a hit of 1 the same sum gives 0.25, which is raised to 1. With a rate of 1 the value
// passes unchanged, so 0.4 stays below one.
TEST(SkillTargeting, SplashFallsOffPerReceiverButNeverBelowOne) {
    EXPECT_DOUBLE_EQ(SplashDamage(100, 0.5, 0), 100);
    EXPECT_DOUBLE_EQ(SplashDamage(100, 0.5, 1), 50);
    EXPECT_DOUBLE_EQ(SplashDamage(100, 0.5, 2), 25);
    EXPECT_DOUBLE_EQ(SplashDamage(1, 0.5, 2), 1);
    EXPECT_DOUBLE_EQ(SplashDamage(0, 1, 3), 0) << "no fall-off leaves even a zero hit alone";
    EXPECT_DOUBLE_EQ(SplashDamage(0.4, 1, 0), 0.4);
}

}  // namespace
}  // namespace Varnholt::Testing
