// The OK and OK/cancel popup.

#include "ui/global/popup_ok_cancel.h"

#include "engine/templates/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Varnholt {

VARNHOLT_COMPONENT(Popup_OkCancel);

void Popup_OkCancel::Init() {
    if (m_initialised) return;
    // The guard also protects the remembered position. The OK-only use moves the button to x 0, so
    // reading the position again after that would lose its place beside the cancel button.
    m_initialised = true;
    if (engine::Button* ok = m_okBtn.GetIfAlive()) {
        originOkBtnPos = ok->Owner().GetTransform().LocalPosition();
        ok->onClick.Add(this, &Popup_OkCancel::OnClick_OkBtn);
    }
    if (engine::Button* cancel = m_cancelBtn.GetIfAlive())
        cancel->onClick.Add(this, &Popup_OkCancel::OnClick_cancelBtn);
}

void Popup_OkCancel::SetTexts(const std::string& title, const std::string& content) {
    if (engine::Label* label = m_titleText.GetIfAlive()) label->SetText(title);
    if (engine::Label* label = m_contentText.GetIfAlive()) label->SetText(content);
}

void Popup_OkCancel::PlaceOkButton(float x, bool withCancel) {
    if (engine::Button* ok = m_okBtn.GetIfAlive()) {
        // Beside the cancel button the whole remembered position is restored, while alone the
        // button keeps its present height and depth. In both cases x comes from the caller: with a
        // remembered x of 120, the OK-only use puts it at 0 and the next OK/cancel use brings it
        // back to 120.
        glm::vec3 position = withCancel ? originOkBtnPos : ok->Owner().GetTransform().LocalPosition();
        position.x = x;
        ok->Owner().GetTransform().SetLocalPosition(position);
        ok->Owner().SetActive(true);
    }
    if (engine::Button* cancel = m_cancelBtn.GetIfAlive()) cancel->Owner().SetActive(withCancel);
}

void Popup_OkCancel::Show(const std::string& title, const std::string& content, std::function<void()> okAction,
                          EndHideAction endHideAction) {
    SetTexts(title, content);
    // The face is reset on each showing, because an earlier use may have left the custom group on.
    if (engine::GameObject* label = m_okBtnDefaultText.GetIfAlive()) label->SetActive(true);
    if (engine::GameObject* group = m_okBtnCustomGroup.GetIfAlive()) group->SetActive(false);
    m_okAction = std::move(okAction);
    // Drops any cancel action of an earlier showing, which the back key would otherwise run.
    m_cancelAction = {};
    PlaceOkButton(0, false);
    BeginShow(std::move(endHideAction), true);
}

void Popup_OkCancel::Show(const std::string& title, const std::string& content, bool useCustomOkBtn,
                          const std::string& okBtnTitle, const engine::Sprite& okBtnIcon,
                          const std::string& okBtnContent, std::function<void()> okAction,
                          std::function<void()> cancelAction, EndHideAction endHideAction) {
    SetTexts(title, content);
    // Exactly one of the two faces is on. With the default face, the custom title, icon and
    // content arguments are ignored.
    if (engine::GameObject* label = m_okBtnDefaultText.GetIfAlive()) label->SetActive(!useCustomOkBtn);
    if (engine::GameObject* group = m_okBtnCustomGroup.GetIfAlive()) group->SetActive(useCustomOkBtn);
    if (useCustomOkBtn) {
        if (engine::Label* label = m_okBtnCustomTitle.GetIfAlive()) label->SetText(okBtnTitle);
        // A price without a picture shows no icon: an image with no sprite would draw a plain white square.
        if (engine::Image* icon = m_okBtnCustomIcon.GetIfAlive()) {
            icon->Owner().SetActive(static_cast<bool>(okBtnIcon));
            if (okBtnIcon) icon->SetSprite(okBtnIcon);
        }
        if (engine::Label* label = m_okBtnCustomContent.GetIfAlive()) label->SetText(okBtnContent);
    }
    m_okAction = std::move(okAction);
    m_cancelAction = std::move(cancelAction);
    // Relies on Init having stored the position; before that x is 0 and the OK button would sit in
    // the middle with the cancel button showing.
    PlaceOkButton(originOkBtnPos.x, true);
    BeginShow(std::move(endHideAction), true);
}

// Empties both functions, which also frees whatever their captures hold.
void Popup_OkCancel::ClearActions() {
    m_okAction = {};
    m_cancelAction = {};
}

void Popup_OkCancel::OnClick_OkBtn() {
    if (IsClosing()) return;
    // Closed before the action runs, so an action that opens another popup leaves that one alone.
    std::function<void()> action = std::move(m_okAction);
    Hide();
    if (action) action();
}

void Popup_OkCancel::OnClick_cancelBtn() {
    if (IsClosing()) return;
    // Moved out before Hide for the same reason as the OK action, and empty in the OK-only use.
    std::function<void()> action = std::move(m_cancelAction);
    Hide();
    if (action) action();
}

// In the OK-only use this just closes the popup: the cancel action is empty, and the OK action
// doesn't run.
void Popup_OkCancel::OnBackKey() { OnClick_cancelBtn(); }

}  // namespace Varnholt
