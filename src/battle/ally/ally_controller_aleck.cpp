/*
 * Drives one ally's appearance from two sides: a routine moves the figure, while animation events
 * deal the hit and start the exit. OnAllyData first derives the leap and swoop times from the
 * attack animation, so that the movement of Entry matches its frames. OnPlayAlly places the figure
 * and starts Entry, which fades in, runs, leaps and lands. The appearance is ended by RunOut,
 * which AniActionCallBack starts at the animation's end, not by Entry.
 */
#include "battle/ally/ally_controller_aleck.h"

#include <algorithm>

#include "data/animation/animation_records.h"
#include "data/charts/ally_rows.h"
#include "data/charts/skill_rows.h"
#include "engine/templates/component_registry.h"

namespace Varnholt {

VARNHOLT_COMPONENT(AllyController_Aleck);

void AllyController_Aleck::OnAllyData(const AllyData& /*ally*/) {
    const SpriteAnimation* attack = RandomAttackAnimation();
    if (!attack || attack->ActionDatas.empty()) return;
    // Frames share the duration evenly; the check above rules out a division by zero.
    const float frameTime = attack->Duration / static_cast<float>(attack->ActionDatas.size());
    // The leap lasts until the ready frame, the swoop onto the target from there to the action frame.
    auto ready = std::find_if(attack->ActionDatas.begin(), attack->ActionDatas.end(),
                              [](const auto& frame) { return frame.ActionID == AnimationAction::AniActionReady; });
    // Without a ready frame the whole animation counts as leap and the swoop gains no time.
    if (ready == attack->ActionDatas.end()) {
        m_attackJumpDuration += attack->Duration;
        return;
    }
    // The +1 counts the ready frame itself. With 10 frames in 1 s, ready at index 3 and action at
    // index 6, the leap gains 0.4 s and the swoop 0.3 s.
    m_attackJumpDuration += frameTime * static_cast<float>(ready - attack->ActionDatas.begin() + 1);
    for (auto frame = ready + 1; frame != attack->ActionDatas.end(); ++frame) {
        m_traceTargetDuration += frameTime;
        if (frame->ActionID == AnimationAction::AniAction) break;
    }
}

void AllyController_Aleck::OnPlayAlly() {
    // Routines left from an earlier appearance would go on moving and fading the figure against
    // the new one.
    m_entry.Stop();
    m_exit.Stop();
    CharacterControllerBase* hero = Hero();
    if (!hero) return;
    const StageGenerateDirections facing = hero->LookDirection();
    const glm::vec3 at = hero->WorldPosition();
    SetPosition({at.x - Sign(facing) * m_firstPlayerPosGab, at.y, at.z});
    ChangeCharacterLookAtDirection(facing);
    m_entry = StartRoutine(Entry());
}

engine::Routine AllyController_Aleck::Entry() {
    double start = Now();
    while (FadeStep(start, 0, 1, m_fadeDuration)) co_await engine::NextFrame();
    // Looked up again after the wait, as the hero can disappear between frames.
    CharacterControllerBase* hero = Hero();
    if (!hero) co_return;
    const float targetX =
        hero->WorldPosition().x + (m_myAllyData ? m_myAllyData->PosX : 0.0f) * Sign(hero->LookDirection());
    ChangeCharacterLookAtDirection(targetX < WorldPosition().x ? StageGenerateDirections::Left
                                                               : StageGenerateDirections::Right);
    SetCharacterState(CharacterState::Run);
    start = Now();
    const float runFrom = WorldPosition().x;
    while (MoveXStep(start, runFrom, targetX, m_firstRuntime)) co_await engine::NextFrame();

    SetCharacterState(CharacterState::Attack);
    // MoveXStep does not snap to its target, so the leap starts from where the run really stopped,
    // without a jerk.
    const glm::vec3 here = WorldPosition();
    const glm::vec3 top{here.x + Sign(m_lookDirection) * m_jumpAddXPos, here.y + m_jumpAddYPos, here.z};
    start = Now();
    while (JumpStep(start, here, top, m_attackJumpDuration)) co_await engine::NextFrame();

    hero = Hero();
    if (!hero) co_return;
    const float left = MonsterDistance(StageGenerateDirections::Left);
    const float right = MonsterDistance(StageGenerateDirections::Right);
    // Equal distances choose Left.
    const StageGenerateDirections side = right < left ? StageGenerateDirections::Right : StageGenerateDirections::Left;
    ChangeCharacterLookAtDirection(side);
    float d = std::min(left, right);
    // Zero puts the landing on the hero. With left 3, right 1.5 and a reach of 2, the swoop goes
    // 1.5 to the right; with a reach of 1 it ends on him.
    if (d > Reach()) d = 0;
    const glm::vec3 heroAt = hero->WorldPosition();
    const glm::vec3 landing{heroAt.x + Sign(side) * d, heroAt.y, top.z};
    start = Now();
    while (JumpStep(start, top, landing, m_traceTargetDuration)) co_await engine::NextFrame();
}

void AllyController_Aleck::AniActionCallBack(AnimationAction code) {
    // RunOut changes the state to Run, so events that arrive during the exit neither hit again nor
    // restart it.
    if (m_characterState != CharacterState::Attack) return;
    if (IsActionFrame(code)) {
        DamageHit();
        DoActionAlly();
    } else if (code == AnimationAction::AniEnd) {
        m_exit.Stop();
        m_exit = StartRoutine(RunOut(m_endPositionTurm, m_fadeDuration));
    }
}

}  // namespace Varnholt
