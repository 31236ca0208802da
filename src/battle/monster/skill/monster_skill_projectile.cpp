/*
 * Flies one shot sideways, hands its damage to the hero it touches and shows the impact before the
 * object goes back to its pool. SetMonsterSkill loads position, sprites, damage and speed while
 * the shot is idle; PlayMonsterSkill has to follow it, and switches on the object, the collider
 * and the clock. Update then moves the shot in the Shoot state, OnTriggerEnter turns it to Hit,
 * and Update ends it when the impact frames or the life time run out. Update and OnTriggerEnter
 * both return at once unless m_doSkill is set.
 */
#include "battle/monster/skill/monster_skill_projectile.h"

#include "battle/animation/animation_data_manager.h"
#include "battle/skill/battle_layers.h"
#include "battle/skill/skill_hit_receiver.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/physics_world.h"
#include "engine/templates/component_registry.h"

namespace Varnholt {

VARNHOLT_COMPONENT(MonsterSkill_Projectile);

namespace {
// Null when no manager instance exists, so callers must be ready for a missing animation.
const SpriteAnimation* FindAnimation(const std::string& key, const std::string& id) {
    engine::Ref<AnimationDataManager> animations = AnimationDataManager::Instance();
    return animations ? animations->GetAniData(key, id) : nullptr;
}
}  // namespace

void MonsterSkill_Projectile::Init() {
    MonsterSkill_Animated::Init();
    // A template may leave its collider and body to be found on the object itself.
    if (!MyCollider)
        if (auto* collider = Owner().GetComponent<engine::BoxTrigger>())
            MyCollider = engine::Ref<engine::BoxTrigger>(collider);
    if (!m_rigidbody2D)
        if (auto* body = Owner().GetComponent<engine::Body>()) m_rigidbody2D = engine::Ref<engine::Body>(body);
    // Keeps an idle shot from touching anything until PlayMonsterSkill switches the collider on.
    if (engine::BoxTrigger* collider = MyCollider.GetIfAlive()) collider->SetEnabled(false);
}

void MonsterSkill_Projectile::SetMonsterSkill(const MonsterData& monsterData, glm::vec2 startPos,
                                              const DamageData& damageData, StageGenerateDirections direction) {
    GetTransform().SetPosition({startPos.x, startPos.y, 0.0f});
    ClearShootImage();
    Hero();
    // Cleared before the early return below, so a reused object does not keep the last monster's
    // animations.
    m_loopAniData = nullptr;
    m_hitAniData = nullptr;
    if (!TakeSkillSprites(monsterData, MonsterAttackType::Projectile)) return;  // stays idle: nothing to fire
    if (m_skillSpriteData.UseLoopAnimation)
        m_loopAniData = FindAnimation(monsterData.MonsterResource, m_skillSpriteData.LoopAnimationName);
    if (m_skillSpriteData.UseHitAnimation)
        m_hitAniData = FindAnimation(monsterData.MonsterResource, m_skillSpriteData.HitAnimationName);
    m_currentDamageData = damageData;
    m_currentDirection = direction;
    m_shootSpeed = monsterData.ProjectileSpeed;
    m_currentMonsterData = &monsterData;
    CurrentShootState = ProjectileState::None;
    Face(direction, m_skillSpriteData.UseLoopAnimation ? m_loopAniData : nullptr);
}

void MonsterSkill_Projectile::PlayMonsterSkill() {
    if (!HasSpriteData()) {
        EndSkill();  // back to the pool unused
        return;
    }
    Owner().SetActive(true);
    ChangeState(ProjectileState::Shoot);
    m_doSkill = true;
    // State and flag are set before this, so a touch reported as soon as the collider is on passes
    // the guard in OnTriggerEnter.
    if (engine::BoxTrigger* collider = MyCollider.GetIfAlive()) collider->SetEnabled(true);
    StartTime = Now();
    // One life time covers flight and impact: with 5 seconds, a shot fired at 10 ends at 15 even
    // if its impact is still playing.
    EndTime = StartTime + MaxLifeTime;
}

void MonsterSkill_Projectile::ChangeState(ProjectileState state) {
    CurrentShootState = state;
    if (state == ProjectileState::Shoot)
        ShowVisuals(m_skillSpriteData.UseLoopAnimation, m_loopAniData, m_skillSpriteData.LoopImage, Now());
    else if (state == ProjectileState::Hit)
        ShowVisuals(m_skillSpriteData.UseHitAnimation, m_hitAniData, m_skillSpriteData.HitImage, Now());
}

void MonsterSkill_Projectile::Update() {
    if (!m_doSkill) return;
    const double now = Now();
    if (now >= EndTime) {
        EndSkill();
        return;
    }
    if (CurrentShootState == ProjectileState::Shoot) {
        // Any direction other than Right flies left. At speed 6 and a step of 0.02 s, a left shot
        // moves by -0.12.
        const float side = m_currentDirection == StageGenerateDirections::Right ? 1.0f : -1.0f;
        engine::Transform& transform = GetTransform();
        glm::vec3 position = transform.Position();
        position.x += side * m_shootSpeed * static_cast<float>(App().GetTime().deltaTime);
        transform.SetPosition(position);
        StepFrames(now, true);
    } else if (CurrentShootState == ProjectileState::Hit) {
        // In flight the result of StepFrames is ignored; here false means the impact has played
        // out.
        if (!StepFrames(now, false)) EndSkill();
    }
}

void MonsterSkill_Projectile::OnTriggerEnter(engine::BoxTrigger& other) {
    // The first touch changes the state to Hit, so a second hero collider entered in the same step
    // deals no more damage.
    if (!m_doSkill || CurrentShootState != ProjectileState::Shoot) return;
    const int player = engine::PhysicsWorld::Of(App()).LayerByName(BattleLayers::kPlayerName);
    // A negative index means the player layer was not found, and then nothing counts as the hero.
    if (player < 0 || other.Owner().Layer() != player) return;
    engine::GameObject* target = &other.Owner();
    SkillHitReceiver* receiver = SkillHitReceiver::Find(*target);
    if (receiver) receiver->RecvHitData(m_currentDamageData);
    // Stopped by the hero whether or not he could take the hit.
    ChangeState(ProjectileState::Hit);
    if (engine::BoxTrigger* collider = MyCollider.GetIfAlive()) collider->SetEnabled(false);
}

}  // namespace Varnholt
