/*
 * Plays one frame animation at a world point and then returns to SpriteEffectManager. Init maps
 * part ids to parts and has to run before the first play. PlaySpriteEffect places the object,
 * shows frame 0 and starts FrameRoutine, which steps CurrentAnimationIdx and lets SetAnimationData
 * apply each frame to the parts. EndSpriteEffect hands the object back to the pool.
 */
#include "battle/effects/sprite_effect_pool_element.h"

#include "battle/effects/sprite_effect_manager.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"

namespace Varnholt {

VARNHOLT_COMPONENT(SpriteEffectPoolElement);

void SpriteEffectPoolElement::Init() {
    // Cleared first so that a repeated Init keeps no stale parts; if two parts share an id, the
    // later one wins.
    m_charAniPart_Dic.clear();
    for (const engine::Ref<SpriteAniPart>& held : m_charAniPart)
        if (SpriteAniPart* part = held.GetIfAlive()) m_charAniPart_Dic[part->PartID] = held;
}

void SpriteEffectPoolElement::PlaySpriteEffect(const SpriteAnimation& spriteAnimation,
                                               std::shared_ptr<AnimationSpriteLibraryAsset> animationSpriteLibraryAsset,
                                               glm::vec3 effectpos, StageGenerateDirections lookdirection) {
    Owner().SetActive(true);
    // Only the address is kept, so the animation must stay alive until the effect ends.
    m_currentSpriteAnimation = &spriteAnimation;
    m_animationSpriteLibraryAsset = std::move(animationSpriteLibraryAsset);
    engine::Transform& transform = GetTransform();
    transform.SetPosition(effectpos);

    const double now = App().GetTime().time;
    const std::size_t frames = spriteAnimation.ActionDatas.size();
    // Duration is shared evenly: 0.6 seconds over 4 frames gives 0.15 each. With no frames the
    // whole duration is one wait, which also avoids dividing by zero.
    AnimationFrameTime = frames > 0 ? spriteAnimation.Duration / static_cast<float>(frames) : spriteAnimation.Duration;
    SetAnimationData(spriteAnimation, 0);
    CurrentAnimationIdx = 0;
    EndTime = now + spriteAnimation.Duration;

    const AniVector3& shift = spriteAnimation.ReTouchWorldPos;
    glm::vec3 angles = transform.EulerAngles();
    // Facing left turns the object around and mirrors the x shift: at x = 5 with a shift of 0.5 it
    // lands at 4.5, facing right at 5.5. Other directions keep the plain position and the present
    // rotation.
    if (lookdirection == StageGenerateDirections::Left) {
        angles.y = 180;
        transform.SetEulerAngles(angles);
        transform.SetPosition({effectpos.x - shift.x, effectpos.y + shift.y, effectpos.z + shift.z});
    } else if (lookdirection == StageGenerateDirections::Right) {
        angles.y = 0;
        transform.SetEulerAngles(angles);
        transform.SetPosition(effectpos + glm::vec3(shift.x, shift.y, shift.z));
    }
    // An earlier run still going would advance the same frame index and return the object to the
    // pool too soon.
    m_routine.Stop();
    m_routine = StartRoutine(FrameRoutine());
}

engine::Routine SpriteEffectPoolElement::FrameRoutine() {
    engine::Seconds wait(AnimationFrameTime);
    while (true) {
        // Ends the run by time, which is also what stops an animation without frames, since the
        // index check below skips those.
        if (EndTime <= App().GetTime().time) break;
        co_await wait;
        ++CurrentAnimationIdx;
        const SpriteAnimation* animation = m_currentSpriteAnimation;
        if (!animation) break;
        const auto frames = static_cast<std::int32_t>(animation->ActionDatas.size());
        // With 4 frames the indices 1 to 3 are shown after frame 0, and reaching 4 ends the
        // effect.
        if (frames > 0 && CurrentAnimationIdx >= frames) break;
        SetAnimationData(*animation, static_cast<std::size_t>(CurrentAnimationIdx));
    }
    EndSpriteEffect();
}

void SpriteEffectPoolElement::EndSpriteEffect() {
    if (SpriteEffectManager::isAlive()) SpriteEffectManager::Instance()->PoolSpriteEffect(*this);
}

void SpriteEffectPoolElement::SetAnimationData(const SpriteAnimation& anidata, std::size_t idx) {
    // Blanks the parts the previous frame used, so a part missing from the new frame does not keep
    // its old sprite. On reuse this also clears the last frame of the previous effect.
    for (const engine::Ref<SpriteAniPart>& held : m_changedAniPart_List)
        if (SpriteAniPart* part = held.GetIfAlive())
            if (engine::SpriteRenderer* renderer = part->Renderer.GetIfAlive()) renderer->SetSprite({});
    m_changedAniPart_List.clear();
    if (idx >= anidata.ActionDatas.size()) return;
    for (const AnimationFrameData& entry : anidata.ActionDatas[idx].FrameDatas) {
        auto found = m_charAniPart_Dic.find(entry.PartID);
        // Frame data for a part this object does not have is skipped.
        if (found == m_charAniPart_Dic.end()) continue;
        SpriteAniPart* part = found->second.GetIfAlive();
        if (!part) return;
        if (engine::SpriteRenderer* renderer = part->Renderer.GetIfAlive()) {
            if (m_animationSpriteLibraryAsset)
                renderer->SetSprite(m_animationSpriteLibraryAsset->GetSprite(entry.SpriteName));
            // The frame's own layer order is offset by m_addSortingRenderer, which shifts the
            // whole effect while keeping its parts in order.
            renderer->SetSortingOrder(m_addSortingRenderer + entry.OrderInLayer);
        }
        engine::Transform& transform = part->GetTransform();
        transform.SetLocalPosition({entry.LocalPosition.x, entry.LocalPosition.y, entry.LocalPosition.z});
        transform.SetLocalEulerAngles({entry.LocalRotation.x, entry.LocalRotation.y, entry.LocalRotation.z});
        transform.SetLocalScale({entry.LocalScale.x, entry.LocalScale.y, entry.LocalScale.z});
        // Remembered so that the next call knows which parts to blank.
        m_changedAniPart_List.push_back(found->second);
    }
}

}  // namespace Varnholt
