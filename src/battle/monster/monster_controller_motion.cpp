// A monster's frame step (the pending global hit, the death fade, the choice between running and
// attacking, the hit flash and knockback) and its walk in the physics step.

#include <algorithm>
#include <cmath>

#include "battle/monster/monster_controller.h"
#include "battle/monster/monster_hero_links.h"
#include "battle/monster/monster_manager.h"
#include "engine/core/application.h"
#include "engine/core/transform.h"
#include "player/rules/growth_math.h"

namespace Varnholt {

// The stored global hit goes first, so a monster it kills begins its fade in this same step and is
// no longer reported to the hero's distance tracker.
void MonsterController::Updated() {
    if (m_applySaveDamage) {
        // Cleared before the call, so a hit saved while this one is being handled is kept for the
        // next step.
        m_applySaveDamage = false;
        OnDamage(m_saveDamage);
    }
    const double now = Now();
    if (m_characterState == CharacterState::Dead) {
        StepDead(now);
        return;
    }
    if (const auto& report = MonsterHeroLinks::Of(App()).checkMonsterDistance) report(*this);
    switch (m_characterState) {
        case CharacterState::Idle:
        case CharacterState::Run: StepIdleOrRun(); break;
        case CharacterState::Hit: StepHit(now); break;
        // Attack has no step of its own: it ends through AniActionCallBack, a hit or death.
        default: break;
    }
}

void MonsterController::StepDead(double now) {
    if (now > m_monsterDeadTime + m_releaseWaitTime) {
        ReleaseMonster();
        return;
    }
    // A fade time of 0 goes straight to the end colour instead of dividing by it.
    const double t = m_deadDirectionTime > 0 ? std::min(1.0, (now - m_monsterDeadTime) / m_deadDirectionTime) : 1.0;
    const MonsterManager* manager = Manager();
    if (!manager) return;
    const glm::vec4 colour = manager->MonsterDeadColorGradient.Evaluate(static_cast<float>(t));
    EnableHitEffect(true, colour);
    // The shadow goes with the body, or it would lie on the ground alone until the monster is pooled.
    if (m_shadowSprite)
        m_shadowSprite->SetColour({m_shadowColor.r, m_shadowColor.g, m_shadowColor.b, m_shadowColor.a * colour.a});
}

void MonsterController::StepIdleOrRun() {
    // Blind is tested before the distance, so a blinded monster neither walks nor starts a swing,
    // even beside the hero.
    if (IsUnder(CCType::Blind)) {
        m_aniControllerSpeed = 1;
        ChangeState(CharacterState::Idle);
        return;
    }
    engine::Ref<CharacterControllerBase> hero = PlayerController();
    if (!hero) return;  // nobody to walk to
    const glm::vec3 own = WorldPosition();
    const glm::vec3 target = hero->WorldPosition();
    const float distance = std::hypot(target.x - own.x, target.y - own.y);
    // A distance equal to the range already attacks. Height counts too: 1.2 across and 0.5 up make
    // 1.3.
    ChangeState(distance > m_monsterAttackRange ? CharacterState::Run : CharacterState::Attack);
}

void MonsterController::StepHit(double now) {
    const double elapsed = now - m_hitRecoveryStartTime;
    if (elapsed > m_hitRecoveryTime) {
        // Idle lasts only until the next frame step, where StepIdleOrRun chooses again.
        ChangeState(CharacterState::Idle);
        return;
    }
    // Reached with 0 only when no time has passed either, where the division below would be 0 by
    // 0.
    if (m_hitRecoveryTime == 0) return;
    const MonsterManager* manager = Manager();
    if (!manager) return;
    EnableHitEffect(true, manager->MonsterHitColorGradient.Evaluate(static_cast<float>(elapsed / m_hitRecoveryTime)));
    const double duration = manager->MonsterKnockBackDuration;
    // Under Knockback or Fling the small push is left out, so this step doesn't write the
    // position. The flash above still runs for the whole recovery.
    if (IsUnder(CCType::Knockback) || IsUnder(CCType::Fling) || !(duration > 0) || elapsed > duration) return;
    // Away from the hero, whom the monster faces.
    const float force =
        m_lookDirection == StageGenerateDirections::Right ? -manager->TestKnockbackForce : manager->TestKnockbackForce;
    const float eased = manager->MonsterKnockBackCurve.Evaluate(static_cast<float>(elapsed / duration));
    // Measured from the place where the hit landed, not from the last frame, so the path doesn't
    // depend on the frame rate: a force of 0.5 at a curve value of 0.4 stands 0.2 from the origin.
    GetTransform().SetPosition({m_hitOriginPos.x + force * eased, m_hitOriginPos.y, 0.0f});
}

void MonsterController::FixedUpdate() {
    if (m_characterState != CharacterState::Run) return;
    float speed = m_monsterMoveSpeed;
    if (IsUnder(CCType::Snare)) {
        m_aniControllerSpeed = 1;
        // The flag makes the pose change once per snare; without it the idle animation would be
        // started again at every physics step.
        if (!m_snaredPose) PlayAnimation(CharacterState::Idle);
        m_snaredPose = true;
        // The rest still runs at speed 0, so a snared monster keeps turning to face the hero.
        speed = 0;
    } else {
        if (IsUnder(CCType::Slow)) {
            // Movement and playback slow down together, by the same factor.
            const float factor = 1.0f - static_cast<float>(CCValueOf(CCType::Slow) * kPercentFactor);
            // If CCValue times kPercentFactor is 0.3, the factor is 0.7 and a speed of 2 becomes
            // 1.4.
            speed *= factor;
            m_aniControllerSpeed = factor;
        }
        if (m_snaredPose) PlayAnimation(CharacterState::Run);
        m_snaredPose = false;
    }
    engine::Ref<CharacterControllerBase> hero = PlayerController();
    if (!hero) return;
    const glm::vec3 own = WorldPosition();
    const glm::vec3 target = hero->WorldPosition();
    glm::vec2 direction{target.x - own.x, target.y - own.y};
    const float length = std::hypot(direction.x, direction.y);
    // Standing exactly on the hero gives no direction, and dividing by 0 would put NaN into the
    // position.
    if (!(length > 0)) return;
    direction /= length;
    ChangeCharacterLookAtDirection(direction.x < 0 ? StageGenerateDirections::Left : StageGenerateDirections::Right);
    const glm::vec2 next = glm::vec2(own.x, own.y) + speed * direction * static_cast<float>(App().GetTime().deltaTime);
    if (engine::Body* body = m_rigidbody2D.GetIfAlive()) {
        body->MovePosition(next);
    } else {
        GetTransform().SetPosition({next.x, next.y, own.z});
    }
}

}  // namespace Varnholt
