#pragma once
// The text-input popup: a title, a field with its hint, and OK (which hands over the text as typed)
// and cancel. The back key leaves it alone, so that it is not closed while the player types.

#include <functional>
#include <string>

#include <boost/describe.hpp>

#include "ui/global/global_popup_base.h"

namespace engine {
class Button;
class InputField;
class Label;
}  // namespace engine

namespace Varnholt {

class Popup_Input : public GlobalPopupBase {
public:
    Popup_Input() : GlobalPopupBase(0.2, 0.1) { m_minSize = {0.4f, 0.4f, 0.4f}; }

    engine::Ref<engine::Label> m_titleText;
    engine::Ref<engine::InputField> m_inputField;
    engine::Ref<engine::Label> m_inputplaceholder;
    engine::Ref<engine::Button> m_okBtn;
    engine::Ref<engine::Button> m_cancelBtn;

    void Init();
    void OnChange_InputField(const std::string& text);
    /// An empty default text clears the field.
    void Show(const std::string& title, const std::string& defaultText, const std::string& placeholder,
              std::function<void(const std::string&)> okAction, std::function<void()> cancelAction,
              EndHideAction endHideAction);

    void OnClick_OkBtn();
    void OnClick_cancelBtn();

    const std::string& InputText() const { return m_inputstr; }

protected:
    void ClearActions() override;

private:
    std::string m_inputstr;
    std::function<void(const std::string&)> m_okAction;
    std::function<void()> m_cancelAction;
    bool m_initialised = false;

    BOOST_DESCRIBE_CLASS(Popup_Input, (GlobalPopupBase),
                         (m_titleText, m_inputField, m_inputplaceholder, m_okBtn, m_cancelBtn), (), ())
};

}  // namespace Varnholt
