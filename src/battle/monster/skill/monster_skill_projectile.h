#pragma once
// A shot that flies along the ground until it touches the hero, then plays its impact; one that
// touches nothing ends after its life time.

#include "battle/monster/skill/monster_skill_animated.h"
#include "engine/physics/body.h"
#include "engine/physics/box_trigger.h"
#include "engine/physics/trigger_listener.h"

namespace Varnholt {

class MonsterSkill_Projectile : public MonsterSkill_Animated, public engine::TriggerListener {
public:
    void Init() override;
    void SetMonsterSkill(const MonsterData& monsterData, glm::vec2 startPos, const DamageData& damageData,
                         StageGenerateDirections direction) override;
    void PlayMonsterSkill() override;
    void ChangeState(ProjectileState state);

    void Update() override;
    void OnTriggerEnter(engine::BoxTrigger& other) override;

    float ShootSpeed() const { return m_shootSpeed; }

private:
    engine::Ref<engine::Body> m_rigidbody2D;
    engine::Ref<engine::BoxTrigger> MyCollider;
    const SpriteAnimation* m_loopAniData = nullptr;
    const MonsterData* m_currentMonsterData = nullptr;

    BOOST_DESCRIBE_CLASS(MonsterSkill_Projectile, (MonsterSkill_Animated), (), (), (m_rigidbody2D, MyCollider))
};

}  // namespace Varnholt
