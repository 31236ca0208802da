/*
 * Ends a flight: the object is hidden and, while the manager lives, queued there for reuse.
 */
#include "battle/skill/player_skill_base.h"

#include "battle/skill/player_skill_manager.h"
#include "engine/core/game_object.h"

namespace Varnholt {

void PlayerSkill_Base::EndSkill() {
    Owner().SetActive(false);
    if (PlayerSkillManager::isAlive()) PlayerSkillManager::Instance()->PoolPlayerSkill(*this);
    m_doSkill = false;
}

}  // namespace Varnholt
