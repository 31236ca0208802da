#pragma once
// Pools the objects that skills send off on their own, by skill type; only projectiles make one.

#include <deque>
#include <map>

#include "app/singletons/mono_singleton.h"
#include "data/charts/skill_rows.h"
#include "engine/core/ref.h"
#include "engine/templates/object_template.h"
#include "player/damage_data.h"

namespace Varnholt {

class CharacterControllerBase;
class PlayerSkill_Base;

class PlayerSkillManager : public MonoSingleton<PlayerSkillManager> {
public:
    /// Sends off an object of the skill's type from the shooter; nothing for a type without one.
    void PlaySkill(CharacterControllerBase& characterControllerBase, const SkillData& skillData,
                   const DamageData& damageData);
    /// The next idle object of the type, made when none waits; null for a type that makes none.
    PlayerSkill_Base* GetPlayerSkill(SkillType type);
    void CreateSkill(SkillType type);
    void PoolPlayerSkill(PlayerSkill_Base& playerSkill);

    std::size_t IdleCount(SkillType type) const;

protected:
    void Init() override;

private:
    std::map<SkillType, std::deque<engine::Ref<PlayerSkill_Base>>> m_monsterSkillPool;
    engine::ObjectTemplate m_playerSkill_Projectile_Obj;
};

}  // namespace Varnholt
