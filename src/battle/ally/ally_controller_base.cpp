/*
 * Carries an ally through its appearances and gives the kinds of ally their shared tools for hits,
 * distances, movement and fading. Init wires the animation's events to AniActionCallBack,
 * SetAllyData supplies the chart row, and PlayAlly then starts an appearance through OnPlayAlly.
 * Hits go to the SkillTriggerManager with damage asked for at that moment, and EndAlly reports the
 * finish to the manager once per appearance. The step functions are called once a frame by
 * routines and return true while there is more to do.
 */
#include "battle/ally/ally_controller_base.h"

#include <limits>

#include "app/util/list_extension.h"
#include "app/util/math_datas.h"
#include "base/log.h"
#include "battle/ally/ally_controller_manager.h"
#include "battle/animation/character_ani_controller.h"
#include "battle/skill/skill_trigger_manager.h"
#include "data/animation/animation_table_asset.h"
#include "data/charts/ally_rows.h"
#include "data/charts/skill_rows.h"
#include "data/table_manager.h"
#include "engine/core/application.h"
#include "engine/core/transform.h"
#include "engine/templates/component_registry.h"

namespace Varnholt {

VARNHOLT_COMPONENT(AllyControllerBase);

double AllyControllerBase::Now() const { return App().GetTime().time; }

AllyControllerManager* AllyControllerBase::Manager() const {
    // A manager set on the ally itself wins over the global one; null when neither exists.
    if (m_manager) return m_manager;
    return AllyControllerManager::isAlive() ? AllyControllerManager::Instance().GetIfAlive() : nullptr;
}

CharacterControllerBase* AllyControllerBase::Hero() const { return m_playerController.GetIfAlive(); }

// Null until SetAllyData has run, so callers have to check it.
const SkillData* AllyControllerBase::Skill() const { return m_myAllyData ? m_myAllyData->SkillData : nullptr; }

void AllyControllerBase::Init() {
    if (m_myActorType == ActorType::None) m_myActorType = ActorType::Ally;
    // The link is a callback that may be unset, so it is tested before it is called.
    if (AllyControllerManager* manager = Manager(); manager && manager->links.hero)
        if (CharacterControllerBase* hero = manager->links.hero()) m_playerController = hero;
    if (!m_charAnicontroller)
        if (auto* found = Owner().GetComponentInChildren<CharacterAniController>(true)) m_charAnicontroller = found;
    if (CharacterAniController* animator = m_charAnicontroller.GetIfAlive()) {
        animator->SetOwner(*this);
        animator->Init(GetTransform());
        // The call is virtual, so each kind's own reaction receives the events.
        animator->ConnectAniActionState([this](AnimationAction code) { AniActionCallBack(code); });
    }
    m_addSortingRenderer = kSortingOrder;
    IsPlaying = false;
}

void AllyControllerBase::SetAllyData(const AllyData& ally) {
    // Only the address is kept: the row must outlive its use by this ally.
    m_myAllyData = &ally;
    m_aniResourceKey = ally.AllyAni;
    m_aniVariationNum = ally.AllyResVariNum;
    if (CharacterAniController* animator = m_charAnicontroller.GetIfAlive()) animator->SetAnimationSpriteLibrary();
    // Comes last because a kind may look up its animation here, and RandomAttackAnimation needs
    // the resource key set above.
    OnAllyData(ally);
}

void AllyControllerBase::PlayAlly() {
    // The hero may have been made again since the last appearance.
    if (AllyControllerManager* manager = Manager(); manager && manager->links.hero)
        if (CharacterControllerBase* hero = manager->links.hero()) m_playerController = hero;
    m_hasActed = false;
    Owner().SetActive(true);
    // Set before OnPlayAlly, since EndAlly ignores an ally that is not playing.
    IsPlaying = true;
    OnPlayAlly();
}

void AllyControllerBase::PlayCharacterAni(CharacterState state) {
    if (CharacterAniController* animator = m_charAnicontroller.GetIfAlive()) animator->PlayAnimation(state);
}

void AllyControllerBase::SetCharacterState(CharacterState state) {
    // Asking for the current state again does not restart its animation.
    if (m_characterState == state) return;
    m_characterState = state;
    PlayCharacterAni(state);
}

void AllyControllerBase::DoActionAlly() {
    m_hasActed = true;
    if (AllyControllerManager* manager = Manager(); manager && m_myAllyData) manager->DoActionAlly(*m_myAllyData);
}

void AllyControllerBase::EndAlly() {
    if (!IsPlaying) return;  // the end is reported on every step after it; one is enough
    // Cleared before the calls below, so that an EndAlly they might trigger returns at once.
    IsPlaying = false;
    // Back to None, so that Attack counts as a change in the next appearance and its animation
    // plays again.
    m_characterState = CharacterState::None;
    ReleaseParticle();
    if (AllyControllerManager* manager = Manager(); manager && m_myAllyData) manager->FinishAlly(*m_myAllyData);
}

void AllyControllerBase::PlayCommon() {
    CharacterControllerBase* hero = Hero();
    if (!hero) return;
    const StageGenerateDirections facing = hero->LookDirection();
    ChangeCharacterLookAtDirection(facing);
    const glm::vec3 at = hero->WorldPosition();
    const float x = m_myAllyData ? m_myAllyData->PosX : 0.0f;
    const float y = m_myAllyData ? m_myAllyData->PosY : 0.0f;
    // The x offset is mirrored with the hero's facing: with PosX 2 and the hero at 10, a sign of 1
    // gives 12 and a sign of -1 gives 8.
    SetPosition({at.x + x * Sign(facing), at.y + y, at.z});
    SetCharacterState(CharacterState::Attack);
}

void AllyControllerBase::ReactCommon(AnimationAction code) {
    // EndAlly leaves the state at None, so events after the end are dropped here.
    if (m_characterState != CharacterState::Attack) return;
    if (IsActionFrame(code)) {
        DamageHit();
        DoActionAlly();
    } else if (code == AnimationAction::AniEnd) {
        EndAlly();
    }
}

// Asks for the damage anew at each hit rather than keeping it. Without a manager, row or link the
// hit is a default one that still carries the attacker's position.
DamageData AllyControllerBase::FreshDamage() const {
    AllyControllerManager* manager = Manager();
    if (manager && m_myAllyData && manager->links.GetAllyAttackDamage)
        return manager->links.GetAllyAttackDamage(*m_myAllyData, WorldPosition());
    DamageData plain;
    plain.CCApplyData.AttackerPos = WorldPosition();
    return plain;
}

void AllyControllerBase::DamageHit() {
    const SkillData* skill = Skill();
    if (!skill) return;
    if (engine::Ref<SkillTriggerManager> hits = SkillTriggerManager::Instance())
        hits->RecvDamageDate(*skill, FreshDamage(), *this, m_myActorType);
}

// Differs from DamageHit in where the hit lands; the attacker's position in the damage remains the
// ally's own.
void AllyControllerBase::DamageHitAt(glm::vec3 where) {
    const SkillData* skill = Skill();
    if (!skill) return;
    if (engine::Ref<SkillTriggerManager> hits = SkillTriggerManager::Instance())
        hits->RecvDamageDate_SetPos(*skill, FreshDamage(), *this, where, m_myActorType);
}

float AllyControllerBase::MonsterDistance(StageGenerateDirections side) const {
    AllyControllerManager* manager = Manager();
    // The largest float stands for no monster, so a comparison with Reach fails without a special
    // case.
    return manager ? manager->links.Distance(side) : std::numeric_limits<float>::max();
}

float AllyControllerBase::Reach() const {
    const SkillData* skill = Skill();
    if (!skill) return 0;
    // For a circle the range is taken as the diameter: 6 reaches 3 to either side, while other
    // shapes reach the full 6.
    return skill->TargetDirectionEnum == TargetDirection::Circle ? skill->ConditionRange / 2 : skill->ConditionRange;
}

void AllyControllerBase::SetPosition(glm::vec3 where) { GetTransform().SetPosition(where); }

std::shared_ptr<const AnimationTableAsset> AllyControllerBase::AnimationTable() const {
    return TableManager::isAlive() ? TableManager::Instance()->Shared<AnimationTableAsset>() : nullptr;
}

// May return null, which callers must handle. Two calls can pick different animations, so timings
// that belong together should come from one result.
const SpriteAnimation* AllyControllerBase::RandomAttackAnimation() const {
    std::shared_ptr<const AnimationTableAsset> table = AnimationTable();
    const SpriteAnimation* found =
        table ? table->GetRandomStateAniData(m_aniResourceKey, CharacterState::Attack, ListExtension::SharedRandom())
              : nullptr;
    if (!found) base::Warn("ally {}: no Attack animation; its built-in timing stays", m_aniResourceKey);
    return found;
}

void AllyControllerBase::SetAlpha(float alpha) {
    if (CharacterAniController* animator = m_charAnicontroller.GetIfAlive())
        for (const engine::Ref<SpriteAniPart>& part : animator->GetSpriteAniParts())
            if (SpriteAniPart* live = part.GetIfAlive())
                if (engine::SpriteRenderer* renderer = live->Renderer.GetIfAlive()) {
                    // Only alpha is replaced, so each part keeps its tint.
                    glm::vec4 colour = renderer->Colour();
                    colour.a = alpha;
                    renderer->SetColour(colour);
                }
}

// Linear fade: from 0 to 1 over 0.2 s, 0.05 s after the start gives 0.25. The last step sets `to`
// exactly, but a duration of zero or less leaves the alpha as it was.
bool AllyControllerBase::FadeStep(double start, float from, float to, float duration) {
    if (duration <= 0) return false;
    if (Now() < start + duration) {
        SetAlpha(from + (to - from) * static_cast<float>((Now() - start) / duration));
        return true;
    }
    SetAlpha(to);
    return false;
}

bool AllyControllerBase::MoveXStep(double start, float origin, float target, float duration) {
    if (duration <= 0 || Now() >= start + duration) return false;
    const float t = static_cast<float>((Now() - start) / duration);
    glm::vec3 at = WorldPosition();
    // The sine makes the move start fast and slow down towards the end: a third of the time gives
    // Sin(30), so half the way is already done. Only x changes, and the step that returns false
    // moves nothing.
    at.x = origin + (target - origin) * MathDatas::Sin(90.0f * t);
    SetPosition(at);
    return true;
}

bool AllyControllerBase::JumpStep(double start, glm::vec3 origin, glm::vec3 target, float duration) {
    if (duration <= 0 || Now() >= start + duration) {
        // Unlike MoveXStep this one lands exactly on the target, even when the duration is zero,
        // so the next movement can start from that point.
        SetPosition(target);
        return false;
    }
    const float t = static_cast<float>((Now() - start) / duration);
    SetPosition(origin + (target - origin) * MathDatas::Sin(90.0f * t));
    return true;
}

engine::Routine AllyControllerBase::RunOut(float distance, float duration) {
    // Leaving Attack first makes the event handlers ignore the rest of the attack animation.
    SetCharacterState(CharacterState::Run);
    const double start = Now();
    const float origin = WorldPosition().x;
    const float target = origin + Sign(m_lookDirection) * distance;
    for (;;) {
        // Both steps are stored before the test; calling them inside one condition could skip the
        // second through short-circuiting.
        const bool fading = FadeStep(start, 1, 0, duration);
        const bool moving = MoveXStep(start, origin, target, duration);
        if (!fading && !moving) break;
        co_await engine::NextFrame();
    }
    // Reached once both steps are done, so the manager hears of the finish after the fade and the
    // run.
    EndAlly();
}

}  // namespace Varnholt
