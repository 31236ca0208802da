#pragma once
// Melz marks the monsters her skill's area holds on the ready frame of her attack and, on the action
// frame, drops one pooled fire orb on each mark, a tenth of a second apart.

#include <boost/describe/class.hpp>
#include <deque>
#include <vector>

#include <glm/vec3.hpp>

#include "battle/ally/ally_controller_base.h"
#include "data/charts/skill_rows.h"
#include "engine/templates/object_template.h"

namespace base {
class Random;
}

namespace Varnholt {

class MelzSKillObj;

class AllyController_Melz : public AllyControllerBase {
public:
    void OnAllyData(const AllyData& ally) override;
    void OnPlayAlly() override { PlayCommon(); }
    void AniActionCallBack(AnimationAction code) override;

    /// Where the orbs go, in shot order, for the marks given: every mark once, or as many as the skill's
    /// target count asks, drawn from the marks (see the shot routine).
    static std::vector<glm::vec3> ShotOrder(const SkillData& skill, std::vector<glm::vec3> marks, base::Random& random);

    /// Gives a landed orb back.
    void PoolShot(MelzSKillObj& shot);
    const std::vector<glm::vec3>& TargetPos() const { return m_targetPos; }
    std::size_t IdleShotCount() const { return MelizPool.size(); }
    /// The positions of the shots fired this appearance, in order.
    const std::vector<glm::vec3>& FiredAt() const { return m_firedAt; }

private:
    engine::Routine Shoot();
    void SpawnShotObj(glm::vec3 target);

    std::vector<glm::vec3> m_targetPos;
    float m_shotSkillTurm = 0.1f;
    glm::vec3 m_addStartPos{0.0f};
    engine::RoutineHandle m_shot;
    /// The orbs' own row; kept as the game's data has it, though their hits use the ally skill.
    SkillData m_objSkillData;
    engine::ObjectTemplate m_melzSKillObj;
    std::deque<engine::Ref<MelzSKillObj>> MelizPool;
    std::vector<glm::vec3> m_firedAt;
    unsigned m_markSerial = 0;

    BOOST_DESCRIBE_CLASS(AllyController_Melz, (AllyControllerBase), (), (),
                         (m_shotSkillTurm, m_addStartPos, m_melzSKillObj))
};

}  // namespace Varnholt
