#pragma once
// A projectile: flies straight from its shooter at the skill's speed, playing its frame animation, hits
// what it touches on the opposite side (with the skill's fall-off), and ends after its range or its
// target count.

#include <boost/describe/class.hpp>
#include <map>
#include <vector>

#include <glm/vec3.hpp>

#include "battle/skill/player_skill_base.h"
#include "data/animation/animation_records.h"
#include "engine/core/ref.h"
#include "engine/physics/box_trigger.h"
#include "engine/physics/trigger_listener.h"
#include "engine/render/sprite_renderer.h"

namespace Varnholt {

class AnimationTableAsset;

/// One sprite part of the projectile, bound in its template.
struct ProjectilePart {
    AnimationPart Part = AnimationPart::Effect1;
    engine::Ref<engine::SpriteRenderer> Renderer;
};
BOOST_DESCRIBE_STRUCT(ProjectilePart, (), (Part, Renderer))

class PlayerSkill_Projectile : public PlayerSkill_Base, public engine::TriggerListener {
public:
    void Init() override;
    void SetPlayerSKill(CharacterControllerBase& shooter, const SkillData& skill, const DamageData& damage) override;
    void PlaySkill() override;

    void SetAnimationTable(const AnimationTableAsset* table) { m_animationTableAsset = table; }
    void SetCollider(engine::BoxTrigger& collider) { MyCollider = engine::Ref<engine::BoxTrigger>(&collider); }
    int HitCount() const { return m_hitMonsterCount; }
    float Speed() const { return m_shootSpeed; }

    void Update() override;
    void OnTriggerEnter(engine::BoxTrigger& other) override;

private:
    void SetAnimationData(int index);

    const AnimationTableAsset* m_animationTableAsset = nullptr;
    engine::Ref<engine::BoxTrigger> MyCollider;
    std::vector<ProjectilePart> m_charAniPart;
    std::map<AnimationPart, engine::Ref<engine::SpriteRenderer>> m_charAniPart_Dic;
    std::vector<engine::Ref<engine::SpriteRenderer>> m_changedAniPart_List;
    const SpriteAnimation* m_currentSpriteAnimation = nullptr;
    std::string m_libraryKey;
    int m_libraryVariation = 0;
    const SkillData* m_currentSkillData = nullptr;
    DamageData m_currentDamageData;
    glm::vec3 m_startPos{0};
    float m_shootSpeed = 1;
    int m_addSortingRenderer = 0;
    int CurrentAnimationIdx = 0;
    float AnimationFrameTime = 0.1f;
    double CheckLastChangeFrameTime = 0;
    int m_hitMonsterCount = 0;
    double m_splashopervalue = 1;

    BOOST_DESCRIBE_CLASS(PlayerSkill_Projectile, (), (), (), (MyCollider, m_charAniPart))
};

}  // namespace Varnholt
