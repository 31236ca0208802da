/*
 * Chooses animation records and walks through their frames. PlayStateAnimation picks a record,
 * resets the clock and shows frame 0 through PlayNextAniFrame, which afterwards has to be called
 * each game frame and passes due frames to the controller. Codes leave through OnFrameCallBack,
 * which turns the end of a hero's ready pose into the swing. A receiver may call
 * PlayStateAnimation again from inside a step, so the step compares m_playSerial after each
 * callback and stops if it changed.
 */
#include "battle/animation/character_ani_frame_selector.h"

#include "app/util/list_extension.h"
#include "base/enum_names.h"
#include "base/log.h"
#include "battle/actor/character_controller_base.h"
#include "battle/animation/character_ani_controller.h"
#include "data/table_manager.h"
#include "engine/core/application.h"

namespace Varnholt {

void CharacterAniFrameSelector::Init(CharacterAniController& controller) {
    std::shared_ptr<const AnimationTableAsset> table;
    std::shared_ptr<const AttackAnimationTableAsset> attack;
    if (TableManager::isAlive()) {
        table = TableManager::Instance()->Shared<AnimationTableAsset>();
        attack = TableManager::Instance()->Shared<AttackAnimationTableAsset>();
    }
    Init(controller, std::move(table), std::move(attack));
}

// The record pointers picked later come from these tables, which the shared pointers keep alive.
// The controller is kept as a raw pointer and has to outlive the selector.
void CharacterAniFrameSelector::Init(CharacterAniController& controller,
                                     std::shared_ptr<const AnimationTableAsset> aniTable,
                                     std::shared_ptr<const AttackAnimationTableAsset> attackTable) {
    m_currentAniState = CharacterState::Idle;
    m_aniTableAsset = std::move(aniTable);
    m_attackAniTableAsset = std::move(attackTable);
    m_charAniController = &controller;
}

base::Random& CharacterAniFrameSelector::Random() const { return m_random ? *m_random : ListExtension::SharedRandom(); }

double CharacterAniFrameSelector::Now() const {
    return m_charAniController ? m_charAniController->App().GetTime().time : 0.0;
}

bool CharacterAniFrameSelector::IsHeroFigure() const {
    CharacterControllerBase* owner = m_charAniController ? m_charAniController->Owner_().GetIfAlive() : nullptr;
    return owner && (owner->MyActorType() == ActorType::Knight || owner->MyActorType() == ActorType::PhantomKnight);
}

void CharacterAniFrameSelector::PlayStateAnimation(CharacterState characterState, std::string_view aniId) {
    ++m_playSerial;
    m_currentAniState = characterState;
    CharacterControllerBase* owner = m_charAniController ? m_charAniController->Owner_().GetIfAlive() : nullptr;
    const std::string key = owner ? owner->AniResourceKey() : std::string();
    const SpriteAnimation* animation = nullptr;
    auto byId = [&](std::string_view id) { return m_aniTableAsset ? m_aniTableAsset->GetAniData(key, id) : nullptr; };
    auto random = [&](CharacterState state) {
        return m_aniTableAsset ? m_aniTableAsset->GetRandomStateAniData(key, state, Random()) : nullptr;
    };
    auto attackStart = [&] {
        bool turn = owner && owner->IsTurnAttack();
        m_currAttackAniType = turn ? AttackAniType::AttackTurnReady : AttackAniType::Rready;
        SetAttackAniData(m_currAttackAniType);
        return m_attackAnidata ? byId(m_attackAnidata->AnimationID) : nullptr;
    };

    if (!IsHeroFigure()) {
        animation = random(characterState);
    } else if (characterState == CharacterState::Skill) {
        animation = byId(aniId);
        if (animation) {
            m_currAttackAniType = AttackAniType::None;
            // A skill leaves the sword at Up, so the next ready pose is looked up from there.
            // States other than Skill and Attack leave the point alone: a run between two attacks
            // does not reset it.
            m_endDirectionPoint = AniDirectionPoint::Up;
        } else {
            // A skill the hero has no animation for is shown as a basic attack.
            m_currentAniState = CharacterState::Attack;
            animation = attackStart();
        }
    } else if (characterState == CharacterState::Attack) {
        animation = attackStart();
    } else {
        m_currAttackAniType = AttackAniType::None;
        animation = aniId.empty() ? random(characterState) : byId(aniId);
    }

    if (!animation)
        base::Log("{}/{} CharacterState : {}", key, owner ? owner->AniVariationNum() : 0,
                  base::EnumName(characterState));
    // A null record is set as well: it stops the stepping, and the figure keeps the last frame it
    // showed.
    SetCurrentAniData(animation);
    PlayNextAniFrame();
}

// Only a swing moves m_endDirectionPoint, and it does so when chosen, not when finished. A swing
// from P to Q thus makes the next attack start from Q, even if it was broken off. When no row
// fits, the point stays and m_attackAnidata is null.
void CharacterAniFrameSelector::SetAttackAniData(AttackAniType type) {
    m_attackAnidata =
        m_attackAniTableAsset ? m_attackAniTableAsset->GetAttackAniData(type, m_endDirectionPoint, Random()) : nullptr;
    if (!m_attackAnidata) {
        base::Warn("No attack animation of kind {} starts from {}", base::EnumName(type),
                   base::EnumName(m_endDirectionPoint));
        return;
    }
    if (m_attackAnidata->AniType == AttackAniType::Attack) m_endDirectionPoint = m_attackAnidata->EndDirection;
}

void CharacterAniFrameSelector::SetCurrentAniData(const SpriteAnimation* animation) {
    m_selectAnidata = animation;
    // The frames get equal shares: a Duration of 0.6 over 4 frames gives 0.15 each. The test for
    // empty avoids a division by zero.
    if (animation && !animation->ActionDatas.empty())
        m_currentFrameturm = animation->Duration / static_cast<float>(animation->ActionDatas.size());
    else
        base::Log("지금이다");
    m_nextFrame = 0;
    m_currFrameProcessTime = Now();
    m_nextframeChangeTime = Now();
}

void CharacterAniFrameSelector::PlayNextAniFrame() {
    const SpriteAnimation* animation = m_selectAnidata;
    if (!animation || !m_charAniController) return;
    CharacterControllerBase* owner = m_charAniController->Owner_().GetIfAlive();
    const float speed = owner ? owner->AniControllerSpeed() : 1.0f;
    // The clock runs from the last shown frame and is scaled by the figure's speed. With a share
    // of 0.1 and steps of 0.03, the next frame is due at the fourth step at speed 1 and at the
    // second at speed 2, both times at 0.12.
    m_currFrameProcessTime += m_charAniController->App().GetTime().deltaTime * speed;
    if (m_nextframeChangeTime > m_currFrameProcessTime) return;

    // A code handed to the figure may start another animation; this step then belongs to that one.
    const std::uint64_t serial = m_playSerial;
    const auto frameCount = static_cast<std::int32_t>(animation->ActionDatas.size());
    if (m_nextFrame >= frameCount) {
        OnFrameCallBack(AnimationAction::AniEnd);
        // After a ready pose the swing is already selected without a new serial, while animation
        // still points to the pose; the Attack test keeps that pose from looping over it.
        if (serial != m_playSerial || m_currentAniState == CharacterState::Attack) return;
        if (animation->Loop) PlayStateAnimation(animation->AnimationGroup, {});
        return;
    }
    if (m_nextFrame == 0) {
        // The swing starts at frame 0 too, so a hero's full attack reports two starts but one end.
        OnFrameCallBack(AnimationAction::AniStart);
        if (serial != m_playSerial) return;
    }
    const AnimationActionData& frame = animation->ActionDatas[static_cast<std::size_t>(m_nextFrame)];
    m_charAniController->SetAnimationActionData(frame);
    // The code goes out after the frame is shown, so the receiver finds the parts already in
    // place. If it chose another animation, the lines below must not touch that one's clock and
    // counter.
    OnFrameCallBack(frame.ActionID);
    if (serial != m_playSerial) return;
    m_nextframeChangeTime = Now() + m_currentFrameturm;
    m_currFrameProcessTime = Now();
    m_nextFrame += 1;
}

void CharacterAniFrameSelector::OnFrameCallBack(AnimationAction aniaction) {
    if (aniaction == AnimationAction::None) return;
    if (aniaction == AnimationAction::AniEnd && m_currentAniState == CharacterState::Attack) {
        if (m_currAttackAniType == AttackAniType::Rready || m_currAttackAniType == AttackAniType::AttackTurnReady) {
            // The ready pose is over: the swing follows at the next step, with no end reported between.
            m_currAttackAniType = AttackAniType::Attack;
            SetAttackAniData(AttackAniType::Attack);
            CharacterControllerBase* owner = m_charAniController->Owner_().GetIfAlive();
            const SpriteAnimation* swing =
                m_attackAnidata && m_aniTableAsset && owner
                    ? m_aniTableAsset->GetAniData(owner->AniResourceKey(), m_attackAnidata->AnimationID)
                    : nullptr;
            SetCurrentAniData(swing);
            return;
        }
        // Cleared before the callback: a receiver that starts the next attack sets its own ready
        // kind, which a later clear would wipe out.
        if (m_currAttackAniType == AttackAniType::Attack) m_currAttackAniType = AttackAniType::None;
    }
    if (m_aniAction) m_aniAction(aniaction);
}

// Raises the serial so that a step running here ends. Nothing is shown until the next step, which
// continues from the other's clock and m_nextFrame. Tables, random source and callback stay this
// selector's own.
void CharacterAniFrameSelector::CopyPlayState(const CharacterAniFrameSelector& other) {
    ++m_playSerial;
    m_currentAniState = other.m_currentAniState;
    m_currAttackAniType = other.m_currAttackAniType;
    m_endDirectionPoint = other.m_endDirectionPoint;
    m_attackAnidata = other.m_attackAnidata;
    m_selectAnidata = other.m_selectAnidata;
    m_currentFrameturm = other.m_currentFrameturm;
    m_currFrameProcessTime = other.m_currFrameProcessTime;
    m_nextframeChangeTime = other.m_nextframeChangeTime;
    m_nextFrame = other.m_nextFrame;
}

}  // namespace Varnholt
