// The options and account screen.

#include "ui/content/settings/global_setting_dialog.h"

#include <fmt/format.h>
#include <algorithm>

#include "app/define.h"
#include "app/login/app_initialize_ui.h"
#include "app/scenes/scene_manager.h"
#include "app/settings/game_setting_manager.h"
#include "app/singletons/project.h"
#include "app/util/number_text.h"
#include "base/log.h"
#include "data/local_string_manager.h"
#include "engine/core/application.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"
#include "live/game_pot_manager.h"
#include "live/project_notice_content.h"
#include "net/orv_server_define.h"
#include "net/orv_server_manager.h"
#include "player/player_data_manager.h"
#include "ui/content/settings/global_power_saving_dialog.h"
#include "ui/framework/aos_back_btn_manager.h"
#include "ui/global/global_content.h"

namespace Varnholt {

// Connects the settings screen's controls to the singletons that own the options, account,
// language and server data, and paints their state back onto labels and buttons. Loading
// subscribes to two bus messages, hooks the controls once, then rewrites the texts and colours;
// unloading drops the subscriptions but keeps the control hooks. Presses mostly hand over to
// another manager, and a result that comes later returns through a bus message or a callback,
// which then updates the screen. Controls are tested for life when used, so a layout that lacks
// one loses just that part.
VARNHOLT_COMPONENT(GlobalSettingDialog);

namespace {

// With no scene manager alive this answers Product, the answer that keeps the developer panel
// unhooked and the server version hidden.
BuildEnvironmentEnum Environment() {
    return SceneManager::isAlive() ? SceneManager::Instance()->BuildElement : BuildEnvironmentEnum::Product;
}

std::string Text(std::string_view key) { return LocalStringManager::Instance()->GetLocalString(key); }

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* found = object.GetIfAlive()) found->SetActive(on);
}

// A button that is not alive is skipped silently; the dialog itself is the listener, with one of
// its methods as the handler.
template <class Method>
void Hook(GlobalSettingDialog& dialog, const engine::Ref<engine::Button>& button, Method method) {
    if (engine::Button* found = button.GetIfAlive()) found->onClick.Add(&dialog, method);
}

// Takes a function object instead and registers it under the dialog's owner object, for presses
// that need no dialog method.
template <class Function>
void HookDo(GlobalSettingDialog& dialog, const engine::Ref<engine::Button>& button, Function function) {
    if (engine::Button* found = button.GetIfAlive()) found->onClick.Add(dialog.Owner(), std::move(function));
}

/// Keeps only the digits of an entry, so the developer fields hold whole numbers alone.
void DigitsOnly(const engine::Ref<engine::InputField>& field) {
    engine::InputField* found = field.GetIfAlive();
    if (!found) return;
    // Runs on every change: "-12.5" is rewritten as "125", and a letter typed into an empty field
    // leaves it empty.
    found->onValueChanged.Add(found->Owner(), [found](const std::string& text) {
        std::string digits;
        std::copy_if(text.begin(), text.end(), std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
        // Writing back without notifying keeps the rewrite from calling this handler again.
        if (digits != text) found->SetTextWithoutNotify(digits);
    });
}

}  // namespace

// Written to be run again. The two flags guard what must not be doubled, while everything outside
// them is redone on each load to catch changes made while the dialog was away.
void GlobalSettingDialog::OnLoad() {
    if (!m_listening) {
        engine::Bus& bus = App().GetBus();
        bus.AddListener<Event::RefreshNickNameMsg>(this, &GlobalSettingDialog::RefreshNickName);
        bus.AddListener<Event::SetLoginStateMsg>(this, &GlobalSettingDialog::ShowNickNameChangeError);
        m_listening = true;
    }
    // Init guards its own hooks, so after the first load this mainly repaints the switches.
    for (const engine::Ref<UISettingToggleElement>& element : m_settingToggleElementDatas)
        if (UISettingToggleElement* found = element.GetIfAlive()) found->Init();
    // A second pass would add a second handler to the same buttons, and one press would then act
    // twice.
    if (!m_hooked) HookButtons();
    RefreshLanguageUI();
    WriteVersions();
    WriteIdentity();
    if (engine::Label* price = m_nameChangePrice.GetIfAlive())
        price->SetText(
            Util::GetIconAmountText(static_cast<int>(ItemSortTypeName::Gem), Define::Player_NameReset_Cost_Gem_Count));
    if (engine::InputField* field = m_nickNameInputField.GetIfAlive()) field->characterLimit = Define::NickNameMaxCount;
    // The Apple link's button is hidden on each load with no check of the platform; its record
    // stays in the list and is still painted.
    for (LinkAccountBtn& link : m_linkAccountBtns)
        if (link.LinkingType == PlatformLoginType::Apple)
            if (engine::Button* button = link.LanguageSelect.GetIfAlive()) button->Owner().SetActive(false);
    RefreshLinkAccountUI();
    // OnUnload leaves this set, because it does not take the button handlers off.
    m_hooked = true;
}

