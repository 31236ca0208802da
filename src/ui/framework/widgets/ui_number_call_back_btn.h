#pragma once
// A button that stands for a number (a page, a slot, a count) and reports it when clicked, with an
// enabled and a disabled colouring.

#include <boost/describe/class.hpp>
#include <functional>

#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace Varnholt {

class UINumberCallBackBtn : public engine::Component {
public:
    engine::Ref<engine::Button> m_btn;
    glm::vec4 m_btnBG_Enable{1.0f};
    glm::vec4 m_btnBG_Disable{0.6f, 0.6f, 0.6f, 1.0f};
    engine::Ref<engine::Label> m_btnNumber;
    glm::vec4 m_btnNumber_Enable{1.0f};
    glm::vec4 m_btnNumber_Disable{0.6f, 0.6f, 0.6f, 1.0f};
    /// Shown while enabled (a glow, a frame).
    engine::Ref<engine::GameObject> m_enableEffect;
    int m_myNumber = 0;
    std::function<void(int)> m_btnClickCallback;

    /// Keeps the callback and makes the button's click report the number.
    void Init(std::function<void(int)> callback);
    void SetNumber(int number) { m_myNumber = number; }
    void SetViewNumber(int number);
    void SetEnable(bool enable);
    void OnClick();

    BOOST_DESCRIBE_CLASS(UINumberCallBackBtn, (),
                         (m_btn, m_btnBG_Enable, m_btnBG_Disable, m_btnNumber, m_btnNumber_Enable, m_btnNumber_Disable,
                          m_enableEffect, m_myNumber),
                         (), ())
};

}  // namespace Varnholt
