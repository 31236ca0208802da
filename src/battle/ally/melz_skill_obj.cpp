/*
 * Flies one pooled orb from a start to an end point, resolves its hit on landing, shows the impact
 * and returns it to the pool. Init ties the orb to its controller and looks up parts, sprites and
 * animations; SetPlayerSKill then loads one shot, and PlaySkill starts the Flight routine. Flight
 * moves the orb, steps its frames through SetAnimationData, switches state through ChangeState and
 * finishes in EndSkill. SetPlayerSKill must come before each PlaySkill, because Flight reads the
 * positions, skill and damage stored there.
 */
#include "battle/ally/melz_skill_obj.h"

#include "battle/ally/ally_controller_melz.h"
#include "battle/animation/animation_sprite_manager.h"
#include "battle/effects/particle_manager.h"
#include "battle/effects/particle_pool_element.h"
#include "battle/skill/skill_trigger_manager.h"
#include "data/animation/animation_table_asset.h"
#include "data/table_manager.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/templates/component_registry.h"

namespace Varnholt {

VARNHOLT_COMPONENT(MelzSKillObj);

// Builds the part lookup that SetAnimationData uses; dead parts are left out, and of two parts
// with the same PartID the later one wins. Without a sprite library or animation table the
// animation pointers stay as they were, null on a new orb, and the orb then flies without
// pictures.
void MelzSKillObj::Init(AllyController_Melz& melz) {
    m_charAniPart_Dic.clear();
    for (const engine::Ref<SpriteAniPart>& part : m_charAniPart)
        if (SpriteAniPart* live = part.GetIfAlive()) m_charAniPart_Dic[live->PartID] = part;
    m_myAllyController = engine::Ref<AllyController_Melz>(&melz);
    if (engine::Ref<AnimationSpriteManager> sprites = AnimationSpriteManager::Instance()) {
        m_animationSpriteLibraryAsset =
            sprites->GetAnimationSpriteLibraryAsset(melz.AniResourceKey(), melz.AniVariationNum());
        std::shared_ptr<const AnimationTableAsset> table =
            TableManager::isAlive() ? TableManager::Instance()->Shared<AnimationTableAsset>() : nullptr;
        if (m_animationSpriteLibraryAsset && table) {
            const SkillSpriteData& names = m_animationSpriteLibraryAsset->MySkillSpriteData();
            m_loopAniData = table->GetAniData(melz.AniResourceKey(), names.LoopAnimationName);
            m_hitAniData = table->GetAniData(melz.AniResourceKey(), names.HitAnimationName);
        }
    }
    m_addSortingRenderer = melz.AddSortingRenderer();
}

// The damage is copied, but only a pointer to the skill is kept, so the row must outlive the
// flight: it is read again on landing.
void MelzSKillObj::SetPlayerSKill(const SkillData& skill, const DamageData& damage, glm::vec3 start, glm::vec3 end) {
    CurrentShootState = ProjectileState::None;
    m_startPos = start;
    m_endPos = end;
    m_currentSkillData = &skill;
    m_currentDamageData = damage;
    // Blanks every part, since an orb reused from the pool can still carry the pictures of its
    // last impact.
    for (const engine::Ref<SpriteAniPart>& part : m_charAniPart)
        if (SpriteAniPart* live = part.GetIfAlive())
            if (engine::SpriteRenderer* renderer = live->Renderer.GetIfAlive()) renderer->SetSprite(engine::Sprite{});
    m_changedAniPart_List.clear();
    AllyController_Melz* melz = m_myAllyController.GetIfAlive();
    m_myStageGenerateDirections = melz ? melz->LookDirection() : StageGenerateDirections::Right;
    engine::Transform& transform = GetTransform();
    glm::vec3 angles = transform.EulerAngles();
    // A half turn about y mirrors the flat figure when Melz looks left.
    angles.y = m_myStageGenerateDirections == StageGenerateDirections::Left ? 180.0f : 0.0f;
    transform.SetEulerAngles(angles);
    transform.SetPosition(start);
}

// EndSkill leaves the object inactive, so it is switched on before the routine starts. Any earlier
// flight is stopped, or two would move the same orb.
void MelzSKillObj::PlaySkill() {
    Owner().SetActive(true);
    m_doSkill = true;
    CurrentAnimationIdx = 0;
    CurrentShootState = ProjectileState::Shoot;
    CheckLastChangeFrameTime = App().GetTime().time;
    m_flight.Stop();
    m_flight = StartRoutine(Flight());
}

// Any state but Shoot gets the hit animation. The first frame is drawn at once and the frame clock
// restarted, so the new animation doesn't inherit time from the old one.
void MelzSKillObj::ChangeState(ProjectileState state) {
    CurrentShootState = state;
    m_currentSpriteAnimation = state == ProjectileState::Shoot ? m_loopAniData : m_hitAniData;
    CurrentAnimationIdx = 0;
    SetAnimationData(m_currentSpriteAnimation, 0);
    AnimationFrameTime = 0.1f;
    // Spreads the duration evenly: 0.6 seconds over 6 frames gives 0.1 each. A missing or empty
    // animation keeps the 0.1 set above, which also avoids dividing by zero.
    if (m_currentSpriteAnimation && !m_currentSpriteAnimation->ActionDatas.empty())
        AnimationFrameTime =
            m_currentSpriteAnimation->Duration / static_cast<float>(m_currentSpriteAnimation->ActionDatas.size());
    CheckLastChangeFrameTime = App().GetTime().time;
}

engine::Routine MelzSKillObj::Flight() {
    ChangeState(ProjectileState::Shoot);
    const double begun = App().GetTime().time;
    while (App().GetTime().time < begun + m_dropDuration) {
        const double now = App().GetTime().time;
        const int frames =
            m_currentSpriteAnimation ? static_cast<int>(m_currentSpriteAnimation->ActionDatas.size()) : 0;
        // Moves on by at most one picture per game frame and wraps round, so with 6 pictures 5 is
        // followed by 0. The test on frames also guards the remainder against zero.
        if (frames > 0 && now - CheckLastChangeFrameTime >= AnimationFrameTime) {
            CheckLastChangeFrameTime = now;
            CurrentAnimationIdx = (CurrentAnimationIdx + 1) % frames;
            SetAnimationData(m_currentSpriteAnimation, CurrentAnimationIdx);
        }
        // With a drop of 1 second from height 8 to 2, the orb is at 6.5 after 0.25 seconds.
        const float t = m_dropDuration > 0 ? static_cast<float>((now - begun) / m_dropDuration) : 1.0f;
        GetTransform().SetPosition(m_startPos + (m_endPos - m_startPos) * t);
        co_await engine::NextFrame();
    }
    // The last pass of the loop falls short of the end point, and a zero duration skips the loop,
    // so the landing place is set outright.
    GetTransform().SetPosition(m_endPos);
    AllyController_Melz* melz = m_myAllyController.GetIfAlive();
    // If Melz has gone the hit is dropped, yet the impact and EndSkill still run, so the orb is
    // switched off either way.
    if (melz && m_currentSkillData)
        if (engine::Ref<SkillTriggerManager> hits = SkillTriggerManager::Instance())
            hits->RecvDamageDate(*m_currentSkillData, m_currentDamageData, *melz, melz->MyActorType());
    ChangeState(ProjectileState::Hit);
    co_await engine::Seconds(m_endreleaseDuration);
    EndSkill();
}

// Stops the particles still alive and forgets them, so the next shot starts with an empty list.
// The orb goes back to the pool only while its controller lives.
void MelzSKillObj::EndSkill() {
    for (const engine::Ref<ParticlePoolElement>& particle : m_aliveParticle)
        if (ParticlePoolElement* live = particle.GetIfAlive()) live->StopParticle();
    m_aliveParticle.clear();
    m_doSkill = false;
    CurrentShootState = ProjectileState::None;
    if (AllyController_Melz* melz = m_myAllyController.GetIfAlive()) melz->PoolShot(*this);
    Owner().SetActive(false);
}

// Draws one frame. The parts drawn by the previous frame are blanked first, since a part the new
// frame doesn't name would otherwise keep its old picture. A null animation or an index out of
// range therefore leaves the orb blank.
void MelzSKillObj::SetAnimationData(const SpriteAnimation* animation, int index) {
    for (const engine::Ref<SpriteAniPart>& part : m_changedAniPart_List)
        if (SpriteAniPart* live = part.GetIfAlive())
            if (engine::SpriteRenderer* renderer = live->Renderer.GetIfAlive()) renderer->SetSprite(engine::Sprite{});
    m_changedAniPart_List.clear();
    if (!animation || index < 0 || static_cast<std::size_t>(index) >= animation->ActionDatas.size()) return;
    const int variation = m_myAllyController ? m_myAllyController->AniVariationNum() : 1;
    for (const AnimationFrameData& entry : animation->ActionDatas[static_cast<std::size_t>(index)].FrameDatas) {
        auto found = m_charAniPart_Dic.find(entry.PartID);
        // Entries for parts this orb lacks are skipped, and the rest of the frame is still drawn.
        if (found == m_charAniPart_Dic.end()) continue;
        SpriteAniPart* part = found->second.GetIfAlive();
        engine::SpriteRenderer* renderer = part ? part->Renderer.GetIfAlive() : nullptr;
        if (!renderer) continue;
        // The variation is written into the name here, so the library receives a full name and
        // looks it up as it stands.
        if (m_animationSpriteLibraryAsset)
            renderer->SetSprite(m_animationSpriteLibraryAsset->GetSprite(
                AnimationSpriteLibraryAsset::WithVariation(entry.SpriteName, variation)));
        // The offset lifts the whole orb while keeping its parts in order: with an offset of 100,
        // layers 1 and 3 become 101 and 103.
        renderer->SetSortingOrder(m_addSortingRenderer + entry.OrderInLayer);
        engine::Transform& pose = renderer->GetTransform();
        pose.SetLocalPosition({entry.LocalPosition.x, entry.LocalPosition.y, entry.LocalPosition.z});
        pose.SetLocalEulerAngles({entry.LocalRotation.x, entry.LocalRotation.y, entry.LocalRotation.z});
        pose.SetLocalScale({entry.LocalScale.x, entry.LocalScale.y, entry.LocalScale.z});
        if (!entry.ParticleName.empty())
            if (engine::Ref<ParticleManager> particles = ParticleManager::Instance())
                if (ParticlePoolElement* particle =
                        particles->GetParticle(entry.ParticleBundleTag, entry.ParticleName)) {
                    engine::Transform& fx = particle->GetTransform();
                    // A world-view particle is placed once at the part's position and stays there;
                    // the other kind becomes a child of the part and moves with it. The part's
                    // pose must already be set, as its position is read here.
                    if (entry.ParticleWorldView) {
                        fx.SetPosition(pose.Position());
                        fx.SetEulerAngles(
                            {0, m_myStageGenerateDirections == StageGenerateDirections::Left ? 180.0f : 0.0f, 0});
                    } else {
                        particle->Owner().SetParent(&renderer->Owner(), false);
                        fx.SetLocalPosition({0, 0, 0});
                    }
                    particle->Owner().SetActive(true);
                    particle->PlayParticle();
                    m_aliveParticle.push_back(engine::Ref<ParticlePoolElement>(particle));
                }
        // Remembered so that the next call can blank this part.
        m_changedAniPart_List.push_back(found->second);
    }
}

}  // namespace Varnholt
