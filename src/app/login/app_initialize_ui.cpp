// The login screen.

#include "app/login/app_initialize_ui.h"

#include <regex>

#include "app/define.h"
#include "app/scenes/scene_manager.h"
#include "app/singletons/project.h"
#include "base/format_pattern.h"
#include "base/log.h"
#include "base/utf8.h"
#include "data/local_string_manager.h"
#include "data/prohibited_word_checker.h"
#include "engine/particles/particle_system.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "live/game_pot_manager.h"
#include "live/local_time_text.h"
#include "live/project_notice_content.h"

namespace Varnholt {

VARNHOLT_COMPONENT(AppInitializeUI);

namespace {

std::string Text(std::string_view key) { return LocalStringManager::Instance()->GetLocalString(key); }

// Logs only on a change from hidden to shown, so repeated calls add no lines. An object that is
// gone is ignored.
void SetVisible(const engine::Ref<engine::GameObject>& object, bool visible) {
    engine::GameObject* live = object.GetIfAlive();
    if (!live) return;
    // Which step of the first start a player reached, for bug reports.
    if (visible && !live->ActiveSelf()) base::Log("the login screen shows {}", live->Name());
    live->SetActive(visible);
}

// For a Ref to a component, it switches the object the component sits on and logs nothing. A Ref
// to a GameObject matches the plain overload above, which the compiler prefers to a template.
template <class T>
void SetVisible(const engine::Ref<T>& component, bool visible) {
    if (T* live = component.GetIfAlive()) live->Owner().SetActive(visible);
}

// A toggle that is missing counts as off, so the agree button cannot appear unless both required
// toggles exist and are on.
bool IsOn(const engine::Ref<engine::Toggle>& toggle) {
    const engine::Toggle* live = toggle.GetIfAlive();
    return live && live->IsOn();
}

template <class Function>
void OnClick(const engine::Ref<engine::Button>& button, const engine::Object& owner, Function action) {
    if (engine::Button* live = button.GetIfAlive()) live->onClick.Add(owner, std::move(action));
}

}  // namespace

void AppInitializeUI::Init() {
    if (engine::Label* version = m_clientVersion.GetIfAlive())
        version->SetText(base::FormatPattern("ver.{0}", Project::version));
    // Every step starts hidden, whatever state the template was saved in; AppInitialize then opens
    // the ones it needs.
    VisibleLoginProcess(false);
    VisibleTouchToStart(false);
    VisibleTermsConditions(false);
    VisiblePushCheck(false);
    VisibleLoginButtonGroup(false);
    VisibleCreateNickName(false);
    SetNickNameError("");
    if (engine::InputField* field = m_nickNameInputField.GetIfAlive()) {
        // This limits only the upper end while typing; CheckNickName still tests both ends when
        // the name is submitted.
        field->characterLimit = Define::NickNameMaxCount;
        field->onValueChanged.Add(this, &AppInitializeUI::OnNickNameEdited);
    }
    for (const engine::Ref<engine::Toggle>& toggle : {m_termsToggle, m_privacyToggle})
        if (engine::Toggle* live = toggle.GetIfAlive())
            live->onValueChanged.Add(this, &AppInitializeUI::OnToggleChanged);
    // Called by hand once, so that the agree button matches the toggles' starting state before
    // either has been changed. The argument is not read.
    OnToggleChanged(false);
    OnClick(m_termsViewBtn, *this, [] { ProjectNoticeContent::Instance()->Show_TermsView(); });
    OnClick(m_privacyViewBtn, *this, [] { ProjectNoticeContent::Instance()->Show_PrivacyView(); });
    OnClick(m_TermsConditions_AgreeBtn, *this, [this] { OnClick_TermsConditions_AgreeBtn(); });
    OnClick(m_pushStateCheckOKBtn, *this, [this] { OnClick_PushStateCheckOKBtn(); });
    OnClick(m_facebookLogin_Btn, *this, [this] { OnClick_Provider(PlatformLoginType::Facebook); });
    OnClick(m_googleLogin_Btn, *this, [this] { OnClick_Provider(PlatformLoginType::Google); });
    OnClick(m_appleLogin_Btn, *this, [this] { OnClick_Provider(PlatformLoginType::Apple); });
    OnClick(m_guestLogin_Btn, *this, [this] { OnClick_Provider(PlatformLoginType::Guest); });
    OnClick(m_nickNameAuth_Btn, *this, [this] { OnClick_NickNameAuthBtn(); });
    OnClick(m_touchToStartBtn, *this, [this] { OnClick_TouchToStart(); });
    if (!m_listening) {
        App().GetBus().AddListener<Event::SetNoticeMsg>(this, &AppInitializeUI::OnNotice);
        m_listening = true;
    }
}

// Leaves only the bus. A second call, or one before Init, returns at once because the flag is off.
void AppInitializeUI::Release() {
    if (!m_listening) return;
    App().GetBus().RemoveListener<Event::SetNoticeMsg>(this, &AppInitializeUI::OnNotice);
    m_listening = false;
}

// Texts from the bus and those set directly by AppInitialize go to the same label, so the latest
// one stands.
void AppInitializeUI::OnNotice(const Event::SetNoticeMsg& message) { SetNoticeText(message.NoticeStr); }

void AppInitializeUI::SetNoticeText(const std::string& text) {
    if (engine::Label* label = m_noticeText.GetIfAlive()) label->SetText(text);
}

void AppInitializeUI::PlayFlashParticle() {
    engine::GameObject* flash = m_titleLightParticle.GetIfAlive();
    if (!flash) return;
    flash->SetActive(true);
    for (engine::ParticleSystem* system : flash->GetComponentsInChildren<engine::ParticleSystem>(true))
        system->Restart();
}

// These switches are independent: showing one panel hides no other, so whoever moves to the next
// step must also hide the previous one.
void AppInitializeUI::VisibleLoginProcess(bool visible) { SetVisible(m_loginGroup, visible); }
void AppInitializeUI::VisibleLoginButtonGroup(bool visible) { SetVisible(m_loginBtnGroup, visible); }
void AppInitializeUI::VisibleTermsConditions(bool visible) { SetVisible(m_termsConditions, visible); }
void AppInitializeUI::VisiblePushCheck(bool visible) { SetVisible(m_pushCheck, visible); }
void AppInitializeUI::VisibleCreateNickName(bool visible) { SetVisible(m_createNickNameGroup, visible); }
void AppInitializeUI::VisibleTouchToStart(bool visible) { SetVisible(m_touchToStart, visible); }

// The label's object is switched along with the text, so an empty error leaves no blank label on
// screen.
void AppInitializeUI::SetNickNameError(const std::string& text) {
    engine::Label* label = m_nickNameNoticeText.GetIfAlive();
    if (!label) return;
    label->SetText(text);
    label->Owner().SetActive(!text.empty());
}

void AppInitializeUI::SetProviderButtons(bool facebook, bool google, bool apple, bool guest) {
    SetVisible(m_facebookLogin_Btn, facebook);
    SetVisible(m_googleLogin_Btn, google);
    SetVisible(m_appleLogin_Btn, apple);
    SetVisible(m_guestLogin_Btn, guest);
}

// Any edit removes the last error, as it was about the earlier text.
void AppInitializeUI::OnNickNameEdited(const std::string& /*text*/) { SetNickNameError(""); }

// Either toggle can call this, so the passed value says nothing about the other one and both are
// read afresh. With the terms on and privacy off, the result is false: the button is hidden and
// the disabled image takes its place. The push toggles play no part.
void AppInitializeUI::OnToggleChanged(bool /*on*/) {
    bool both = IsOn(m_termsToggle) && IsOn(m_privacyToggle);
    SetVisible(m_TermsConditions_AgreeBtn, both);
    SetVisible(m_TermsConditions_DisableImage, !both);
}

// The two push toggles are optional and independent. With push off and night on, SetPushInfo gets
// false, true and true, as the last value is set when either is on.
void AppInitializeUI::OnClick_TermsConditions_AgreeBtn() {
    bool push = IsOn(m_pushToggle);
    bool night = IsOn(m_pushNightToggle);
    GamePotManager::Instance()->SetPushInfo(push, night, push || night);
    VisibleTermsConditions(false);
    VisiblePushCheck(true);
    // The summary has four lines: the local date, the game title in brackets, the push choice and
    // the night choice. For push off and night on, the third line uses the "NO" text and the
    // fourth the "OK" text.
    if (engine::Label* label = m_pushStateCheckText.GetIfAlive())
        label->SetText(base::FormatPattern(
            "{0}\n{1}\n{2}\n{3}", LocalDateText(WallNow()), base::FormatPattern("[{0}]", Text("Common_UI_GameTitle")),
            Text(push ? "TermsConditions_Push_OK" : "TermsConditions_Push_NO"),
            Text(night ? "TermsConditions_PushNight_OK" : "TermsConditions_PushNight_NO")));
}

// The provider buttons appear only from here during a first start, which keeps the order consent,
// summary, provider.
void AppInitializeUI::OnClick_PushStateCheckOKBtn() {
    VisiblePushCheck(false);
    VisibleLoginButtonGroup(true);
}

void AppInitializeUI::OnClick_Provider(PlatformLoginType provider) {
    if (m_loginTypeCallBack) m_loginTypeCallBack(provider);
}

// Tests run in a fixed order and the first fault wins, so a name that is both too short and
// prohibited reports its length. It returns a string key, not a text, which lets it work without a
// screen; OnClick_NickNameAuthBtn does the translation.
std::string AppInitializeUI::CheckNickName(const std::string& name, const std::string& specialCharPattern) {
    // Broken UTF-8 has no length to count nor characters to show: it is refused as a bad character.
    if (!base::IsValidUtf8(name)) return "PlayerNick_Message_SpecialCharacter";
    // Length is counted in UTF-16 units, not bytes: a Hangul syllable takes three bytes but counts
    // one, while an emoji beyond the basic plane counts two. Both limits are inclusive.
    std::size_t length = base::Utf16Length(name);
    if (length < static_cast<std::size_t>(Define::NickNameMinCount) ||
        length > static_cast<std::size_t>(Define::NickNameMaxCount))
        return "PlayerNick_Message_CharacterCount";
    // An empty pattern means there is no character rule, and the test is skipped.
    if (!specialCharPattern.empty()) {
        try {
            std::regex pattern(specialCharPattern);
            // The pattern describes what is forbidden: with "[!@]", "Ro!an" becomes "Roan",
            // differs and is refused. Comparing the results, not just looking for a match, means
            // that a pattern matching only empty stretches refuses nothing.
            if (std::regex_replace(name, pattern, "") != name) return "PlayerNick_Message_SpecialCharacter";
        } catch (const std::regex_error& error) {
            // A broken pattern must not let every name through unchecked, nor crash: it refuses.
            base::Error("the nickname pattern \"{}\" does not read: {}", specialCharPattern, error.what());
            return "PlayerNick_Message_SpecialCharacter";
        }
    }
    if (!ProhibitedWordChecker::Instance()->CheckProhibitedWord(name)) return "PlayerNick_Message_ProhibitedWords";
    return "";
}

// Runs the local checks first, so a faulty name shows its error without a request to the server. A
// name that passes goes to the callback and the panel stays open, since the server may still
// refuse it; AppInitialize closes it after a good reply.
void AppInitializeUI::OnClick_NickNameAuthBtn() {
    const engine::InputField* field = m_nickNameInputField.GetIfAlive();
    std::string name = field ? field->Text() : std::string();
    std::string fault = CheckNickName(name, SceneManager::Instance()->SpacialCharRegex);
    if (!fault.empty()) {
        SetNickNameError(Text(fault));
        return;
    }
    if (m_nickNameCallBack) m_nickNameCallBack(name);
}

// Before LoginResult has set the callback, a click here does nothing.
void AppInitializeUI::OnClick_TouchToStart() {
    if (m_touchToStartCallBack) m_touchToStartCallBack();
}

}  // namespace Varnholt
