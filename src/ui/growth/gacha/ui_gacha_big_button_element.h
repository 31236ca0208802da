/*
 * Declares the button as a set of widget references and look settings in public fields, with the
 * callback, the current type and the binding flag kept private.
 */
#pragma once
// The large button that picks a gacha type: its picture and title, its active look (colours, the two
// lights, a larger icon) and the badge of the type's ready ad draw.

#include <functional>
#include <string>
#include <vector>

#include <boost/describe.hpp>
#include <glm/vec2.hpp>

#include "data/charts/gacha_rows.h"
#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "ui/framework/widgets/active_color_data.h"
#include "ui/framework/widgets/ui_red_dot_element.h"

namespace Varnholt {

class UIGachaBigButtonElement : public engine::Component {
public:
    // SetActive applies the chosen or unchosen state to each entry.
    std::vector<ActiveColorData> m_imageActiveStateColor;
    engine::Ref<engine::Image> m_circleLight;
    float m_circleLight_Speed = 0;
    engine::Ref<engine::Image> m_cycleLight;
    float m_cycleLight_Speed = 0;
    engine::Ref<engine::Label> m_btnName;
    // Receives the same sprite as m_btnIcon.
    engine::Ref<engine::Image> m_btnIcon_Shadow;
    engine::Ref<engine::UIRect> m_btnIcon_Shadow_RectTrans;
    engine::Ref<engine::Image> m_btnIcon;
    engine::Ref<engine::UIRect> m_btnIcon_RectTrans;
    // Icon and shadow size while another type is chosen; unlike the active size, it is not
    // measured by Init.
    glm::vec2 m_inActiveIconSize{0.0f};
    // Overwritten by Init with the icon's own size when the icon is alive.
    glm::vec2 m_activeIconSize{0.0f};
    engine::Ref<engine::Button> m_gachaSelectBtn;
    engine::Ref<UIRedDotElement> m_uIRedDotElement;

    void Init(std::function<void(GachaTypeName)> callBack);
    void SetButton(const engine::Sprite& sprite, const std::string& localkey, GachaTypeName gachaTypeName);
    void SetActive(bool active);
    void OnClick_GachaSelectBtn();

    GachaTypeName Type() const { return m_currentGachaTypeName; }

private:
    std::function<void(GachaTypeName)> m_callBack;
    // Holds Sword until the first SetButton, so Type() and a press report Sword before then.
    GachaTypeName m_currentGachaTypeName = GachaTypeName::Sword;
    // Set once the click handler is added, so that it is added a single time.
    bool m_bound = false;

    // Lists the public fields for reflection; the last, empty list is the private one, so the
    // callback, type and flag stay out of it. A new public field has to be added here to be
    // visible to code that walks the description.
    BOOST_DESCRIBE_CLASS(UIGachaBigButtonElement, (),
                         (m_imageActiveStateColor, m_circleLight, m_circleLight_Speed, m_cycleLight, m_cycleLight_Speed,
                          m_btnName, m_btnIcon_Shadow, m_btnIcon_Shadow_RectTrans, m_btnIcon, m_btnIcon_RectTrans,
                          m_inActiveIconSize, m_activeIconSize, m_gachaSelectBtn, m_uIRedDotElement),
                         (), ())
};

}  // namespace Varnholt
