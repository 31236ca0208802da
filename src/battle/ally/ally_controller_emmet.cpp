/*
 * Plays one healing appearance as a timed routine: a fade-in behind the hero, a run to the row's
 * place, a pause and a short step, then the attack. The routine only leads up to the Attack state;
 * from there the animation's codes take over, with the heal on the action frame and the walk-off
 * at the end. Both routines are kept in handles, so a new appearance can cut off what is left of
 * the last one.
 */
#include "battle/ally/ally_controller_emmet.h"

#include "battle/ally/ally_controller_manager.h"
#include "battle/skill/combat_links.h"
#include "data/charts/ally_rows.h"
#include "data/charts/skill_rows.h"
#include "engine/core/application.h"
#include "engine/templates/component_registry.h"
#include "player/rules/growth_math.h"

namespace Varnholt {

VARNHOLT_COMPONENT(AllyController_Emmet);

// ---- Emmet -------------------------------------------------------------------------------------------

void AllyController_Emmet::OnPlayAlly() {
    m_entry.Stop();
    m_exit.Stop();
    CharacterControllerBase* hero = Hero();
    if (!hero) return;
    const StageGenerateDirections facing = hero->LookDirection();
    const glm::vec3 at = hero->WorldPosition();
    // With the hero at x 10 facing Right and the default 0.3, she starts at 9.7; facing Left, at
    // 10.3.
    SetPosition({at.x - Sign(facing) * m_firstPlayerPosGab, at.y + (m_myAllyData ? m_myAllyData->PosY : 0.0f), at.z});
    ChangeCharacterLookAtDirection(facing);
    m_entry = StartRoutine(Entry());
}

engine::Routine AllyController_Emmet::Entry() {
    CharacterControllerBase* hero = Hero();
    if (!hero) co_return;
    const float sign = Sign(hero->LookDirection());
    // She shows herself where she stands before her first run.
    SetCharacterState(CharacterState::Idle);
    double start = Now();
    while (FadeStep(start, 0, 1, m_fadeDuration)) co_await engine::NextFrame();
    // The hero may have gone during the fade, so he is looked up again before his position is
    // read.
    if (!(hero = Hero())) co_return;
    SetCharacterState(CharacterState::Run);
    start = Now();
    const float runFrom = WorldPosition().x;
    const float runTo = hero->WorldPosition().x + (m_myAllyData ? m_myAllyData->PosX : 0.0f) * sign;
    while (MoveXStep(start, runFrom, runTo, m_firstRuntime)) co_await engine::NextFrame();
    SetCharacterState(CharacterState::Idle);
    co_await engine::Seconds(m_firstAndSecondTurm);
    SetCharacterState(CharacterState::Run);
    start = Now();
    // MoveXStep does not snap to its goal, so the step starts from where the run really left her.
    const float stepFrom = WorldPosition().x;
    while (MoveXStep(start, stepFrom, stepFrom + m_secondPlayerPosGab * sign, m_secondRuntime))
        co_await engine::NextFrame();
    SetCharacterState(CharacterState::Attack);
}

void AllyController_Emmet::AniActionCallBack(AnimationAction code) {
    if (m_characterState != CharacterState::Attack) return;
    if (IsActionFrame(code)) {
        AllyControllerManager* manager =
            AllyControllerManager::isAlive() ? AllyControllerManager::Instance().GetIfAlive() : nullptr;
        // A missing manager, row or link gives 0; DoActionAlly still follows, so the next ally is
        // not held up.
        const double value = manager && m_myAllyData && manager->links.GetAllySkillOptionValue
                                 ? manager->links.GetAllySkillOptionValue(*m_myAllyData)
                                 : 0.0;
        if (const auto& heal = CombatLinks::Of(App()).PlayerHPRecoverPer) heal(value * kPercentFactor);
        DoActionAlly();
    } else if (code == AnimationAction::AniEnd) {
        m_exit.Stop();
        m_exit = StartRoutine(RunOut(m_endPositionTurm, m_fadeDuration));
    }
}

}  // namespace Varnholt
