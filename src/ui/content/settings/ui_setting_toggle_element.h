#pragma once
// One option switch of the settings dialog: its colours, knob and "On"/"Off" text show the option's state
// in the option store, a press flips it there, and with `m_needCallListener` it also follows changes made
// elsewhere (the push choices, which the platform confirms later).

#include <boost/describe.hpp>
#include <vector>

#include "app/settings/game_setting_btn.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Varnholt {

class UISettingToggleElement : public engine::Component {
public:
    std::vector<engine::Ref<engine::Image>> m_changeColorUIList;
    glm::vec4 m_onColor{0.36f, 0.76f, 0.35f, 1.0f};
    glm::vec4 m_offColor{0.3f, 0.35f, 0.45f, 1.0f};
    engine::Ref<engine::GameObject> m_toggleTrans;
    float m_toggleMovePos = 0;
    engine::Ref<engine::Label> m_settingToggleTitle;
    engine::Ref<engine::Label> m_settingToggleIconText;
    engine::Ref<engine::Button> m_settingToggleBtn;
    GameSettingBtn m_gameSettingBtnID = GameSettingBtn::Max;
    bool m_needCallListener = false;

    void Init();
    void RefreshElement();
    void OnClick_SettingToggleBtn();
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(UISettingToggleElement, (),
                         (m_changeColorUIList, m_onColor, m_offColor, m_toggleTrans, m_toggleMovePos,
                          m_settingToggleTitle, m_settingToggleIconText, m_settingToggleBtn, m_gameSettingBtnID,
                          m_needCallListener),
                         (), ())

private:
    bool m_hooked = false;
    bool m_listening = false;
};

}  // namespace Varnholt
