/*
 * Strikes the hero without a collider: the damage lands in the call that starts the animation, and
 * what follows is display. SetMonsterSkill puts the object at the hero and loads the sprites,
 * PlayMonsterSkill works out the timing, shows the strike and calls OnDamage, and Update steps the
 * frames until they or the time run out.
 */
#include "battle/monster/skill/monster_skill_sunken.h"

#include "battle/animation/animation_data_manager.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/templates/component_registry.h"

namespace Varnholt {

VARNHOLT_COMPONENT(MonsterSkill_Sunken);

void MonsterSkill_Sunken::SetMonsterSkill(const MonsterData& monsterData, glm::vec2 /*startPos*/,
                                          const DamageData& damageData, StageGenerateDirections direction) {
    ClearShootImage();
    m_hitAniData = nullptr;
    m_currentSpriteAnimation = nullptr;
    engine::Ref<CharacterControllerBase> hero = Hero();
    if (hero) {
        engine::GameObject* root = hero->CharacterSpriteRoot().GetIfAlive();
        // The sprite root is preferred and the hero's world position is the fallback; with no hero
        // the object stays where it last was.
        GetTransform().SetPosition(root ? root->GetTransform().Position() : hero->WorldPosition());
    }
    if (!TakeSkillSprites(monsterData, MonsterAttackType::Sunken)) return;  // nothing rises
    if (m_skillSpriteData.UseHitAnimation) {
        if (engine::Ref<AnimationDataManager> animations = AnimationDataManager::Instance())
            m_hitAniData = animations->GetAniData(monsterData.MonsterResource, m_skillSpriteData.HitAnimationName);
        m_currentSpriteAnimation = m_hitAniData;
    }
    m_currentDamageData = damageData;
    m_currentDirection = direction;
    CurrentShootState = ProjectileState::None;
    Face(direction, m_skillSpriteData.UseHitAnimation ? m_hitAniData : nullptr);
}

void MonsterSkill_Sunken::PlayMonsterSkill() {
    if (!HasSpriteData()) {
        EndSkill();  // back to the pool unused
        return;
    }
    Owner().SetActive(true);
    StartTime = Now();
    const SpriteAnimation* animation = m_skillSpriteData.UseHitAnimation ? m_hitAniData : nullptr;
    if (animation && !animation->ActionDatas.empty()) {
        MaxLifeTime = animation->Duration;
        // The duration is shared evenly: 1.2 s over 6 frames gives 0.2 s each. The empty check
        // above keeps this from dividing by zero.
        AnimationFrameTime = animation->Duration / static_cast<float>(animation->ActionDatas.size());
    } else {
        MaxLifeTime = 5;
        AnimationFrameTime = 0.1f;
    }
    // Testing the pointer rather than the UseHitAnimation flag lets a strike whose animation was
    // not found fall back to its still image.
    ShowVisuals(animation != nullptr, animation, m_skillSpriteData.HitImage, StartTime);
    EndTime = StartTime + MaxLifeTime;
    CurrentShootState = ProjectileState::Hit;
    m_doSkill = true;
    // The hero takes the hit as the strike starts; with nothing to show it still lands, and the
    // strike ends once one frame time has passed.
    if (CharacterControllerBase* hero = Hero().GetIfAlive()) hero->OnDamage(m_currentDamageData);
}

void MonsterSkill_Sunken::Update() {
    if (!m_doSkill) return;
    const double now = Now();
    // The order matters: StepFrames advances the display only while time is left and the state is
    // still Hit.
    if (now >= EndTime || CurrentShootState != ProjectileState::Hit || !StepFrames(now, false)) EndSkill();
}

}  // namespace Varnholt
