#pragma once
// A melee strike: hits the hero at once and ends within its start. The monster attacks only in range,
// so nothing is measured again here.

#include "battle/actor/character_controller_base.h"
#include "battle/monster/skill/monster_skill_base.h"

namespace Varnholt {

class MonsterSkill_Action : public MonsterSkill_Base {
public:
    void SetMonsterSkill(const MonsterData& monsterData, glm::vec2 startPos, const DamageData& damageData,
                         StageGenerateDirections direction) override;
    void PlayMonsterSkill() override;

private:
    engine::Ref<CharacterControllerBase> m_playerController;

    BOOST_DESCRIBE_CLASS(MonsterSkill_Action, (MonsterSkill_Base), (), (), ())
};

}  // namespace Varnholt
