#include "battle/actor/character_controller_base.h"

#include "battle/cc/cc_stater.h"
#include "engine/core/transform.h"

namespace Varnholt {

DamageData CharacterControllerBase::GetCharacterDamageData(const SkillData& /*skillData*/) {
    DamageData damage;
    damage.DamageValue = 0;
    damage.DamageType = static_cast<int>(DamageType::None);
    damage.DamageElement = ElementType::None;
    damage.CCApplyData = CCApplyData{};
    damage.CCApplyData.AttackerPos = WorldPosition();
    return damage;
}

glm::vec3 CharacterControllerBase::WorldPosition() const { return GetTransform().Position(); }

void CharacterControllerBase::ChangeCharacterLookAtDirection(StageGenerateDirections direction) {
    m_lookDirection = direction;
    const float yaw = direction == StageGenerateDirections::Left ? 180.0f : 0.0f;
    engine::Transform& transform = GetTransform();
    glm::vec3 angles = transform.EulerAngles();
    angles.y = yaw;
    transform.SetEulerAngles(angles);
    if (CCStater* cc = m_cCStater.GetIfAlive()) cc->SetPainterRotation(yaw);
}

}  // namespace Varnholt
