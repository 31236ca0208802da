#pragma once
// A sliced background sprite that widens as a target advances, and never narrows while the target
// moves back, unless the width the target asks for falls below the sprite's rest width.

#include <boost/describe/class.hpp>

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"

namespace Varnholt {

class InGameBGScaler : public engine::Component {
public:
    void SetOperationTarget(engine::Ref<engine::GameObject> target) { m_operatorTarget = target; }
    glm::vec2 OriginSize() const { return m_originSize; }

    void Awake() override;
    void LateUpdate() override;

    float m_addXSize = 10.0f;
    float m_addOperationTargetPosRatio = 1.0f;

private:
    engine::Ref<engine::SpriteRenderer> m_spriteRenderer;
    engine::Ref<engine::GameObject> m_operatorTarget;
    glm::vec2 m_originSize{1.0f, 1.0f};

    BOOST_DESCRIBE_CLASS(InGameBGScaler, (), (m_addXSize, m_addOperationTargetPosRatio), (),
                         (m_spriteRenderer, m_operatorTarget))
};

}  // namespace Varnholt
