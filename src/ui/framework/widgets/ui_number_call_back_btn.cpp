/*
 * Ties a button to a stored number and passes that number to a callback on each click. Clicks are
 * reported only after Init has hooked the button. The number shown is set apart from the number
 * reported: with m_myNumber 0, SetViewNumber(1) shows "1" and a click still reports 0.
 */
#include "ui/framework/widgets/ui_number_call_back_btn.h"

#include <fmt/format.h>

#include "engine/templates/component_registry.h"
#include "engine/ui/image.h"

namespace Varnholt {

VARNHOLT_COMPONENT(UINumberCallBackBtn);

void UINumberCallBackBtn::Init(std::function<void(int)> callback) {
    m_btnClickCallback = std::move(callback);
    if (engine::Button* button = m_btn.GetIfAlive()) {
        // Bound afresh, so that calling Init again does not report a click twice.
        button->onClick.Remove(this, &UINumberCallBackBtn::OnClick);
        button->onClick.Add(this, &UINumberCallBackBtn::OnClick);
    }
}

void UINumberCallBackBtn::SetViewNumber(int number) {
    if (engine::Label* label = m_btnNumber.GetIfAlive()) label->SetText(fmt::format("{}", number));
}

// Changes the looks only: the click handler stays hooked, so a press in the disabled colouring
// still reports.
void UINumberCallBackBtn::SetEnable(bool enable) {
    if (engine::GameObject* effect = m_enableEffect.GetIfAlive()) effect->SetActive(enable);
    if (engine::Button* button = m_btn.GetIfAlive()) {
        engine::Image* background = button->targetImage.GetIfAlive();
        if (!background) background = button->Owner().GetComponent<engine::Image>();
        if (background) background->SetColour(enable ? m_btnBG_Enable : m_btnBG_Disable);
    }
    if (engine::Label* label = m_btnNumber.GetIfAlive())
        label->SetColour(enable ? m_btnNumber_Enable : m_btnNumber_Disable);
}

void UINumberCallBackBtn::OnClick() {
    if (m_btnClickCallback) m_btnClickCallback(m_myNumber);
}

}  // namespace Varnholt
