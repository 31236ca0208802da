/*
 * Slides the ally along x while her attack plays, and deals damage when the animation reports its
 * action frame. OnAllyData sets the length and reach, OnPlayAlly starts the Glide routine, and
 * AniActionCallBack hits, then ends the ally on the animation's end. Glide and callbacks run side
 * by side, so the hit follows the action frame and not the glide's arrival.
 */
#include "battle/ally/ally_controller_naiad.h"

#include "battle/effects/sprite_effect_manager.h"
#include "data/animation/animation_records.h"
#include "data/charts/ally_rows.h"
#include "data/charts/skill_rows.h"
#include "engine/templates/component_registry.h"

namespace Varnholt {

VARNHOLT_COMPONENT(AllyController_Naiad);

// Without an attack animation or a skill row, the described values of m_moveDuration and m_movePos
// stay.
void AllyController_Naiad::OnAllyData(const AllyData& ally) {
    if (const SpriteAnimation* attack = RandomAttackAnimation()) m_moveDuration = attack->Duration;
    if (ally.SkillData) m_movePos = ally.SkillData->TargetRange;
}

void AllyController_Naiad::OnPlayAlly() {
    PlayCommon();
    PlayEffect(m_startEffectName);
    // Two glides would both set the position, so an earlier one is stopped first.
    m_glide.Stop();
    m_glide = StartRoutine(Glide());
}

void AllyController_Naiad::PlayEffect(const std::string& name) {
    if (name.empty()) return;
    if (engine::Ref<SpriteEffectManager> effects = SpriteEffectManager::Instance())
        effects->PlaySpriteEffect(m_aniResourceKey, m_aniVariationNum, name, WorldPosition(), m_lookDirection);
}

engine::Routine AllyController_Naiad::Glide() {
    CharacterControllerBase* hero = Hero();
    const float sign = Sign(hero ? hero->LookDirection() : m_lookDirection);
    const glm::vec3 start = WorldPosition();
    const float distance = m_movePos * sign;
    const double begun = Now();
    // From x 10 with reach 3, sign -1 and no curve, half the duration gives x 8.5.
    while (m_moveDuration > 0 && Now() < begun + m_moveDuration) {
        const float t = static_cast<float>((Now() - begun) / m_moveDuration);
        const float share = m_moveCurve.Empty() ? t : m_moveCurve.Evaluate(t);
        SetPosition({start.x + share * distance, start.y, start.z});
        co_await engine::NextFrame();
    }
    // The loop ends before t reaches 1, and never runs for a zero duration; this puts her exactly
    // at the end.
    SetPosition({start.x + distance, start.y, start.z});
}

void AllyController_Naiad::AniActionCallBack(AnimationAction code) {
    if (m_characterState != CharacterState::Attack) return;
    if (IsActionFrame(code)) {
        DamageHit();
        PlayEffect(m_endEffectName);
        DoActionAlly();
    } else if (code == AnimationAction::AniEnd) {
        EndAlly();
    }
}

}  // namespace Varnholt
