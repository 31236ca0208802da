#pragma once
// The health and mana bars under a figure: sliced sprites whose width follows the ratio.

#include <boost/describe/class.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"

namespace Varnholt {

class UICharacterState : public engine::Component {
public:
    /// Remembers the bars' current widths as full.
    void Init();
    /// Width := full width x ratio when the ratio is above 0, else 0; not clamped above 1.
    void SetHPBar(double ratio);
    void SetMPBar(double ratio);

    engine::Ref<engine::SpriteRenderer> m_charHPBer;
    engine::Ref<engine::SpriteRenderer> m_charMPBer;
    float m_hpDefaultWidth = 0;
    float m_mpDefaultWidth = 0;

private:
    static void SetBar(engine::SpriteRenderer* bar, float fullWidth, double ratio);

    BOOST_DESCRIBE_CLASS(UICharacterState, (), (m_charHPBer, m_charMPBer), (), ())
};

}  // namespace Varnholt
