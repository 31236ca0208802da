// The hero's choice of what to do from the next skill and the nearest monster, the hand-over of a basic
// attack to a copy, the hits it takes, death and the way back.

#include <cmath>
#include <limits>
#include <vector>

#include "battle/animation/character_ani_controller.h"
#include "battle/hero/dummy_skill_player.h"
#include "battle/hero/hero_fixture.h"
#include "battle/skill/skill_controller.h"
#include "data/charts/skill_rows.h"

namespace Varnholt::test {
namespace {

using S = CharacterState;
// NaN is not equal even to itself, so the loop below has to ask std::isnan. Every real number, 0
// included, stays free to mean a position.
constexpr float kNoMonster = std::numeric_limits<float>::quiet_NaN();

TEST(PlayerControllerChoice, ByTheNextSkillsKindAndReachAgainstTheNearestMonster) {
    struct Case {
        const char* what;
        int skill;       // in the deck's slot, ready; 0 leaves the basic attack next
        float monsterX;  // from the hero; NaN for none
        S state;
        int selected;
        StageGenerateDirections facing;
        bool turned = false;  // the swing starts with the turning pose
    };
    const auto R = StageGenerateDirections::Right, L = StageGenerateDirections::Left;
    // The reach is compared strictly: with the basic attack's 1, a monster at 0.5 is in and one at
    // 1.0 is out. Skill 2 has a range of 2 but counts half as a circle, so 0.9 is in and 1.5 is
    // out. The out-of-reach rows also lie beyond the basic attack's reach, or the hero would swing
    // instead of running on.
    const Case cases[] = {
        {"nothing near: runs on, facing right", 0, kNoMonster, S::Run, -1, R},
        {"basic attack in reach", 0, 0.5f, S::Attack, 100, R},
        {"a monster exactly at the reach is not in it", 0, 1.0f, S::Run, -1, R},
        {"in reach on the left: turns to it", 0, -0.5f, S::Attack, 100, L, true},
        {"active line skill in reach", 1, 1.5f, S::Skill, 1, R},
        {"active line skill out of reach", 1, 2.5f, S::Run, -1, R},
        {"a circle reaches half its range", 2, 1.5f, S::Run, -1, R},
        {"within half a circle's range", 2, 0.9f, S::Skill, 2, R},
        {"a heal is cast from a run at any distance", 3, 50.0f, S::Skill, 3, R},
        {"a buff is cast with no monster at all", 4, kNoMonster, S::Skill, 4, R},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts with a hero who has chosen nothing and faces right, so the facing and
        // the turning pose come from this row's monster.
        HeroWorld world;
        world.Deck(c.skill);
        if (!std::isnan(c.monsterX)) world.Monster(c.monsterX);
        world.hero->StartHunting();
        world.Frames(2);
        EXPECT_EQ(world.hero->State(), c.state);
        EXPECT_EQ(world.SelectedId(), c.selected);
        EXPECT_EQ(world.hero->LookDirection(), c.facing);
        EXPECT_EQ(world.hero->IsTurnAttack(), c.turned);
    }
}

TEST_F(HeroFixture, ABuffDuringASwingIsCastAtOnceWhileACopyFinishesTheSwingBehindTheHero) {
    // Not ready at first, so the hero has time to begin a swing at the monster before the buff is
    // there to choose.
    Deck(4, false);  // the buff comes up after its 5 s cooldown
    Monster(-0.5f);
    hero->StartHunting();
    Frames(2);
    ASSERT_EQ(hero->State(), S::Attack);
    EXPECT_EQ(heroes->IdleDummyCount(), 3u);

    // Together with the 2 frames above this is 304, just past the 300 frames of the cooldown. The
    // swing is still on then, as the bare templates have nothing that would end it.
    Frames(5 * 60 + 2);
    EXPECT_EQ(hero->State(), S::Skill) << "the hero casts in the frame the copy takes over";
    EXPECT_EQ(SelectedId(), 4);
    ASSERT_EQ(heroes->IdleDummyCount(), 2u);
    DummySkillPlayer* copy = nullptr;
    // The search also meets copies that are waiting and switched off. The one at work is the one
    // whose object is active.
    for (DummySkillPlayer* made : heroes->Owner().GetComponentsInChildren<DummySkillPlayer>())
        if (made->Owner().ActiveInHierarchy()) copy = made;
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->WorldPosition(), hero->WorldPosition());
    EXPECT_EQ(copy->LookDirection(), StageGenerateDirections::Left);
    EXPECT_EQ(copy->AddSortingRenderer(), 900);
    EXPECT_EQ(copy->MyActorType(), ActorType::Knight);

