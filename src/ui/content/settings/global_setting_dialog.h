/*
 * Declares the screen as a set of references to its controls, listed at the end for reflection,
 * and the handlers that work on them. OnLoad leads to the private hooking and writing helpers,
 * while the public methods are mostly the targets of button presses, bus messages and platform
 * callbacks. Two private flags carry over between loads, so that neither the subscriptions nor the
 * button handlers are doubled.
 */
#pragma once
// The options and account screen: the option switches, the power-saving screen, the language choice,
// the name with its paid change, the player's id, account linking, sign-out and deletion, the service
// pages, the versions and, outside Product, the developer panel. It keeps no rules: options live in the
// option store, the account with the platform bridge and the language with the string manager.

#include <boost/describe.hpp>
#include <vector>

#include "app/messages/login_messages.h"
#include "app/messages/wallet_messages.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "ui/content/settings/setting_select_buttons.h"
#include "ui/content/settings/ui_setting_toggle_element.h"
#include "ui/framework/i_dialog.h"

namespace Varnholt {

// It overrides load and unload but not enter or exit, so its opening repaint is tied to loading.
class GlobalSettingDialog : public IDialog {
public:
    engine::Ref<engine::Button> m_closeSettingDialog;
    // Each live entry gets its Init on every load.
    std::vector<engine::Ref<UISettingToggleElement>> m_settingToggleElementDatas;
    engine::Ref<engine::Button> m_powerSavingModeBtn;
    engine::Ref<engine::Button> m_changeLanguage;
    engine::Ref<engine::Button> m_exitChangeLanguage;
    engine::Ref<engine::GameObject> m_changeLanguage_Popup;
    // Must not be resized or reordered once hooked: the button handlers keep the addresses of
    // these records.
    std::vector<LanguageSelectBtn> m_languageSelectBtns;
    // The four colours serve the language and the account-link buttons alike: enabled means the
    // current language or a linked provider.
    glm::vec4 m_languageEnableBtnColor{1.0f};
    glm::vec4 m_languageDisableBtnColor{0.55f, 0.6f, 0.7f, 1.0f};
    glm::vec4 m_languageEnableTextColor{1.0f};
    glm::vec4 m_languageDisableTextColor{0.75f, 0.8f, 0.88f, 1.0f};
    engine::Ref<engine::Button> m_termsOfServiceBtnView;
    engine::Ref<engine::Button> m_privacyPolicyBtnView;
    engine::Ref<engine::Button> m_contactUsBtnView;
    engine::Ref<engine::Button> m_discordBtnView;
    engine::Ref<engine::Label> m_playerName;
    engine::Ref<engine::Button> m_playerNameChangeShowPopup;
    // Also the source of the clipboard copy, so a prefix added to its text would be copied too.
    engine::Ref<engine::Label> m_playerUid;
    engine::Ref<engine::Button> m_capyPlayerUid;
    // Hooked by address like the language records, so the same rule against resizing holds.
    std::vector<LinkAccountBtn> m_linkAccountBtns;
    engine::Ref<engine::Button> m_logOut;
    engine::Ref<engine::Button> m_withdrawal;
    engine::Ref<engine::Label> m_clientVersion;
    engine::Ref<engine::Label> m_serverVersion;
    engine::Ref<engine::GameObject> m_cheatGroup;
    // Its object is switched off in Product.
    engine::Ref<engine::Button> m_showCheatPopup;
    engine::Ref<engine::Button> m_closeCheatPopup;
    // Both entry fields are filtered to digits outside Product, and the apply handler refuses
    // either one when empty.
    engine::Ref<engine::InputField> m_cheatItemIDInputField;
    engine::Ref<engine::InputField> m_cheatItemAmountInputField;
    engine::Ref<engine::Button> m_cheatApplyBtn;
    engine::Ref<engine::Toggle> m_noDamage;
    engine::Ref<engine::Toggle> m_onePunch;
    engine::Ref<engine::GameObject> m_nameChangePopup;
    engine::Ref<engine::InputField> m_nickNameInputField;
    engine::Ref<engine::Label> m_nameChangeInputField_Placeholder;
    // SetNameError shows or hides this along with its text.
    engine::Ref<engine::Label> m_nameChangeNotice;
    engine::Ref<engine::Label> m_nameChangePrice;
    engine::Ref<engine::Button> m_nameChangeBtn;
    engine::Ref<engine::Button> m_exitNameChangePopup;
    engine::Ref<engine::GameObject> m_checkWithdrawalPopup;
    engine::Ref<engine::Button> m_doWithdrawal;
    engine::Ref<engine::Button> m_cancelWithdrawal;

    // This and the next method are bus handlers, subscribed by OnLoad and removed by OnUnload.
    void RefreshNickName(const Event::RefreshNickNameMsg& msg);
    void ShowNickNameChangeError(const Event::SetLoginStateMsg& msg);
    void ChangeLanguage(LocalizeType localizeType);
    void RefreshLanguageUI();
    void OnClick_CapyPlayerUid();
    void ShowChangeNickNamePopup();
    void OnCilck_ChangeNickName();
    void LinkAccount(PlatformLoginType linkingType);
    // Reached from the platform's callback, if the dialog is still alive by then.
    void LinkResult(PlatformLinkingResult result);
    // Needed on load and after each successful link, as it also sets the flag that blocks presses
    // on linked providers.
    void RefreshLinkAccountUI();
    void ShowCheckWithdrawalPopup();
    void OnClick_DoWithdrawal();
    void OnClick_CancelWithdrawal();
    void OnClick_CheatApplyBtn();

protected:
    void OnLoad() override;
    void OnUnload() override;

private:
    void HookButtons();
    void HookCheats();
    void WriteVersions();
    void WriteIdentity();
    void onValueChanged_Nickname(const std::string& text);
    void SetNameError(const std::string& text);

    // True while the bus listeners are registered.
    bool m_listening = false;
    // Stays true after an unload, as the button handlers are kept.
    bool m_hooked = false;

    // The two private flags are left out, being run-time state. Descriptors carry member names as
    // text, so renaming a field changes what reflection reports.
    BOOST_DESCRIBE_CLASS(GlobalSettingDialog, (IDialog),
                         (m_closeSettingDialog, m_settingToggleElementDatas, m_powerSavingModeBtn, m_changeLanguage,
                          m_exitChangeLanguage, m_changeLanguage_Popup, m_languageSelectBtns, m_languageEnableBtnColor,
                          m_languageDisableBtnColor, m_languageEnableTextColor, m_languageDisableTextColor,
                          m_termsOfServiceBtnView, m_privacyPolicyBtnView, m_contactUsBtnView, m_discordBtnView,
                          m_playerName, m_playerNameChangeShowPopup, m_playerUid, m_capyPlayerUid, m_linkAccountBtns,
                          m_logOut, m_withdrawal, m_clientVersion, m_serverVersion, m_cheatGroup, m_showCheatPopup,
                          m_closeCheatPopup, m_cheatItemIDInputField, m_cheatItemAmountInputField, m_cheatApplyBtn,
                          m_noDamage, m_onePunch, m_nameChangePopup, m_nickNameInputField,
                          m_nameChangeInputField_Placeholder, m_nameChangeNotice, m_nameChangePrice, m_nameChangeBtn,
                          m_exitNameChangePopup, m_checkWithdrawalPopup, m_doWithdrawal, m_cancelWithdrawal),
                         (), ())
};

}  // namespace Varnholt
