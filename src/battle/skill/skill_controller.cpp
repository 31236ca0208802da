/*
 * Carries one skill from start to end, driven by the actor's animation. PlaySkill stores the row,
 * applies self crowd control and, for a dash, times it and orders a target list that arrives
 * through RecvTargetData. AniActionCallBack then reacts to the frames: the ready frame starts the
 * dash routine, the action frame delivers the effect and the end frame releases the actor. A dash
 * can pass to a copy midway: SetDummySkillController first takes over the state, then
 * PlayDummyController continues the movement.
 */
#include "battle/skill/skill_controller.h"

#include <glm/geometric.hpp>

#include "app/util/math_datas.h"
#include "battle/actor/character_controller_base.h"
#include "battle/skill/combat_links.h"
#include "battle/skill/player_skill_manager.h"
#include "battle/skill/skill_hit_receiver.h"
#include "battle/skill/skill_trigger_manager.h"
#include "data/animation/animation_table_asset.h"
#include "data/table_manager.h"
#include "engine/core/application.h"
#include "engine/core/transform.h"
#include "engine/templates/component_registry.h"
#include "player/skill/skill_data_manager.h"

namespace Varnholt {

VARNHOLT_COMPONENT(SkillController);

void SkillController::Init() { m_anitableAsset = TableManager::Instance()->GetTableClass<AnimationTableAsset>(); }

void SkillController::SetActor(CharacterControllerBase* actor) {
    m_characterControllerBase = engine::Ref<CharacterControllerBase>(actor);
}

SkillHitReceiver* SkillController::DashTarget() const { return m_deshtarget.GetIfAlive(); }

void SkillController::PlaySkill(const SkillData& data) {
    m_currentSkillData = &data;
    CharacterControllerBase* actor = m_characterControllerBase.GetIfAlive();
    CombatLinks& links = CombatLinks::Of(App());
    // These three kinds work on the caster and are applied at the start, not at the action frame.
    // A copy passes them to the hero.
    if (data.CCTypeEnum == CCType::Invincible || data.CCTypeEnum == CCType::Cleansing ||
        data.CCTypeEnum == CCType::HOT) {
        if (m_isDummyController) {
            if (links.PlayCC) links.PlayCC(links.AttackDamage(data).CCApplyData);
        } else if (actor) {
            actor->PlaySelfCC(data);
        }
    }
    // Cleared for every skill, so targets of an earlier dash can't be rushed at or hit by this
    // one.
    m_skillTriggeData = nullptr;
    m_skillTriggeSerial = 0;
    m_deshSkillHitReceivers.clear();
    m_deshtarget = {};
    if (data.SkillTypeEnum != SkillType::DamageDash || !actor) return;

    // The dash lasts from its ready frame to its action frame.
    m_dashDuration = 0;
    const SpriteAnimation* animation =
        m_anitableAsset ? m_anitableAsset->GetAniData(actor->AniResourceKey(), data.SkillAni) : nullptr;
    if (animation && !animation->ActionDatas.empty()) {
        const float frameTime = animation->Duration / static_cast<float>(animation->ActionDatas.size());
        // Counts the frames after the ready frame up to and including the action frame. With 0.1
        // seconds a frame, ready at frame 2 and action at frame 5, the dash lasts 0.3 seconds.
        // Without a ready frame it stays 0 and DoPlayerDash ends at once.
        bool ready = false;
        for (const AnimationActionData& frame : animation->ActionDatas) {
            if (frame.ActionID == AnimationAction::AniActionReady) {
                ready = true;
                continue;
            }
            if (ready) m_dashDuration += frameTime;
            if (frame.ActionID == AnimationAction::AniAction || frame.ActionID == AnimationAction::AniStartAndAction)
                break;
        }
    }
    // A faster animation shortens the dash alike: 0.3 seconds at speed 1.5 become 0.2.
    if (actor->AniControllerSpeed() > 0) m_dashDuration /= actor->AniControllerSpeed();

    // The callback holds a reference instead of this, as the controller may be gone when the list
    // arrives.
    engine::Ref<SkillController> self(this);
    m_skillTriggeData = SkillTriggerManager::Instance()->JustRecvTargetData(
        data, *actor, actor->MyActorType(), [self](const std::vector<SkillHitReceiver*>& list) {
            if (SkillController* controller = self.GetIfAlive()) controller->RecvTargetData(list);
        });
    m_skillTriggeSerial = m_skillTriggeData ? m_skillTriggeData->serial : 0;
}

// Adds every receiver that isn't null to those the dash will hit and picks the farthest as the
// goal: of distances 2, 5 and 3 the second. One without a character is hit but can't be the goal,
// nor can one at distance 0, as the comparison is strict.
void SkillController::RecvTargetData(const std::vector<SkillHitReceiver*>& list) {
    CharacterControllerBase* actor = m_characterControllerBase.GetIfAlive();
    glm::vec3 from = actor ? actor->WorldPosition() : GetTransform().Position();
    float best = 0;
    for (SkillHitReceiver* receiver : list) {
        if (!receiver) continue;
        m_deshSkillHitReceivers.emplace_back(receiver);
        CharacterControllerBase* target = receiver->CharacterController();
        if (!target) continue;
        glm::vec3 to = target->WorldPosition();
        float distance = glm::length(glm::vec2(to.x - from.x, to.y - from.y));
        if (distance > best) {
            best = distance;
            m_deshtarget = engine::Ref<SkillHitReceiver>(receiver);
        }
    }
}

DamageData SkillController::CurrentHit() const {
    if (m_isDummyController) return CombatLinks::Of(App()).AttackDamage(*m_currentSkillData);
    CharacterControllerBase* actor = m_characterControllerBase.GetIfAlive();
    return actor ? actor->GetCharacterDamageData(*m_currentSkillData) : DamageData{};
}

double SkillController::OptionValue() const {
    if (m_isDummyController) return SkillDataManager::Instance()->GetSkillOptionValue(m_currentSkillData);
    CharacterControllerBase* actor = m_characterControllerBase.GetIfAlive();
    return actor ? actor->GetSkillOptionValue(*m_currentSkillData) : 0;
}

void SkillController::AniActionCallBack(AnimationAction aniaction) {
    CharacterControllerBase* actor = m_characterControllerBase.GetIfAlive();
    const SkillData* skill = m_currentSkillData;
    switch (aniaction) {
        case AnimationAction::AniAction:
        case AnimationAction::AniStartAndAction: break;
        case AnimationAction::AniEnd:
            if (actor) actor->ReleaseSkill();
            return;
        case AnimationAction::AniActionReady:
            // The target list must have arrived by this frame, or no dash starts.
            if (skill && skill->SkillTypeEnum == SkillType::DamageDash && m_deshtarget) StartDash();
            return;
        default: return;
    }
    if (!skill || !actor) return;
    if (skill->SkillTriggerEnum != SkillTrigger::Basic && skill->SkillTriggerEnum != SkillTrigger::Active) return;
    CombatLinks& links = CombatLinks::Of(App());
    switch (skill->SkillTypeEnum) {
        case SkillType::DamageDash: {
            if (m_deshSkillHitReceivers.empty()) return;
            // Worked out once, so all targets take the same hit.
            DamageData hit = CurrentHit();
            // A hit may end a target's life and so change nothing here; the list is walked as it stands.
            std::vector<engine::Ref<SkillHitReceiver>> targets = m_deshSkillHitReceivers;
            for (const engine::Ref<SkillHitReceiver>& target : targets)
                if (SkillHitReceiver* receiver = target.GetIfAlive()) receiver->RecvHitData(hit);
            return;
        }
        case SkillType::DamageProjectile:
            PlayerSkillManager::Instance()->PlaySkill(*actor, *skill, CurrentHit());
            return;
        case SkillType::HPRecover: {
            // The option value is a percentage: 25 becomes a ratio of 0.25.
            double ratio = OptionValue() * 0.01;
            if (m_isDummyController) {
                if (links.PlayerHPRecoverPer) links.PlayerHPRecoverPer(ratio);
            } else {
                actor->HPRecoverPer(ratio);
            }
            return;
        }
        case SkillType::CooltimeRecharge:
            if (m_isDummyController) {
                if (links.DoPlayerCooltimeRecharge) links.DoPlayerCooltimeRecharge(*skill);
            } else {
                actor->DoCooltimeRecharge(*skill);
            }
            return;
        case SkillType::CCType: return;
        default: actor->SendDamage(*skill); return;
    }
}

// The goal is the target's x at this moment; a target that moves later isn't followed. An older
// dash is stopped first, or two routines would write the same position.
void SkillController::StartDash() {
    CharacterControllerBase* actor = m_characterControllerBase.GetIfAlive();
    SkillHitReceiver* target = m_deshtarget.GetIfAlive();
    CharacterControllerBase* targetActor = target ? target->CharacterController() : nullptr;
    if (!actor || !targetActor) return;
    m_dashStartTime = static_cast<float>(App().GetTime().time);
    m_dashStartPos = actor->WorldPosition().x;
    m_dashGoalPos = targetActor->WorldPosition().x;
    m_doPlayerDash.Stop();
    m_doPlayerDash = StartRoutine(DoPlayerDash());
}

// Progress comes from the clock, not from counted steps, so the routine can also be started
// midway: 0.25 seconds into a dash of 0.5, t is 0.5 and the sine gets 45. A duration of 0 ends it
// before the division. Only x is computed; y and z are read afresh each frame and kept.
engine::Routine SkillController::DoPlayerDash() {
    while (true) {
        CharacterControllerBase* actor = m_characterControllerBase.GetIfAlive();
        const float now = static_cast<float>(App().GetTime().time);
        if (!actor || m_dashDuration <= 0 || now >= m_dashStartTime + m_dashDuration) co_return;
        const float t = (now - m_dashStartTime) / m_dashDuration;
        engine::Transform& transform = actor->GetTransform();
        glm::vec3 position = transform.Position();
        position.x = m_dashStartPos + (m_dashGoalPos - m_dashStartPos) * MathDatas::Sin(90.0f * t);
        transform.SetPosition(position);
        co_await engine::NextFrame();
    }
}

void SkillController::SetDummySkillController(SkillController* capySkillController) {
    if (capySkillController) capySkillController->CapyDummySkillController(*this);
}

// Here this is the hero's controller and copy receives the state. The actor and the dummy flag
// aren't handed over, so the copy moves its own figure.
void SkillController::CapyDummySkillController(SkillController& copy) {
    copy.m_skillTriggeData = m_skillTriggeData;
    copy.m_skillTriggeSerial = m_skillTriggeSerial;
    copy.m_currentSkillData = m_currentSkillData;
    copy.m_dashDuration = m_dashDuration;
    copy.m_dashGoalPos = m_dashGoalPos;
    copy.m_dashStartTime = m_dashStartTime;
    copy.m_dashStartPos = m_dashStartPos;
    copy.m_deshtarget = m_deshtarget;
    copy.m_deshSkillHitReceivers = m_deshSkillHitReceivers;
    if (!m_currentSkillData || m_currentSkillData->SkillTypeEnum != SkillType::DamageDash) return;
    // The pooled record may serve another box by now; only the one this dash placed is pointed at the copy.
    if (!SkillTriggerManager::Instance()->IsPending(m_skillTriggeData, m_skillTriggeSerial)) return;
    // From here the target list goes to the copy and no longer to this controller. A list already
    // delivered needs no redirecting, as its targets were copied above.
    engine::Ref<SkillController> target(&copy);
    m_skillTriggeData->SendTargetFunc = [target](const std::vector<SkillHitReceiver*>& list) {
        if (SkillController* controller = target.GetIfAlive()) controller->RecvTargetData(list);
    };
}

// StartDash isn't used, since it would reset the start time and places. With the copied ones the
// figure carries on at the same point of the way.
void SkillController::PlayDummyController() {
    if (m_currentSkillData && m_currentSkillData->SkillTypeEnum == SkillType::DamageDash) {
        m_doPlayerDash.Stop();
        m_doPlayerDash = StartRoutine(DoPlayerDash());
    }
}

// Only the movement ends; the collected targets stay, so a later action frame would still hit
// them.
void SkillController::ForceReleaseSkill() {
    if (m_currentSkillData && m_currentSkillData->SkillTypeEnum == SkillType::DamageDash) m_doPlayerDash.Stop();
}

}  // namespace Varnholt
