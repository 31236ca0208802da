// Monsters' strikes: each attack type carries the monster's hit to the hero unchanged, and the
// strike objects are pooled by type.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "battle/animation/animation_sprite_library_asset.h"
#include "battle/animation/animation_sprite_manager.h"
#include "battle/monster/monster_fixture.h"
#include "battle/monster/skill/monster_skill_manager.h"
#include "battle/monster/skill/monster_skill_projectile.h"
#include "battle/monster/skill/monster_skill_sunken.h"
#include "battle/skill/battle_layers.h"
#include "battle/skill/skill_hit_receiver.h"
#include "data/animation/animation_table_asset.h"
#include "data/charts/skill_rows.h"
#include "engine/physics/box_trigger.h"
#include "engine/physics/physics_world.h"

namespace Varnholt::test {
namespace {

// Sends monster attacks through the strike manager and checks what reaches the hero, when it
// reaches him and what goes back into the pool. The fixture registers animation tables for a
// ground striker and a shooter, and tests that need a strike's images provide a sprite library
// before firing. A strike's path runs from PlayMonsyerSkill, through a pooled object that may live
// for several frames, to the hero's list of hits. The tests then read the manager's made and idle
// counts, which show whether an object was new, reused or still in flight.
struct StrikeAnimation {
    const char* id;
    float duration;
    int frames;
};

/// A group of strike animations in state None, each frame one effect part.
SpriteAniGroupData StrikeGroup(const std::string& key, std::initializer_list<StrikeAnimation> animations) {
    SpriteAniGroupData group;
    group.AniResourceKey = key;
    for (const StrikeAnimation& made : animations) {
        SpriteAnimation animation;
        animation.AnimationGroup = CharacterState::None;
        animation.AnimationID = made.id;
        animation.Duration = made.duration;
        for (int i = 0; i < made.frames; ++i) {
            AnimationActionData frame;
            AnimationFrameData part;
            part.PartID = AnimationPart::Effect1;
            // The doubled braces come out as a literal {0}, so the first Golem frame is named
            // "Golem_{0}_Quake_00".
            part.SpriteName = fmt::format("{}_{{0}}_{}_{:02}", key, made.id, i);
            frame.FrameDatas.push_back(part);
            animation.ActionDatas.push_back(frame);
        }
        group.SpriteAnimation_List.push_back(animation);
    }
    return group;
}

// Compares field by field and without tolerance, because a hit must arrive unchanged. EXPECT
// rather than ASSERT lets one run report every field that differs.
void ExpectSameHit(const DamageData& got, const DamageData& sent) {
    EXPECT_EQ(got.DamageValue, sent.DamageValue);
    EXPECT_EQ(got.DamageType, sent.DamageType);
    EXPECT_EQ(got.DamageElement, sent.DamageElement);
    EXPECT_EQ(got.CCApplyData.CCTypeEnum, sent.CCApplyData.CCTypeEnum);
    EXPECT_EQ(got.CCApplyData.CCTime, sent.CCApplyData.CCTime);
    EXPECT_EQ(got.CCApplyData.CCValue, sent.CCApplyData.CCValue);
    EXPECT_EQ(got.CCApplyData.AttackerPos, sent.CCApplyData.AttackerPos);
}

class MonsterSkillTest : public MonsterFixture {
protected:
    // The base fixture is constructed first, so its set-up is done when this body runs. The table
    // is filled and indexed before it is registered.
    MonsterSkillTest() {
        // A ground strike of six frames over 0.6 s for the striker; the shooter's flight and impact.
        auto table = std::make_shared<AnimationTableAsset>();
        table->SpriteAniGroupData_List.push_back(StrikeGroup("Golem", {{"Quake", 0.6f, 6}}));
        table->SpriteAniGroupData_List.push_back(
            StrikeGroup("Wisp", {{"Projectile", 0.2f, 2}, {"ProjectileHit", 0.3f, 3}}));
        table->Index();
        TableManager::Instance()->Register(table);
        skills = MonsterSkillManager::Instance().GetIfAlive();
    }

