/*
 * Flies a pooled object along x and turns its touches into hits. A flight needs a fixed order:
 * Init once, SetPlayerSKill to reset the counters and load skill, damage, animation and direction,
 * then PlaySkill to switch it on. Update moves it and steps the animation while OnTriggerEnter
 * deals hits; whichever first reaches its limit, range or target count, calls EndSkill. That
 * clears m_doSkill, the flag both check first, so nothing more happens until the next PlaySkill.
 */
#include "battle/skill/player_skill_projectile.h"

#include <glm/geometric.hpp>

#include "battle/actor/character_controller_base.h"
#include "battle/skill/battle_layers.h"
#include "battle/skill/combat_links.h"
#include "battle/skill/skill_hit_burst.h"
#include "battle/skill/skill_hit_receiver.h"
#include "battle/skill/skill_targeting.h"
#include "data/animation/animation_table_asset.h"
#include "data/table_manager.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/physics_world.h"
#include "engine/templates/component_registry.h"

namespace Varnholt {

VARNHOLT_COMPONENT(PlayerSkill_Projectile);

// A table set beforehand is kept, else the shared one is taken if the table manager lives. If a
// part is listed twice, the later renderer wins.
void PlayerSkill_Projectile::Init() {
    if (!m_animationTableAsset && TableManager::isAlive())
        if (auto table = TableManager::Instance()->Shared<AnimationTableAsset>()) m_animationTableAsset = table.get();
    m_charAniPart_Dic.clear();
    for (const ProjectilePart& part : m_charAniPart) m_charAniPart_Dic[part.Part] = part.Renderer;
}

// Wipes what the previous flight left in this reused object. The skill is kept by pointer, so its
// row must outlive the flight, while the damage is stored as a value and stays as it was at the
// shot.
void PlayerSkill_Projectile::SetPlayerSKill(CharacterControllerBase& shooter, const SkillData& skill,
                                            const DamageData& damage) {
    m_hitMonsterCount = 0;
    MyActorType = shooter.MyActorType();
    m_splashopervalue = 1;
    engine::Transform& transform = GetTransform();
    // Taken before the animation's offset is added below, so the offset counts towards the range
    // in Update.
    m_startPos = shooter.WorldPosition();
    transform.SetPosition(m_startPos);

    m_libraryKey = shooter.AniResourceKey();
    m_libraryVariation = shooter.AniVariationNum();
    m_currentSpriteAnimation = nullptr;
    if (m_animationTableAsset) {
        // Knights take the flight animation from the skill row, allies from their sprite library;
        // for other actors it stays null and no frames are drawn.
        if (MyActorType == ActorType::Knight || MyActorType == ActorType::PhantomKnight) {
            m_currentSpriteAnimation = m_animationTableAsset->GetAniData(m_libraryKey, skill.SkillObj);
        } else if (MyActorType == ActorType::Ally) {
            const std::string loop = CombatLinks::Of(App()).SkillLoopAnimationName(m_libraryKey, m_libraryVariation);
            m_currentSpriteAnimation = m_animationTableAsset->GetAniData(m_libraryKey, loop);
        }
    }
    // The duration is shared evenly: 0.6 seconds over 6 frames gives 0.1 each. The default stands
    // when there are no frames, which also avoids a division by zero.
    AnimationFrameTime = 0.1f;
    if (m_currentSpriteAnimation && !m_currentSpriteAnimation->ActionDatas.empty())
        AnimationFrameTime =
            m_currentSpriteAnimation->Duration / static_cast<float>(m_currentSpriteAnimation->ActionDatas.size());
    m_currentSkillData = &skill;
    m_currentDamageData = damage;
    m_shootSpeed = skill.ProjectileSpeed;
    m_addSortingRenderer = shooter.AddSortingRenderer();
    for (const ProjectilePart& part : m_charAniPart)
        if (engine::SpriteRenderer* renderer = part.Renderer.GetIfAlive()) renderer->SetSprite(engine::Sprite{});
    m_changedAniPart_List.clear();

    const AniVector3 offset = m_currentSpriteAnimation ? m_currentSpriteAnimation->ReTouchWorldPos : AniVector3{};
    glm::vec3 angles = transform.EulerAngles();
    switch (shooter.LookDirection()) {
        case StageGenerateDirections::Right:
            angles.y = 0;
            transform.SetEulerAngles(angles);
            transform.SetPosition(transform.Position() + glm::vec3(offset.x, offset.y, offset.z));
            break;
        case StageGenerateDirections::Left:
            // Turning the object doesn't change its course, as Update moves along world x; so the
            // offset and the speed change sign too. An offset x of 0.5 becomes -0.5, a speed of 8
            // becomes -8.
            angles.y = 180;
            transform.SetEulerAngles(angles);
            transform.SetPosition(transform.Position() + glm::vec3(-offset.x, offset.y, offset.z));
            m_shootSpeed = -m_shootSpeed;
            break;
        default: break;
    }
}

void PlayerSkill_Projectile::PlaySkill() {
    Owner().SetActive(true);
    m_doSkill = true;
    if (engine::BoxTrigger* collider = MyCollider.GetIfAlive()) collider->SetEnabled(true);
    CurrentAnimationIdx = 0;
    SetAnimationData(0);
    CheckLastChangeFrameTime = App().GetTime().time;
}

// Blanks only the parts the last frame used, then fills those of the new one. An index outside the
// animation therefore leaves the parts blank, though the projectile still flies and hits.
void PlayerSkill_Projectile::SetAnimationData(int index) {
    for (const engine::Ref<engine::SpriteRenderer>& part : m_changedAniPart_List)
        if (engine::SpriteRenderer* renderer = part.GetIfAlive()) renderer->SetSprite(engine::Sprite{});
    m_changedAniPart_List.clear();
    if (!m_currentSpriteAnimation || index < 0 ||
        static_cast<std::size_t>(index) >= m_currentSpriteAnimation->ActionDatas.size())
        return;
    const CombatLinks& links = CombatLinks::Of(App());
    for (const AnimationFrameData& entry :
         m_currentSpriteAnimation->ActionDatas[static_cast<std::size_t>(index)].FrameDatas) {
        auto found = m_charAniPart_Dic.find(entry.PartID);
        if (found == m_charAniPart_Dic.end()) continue;
        engine::SpriteRenderer* renderer = found->second.GetIfAlive();
        if (!renderer) break;
        if (auto sprite = links.AnimationSprite(m_libraryKey, m_libraryVariation,
                                                CombatLinks::SpriteName(entry.SpriteName, m_libraryVariation)))
            renderer->SetSprite(*sprite);
        renderer->SetSortingOrder(m_addSortingRenderer + entry.OrderInLayer);
        engine::Transform& part = renderer->GetTransform();
        part.SetLocalPosition({entry.LocalPosition.x, entry.LocalPosition.y, entry.LocalPosition.z});
        part.SetLocalEulerAngles({entry.LocalRotation.x, entry.LocalRotation.y, entry.LocalRotation.z});
        part.SetLocalScale({entry.LocalScale.x, entry.LocalScale.y, entry.LocalScale.z});
        m_changedAniPart_List.push_back(found->second);
    }
}

void PlayerSkill_Projectile::Update() {
    if (!m_doSkill || !m_currentSkillData) return;
    const engine::Time& time = App().GetTime();
    engine::Transform& transform = GetTransform();
    glm::vec3 position = transform.Position();
    position.x += m_shootSpeed * static_cast<float>(time.deltaTime);
    transform.SetPosition(position);
    if (glm::length(glm::vec2(position.x - m_startPos.x, position.y - m_startPos.y)) >
        m_currentSkillData->TargetRange) {
        EndSkill();
        return;
    }
    if (time.time - CheckLastChangeFrameTime < AnimationFrameTime) return;
    CheckLastChangeFrameTime = time.time;
    const int frames = m_currentSpriteAnimation ? static_cast<int>(m_currentSpriteAnimation->ActionDatas.size()) : 0;
    if (frames == 0) return;
    CurrentAnimationIdx = (CurrentAnimationIdx + 1) % frames;
    SetAnimationData(CurrentAnimationIdx);
}

void PlayerSkill_Projectile::OnTriggerEnter(engine::BoxTrigger& other) {
    if (!m_doSkill || !m_currentSkillData) return;
    // A phantom knight's shot strikes the player layer, any other actor's the monster layer.
    // Layers are compared by name, so BattleLayers::Name must have run.
    const char* wanted =
        MyActorType == ActorType::PhantomKnight ? BattleLayers::kPlayerName : BattleLayers::kMonsterName;
    engine::GameObject& object = other.Owner();
    if (engine::PhysicsWorld::Of(App()).LayerName(object.Layer()) != wanted) return;
    DamageData hit = m_currentDamageData;
    const double splash = m_currentSkillData->SplashValue;
    // The share left for the next hit shrinks or grows by the splash factor, and no hit falls
    // below 1: with 100 damage and a factor of 0.5 the hits are 100, 50, 25. A factor of exactly 1
    // leaves the damage untouched.
    if (splash != 1) {
        hit.DamageValue = std::max(1.0, hit.DamageValue * m_splashopervalue);
        m_splashopervalue *= splash;
    }
    if (SkillHitReceiver* receiver = SkillHitReceiver::Find(object)) {
        if (const CharacterControllerBase* struck = receiver->CharacterController())
            PlaySkillBurst(App(), *m_currentSkillData, MyActorType, *struck);
        receiver->RecvHitData(hit);
    }
    ++m_hitMonsterCount;
    // A target count of 0 or less means no limit, and then only the range ends the flight. Touches
    // without a receiver count as well.
    if (m_currentSkillData->TargetCount > 0 && m_hitMonsterCount >= m_currentSkillData->TargetCount) EndSkill();
}

}  // namespace Varnholt
