#pragma once
// One buff's row in the ad-buff popup: its icon, what it raises and by how much, the time it still runs,
// today's ads left or the wait for the next, and the button that plays the ad. Once ad-free, the row
// shows the buff as always on.

#include <boost/describe.hpp>
#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "live/ads/ad_buff_state_data.h"
#include "ui/content/ad_buff/ad_buff_element_resource.h"

namespace Varnholt {

class UIAdBuffPopupElement : public engine::Component {
public:
    engine::Ref<engine::Image> m_buffIcon;
    engine::Ref<engine::Image> m_buffIcon_Additive;
    engine::Ref<engine::Image> m_buffBG;
    engine::Ref<engine::Image> m_buffBG_Additive;
    engine::Ref<engine::Image> m_buffLightBG;
    engine::Ref<engine::Image> m_buffValueLightBG;
    engine::Ref<engine::Image> m_buffRemainTime_BG;
    engine::Ref<engine::Image> m_buffInfinityImage;
    engine::Ref<engine::Image> m_adIcon;
    engine::Ref<engine::Image> m_adBuffInfinity_Btn;
    glm::vec4 m_buffIconEnableColor{1.0f};
    glm::vec4 m_buffIconDisableColor{0.55f, 0.6f, 0.7f, 1.0f};
    glm::vec4 m_buffBGDisableColor{0.3f, 0.35f, 0.45f, 1.0f};
    glm::vec4 m_buffValueLightBGDisableColor{0.3f, 0.35f, 0.45f, 1.0f};
    glm::vec4 m_adEnableColor{1.0f};
    glm::vec4 m_adDisableColor{0.5f, 0.5f, 0.55f, 1.0f};
    engine::Ref<engine::Label> m_buffStatDesc;
    engine::Ref<engine::Label> m_buffStatValue;
    engine::Ref<engine::Label> m_buffRemainTime;
    engine::Ref<engine::Label> m_buffRemainCounts;
    engine::Ref<engine::Label> m_adRemainTime;
    engine::Ref<engine::Button> m_buffActiveBtn;
    /// The glows that play while the buff runs (the first and third of them follow the tick).
    engine::Ref<engine::Image> m_buffEnableParticle;
    engine::Ref<engine::Image> m_buffEnableParticle1;
    engine::Ref<engine::Image> m_buffEnableParticle2;
    engine::Ref<engine::Image> m_buffEnableParticle3;

    void InitBuffElement(const AdBuffStateData* state, const AdBuffElementResource* colours);
    void SetRefreshBuffState(const AdBuffStateData* state);
    void ChangeAdBuffFree();
    /// Plays the buff's ad; its reward asks the manager to start the buff.
    void OnClick_BuffActiveBtn();
    bool IsAdFreeLook() const { return m_isAdBuffFreeState; }

private:
    void ApplyState();
    glm::vec4 ValueColour() const;

    const AdBuffStateData* m_adBuffStateData = nullptr;
    AdBuffElementResource m_colorResurce;
    bool m_hasColours = false;
    bool m_isAdBuffFreeState = false;
    bool m_bound = false;

    BOOST_DESCRIBE_CLASS(UIAdBuffPopupElement, (),
                         (m_buffIcon, m_buffIcon_Additive, m_buffBG, m_buffBG_Additive, m_buffLightBG,
                          m_buffValueLightBG, m_buffRemainTime_BG, m_buffInfinityImage, m_adIcon, m_adBuffInfinity_Btn,
                          m_buffIconEnableColor, m_buffIconDisableColor, m_buffBGDisableColor,
                          m_buffValueLightBGDisableColor, m_adEnableColor, m_adDisableColor, m_buffStatDesc,
                          m_buffStatValue, m_buffRemainTime, m_buffRemainCounts, m_adRemainTime, m_buffActiveBtn,
                          m_buffEnableParticle, m_buffEnableParticle1, m_buffEnableParticle2, m_buffEnableParticle3),
                         (), ())
};

}  // namespace Varnholt
