#pragma once
// Starts monsters' strikes: one pool of attack objects per attack type, grown one object at a time,
// so two shooters firing in one frame make a second projectile and later shots reuse both.

#include <deque>
#include <map>

#include <glm/vec2.hpp>

#include "app/singletons/mono_singleton.h"
#include "battle/monster/skill/monster_skill_base.h"
#include "engine/core/ref.h"
#include "engine/templates/object_template.h"

namespace Varnholt {

class MonsterSkillManager : public MonoSingleton<MonsterSkillManager> {
public:
    static constexpr const char* kPackage = "ContentResources/InGameContent";

    /// Delivers the monster's hit by its row's attack type.
    void PlayMonsyerSkill(const MonsterData& monsterData, glm::vec2 startPos, const DamageData& damageData,
                          StageGenerateDirections direction);
    /// An idle object of the type, made when none is idle; null when its template is missing.
    MonsterSkill_Base* GetMonsterSkill(MonsterAttackType type);
    void PoolMonsterSkill(MonsterSkill_Base& skill);
    std::size_t IdleCount(MonsterAttackType type) const;
    std::size_t MadeCount() const { return m_madeCount; }

    /// Installs a template in place of the package's (tests, tools).
    void SetTemplate(MonsterAttackType type, engine::ObjectTemplate description);

    engine::ObjectTemplate MosnterSkill_Action_Obj;
    engine::ObjectTemplate MosnterSkill_Projectile_Obj;
    engine::ObjectTemplate MonsterSkill_Sunken_Obj;

protected:
    void Init() override;

private:
    void CreateSkill(MonsterAttackType type);
    const engine::ObjectTemplate& TemplateFor(MonsterAttackType type) const;

    std::map<MonsterAttackType, std::deque<engine::Ref<MonsterSkill_Base>>> m_monsterSkillPool;
    std::size_t m_madeCount = 0;
};

}  // namespace Varnholt
