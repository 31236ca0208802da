#pragma once
// The base of the pooled objects that a skill sends off on their own (the hero's and allies'
// projectiles).

#include "data/charts/skill_rows.h"
#include "engine/core/component.h"
#include "player/damage_data.h"

namespace Varnholt {

class CharacterControllerBase;

class PlayerSkill_Base : public engine::Component {
public:
    virtual void Init() {}
    virtual void SetPlayerSKill(CharacterControllerBase& /*shooter*/, const SkillData& /*skill*/,
                                const DamageData& /*damage*/) {}
    virtual void PlaySkill() {}
    /// Hides the object, gives it back to the manager's pool and ends the flight.
    void EndSkill();

    bool Flying() const { return m_doSkill; }

    SkillType MyAttackType = SkillType::None;
    ActorType MyActorType = ActorType::None;

protected:
    bool m_doSkill = false;
};

}  // namespace Varnholt