    copy->ReleaseSkill();  // the swing it took over has ended
    // The second call must not put the copy back among the idle ones again: the count below would
    // then be 4 instead of 3, and one copy could be handed out twice.
    copy->ReleaseSkill();  // and the end is reported again before it is looked at
    EXPECT_FALSE(copy->Owner().ActiveSelf());
    EXPECT_EQ(heroes->IdleDummyCount(), 3u);
}

TEST_F(HeroFixture, WithEveryCopyBusyTheSwingEndsFirstAndTheBuffFollowsFromTheRun) {
    Deck(4, false);
    Monster(0.5f);
    // Takes copies until the manager has none left and returns null, which leaves nobody to take
    // over the hero's swing.
    std::vector<DummySkillPlayer*> busy;
    while (DummySkillPlayer* copy = heroes->GetDummySkillPlayer()) busy.push_back(copy);
    EXPECT_EQ(busy.size(), 3u);
    hero->StartHunting();
    // The buff has been ready since about frame 300, yet the hero stays in his swing, since he
    // cannot hand it over.
    Frames(5 * 60 + 4);
    EXPECT_EQ(hero->State(), S::Attack);
    EXPECT_EQ(SelectedId(), 100);

    // Stands for the end of the swing. It brings the hero back to the run at once, and the buff is
    // chosen in the next frame.
    hero->ReleaseSkill();
    EXPECT_EQ(hero->State(), S::Run);
    Frames(1);
    EXPECT_EQ(hero->State(), S::Skill);
    EXPECT_EQ(SelectedId(), 4);
}

TEST_F(HeroFixture, AHealInterruptsASwingOnlyWithinItsReachButIsCastFromARunAnywhere) {
    Deck(3, false);  // reach 0.5, up after 10 s
    // Exactly at the heal's reach of 0.5, which is not within it, but inside the basic attack's
    // reach of 1, so the hero swings.
    Monster(0.5f);
    hero->StartHunting();
    // 604 frames, just past the heal's cooldown of 10 s or 600 frames. The heal is ready by then,
    // so only the distance holds it back.
    Frames(10 * 60 + 4);
    EXPECT_EQ(hero->State(), S::Attack) << "the monster stands at the heal's reach, not within it";
    EXPECT_EQ(heroes->IdleDummyCount(), 3u);
    // Back on the run the distance no longer counts for a heal: the monster has not moved, and the
    // skill is cast in the next frame.
    hero->ReleaseSkill();
    Frames(1);
    EXPECT_EQ(hero->State(), S::Skill);
    EXPECT_EQ(SelectedId(), 3);
}

TEST(PlayerControllerHandOver, TheCopyTakesOverTheSwingsAnimationAndSkillWhileTheHeroCasts) {
    // Unlike the default templates, these give the hero and the copy a skill controller and an
    // animation player each, so there is something to hand over and to look at.
    HeroWorld world(R"(<Object name="PlayerController"><PlayerController m_myActorType="Knight" testmode="true"
        testspeed="0"/><SkillController/><CharacterAniController/></Object>)",
                    R"(<Object name="DummySkillPlayer"><DummySkillPlayer m_myActorType="Knight"/>
        <SkillController m_isDummyController="true"/><CharacterAniController/></Object>)");
    world.Deck(4, false);
    world.Monster(0.5f);
    world.hero->StartHunting();
    world.Frames(2);
    ASSERT_EQ(world.hero->State(), S::Attack);
    world.Frames(5 * 60 + 2);
    ASSERT_EQ(world.hero->State(), S::Skill);

    DummySkillPlayer* copy = nullptr;
    for (DummySkillPlayer* made : world.heroes->Owner().GetComponentsInChildren<DummySkillPlayer>())
        if (made->Owner().ActiveInHierarchy()) copy = made;
    // Stops the test here if no copy is active, as the checks that follow read through the
    // pointer.
    ASSERT_NE(copy, nullptr);
    ASSERT_TRUE(copy->GetSkillController());
    ASSERT_NE(copy->GetSkillController()->CurrentSkill(), nullptr);
    // Both controllers are busy at the same moment with different skills, which shows that the
    // hero's new cast did not overwrite the swing that was handed over.
    EXPECT_EQ(copy->GetSkillController()->CurrentSkill()->SkillID, 100) << "the copy plays on the basic attack";
    EXPECT_EQ(world.hero->GetSkillController()->CurrentSkill()->SkillID, 4) << "while the hero casts the buff";
    ASSERT_TRUE(copy->AniController() && copy->AniController()->FrameSeleter());
    EXPECT_EQ(copy->AniController()->FrameSeleter()->CurrentAniState(), S::Attack)
        << "the copy's figure goes on with the swing where the hero's left it";
}

}  // namespace
}  // namespace Varnholt::test
