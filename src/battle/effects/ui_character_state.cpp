#include "battle/effects/ui_character_state.h"

#include "engine/templates/component_registry.h"

namespace Varnholt {

VARNHOLT_COMPONENT(UICharacterState);

void UICharacterState::Init() {
    if (engine::SpriteRenderer* hp = m_charHPBer.GetIfAlive()) m_hpDefaultWidth = hp->Size().x;
    if (engine::SpriteRenderer* mp = m_charMPBer.GetIfAlive()) m_mpDefaultWidth = mp->Size().x;
}

void UICharacterState::SetBar(engine::SpriteRenderer* bar, float fullWidth, double ratio) {
    if (!bar) return;
    // Only a positive ratio fills; NaN and negatives read as empty.
    const float width = ratio > 0 ? fullWidth * static_cast<float>(ratio) : 0.0f;
    bar->SetSize({width, bar->Size().y});
}

void UICharacterState::SetHPBar(double ratio) { SetBar(m_charHPBer.GetIfAlive(), m_hpDefaultWidth, ratio); }
void UICharacterState::SetMPBar(double ratio) { SetBar(m_charMPBer.GetIfAlive(), m_mpDefaultWidth, ratio); }

}  // namespace Varnholt
