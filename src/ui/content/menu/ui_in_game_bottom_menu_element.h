#pragma once
// A menu button that carries its own entry id and reports it to whoever bound it. The main menu itself
// uses its layout records instead; this serves menus laid out button by button.

#include <functional>

#include <boost/describe.hpp>
#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "ui/content/menu/in_game_play_menu_dialog.h"

namespace engine {
class Button;
}

namespace Varnholt {

class UIInGameBottomMenuElement : public engine::Component {
public:
    BottomMenuID m_id = BottomMenuID::None;
    engine::Ref<engine::Button> m_btn;
    glm::vec4 m_bottomBtnColor_Click{1.0f};
    glm::vec4 m_bottomBtnColor_Release{1.0f};

    void Init(std::function<void(BottomMenuID)> callback);
    void OnClick();

private:
    std::function<void(BottomMenuID)> m_callBack;
    bool m_isClicked = false;
    bool m_bound = false;

    BOOST_DESCRIBE_CLASS(UIInGameBottomMenuElement, (), (m_id, m_btn, m_bottomBtnColor_Click, m_bottomBtnColor_Release),
                         (), ())
};

}  // namespace Varnholt