// Removes exactly what OnLoad added to the bus and clears the flag so the next load subscribes
// again; a second unload in a row does nothing.
void GlobalSettingDialog::OnUnload() {
    if (!m_listening) return;
    engine::Bus& bus = App().GetBus();
    bus.RemoveListener<Event::RefreshNickNameMsg>(this, &GlobalSettingDialog::RefreshNickName);
    bus.RemoveListener<Event::SetLoginStateMsg>(this, &GlobalSettingDialog::ShowNickNameChangeError);
    m_listening = false;
}

void GlobalSettingDialog::HookButtons() {
    HookDo(*this, m_closeSettingDialog, [] {
        IDialog::RequestDialogExit<GlobalSettingDialog>(false);
        if (Define::EnableBackBtn && AOSBackBtnManager::isAlive())
            AOSBackBtnManager::Instance()->RemoveForwardBackBtnAction();
    });
    HookDo(*this, m_powerSavingModeBtn, [] { IDialog::RequestDialogEnter<GlobalPowerSavingDialog>(false); });
    // The popup reference is copied into the two closures, so they work without touching the
    // dialog.
    engine::Ref<engine::GameObject> popup = m_changeLanguage_Popup;
    HookDo(*this, m_changeLanguage, [popup] { Show(popup, true); });
    HookDo(*this, m_exitChangeLanguage, [popup] { Show(popup, false); });
    // Taken by reference, as the hooked press keeps the record's address; looping over copies
    // would leave it pointing at a dead one.
    for (LanguageSelectBtn& language : m_languageSelectBtns)
        language.ConnectCallBack(Owner(), [this](LocalizeType type) { ChangeLanguage(type); });
    Hook(*this, m_capyPlayerUid, &GlobalSettingDialog::OnClick_CapyPlayerUid);
    Hook(*this, m_playerNameChangeShowPopup, &GlobalSettingDialog::ShowChangeNickNamePopup);
    engine::Ref<engine::GameObject> namePopup = m_nameChangePopup;
    HookDo(*this, m_exitNameChangePopup, [namePopup] { Show(namePopup, false); });
    if (engine::InputField* field = m_nickNameInputField.GetIfAlive())
        field->onValueChanged.Add(Owner(), [this](const std::string& text) { onValueChanged_Nickname(text); });
    Hook(*this, m_nameChangeBtn, &GlobalSettingDialog::OnCilck_ChangeNickName);
    for (LinkAccountBtn& link : m_linkAccountBtns)
        link.ConnectCallBack(Owner(), [this](PlatformLoginType type) { LinkAccount(type); });
    HookDo(*this, m_logOut, [] { GamePotManager::Instance()->Logout(); });
    Hook(*this, m_withdrawal, &GlobalSettingDialog::ShowCheckWithdrawalPopup);
    Hook(*this, m_doWithdrawal, &GlobalSettingDialog::OnClick_DoWithdrawal);
    Hook(*this, m_cancelWithdrawal, &GlobalSettingDialog::OnClick_CancelWithdrawal);
    HookDo(*this, m_termsOfServiceBtnView, [] { ProjectNoticeContent::Instance()->Show_TermsView(); });
    HookDo(*this, m_privacyPolicyBtnView, [] { ProjectNoticeContent::Instance()->Show_PrivacyView(); });
    HookDo(*this, m_contactUsBtnView, [] { GamePotManager::Instance()->ShowVarnholtCSWebView(); });
    HookDo(*this, m_discordBtnView, [] { SceneManager::Instance()->GoDiscode(); });
    // In Product the developer panel's controls stay dead, and its opener is hidden with them.
    if (Environment() != BuildEnvironmentEnum::Product)
        HookCheats();
    else if (engine::Button* opener = m_showCheatPopup.GetIfAlive())
        opener->Owner().SetActive(false);
}

void GlobalSettingDialog::HookCheats() {
    engine::Ref<engine::GameObject> group = m_cheatGroup;
    HookDo(*this, m_showCheatPopup, [group] { Show(group, true); });
    HookDo(*this, m_closeCheatPopup, [group] { Show(group, false); });
    // Filtering strips signs and decimal points, so typed text reaches the apply handler as plain
    // digits or empty.
    DigitsOnly(m_cheatItemIDInputField);
    DigitsOnly(m_cheatItemAmountInputField);
    // The toggles write straight to the option store and do not wait for the apply button.
    if (engine::Toggle* toggle = m_noDamage.GetIfAlive())
        toggle->onValueChanged.Add(Owner(), [](bool on) { GameSettingManager::Instance()->cheat_NoDamage = on; });
    if (engine::Toggle* toggle = m_onePunch.GetIfAlive())
        toggle->onValueChanged.Add(Owner(), [](bool on) { GameSettingManager::Instance()->cheat_onePunch = on; });
    Hook(*this, m_cheatApplyBtn, &GlobalSettingDialog::OnClick_CheatApplyBtn);
}

