#include "battle/effects/ui_character_state.h"

#include <algorithm>
#include <limits>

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
    // Worked out in double and saturated, so an absurd ratio gives the widest bar, not an overflow.
    const double wide = ratio > 0 ? static_cast<double>(fullWidth) * ratio : 0.0;
    const float width = static_cast<float>(std::min(wide, static_cast<double>(std::numeric_limits<float>::max())));
    bar->SetSize({width, bar->Size().y});
}

void UICharacterState::SetHPBar(double ratio) { SetBar(m_charHPBer.GetIfAlive(), m_hpDefaultWidth, ratio); }
void UICharacterState::SetMPBar(double ratio) { SetBar(m_charMPBer.GetIfAlive(), m_mpDefaultWidth, ratio); }

}  // namespace Varnholt
