/*
 * Turns animation codes into each kind's blow and decides when its appearance ends. Codes that
 * arrive in an unexpected state are dropped, so that an idle or running animation cannot strike.
 * An action frame deals the effect and reports through DoActionAlly, which frees the next ally;
 * AniEnd closes the appearance, for Falconry only after its run. Work that outlasts one code, such
 * as a series of blows or a chase, runs in a routine whose handle is stopped before it is started
 * again.
 */
#include "battle/ally/ally_controller_kinds.h"

#include <algorithm>

#include "battle/effects/sprite_effect_manager.h"
#include "battle/skill/player_skill_manager.h"
#include "battle/skill/skill_trigger_manager.h"
#include "data/charts/ally_rows.h"
#include "data/charts/skill_rows.h"
#include "engine/core/application.h"
#include "engine/templates/component_registry.h"

namespace Varnholt {

VARNHOLT_COMPONENT(AllyController_Arsh);
VARNHOLT_COMPONENT(AllyController_Executioner);
VARNHOLT_COMPONENT(AllyController_Falconry);
VARNHOLT_COMPONENT(AllyController_ForestHunter);
VARNHOLT_COMPONENT(AllyController_LionLight);
VARNHOLT_COMPONENT(AllyController_Richard);

// ---- Executioner -------------------------------------------------------------------------------------

void AllyController_Executioner::OnAllyData(const AllyData& ally) {
    // With a range of 6 and 3 hits the step is 2, so Judge strikes 2, 4 and 6 ahead and the last
    // blow lands at the full range.
    const SkillData* skill = ally.SkillData;
    // A skill without hits still gets one blow at its full range rather than a division by zero.
    if (skill) m_exPosTurm = skill->ConditionRange / static_cast<float>(std::max(1, skill->HitCount));
}

void AllyController_Executioner::AniActionCallBack(AnimationAction code) {
    if (m_characterState != CharacterState::Attack) return;
    if (IsActionFrame(code)) {
        m_judge.Stop();
        m_judge = StartRoutine(Judge(Skill() ? Skill()->HitCount : 0));
        DoActionAlly();
    } else if (code == AnimationAction::AniEnd) {
        EndAlly();
    }
}

engine::Routine AllyController_Executioner::Judge(int hits) {
    for (int i = 0; i < hits; ++i) {
        // The first blow falls at once; with the default 0.2, three blows come at 0, 0.2 and 0.4
        // seconds.
        if (i > 0) co_await engine::Seconds(m_timeTurm);
        // Read again for each blow, so the series follows the actor if it moves.
        const glm::vec3 at = WorldPosition();
        DamageHitAt({at.x + static_cast<float>(i + 1) * m_exPosTurm * Sign(m_lookDirection), at.y, at.z});
    }
}

// ---- Falconry ----------------------------------------------------------------------------------------

void AllyController_Falconry::AniActionCallBack(AnimationAction code) {
    // The end of the run closes the appearance, so Run is handled before the Attack check below
    // would drop its code.
    if (m_characterState == CharacterState::Run) {
        if (code == AnimationAction::AniEnd) EndAlly();
        return;
    }
    if (m_characterState != CharacterState::Attack) return;
    if (IsActionFrame(code)) {
        double flight = 1.0;
        if (const SkillData* skill = Skill()) {
            if (engine::Ref<PlayerSkillManager> shots = PlayerSkillManager::Instance())
                shots->PlaySkill(*this, *skill, FreshDamage());
            // A range of 6 at speed 12 gives half a second; without a skill or with speed 0 the
            // one second above stands.
            if (skill->ProjectileSpeed != 0) flight = skill->TargetRange / skill->ProjectileSpeed;
        }
        // It runs off in any case, or it would stand idle on the field for good.
        m_runAfter.Stop();
        m_runAfter = StartRoutine(RunAfterFlight(flight));
        DoActionAlly();
    } else if (code == AnimationAction::AniEnd) {
        // It waits in Idle for RunAfterFlight to set it running; ending here would hide it before
        // the run.
        SetCharacterState(CharacterState::Idle);
    }
}

engine::Routine AllyController_Falconry::RunAfterFlight(double seconds) {
    co_await engine::Seconds(seconds);
    SetCharacterState(CharacterState::Run);
}

// ---- ForestHunter ------------------------------------------------------------------------------------

void AllyController_ForestHunter::OnPlayAlly() {
    PlayCommon();
    m_chase.Stop();
    m_chase = StartRoutine(Chase());
}

engine::Routine AllyController_ForestHunter::Chase() {
    while (IsPlaying) {
        // Both distances are measured from the hero, not from this actor, and a tie goes to Right.
        const float left = MonsterDistance(StageGenerateDirections::Left);
        const float right = MonsterDistance(StageGenerateDirections::Right);
        const StageGenerateDirections side =
            left < right ? StageGenerateDirections::Left : StageGenerateDirections::Right;
        if (side != m_lookDirection) ChangeCharacterLookAtDirection(side);
        const float speed = Skill() ? Skill()->ProjectileSpeed : 0.0f;
        glm::vec3 at = WorldPosition();
        // Speed is per second: 5 with a frame of 0.02 seconds moves it 0.1. Without a skill, or at
        // speed 0, it only turns.
        at.x += Sign(side) * speed * static_cast<float>(App().GetTime().deltaTime);
        SetPosition(at);
        co_await engine::NextFrame();
    }
}

void AllyController_ForestHunter::AniActionCallBack(AnimationAction code) { ReactCommon(code); }

// ---- LionLight ---------------------------------------------------------------------------------------

void AllyController_LionLight::OnPlayAlly() {
    PlayCommon();
    // Read after PlayCommon, which has just put the actor in its place; any earlier it would still
    // be the old position.
    StartPos = WorldPosition();
}

void AllyController_LionLight::AniActionCallBack(AnimationAction code) {
    if (m_characterState != CharacterState::Attack) return;
    if (!IsActionFrame(code)) {
        if (code == AnimationAction::AniEnd) EndAlly();
        return;
    }
    if (const SkillData* skill = Skill()) {
        // A Line skill of range 4 from x 10 is centred on 12 facing Right and on 8 facing Left;
        // other directions stay centred on the start.
        glm::vec3 centre = StartPos;
        if (skill->TargetDirectionEnum == TargetDirection::Line)
            centre.x += Sign(m_lookDirection) * skill->TargetRange * 0.5f;
        DamageHitAt(centre);
    }
    if (engine::Ref<SpriteEffectManager> effects = SpriteEffectManager::Instance())
        for (const std::string& name : {m_attackEffectName, m_afterimageEffectName})
            if (!name.empty())
                effects->PlaySpriteEffect(m_aniResourceKey, m_aniVariationNum, name, WorldPosition(), m_lookDirection);
    // Outside both checks above, so a missing skill or effect manager does not keep the next ally
    // waiting.
    DoActionAlly();
}

// ---- Richard -----------------------------------------------------------------------------------------

void AllyController_Richard::AniActionCallBack(AnimationAction code) {
    if (m_characterState != CharacterState::Attack) return;
    if (IsActionFrame(code)) {
        if (const SkillData* skill = Skill()) {
            DamageData hit = FreshDamage();
            // DamageHit takes no hit to pass on, so this altered one goes straight to the trigger
            // manager.
            hit.DamageType = static_cast<int>(DamageType::NoneDamage);
            if (engine::Ref<SkillTriggerManager> hits = SkillTriggerManager::Instance())
                hits->RecvDamageDate(*skill, hit, *this, m_myActorType);
        }
        DoActionAlly();
    } else if (code == AnimationAction::AniEnd) {
        EndAlly();
    }
}

}  // namespace Varnholt