// Develop and QA get the "CVer : " prefix, while the other environments show the bare version.
void GlobalSettingDialog::WriteVersions() {
    BuildEnvironmentEnum environment = Environment();
    bool developer = environment == BuildEnvironmentEnum::Develop || environment == BuildEnvironmentEnum::QA;
    if (engine::Label* client = m_clientVersion.GetIfAlive())
        client->SetText(developer ? fmt::format("CVer : {}", Project::version) : std::string(Project::version));
    engine::Label* server = m_serverVersion.GetIfAlive();
    if (!server) return;
    server->Owner().SetActive(environment != BuildEnvironmentEnum::Product);
    // Develop shows the server port, QA reads "SVer : QA", and whatever else is not Product reads
    // "SVer : Stage". In Product the label was hidden just above, so its text is left alone.
    if (environment == BuildEnvironmentEnum::Develop)
        server->SetText(fmt::format("SVer : {}", OrvServer_Define::ServerPort));
    else if (environment != BuildEnvironmentEnum::Product)
        server->SetText(fmt::format("SVer : {}", environment == BuildEnvironmentEnum::QA ? "QA" : "Stage"));
}

// Product shows the platform's member id, or nothing when the bridge is gone, and other builds
// show the game server's own uid. OnClick_CapyPlayerUid copies whatever was written here, so the
// choice made here also decides which id reaches the clipboard.
void GlobalSettingDialog::WriteIdentity() {
    if (engine::Label* uid = m_playerUid.GetIfAlive()) {
        if (Environment() == BuildEnvironmentEnum::Product)
            uid->SetText(GamePotManager::isAlive() ? GamePotManager::Instance()->GetMemberID() : std::string());
        else
            uid->SetText(std::to_string(OrvServerManager::Instance()->GetPlayerUid()));
    }
    if (engine::Label* name = m_playerName.GetIfAlive()) {
        // A player's name is shown as written, never read as colour markup.
        name->SetLiteral(true);
        name->SetText(OrvServerManager::Instance()->GetPlayerName());
    }
}

// Relies on WriteIdentity having set the label to literal text at load; the name is read from the
// player data, not from the message.
void GlobalSettingDialog::RefreshNickName(const Event::RefreshNickNameMsg& /*msg*/) {
    if (engine::Label* name = m_playerName.GetIfAlive()) name->SetText(PlayerDataManager::Instance()->GetPlayerName());
}

// Success closes the name popup and clears the notice. A failure leaves the popup as it is and
// shows the message's text, so the player can try another name.
void GlobalSettingDialog::ShowNickNameChangeError(const Event::SetLoginStateMsg& msg) {
    if (msg.IsSuccess) {
        Show(m_nameChangePopup, false);
        SetNameError("");
        return;
    }
    SetNameError(msg.ShowNoticeMsg);
}

// An empty text hides the notice object as well as blanking it, and a later error shows it again.
void GlobalSettingDialog::SetNameError(const std::string& text) {
    engine::Label* notice = m_nameChangeNotice.GetIfAlive();
    if (!notice) return;
    notice->SetText(text);
    notice->Owner().SetActive(!text.empty());
}

// The language has to change first, because the repaint asks the string manager which one is
// current.
void GlobalSettingDialog::ChangeLanguage(LocalizeType localizeType) {
    LocalStringManager::Instance()->ChangeLocalize(localizeType);
    RefreshLanguageUI();
}

// Colours every record, not just the one pressed, so the earlier choice loses its highlight.
void GlobalSettingDialog::RefreshLanguageUI() {
    LocalizeType current = LocalStringManager::Instance()->GetLocalizeType();
    for (const LanguageSelectBtn& language : m_languageSelectBtns) {
        bool chosen = language.LocalizeTypeEnum == current;
        if (engine::Button* button = language.LanguageSelect.GetIfAlive())
            if (engine::Image* image = button->Owner().GetComponent<engine::Image>())
                image->colour = chosen ? m_languageEnableBtnColor : m_languageDisableBtnColor;
        if (engine::Label* label = language.LanguageText.GetIfAlive())
            label->SetColour(chosen ? m_languageEnableTextColor : m_languageDisableTextColor);
    }
}

