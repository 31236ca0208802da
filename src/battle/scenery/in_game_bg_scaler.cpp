// The widening background sprite.

#include "battle/scenery/in_game_bg_scaler.h"

#include "engine/core/transform.h"
#include "engine/templates/component_registry.h"

namespace Varnholt {

VARNHOLT_COMPONENT(InGameBGScaler);

void InGameBGScaler::Awake() {
    // The sprite on the same object serves when the template names none.
    if (!m_spriteRenderer) m_spriteRenderer = GetComponent<engine::SpriteRenderer>();
    // Read before LateUpdate widens the sprite, as this is the floor it returns to. Without a
    // sprite it stays 1 by 1.
    if (engine::SpriteRenderer* sprite = m_spriteRenderer.GetIfAlive()) m_originSize = sprite->DrawnSize();
}

void InGameBGScaler::LateUpdate() {
    engine::GameObject* target = m_operatorTarget.GetIfAlive();
    engine::SpriteRenderer* sprite = m_spriteRenderer.GetIfAlive();
    if (!target || !sprite) return;
    // With ratio 1, extra 10 and rest width 30, a target at 25 widens the sprite to 35; back at 22
    // it wants 32 and stays at 35; at 15 it wants 25 and returns to 30.
    const float wanted = target->GetTransform().Position().x * m_addOperationTargetPosRatio + m_addXSize;
    if (m_originSize.x > wanted)
        sprite->SetSize(m_originSize);
    else if (wanted > sprite->Size().x)
        sprite->SetSize({wanted, sprite->Size().y});
}

}  // namespace Varnholt
