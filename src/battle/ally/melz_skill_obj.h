#pragma once
// One of Melz's fire orbs: drops in a straight line from above its target for a second, playing the
// library's flight animation, bursts (the hit is resolved around Melz by the ally skill's rules), shows
// its impact for a second and goes back to Melz's pool.

#include <boost/describe/class.hpp>
#include <list>
#include <map>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "battle/animation/sprite_ani_part.h"
#include "data/animation/animation_records.h"
#include "data/charts/skill_rows.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "player/damage_data.h"

namespace Varnholt {

class AllyController_Melz;
class AnimationSpriteLibraryAsset;
class ParticlePoolElement;

enum class ProjectileState { None = 0, Shoot = 1, Hit = 2 };

class MelzSKillObj : public engine::Component {
public:
    void Init(AllyController_Melz& melz);
    void SetPlayerSKill(const SkillData& skill, const DamageData& damage, glm::vec3 start, glm::vec3 end);
    void PlaySkill();
    void EndSkill();

    bool Flying() const { return m_doSkill; }
    ProjectileState State() const { return CurrentShootState; }

    SkillType MyAttackType = SkillType::None;
    ProjectileState CurrentShootState = ProjectileState::None;

private:
    engine::Routine Flight();
    void ChangeState(ProjectileState state);
    void SetAnimationData(const SpriteAnimation* animation, int index);

    bool m_doSkill = false;
    StageGenerateDirections m_myStageGenerateDirections = StageGenerateDirections::Right;
    std::vector<engine::Ref<ParticlePoolElement>> m_aliveParticle;
    std::vector<engine::Ref<SpriteAniPart>> m_charAniPart;
    std::map<AnimationPart, engine::Ref<SpriteAniPart>> m_charAniPart_Dic;
    std::list<engine::Ref<SpriteAniPart>> m_changedAniPart_List;
    const SpriteAnimation* m_loopAniData = nullptr;
    const SpriteAnimation* m_hitAniData = nullptr;
    const SpriteAnimation* m_currentSpriteAnimation = nullptr;
    std::shared_ptr<AnimationSpriteLibraryAsset> m_animationSpriteLibraryAsset;
    engine::Ref<AllyController_Melz> m_myAllyController;
    const SkillData* m_currentSkillData = nullptr;
    DamageData m_currentDamageData;
    glm::vec3 m_startPos{0.0f};
    glm::vec3 m_endPos{0.0f};
    int m_addSortingRenderer = 0;
    int CurrentAnimationIdx = 0;
    float AnimationFrameTime = 0.1f;
    double CheckLastChangeFrameTime = 0;
    float m_dropDuration = 1;
    float m_endreleaseDuration = 1;
    engine::RoutineHandle m_flight;

    BOOST_DESCRIBE_CLASS(MelzSKillObj, (), (), (), (m_charAniPart, m_dropDuration, m_endreleaseDuration))
};

}  // namespace Varnholt
