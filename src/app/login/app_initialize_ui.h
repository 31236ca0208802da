#pragma once
// The login screen: the version, the progress line and the title flash, and the panels a first start
// walks through (consent, the push summary, the providers), the nickname of a new player and the
// touch-to-start prompt. It holds no rules: each control hands its choice to a callback.

#include <functional>
#include <string>

#include <boost/describe.hpp>

#include "app/messages/login_messages.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "sdk/platform/game_platform.h"

namespace engine {
class Button;
class Image;
class InputField;
class Label;
class Toggle;
}  // namespace engine

namespace Varnholt {

class AppInitializeUI : public engine::Component {
public:
    using LoginTypeCallBack = std::function<void(PlatformLoginType)>;
    using NickNameCallBack = std::function<void(const std::string&)>;

    /// Sets the version, hides every panel, binds the controls and listens for progress texts.
    void Init();
    /// Stops listening for progress texts.
    void Release();

    void SetNoticeText(const std::string& text);
    void PlayFlashParticle();
    void VisibleLoginProcess(bool visible);
    void VisibleLoginButtonGroup(bool visible);
    void VisibleTermsConditions(bool visible);
    void VisiblePushCheck(bool visible);
    void VisibleCreateNickName(bool visible);
    void VisibleTouchToStart(bool visible);
    /// Shows the nickname error (empty hides it).
    void SetNickNameError(const std::string& text);
    /// Shows which providers the provider panel offers.
    void SetProviderButtons(bool facebook, bool google, bool apple, bool guest);

    void SetLoginCallBack(LoginTypeCallBack callback) { m_loginTypeCallBack = std::move(callback); }
    void SetNickNameCallBack(NickNameCallBack callback) { m_nickNameCallBack = std::move(callback); }
    void SetCallBack_TouchToStart(std::function<void()> callback) { m_touchToStartCallBack = std::move(callback); }

    // The controls' handlers.
    void OnToggleChanged(bool on);
    void OnClick_TermsConditions_AgreeBtn();
    void OnClick_PushStateCheckOKBtn();
    void OnClick_Provider(PlatformLoginType provider);
    void OnClick_NickNameAuthBtn();
    void OnClick_TouchToStart();

    /// The nickname check's verdict: the string key of the fault, or "" for a name that may be sent.
    static std::string CheckNickName(const std::string& name, const std::string& specialCharPattern);

    engine::Ref<engine::Label> m_clientVersion;
    engine::Ref<engine::GameObject> m_titleLightParticle;
    engine::Ref<engine::Label> m_noticeText;
    engine::Ref<engine::GameObject> m_loginGroup;
    engine::Ref<engine::GameObject> m_termsConditions;
    engine::Ref<engine::Toggle> m_termsToggle;
    engine::Ref<engine::Toggle> m_privacyToggle;
    engine::Ref<engine::Button> m_termsViewBtn;
    engine::Ref<engine::Button> m_privacyViewBtn;
    engine::Ref<engine::Toggle> m_pushToggle;
    engine::Ref<engine::Toggle> m_pushNightToggle;
    engine::Ref<engine::GameObject> m_TermsConditions_DisableImage;
    engine::Ref<engine::Button> m_TermsConditions_AgreeBtn;
    engine::Ref<engine::GameObject> m_pushCheck;
    engine::Ref<engine::Label> m_pushStateCheckText;
    engine::Ref<engine::Button> m_pushStateCheckOKBtn;
    engine::Ref<engine::GameObject> m_loginBtnGroup;
    engine::Ref<engine::Button> m_facebookLogin_Btn;
    engine::Ref<engine::Button> m_googleLogin_Btn;
    engine::Ref<engine::Button> m_appleLogin_Btn;
    engine::Ref<engine::Button> m_guestLogin_Btn;
    engine::Ref<engine::GameObject> m_createNickNameGroup;
    engine::Ref<engine::InputField> m_nickNameInputField;
    engine::Ref<engine::Label> m_nickNameNoticeText;
    engine::Ref<engine::Button> m_nickNameAuth_Btn;
    engine::Ref<engine::GameObject> m_touchToStart;
    engine::Ref<engine::Button> m_touchToStartBtn;

private:
    void OnNotice(const Event::SetNoticeMsg& message);
    void OnNickNameEdited(const std::string& text);

    LoginTypeCallBack m_loginTypeCallBack;
    NickNameCallBack m_nickNameCallBack;
    std::function<void()> m_touchToStartCallBack;
    bool m_listening = false;

    BOOST_DESCRIBE_CLASS(AppInitializeUI, (),
                         (m_clientVersion, m_titleLightParticle, m_noticeText, m_loginGroup, m_termsConditions,
                          m_termsToggle, m_privacyToggle, m_termsViewBtn, m_privacyViewBtn, m_pushToggle,
                          m_pushNightToggle, m_TermsConditions_DisableImage, m_TermsConditions_AgreeBtn, m_pushCheck,
                          m_pushStateCheckText, m_pushStateCheckOKBtn, m_loginBtnGroup, m_facebookLogin_Btn,
                          m_googleLogin_Btn, m_appleLogin_Btn, m_guestLogin_Btn, m_createNickNameGroup,
                          m_nickNameInputField, m_nickNameNoticeText, m_nickNameAuth_Btn, m_touchToStart,
                          m_touchToStartBtn),
                         (), ())
};

}  // namespace Varnholt