void GlobalSettingDialog::OnClick_CapyPlayerUid() {
    engine::Label* uid = m_playerUid.GetIfAlive();
    if (!uid) return;
    engine::UISystem* ui = engine::UISystem::Of(App());
    // The clipboard is a hook on the UI system that may be unset; a press then copies nothing.
    if (ui && ui->setClipboard) ui->setClipboard(uid->Text());
}

void GlobalSettingDialog::ShowChangeNickNamePopup() {
    Show(m_nameChangePopup, true);
    if (engine::Label* hint = m_nameChangeInputField_Placeholder.GetIfAlive()) {
        // The current name is player-written, so the hint shows it literally too.
        hint->SetLiteral(true);
        hint->SetText(PlayerDataManager::Instance()->GetPlayerName());
    }
}

// Typing clears the last error, since it spoke of a name that has now changed.
void GlobalSettingDialog::onValueChanged_Nickname(const std::string& /*text*/) { SetNameError(""); }

// CheckNickName returns an empty string for a good name and otherwise the key of the text to show.
// Only a name that passes goes on to the setting manager. This method leaves the popup open, and
// ShowNickNameChangeError closes it on a success message.
void GlobalSettingDialog::OnCilck_ChangeNickName() {
    const engine::InputField* field = m_nickNameInputField.GetIfAlive();
    // A missing field counts as an empty name and still goes through the check.
    std::string name = field ? field->Text() : std::string();
    std::string pattern = SceneManager::isAlive() ? SceneManager::Instance()->SpacialCharRegex : std::string();
    std::string fault = AppInitializeUI::CheckNickName(name, pattern);
    if (!fault.empty()) {
        SetNameError(Text(fault));
        return;
    }
    GameSettingManager::Instance()->ChangeNickName(name);
}

void GlobalSettingDialog::LinkAccount(PlatformLoginType linkingType) {
    // The platform may answer after the dialog is gone, so the callback holds a reference it can
    // test instead of a bare pointer.
    engine::Ref<GlobalSettingDialog> self(this);
    GamePotManager::Instance()->createLinking(linkingType, [self](PlatformLinkingResult result) {
        if (GlobalSettingDialog* dialog = self.GetIfAlive()) dialog->LinkResult(result);
    });
}

// Every result gets a notice, but only a success repaints the link buttons, as a cancelled or
// failed attempt links nothing new.
void GlobalSettingDialog::LinkResult(PlatformLinkingResult result) {
    switch (result) {
        case PlatformLinkingResult::Success:
            GlobalContent::ShowGlobalNotice(Text("Setting_Message_SNS_Sucess"));
            RefreshLinkAccountUI();
            break;
        case PlatformLinkingResult::Cancelled:
            GlobalContent::ShowGlobalNotice(Text("Setting_Message_SNS_Cancel"));
            break;
        case PlatformLinkingResult::Failed: GlobalContent::ShowGlobalNotice(Text("Setting_Message_SNS_Fail")); break;
    }
}

// Asks the bridge for the linked providers and paints each record to match; with no bridge alive
// the list is empty and all of them show as not linked.
void GlobalSettingDialog::RefreshLinkAccountUI() {
    std::vector<PlatformLoginType> linked =
        GamePotManager::isAlive() ? GamePotManager::Instance()->GetLinkType() : std::vector<PlatformLoginType>{};
    for (LinkAccountBtn& link : m_linkAccountBtns) {
        bool on = std::find(linked.begin(), linked.end(), link.LinkingType) != linked.end();
        if (engine::Button* button = link.LanguageSelect.GetIfAlive())
            if (engine::Image* image = button->Owner().GetComponent<engine::Image>())
                image->colour = on ? m_languageEnableBtnColor : m_languageDisableBtnColor;
        if (engine::Label* label = link.LanguageText.GetIfAlive()) {
            label->SetColour(on ? m_languageEnableTextColor : m_languageDisableTextColor);
            LocalStringManager::Instance()->SetLocalizeText(*label,
                                                            on ? "Setting_UI_Account_01" : "Setting_UI_Account_02");
        }
        // This flag makes the record's OnClick_Btn ignore a press on a linked provider, so it must
        // follow the same test as the colours.
        link.IsConnect = on;
    }
}

// First half of a two-step deletion: nothing is deleted until OnClick_DoWithdrawal runs.
void GlobalSettingDialog::ShowCheckWithdrawalPopup() { Show(m_checkWithdrawalPopup, true); }

void GlobalSettingDialog::OnClick_DoWithdrawal() {
    Show(m_checkWithdrawalPopup, false);
    // The popup is already hidden by now, and the outcome of the deletion is not handled here.
    GamePotManager::Instance()->DeleteMember();
}

void GlobalSettingDialog::OnClick_CancelWithdrawal() { Show(m_checkWithdrawalPopup, false); }

}  // namespace Varnholt
