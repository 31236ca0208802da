#pragma once
// The base of a monster's pooled attack objects: a melee strike, a projectile or a sunken strike. Each
// carries the hit that the monster built to the hero unchanged and goes back to its pool when done.

#include <boost/describe/class.hpp>

#include <glm/vec2.hpp>

#include "data/charts/stage_rows.h"
#include "engine/core/component.h"
#include "player/damage_data.h"

namespace Varnholt {

class MonsterSkill_Base : public engine::Component {
public:
    /// Once, when the object is made.
    virtual void Init() {}
    /// Prepares an attack from `startPos` (the monster's sprite root) facing `direction`.
    virtual void SetMonsterSkill(const MonsterData& /*monsterData*/, glm::vec2 /*startPos*/,
                                 const DamageData& /*damageData*/, StageGenerateDirections /*direction*/) {}
    virtual void PlayMonsterSkill() {}

    /// Hides the object and returns it to the pool of its attack type.
    void EndSkill();

    MonsterAttackType MyAttackType = MonsterAttackType::None;
    bool IsRunning() const { return m_doSkill; }
    const DamageData& CurrentDamageData() const { return m_currentDamageData; }

protected:
    StageGenerateDirections m_currentDirection = StageGenerateDirections::None;
    DamageData m_currentDamageData;
    bool m_doSkill = false;

    BOOST_DESCRIBE_CLASS(MonsterSkill_Base, (), (), (), ())
};

}  // namespace Varnholt
