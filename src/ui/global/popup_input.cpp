// The text-input popup.

#include "ui/global/popup_input.h"

#include "engine/templates/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"

namespace Varnholt {

VARNHOLT_COMPONENT(Popup_Input);

void Popup_Input::Init() {
    // A repeated call must not bind the handlers a second time.
    if (m_initialised) return;
    m_initialised = true;
    if (engine::InputField* field = m_inputField.GetIfAlive()) {
        field->onValueChanged.Add(this, &Popup_Input::OnChange_InputField);
        // The field holds player names, which show as typed, markup and all.
        if (engine::Label* text = field->textLabel.GetIfAlive()) text->SetLiteral(true);
    }
    if (engine::Button* ok = m_okBtn.GetIfAlive()) ok->onClick.Add(this, &Popup_Input::OnClick_OkBtn);
    if (engine::Button* cancel = m_cancelBtn.GetIfAlive()) cancel->onClick.Add(this, &Popup_Input::OnClick_cancelBtn);
}

// Mirrors the field on every change, so OK and InputText read `m_inputstr` and never need the
// field itself.
void Popup_Input::OnChange_InputField(const std::string& text) { m_inputstr = text; }

void Popup_Input::Show(const std::string& title, const std::string& defaultText, const std::string& placeholder,
                       std::function<void(const std::string&)> okAction, std::function<void()> cancelAction,
                       EndHideAction endHideAction) {
    if (engine::Label* label = m_titleText.GetIfAlive()) label->SetText(title);
    if (engine::Label* label = m_inputplaceholder.GetIfAlive()) label->SetText(placeholder);
    // Set by hand because the field is filled without its change event, so OnChange_InputField
    // doesn't run. Without this line, OK pressed before any typing would hand over the text of the
    // previous use.
    m_inputstr = defaultText;
    if (engine::InputField* field = m_inputField.GetIfAlive()) field->SetTextWithoutNotify(defaultText);
    m_okAction = std::move(okAction);
    m_cancelAction = std::move(cancelAction);
    if (engine::Button* ok = m_okBtn.GetIfAlive()) ok->Owner().SetActive(true);
    if (engine::Button* cancel = m_cancelBtn.GetIfAlive()) cancel->Owner().SetActive(true);
    BeginShow(std::move(endHideAction), false);
}

void Popup_Input::ClearActions() {
    m_okAction = {};
    m_cancelAction = {};
}

void Popup_Input::OnClick_OkBtn() {
    if (IsClosing()) return;
    // Both the action and the text are taken out before Hide, so ClearActions can't drop them. The
    // text is a copy, since the action may show this popup again and overwrite `m_inputstr`.
    std::function<void(const std::string&)> action = std::move(m_okAction);
    std::string text = m_inputstr;
    Hide();
    if (action) action(text);
}

void Popup_Input::OnClick_cancelBtn() {
    // A click that arrives while the popup is closing is ignored, as for OK.
    if (IsClosing()) return;
    std::function<void()> action = std::move(m_cancelAction);
    Hide();
    if (action) action();
}

}  // namespace Varnholt
