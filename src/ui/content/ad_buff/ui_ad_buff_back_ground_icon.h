#pragma once
// One buff's small icon in the battle screen's row: lit in its colour with the time left while the buff
// runs, dimmed while it doesn't, and always lit once the player is ad-free. Its badge says that the
// buff's ad can be watched.

#include <boost/describe.hpp>
#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "live/ads/ad_buff_state_data.h"
#include "ui/framework/widgets/ui_red_dot_element.h"

namespace Varnholt {

class UIAdBuffBackGroundIcon : public engine::Component {
public:
    engine::Ref<engine::Image> m_buffIconBG;
    engine::Ref<engine::Image> m_buffIconBG_Additive;
    engine::Ref<engine::Image> m_buffIconBGLight;
    engine::Ref<engine::Image> m_buffIcon;
    engine::Ref<engine::Image> m_buffIcon_Additive;
    glm::vec4 m_buffEnableColor{1.0f};
    glm::vec4 m_buffDisableColor{0.45f, 0.5f, 0.6f, 1.0f};
    engine::Ref<engine::Label> m_buffRemainTime;
    engine::Ref<UIRedDotElement> m_uiRedDotElement;
    /// The glow that plays while the buff runs.
    engine::Ref<engine::Image> m_buffEnableParticle;

    /// The entry's colour becomes the enable colour; `light` tints the glow.
    void Init(glm::vec4 colour, glm::vec4 light);
    void SetBuffIcon(const AdBuffStateData* state);
    void ChangeAdBuffFree();
    bool IsAdFreeLook() const { return m_isAdBuffFreeState; }
    const AdBuffStateData* State() const { return m_adbuffstatedata; }

private:
    const AdBuffStateData* m_adbuffstatedata = nullptr;
    bool m_isAdBuffFreeState = false;
    bool m_isInitReddot = false;

    BOOST_DESCRIBE_CLASS(UIAdBuffBackGroundIcon, (),
                         (m_buffIconBG, m_buffIconBG_Additive, m_buffIconBGLight, m_buffIcon, m_buffIcon_Additive,
                          m_buffEnableColor, m_buffDisableColor, m_buffRemainTime, m_uiRedDotElement,
                          m_buffEnableParticle),
                         (), ())
};

}  // namespace Varnholt
