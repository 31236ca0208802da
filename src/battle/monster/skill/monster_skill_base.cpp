/*
 * Ends an attack by hiding its object and clearing the running flag, then queues it for reuse if
 * the manager still lives.
 */
#include "battle/monster/skill/monster_skill_base.h"

#include "battle/monster/skill/monster_skill_manager.h"
#include "engine/core/game_object.h"

namespace Varnholt {

void MonsterSkill_Base::EndSkill() {
    Owner().SetActive(false);
    m_doSkill = false;
    if (MonsterSkillManager::isAlive()) MonsterSkillManager::Instance()->PoolMonsterSkill(*this);
}

}  // namespace Varnholt
