#pragma once
// A strike that rises from the ground under the hero: he takes the hit at once, while its animation
// plays out where he stood.

#include "battle/monster/skill/monster_skill_animated.h"

namespace Varnholt {

class MonsterSkill_Sunken : public MonsterSkill_Animated {
public:
    void SetMonsterSkill(const MonsterData& monsterData, glm::vec2 startPos, const DamageData& damageData,
                         StageGenerateDirections direction) override;
    void PlayMonsterSkill() override;

    void Update() override;

    BOOST_DESCRIBE_CLASS(MonsterSkill_Sunken, (MonsterSkill_Animated), (), (), ())
};

}  // namespace Varnholt