    /// A library of the key's first variation that names the strike's animations (null: names none).
    void GiveStrikeImages(const std::string& key, const char* loop, const char* hit) {
        SkillSpriteData names;
        names.UseLoopAnimation = loop != nullptr;
        names.LoopAnimationName = loop ? loop : "";
        names.UseHitAnimation = hit != nullptr;
        names.HitAnimationName = hit ? hit : "";
        auto library =
            std::make_shared<AnimationSpriteLibraryAsset>(key, 1, std::vector<std::shared_ptr<const engine::Atlas>>{});
        library->SetSkillSpriteData(std::move(names));
        AnimationSpriteManager::Instance()->Provide(AnimationSpriteManager::GetBundlePath(key, 1), library);
    }

    const MonsterData& Row(int id) {
        return *TableManager::Instance()->GetTableClass<MonsterLocalChart>()->GetMonsterData(id);
    }

    // The control fields get recognisable values, so a strike that drops or swaps one fails
    // ExpectSameHit. DamageElement keeps its default.
    static DamageData Packet() {
        DamageData hit;
        hit.DamageValue = 123.25;
        hit.DamageType = static_cast<int>(DamageType::NomalDamage);
        hit.CCApplyData.CCTypeEnum = CCType::Slow;
        hit.CCApplyData.CCTime = 1.5f;
        hit.CCApplyData.CCValue = 30;
        hit.CCApplyData.AttackerPos = {4, -0.7f, 0};
        return hit;
    }

