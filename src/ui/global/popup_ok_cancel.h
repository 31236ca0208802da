#pragma once
// The OK and the OK/cancel popup: one template, the cancel button hidden and the OK button centred
// for the OK use, an optional custom OK face (title, icon, text), and the back key as cancel.

#include <functional>
#include <string>

#include <boost/describe.hpp>
#include <glm/vec3.hpp>

#include "engine/render/sprite.h"
#include "ui/global/global_popup_base.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace Varnholt {

class Popup_OkCancel : public GlobalPopupBase {
public:
    Popup_OkCancel() : GlobalPopupBase(0.1, 0.05) {}

    engine::Ref<engine::Label> m_titleText;
    engine::Ref<engine::Label> m_contentText;
    engine::Ref<engine::GameObject> m_okBtnDefaultText;
    engine::Ref<engine::GameObject> m_okBtnCustomGroup;
    engine::Ref<engine::Label> m_okBtnCustomTitle;
    engine::Ref<engine::Image> m_okBtnCustomIcon;
    engine::Ref<engine::Label> m_okBtnCustomContent;
    engine::Ref<engine::Button> m_okBtn;
    engine::Ref<engine::Button> m_cancelBtn;

    /// Remembers where the OK button sits beside the cancel button and binds the buttons.
    void Init();
    /// The OK use: no cancel button, the OK button in the middle.
    void Show(const std::string& title, const std::string& content, std::function<void()> okAction,
              EndHideAction endHideAction);
    void Show(const std::string& title, const std::string& content, bool useCustomOkBtn, const std::string& okBtnTitle,
              const engine::Sprite& okBtnIcon, const std::string& okBtnContent, std::function<void()> okAction,
              std::function<void()> cancelAction, EndHideAction endHideAction);

    void OnClick_OkBtn();
    void OnClick_cancelBtn();

protected:
    void ClearActions() override;
    /// Back is cancel.
    void OnBackKey() override;

private:
    void SetTexts(const std::string& title, const std::string& content);
    void PlaceOkButton(float x, bool withCancel);

    std::function<void()> m_okAction;
    std::function<void()> m_cancelAction;
    glm::vec3 originOkBtnPos{0, 0, 0};
    bool m_initialised = false;

    BOOST_DESCRIBE_CLASS(Popup_OkCancel, (GlobalPopupBase),
                         (m_titleText, m_contentText, m_okBtnDefaultText, m_okBtnCustomGroup, m_okBtnCustomTitle,
                          m_okBtnCustomIcon, m_okBtnCustomContent, m_okBtn, m_cancelBtn),
                         (), ())
};

}  // namespace Varnholt
