/*
 * Delivers a melee hit in one go: SetMonsterSkill stores the damage and side, then
 * PlayMonsterSkill hands that damage to the hero and ends the skill within the same call.
 */
#include "battle/monster/skill/monster_skill_action.h"

#include "battle/monster/monster_hero_links.h"
#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"

namespace Varnholt {

VARNHOLT_COMPONENT(MonsterSkill_Action);

void MonsterSkill_Action::SetMonsterSkill(const MonsterData& /*monsterData*/, glm::vec2 /*startPos*/,
                                          const DamageData& damageData, StageGenerateDirections direction) {
    m_currentDamageData = damageData;
    m_currentDirection = direction;
}

void MonsterSkill_Action::PlayMonsterSkill() {
    Owner().SetActive(true);
    m_doSkill = true;
    if (!m_playerController) m_playerController = MonsterHeroLinks::Of(App()).PlayerController();
    // With no living hero the hit is dropped, but the skill still ends below and can be reused.
    if (CharacterControllerBase* hero = m_playerController.GetIfAlive()) hero->OnDamage(m_currentDamageData);
    EndSkill();
}

}  // namespace Varnholt