    MonsterSkillManager* skills = nullptr;
};

// The 42 given to Spawn must come back as the damage, while the control's type, time and value
// come from the skill row, CCDefTime becoming CCTime. The attacker position is the monster's own.
// No frame runs after UseSkill, so the hit has to land within the call.
TEST_F(MonsterSkillTest, AMonstersStrikeCarriesItsOwnHitWithTheSkillsControl) {
    MonsterController* monster = Spawn(Monsters::Melee, false, 100, 42);
    SkillData row;
    row.CCTypeEnum = CCType::Stun;
    row.CCDefTime = 0.75f;
    row.CCValue = 5;
    monster->UseSkill(row);
    // Fatal on purpose: the comparison below reads element 0, which must exist.
    ASSERT_EQ(hero->hits.size(), 1u);
    DamageData expected;
    expected.DamageValue = 42;
    expected.DamageType = static_cast<int>(DamageType::NomalDamage);
    expected.CCApplyData = {CCType::Stun, 0.75f, 5, monster->WorldPosition()};
    ExpectSameHit(hero->hits[0], expected);
}

// No frame runs between the calls and the counts, so each strike must hit and return to its queue
// before PlayMonsyerSkill ends. The third call finds the idle Action object, which is why three
// strikes make only two objects.
TEST_F(MonsterSkillTest, MeleeAndTypeNoneHitTheHeroAtOnceAndReuseOneObject) {
    for (int id : {Monsters::Melee, Monsters::Plain}) {
        hero->hits.clear();
        skills->PlayMonsyerSkill(Row(id), {1, -0.7f}, Packet(), StageGenerateDirections::Left);
        ASSERT_EQ(hero->hits.size(), 1u) << id;
        ExpectSameHit(hero->hits[0], Packet());
    }
    skills->PlayMonsyerSkill(Row(Monsters::Melee), {1, -0.7f}, Packet(), StageGenerateDirections::Left);
    EXPECT_EQ(skills->MadeCount(), 2u) << "None and Action keep queues of their own";
    EXPECT_EQ(skills->IdleCount(MonsterAttackType::Action), 1u);
    EXPECT_EQ(skills->IdleCount(MonsterAttackType::None), 1u);
}

TEST_F(MonsterSkillTest, ASunkenStrikeHitsAtOnceAndPlaysItsAnimationOut) {
    GiveStrikeImages("Golem", nullptr, nullptr);  // the art's own name is found
    skills->PlayMonsyerSkill(Row(Monsters::Striker), {1, -0.7f}, Packet(), StageGenerateDirections::Left);
    ASSERT_EQ(hero->hits.size(), 1u);
    ExpectSameHit(hero->hits[0], Packet());
    auto* strike = manager->Owner().App().FindComponent<MonsterSkill_Sunken>();
    ASSERT_NE(strike, nullptr);
    // Six frames over 0.6 s give 0.6 / 6 = 0.1 s for each frame, and the strike lives for the
    // whole 0.6 s.
    EXPECT_FLOAT_EQ(strike->AnimationFrameTime, 0.1f);
    EXPECT_FLOAT_EQ(strike->MaxLifeTime, 0.6f);
    // The strike was requested at x = 1 but must stand at the hero's x, which is 0.
    EXPECT_NEAR(strike->GetTransform().Position().x, 0, 1e-5) << "it rises under the hero";

    std::vector<int> frames;
    const double start = Now();
    // The limit of two seconds turns a strike that never ends into a failed check instead of an
    // endless loop.
    while (strike->IsRunning() && Now() - start < 2) {
        Frames(1);
        // Records an index only when it changes, so the list shows the order of the animation
        // frames however many engine frames each one lasts.
        if (frames.empty() || frames.back() != strike->CurrentAnimationIdx)
            frames.push_back(strike->CurrentAnimationIdx);
    }
    EXPECT_NEAR(Now() - start, 0.6, 0.05);
    // The index may change once more as the strike ends, so at least six entries are required and
    // only the first six are compared.
    ASSERT_GE(frames.size(), 6u);
    EXPECT_EQ(std::vector<int>(frames.begin(), frames.begin() + 6), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(hero->hits.size(), 1u) << "one hit, at the start";
    EXPECT_EQ(skills->IdleCount(MonsterAttackType::Sunken), 1u);
}

// GiveStrikeImages is not called here. The idle count of 1 shows that an object was made for the
// attack and handed back rather than left running.
TEST_F(MonsterSkillTest, WithoutStrikeImagesARangedAttackDoesNothing) {
    for (int id : {Monsters::Striker, Monsters::Shooter}) {
        skills->PlayMonsyerSkill(Row(id), {1, -0.7f}, Packet(), StageGenerateDirections::Left);
        Frames(1);
        EXPECT_TRUE(hero->hits.empty()) << id;
        EXPECT_EQ(skills->IdleCount(Row(id).ATKTypeEnum), 1u) << id;
    }
}

TEST_F(MonsterSkillTest, ProjectilesFlyTheirWayAndAreMadeOnlyAsNeeded) {
    GiveStrikeImages("Wisp", "Projectile", "ProjectileHit");
    skills->PlayMonsyerSkill(Row(Monsters::Shooter), {5, -0.6f}, Packet(), StageGenerateDirections::Left);
    skills->PlayMonsyerSkill(Row(Monsters::Shooter), {-5, -0.6f}, Packet(), StageGenerateDirections::Right);
    EXPECT_EQ(skills->MadeCount(), 2u);
    // Strike objects live below the manager's own object, so searching its children finds both
    // shots.
    std::vector<MonsterSkill_Projectile*> shots = manager->Owner()
                                                      .App()
                                                      .FindComponent<MonsterSkillManager>()
                                                      ->Owner()
                                                      .GetComponentsInChildren<MonsterSkill_Projectile>();
    ASSERT_EQ(shots.size(), 2u);
    std::vector<float> startX;
    for (auto* shot : shots) startX.push_back(shot->GetTransform().Position().x);
    std::vector<int> loop;          // the two flight frames, each shown for the frame time, then round again
    // Two frames over 0.2 s change every 0.1 s, so half a second gives about five entries,
    // alternating 0 and 1.
    for (int i = 0; i < 30; ++i) {  // half a second at speed 3
        Frames(1);
        if (loop.empty() || loop.back() != shots[0]->CurrentAnimationIdx) loop.push_back(shots[0]->CurrentAnimationIdx);
    }
    ASSERT_GE(loop.size(), 4u);
    for (std::size_t i = 0; i < loop.size(); ++i) EXPECT_EQ(loop[i], static_cast<int>(i % 2)) << i;
    for (std::size_t i = 0; i < shots.size(); ++i) {
        const float moved = shots[i]->GetTransform().Position().x - startX[i];
        // 3 units a second for 0.5 s is 1.5 units; the tolerance is a little more than the 0.05
        // covered in one frame.
        EXPECT_NEAR(std::abs(moved), 1.5f, 0.06f);
        // A shot that starts at positive x must move in the negative direction, and the other way
        // round.
        EXPECT_EQ(moved<0, startX[i]> 0) << "each flies toward the hero's side it faced";
    }
    Frames(300);  // past their life time: they touched nothing
    EXPECT_EQ(skills->IdleCount(MonsterAttackType::Projectile), 2u);
    EXPECT_TRUE(hero->hits.empty());
    // Fired without a frame between them, the two shots are in flight together and need both idle
    // objects.
    skills->PlayMonsyerSkill(Row(Monsters::Shooter), {5, -0.6f}, Packet(), StageGenerateDirections::Left);
    skills->PlayMonsyerSkill(Row(Monsters::Shooter), {5, -0.6f}, Packet(), StageGenerateDirections::Left);
    EXPECT_EQ(skills->MadeCount(), 2u) << "both were reused";
}

// The hero gets the player layer and a box to be touched. The pass without a receiver must come
// first, because the receiver added in the second pass stays on him.
TEST_F(MonsterSkillTest, AProjectileStopsAtTheHeroAndHandsItsHitToHisReceiver) {
    GiveStrikeImages("Wisp", "Projectile", "ProjectileHit");
    hero->Owner().SetLayer(BattleLayers::kPlayer);
    engine::BoxTrigger& collider = hero->Owner().AddComponent<engine::BoxTrigger>();
    collider.SetSize({0.4f, 1});
    for (bool withReceiver : {false, true}) {
        SCOPED_TRACE(withReceiver ? "with a receiver" : "without a receiver");
        hero->hits.clear();
        if (withReceiver) hero->Owner().AddComponent<SkillHitReceiver>().SetCharacterController(hero);
        skills->PlayMonsyerSkill(Row(Monsters::Shooter), {2, -0.7f}, Packet(), StageGenerateDirections::Left);
        MonsterSkill_Projectile* shot = nullptr;
        // The first pass leaves its object among the children, so the shot in flight is picked out
        // by its running state.
        for (auto* candidate : skills->Owner().GetComponentsInChildren<MonsterSkill_Projectile>())
            if (candidate->IsRunning()) shot = candidate;
        ASSERT_NE(shot, nullptr);
        // Sixty frames allow up to 3 units of flight, more than the 2 units to the hero's centre.
        for (int i = 0; i < 60 && shot->CurrentShootState == ProjectileState::Shoot; ++i) Frames(1);
        ASSERT_EQ(shot->CurrentShootState, ProjectileState::Hit);
        const float stoppedAt = shot->GetTransform().Position().x;
        EXPECT_LT(stoppedAt, 1.5f);
        // Five frames are well within the 0.3 s impact, so the position is read while the impact
        // still plays.
        Frames(5);
        EXPECT_FLOAT_EQ(shot->GetTransform().Position().x, stoppedAt) << "the impact does not move";
        // The box alone stops the shot in both passes; the damage reaches the hero only through
        // the receiver.
        if (withReceiver) {
            ASSERT_EQ(hero->hits.size(), 1u);
            ExpectSameHit(hero->hits[0], Packet());
        } else {
            EXPECT_TRUE(hero->hits.empty());
        }
        Frames(30);  // the three impact frames play out
        EXPECT_FALSE(shot->IsRunning());
        // Still 1 after the second pass, since that pass reused the first one's object.
        EXPECT_EQ(skills->IdleCount(MonsterAttackType::Projectile), 1u);
    }
}

}  // namespace
}  // namespace Varnholt::test
