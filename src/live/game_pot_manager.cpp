// The one part of the game that talks to the game platform.

#include "live/game_pot_manager.h"

#include <algorithm>

#include "app/scenes/scene_manager.h"
#include "app/settings/game_setting_manager.h"
#include "app/settings/preference_store.h"
#include "base/format_pattern.h"
#include "data/local_string_manager.h"
#include "engine/platform/http_client.h"
#include "engine/templates/component_registry.h"
#include "live/analytics/third_party_log.h"
#include "live/game_pot_listener.h"
#include "live/local_time_text.h"
#include "live/platform_test_sheet_view.h"
#include "live/project_notice_content.h"
#include "live/shop/shop_manager.h"
#include "net/orv_server_manager.h"
#include "ui/global/global_content.h"

namespace Varnholt {

// Owns the platform object and stands between it and the rest of the game. InitGamePot has to run
// first: it makes the platform, attaches the listener and gives the settings and the server
// manager their ways back in. Requests go straight to the platform, and their outcomes return
// later through the listener to the on... methods. A successful sign-in stores the user, asks the
// server to authenticate that user and then copies the platform's push choices into the settings.
// Without a platform, requests do nothing beyond a log line and queries give an empty answer.
VARNHOLT_COMPONENT(GamePotManager);

namespace {

/// The factory a test installs for one application.
struct PlatformFactoryHolder {
    explicit PlatformFactoryHolder(engine::Application& /*app*/) {}
    GamePotManager::PlatformFactory factory;
};

std::string Text(std::string_view key) { return LocalStringManager::Instance()->GetLocalString(key); }

/// The settings' view of the platform's push choices.
class PushBridge final : public PushSettings {
public:
    // Gives no value when the manager is gone or the platform has no status to offer, so "unknown"
    // stays distinct from "off".
    std::optional<PushStatus> GetPushStatus() const override {
        if (!GamePotManager::isAlive()) return std::nullopt;
        std::optional<PlatformPushStatus> status = GamePotManager::Instance()->GetPushStatus();
        if (!status) return std::nullopt;
        return PushStatus{status->enable, status->night};
    }
    // This only asks. The settings are updated when the platform reports success and onPushSuccess
    // reads the status back.
    void RequestPush(bool on) override {
        if (GamePotManager::isAlive()) GamePotManager::Instance()->SetPushStatus(on);
    }
    void RequestNightPush(bool on) override {
        if (GamePotManager::isAlive()) GamePotManager::Instance()->SetPushNightStatus(on);
    }
};

std::unique_ptr<GamePlatform> MakeStandIn(engine::Application& app) {
    LocalPlatformSetup setup;
    setup.http = app.FindService<engine::HttpClient>();
    // The store is optional: without a PreferenceStore, setup.store keeps its default.
    if (PreferenceStore* store = PreferenceStore::Of(app)) setup.store = &store->Encrypted();
    setup.serverAddress = [] { return OrvServerManager::Instance()->ServerURL(); };
    setup.showSheet = [](PlatformTestSheet sheet) { PlatformTestSheetView::Show(std::move(sheet)); };
    return std::make_unique<LocalGamePlatform>(app, std::move(setup));
}

constexpr const char* kSupportKorean = "https://varnholt.example/ko/support";
constexpr const char* kSupportOther = "https://varnholt.example/en/support";

}  // namespace

void GamePotManager::SetPlatformFactory(engine::Application& app, PlatformFactory factory) {
    app.Service<PlatformFactoryHolder>().factory = std::move(factory);
}

bool GamePotManager::InitGamePot() {
    // A repeated call changes nothing and still reports success, so the platform and its listener
    // are made only once.
    if (m_platform) return true;
    PlatformFactoryHolder& holder = App().Service<PlatformFactoryHolder>();
    m_platform = holder.factory ? holder.factory(App()) : MakeStandIn(App());
    m_platform->Initialize();
    gamePotSampleListener = std::make_shared<GamePotListener>();
    m_platform->SetListener(gamePotSampleListener);
    m_platform->SetAutoAgree(false);
    // The platform's failures and notices are shown by the notice dialogs, so they stand from here on;
    // the reports start here too, so that the sign-in's events are heard.
    ProjectNoticeContent::Instance();
    ThirdPartyLog::Instance();
    m_pushBridge = std::make_shared<PushBridge>();
    GameSettingManager::Instance()->SetPushBridge(m_pushBridge);
    // The server manager reaches this class through these functions. They test isAlive on each
    // call because they may still be called after this manager is gone.
    OrvServerLinks& links = OrvServerManager::Instance()->links;
    links.memberId = [] {
        return GamePotManager::isAlive() ? GamePotManager::Instance()->GetMemberID() : std::string();
    };
    links.sendAuthPlayer = [] {
        if (GamePotManager::isAlive()) GamePotManager::Instance()->SendAuthPlayer();
    };
    return true;
}

void GamePotManager::Release() {
    // The platform's queued reports must not outlive the manager that hears them.
    gamePotSampleListener.reset();
    m_platform.reset();
}

void GamePotManager::Purchase(const std::string& storeProductId) {
    if (!m_platform) {
        base::Error("the platform is not started; {} can't be bought", storeProductId);
        return;
    }
    m_platform->Purchase(storeProductId);
}

// Without a platform the callback is dropped, not called with an empty list, so a caller must not
// wait for it.
void GamePotManager::GetPurchaseDetailListAsync(GamePlatform::PurchaseDetailsCallback callback) {
    if (!m_platform) {
        base::Warn("the platform is not started; the store's prices stay as the chart gives them");
        return;
    }
    m_platform->GetPurchaseDetailListAsync(std::move(callback));
}

void GamePotManager::WaitNPurchaseInfo(const PlatformPurchase& purchase) { StartRoutine(WaitForShop(purchase)); }

// The purchase is taken by value on purpose. The routine goes on over later frames, when a
// reference to the listener's argument would no longer be valid.
engine::Routine GamePotManager::WaitForShop(PlatformPurchase purchase) {
    while (!ShopManager::isAlive()) co_await engine::NextFrame();
    ShopManager::Instance()->onPurchaseSuccess(purchase);
}

bool GamePotManager::CheckNeedLogin() const { return GetLastLoginType() == PlatformLoginType::None; }

// Without a platform the answer is None, which CheckNeedLogin reads as a sign-in being needed.
PlatformLoginType GamePotManager::GetLastLoginType() const {
    return m_platform ? m_platform->GetLastLoginType() : PlatformLoginType::None;
}

void GamePotManager::PlayLogin(PlatformLoginType provider) {
    // Remembered because the platform's cancel report doesn't name the provider, and onLoginCancel
    // logs it.
    MyLoginType = provider;
    if (!m_platform) {
        base::Error("the platform is not started; the sign-in with {} can't begin", PlatformProviderName(provider));
        return;
    }
    m_platform->Login(provider);
}

void GamePotManager::AuthPlayer() {
    if (!MyUserinfoData) return;
    OrvServerManager::Instance()->API_Player_AuthRequest(*MyUserinfoData);
    // The platform may already hold push choices from earlier, so both are copied into the
    // settings here, without a notice.
    onPushSuccess(false);
    onPushNightSuccess(false);
}

// Only records the choices. They reach the platform when the server manager calls SendAuthPlayer
// through its link, which does nothing until the flag set here is true.
void GamePotManager::SetPushInfo(bool push, bool nightPush, bool adPush) {
    m_pushEnable = push;
    m_nightPushEnable = nightPush;
    m_adPushEnable = adPush;
    m_needSetPushState = true;
}

void GamePotManager::SendAuthPlayer() {
    if (!m_needSetPushState || !m_platform) return;
    m_platform->SetPushStatus(m_pushEnable, m_nightPushEnable, m_adPushEnable);
    // Terms and privacy were both agreed, or the consent screen would not have let the player on.
    ThirdPartyLog::Instance()->SendLog_AgreeEvent(1, 1, m_pushEnable ? 1 : 0, m_nightPushEnable ? 1 : 0);
}

std::string GamePotManager::GetMemberID() const { return MyUserinfoData ? MyUserinfoData->memberId : std::string(); }

std::optional<PlatformPushStatus> GamePotManager::GetPushStatus() const {
    return m_platform ? m_platform->GetPushStatus() : std::nullopt;
}

void GamePotManager::SetPushStatus(bool on) {
    if (m_platform) m_platform->SetPushStatus(on);
}

void GamePotManager::SetPushNightStatus(bool on) {
    if (m_platform) m_platform->SetPushNightStatus(on);
}

void GamePotManager::SetPushADStatus(bool on) {
    if (m_platform) m_platform->SetPushAdStatus(on);
}

// Advertising push follows the other two: it is wanted when either day or night push is on. With
// day off, night on and ad off, it is switched on; when ad already matches, no request is made.
void GamePotManager::RefredshAdPushState() {
    std::optional<PlatformPushStatus> status = GetPushStatus();
    if (!status) return;
    bool wanted = status->enable || status->night;
    if (status->ad != wanted) SetPushADStatus(wanted);
}

// Success means that the change was accepted, not that push is on. The status is therefore read
// back from the platform, and it decides both the setting and which of the two texts is shown.
void GamePotManager::onPushSuccess(bool showNotice) {
    std::optional<PlatformPushStatus> status = GetPushStatus();
    if (!status) return;
    GameSettingManager::Instance()->SetPushState(GameSettingBtn::Push, status->enable);
    RefredshAdPushState();
    if (showNotice)
        GlobalContent::ShowGlobalNotice(
            base::FormatPattern("{0}\n{1}", LocalTimeText(WallNow()),
                                Text(status->enable ? "TermsConditions_Push_OK" : "TermsConditions_Push_NO")));
}

void GamePotManager::onPushNightSuccess(bool showNotice) {
    std::optional<PlatformPushStatus> status = GetPushStatus();
    if (!status) return;
    GameSettingManager::Instance()->SetPushState(GameSettingBtn::PushNight, status->night);
    RefredshAdPushState();
    if (showNotice)
        GlobalContent::ShowGlobalNotice(
            base::FormatPattern("{0}\n{1}", LocalTimeText(WallNow()),
                                Text(status->night ? "TermsConditions_PushNight_OK" : "TermsConditions_PushNight_NO")));
}

// Also refreshes LinkedInfo, the list createLinking checks. That check is only as recent as the
// last call of this method.
std::vector<PlatformLoginType> GamePotManager::GetLinkType() {
    LinkedInfo = m_platform ? m_platform->GetLinkedList() : std::vector<PlatformLoginType>{};
    return LinkedInfo;
}

// One linking runs at a time. When one is under way, there is no platform or the provider is
// already linked, the call returns without ever calling the callback.
void GamePotManager::createLinking(PlatformLoginType provider, LinkingCallback callback) {
    if (m_benLink || !m_platform) return;
    if (std::find(LinkedInfo.begin(), LinkedInfo.end(), provider) != LinkedInfo.end()) return;
    // The callback and the flag are set before the platform is asked, so that a result reported
    // during the call already finds them.
    resultLinkingCallBack = std::move(callback);
    m_benLink = true;
    m_platform->CreateLinking(provider);
}

void GamePotManager::onCreateLinkingResult(PlatformLinkingResult result) {
    m_benLink = false;
    // The callback is moved out and the member emptied before it runs. It may then start another
    // linking at once, whose own callback would otherwise be wiped. The explicit nullptr is needed
    // because a moved-from std::function isn't guaranteed to be empty.
    LinkingCallback callback = std::move(resultLinkingCallBack);
    resultLinkingCallBack = nullptr;
    if (callback) callback(result);
}

void GamePotManager::Logout() {
    if (!m_platform) return;
    // The game restarts only after a successful sign-out; on failure the player stays signed in
    // and just sees the notice.
    m_platform->Logout([](bool success, const PlatformError& error) {
        if (!success) {
            base::Warn("sign-out failed: {}", error.message);
            GlobalContent::ShowGlobalNotice("LogOut Fail");
            return;
        }
        GlobalContent::ShowGlobalNotice("LogOut Success");
        SceneManager::Instance()->OnApplicationRestart();
    });
}

void GamePotManager::DeleteMember() {
    if (m_platform) m_platform->DeleteMember();
}

void GamePotManager::onDeleteMemberSuccess() {
    engine::Ref<OrvServerManager> server = OrvServerManager::Instance();
    // The leave request has to come before the forced quit, because the game sends nothing more
    // once that has begun.
    server->API_Player_LeaveRequest();
    server->PlayForceRelease();
}

void GamePotManager::ShowWebView(const std::string& address) {
    if (m_platform) m_platform->ShowWebView(address);
}

void GamePotManager::ShowVarnholtCSWebView() {
    bool korean = LocalStringManager::Instance()->GetLocalizeType() == LocalizeType::Korean;
    ShowWebView(korean ? kSupportKorean : kSupportOther);
}

void GamePotManager::onLoginSuccess(const PlatformUser& user) {
    // Stored first, since AuthPlayer returns without doing anything while there is no user.
    MyUserinfoData = user;
    AuthPlayer();
}

void GamePotManager::onLoginCancel() {
    base::Log("the sign-in with {} was cancelled", PlatformProviderName(MyLoginType));
    if (onLoginCancelled) onLoginCancelled();
}

void GamePotManager::onLoginFailure(const PlatformError& error) {
    const std::string& message = error.message;
    std::string text;
    // A ban arrives as a failure whose message is a text key, not a sentence. Given
    // "Notice_BanAccount_Case_Profanity,7,x", the key is the part before the first comma and "7"
    // fills its {0}; whatever follows the second comma is cut off. Without a known case or a
    // comma, the whole message is looked up as the key.
    if (message.find("Notice_BanAccount") != std::string::npos) {
        bool withCase = message.find("Case_Profanity") != std::string::npos ||
                        message.find("Case_ObsceneTerms") != std::string::npos ||
                        message.find("Case_FalseInformation") != std::string::npos;
        std::size_t comma = message.find(',');
        if (withCase && comma != std::string::npos) {
            // The first part names the text; what follows the comma fills its {0}, and only through the
            // checked formatter, since both come from outside.
            std::string key = message.substr(0, comma);
            std::string rest = message.substr(comma + 1);
            if (std::size_t next = rest.find(','); next != std::string::npos) rest.resize(next);
            text = base::FormatPattern(Text(key), rest);
        } else {
            text = Text(message);
        }
    } else {
        base::Warn("the platform sign-in failed: {} ({})", message, error.code);
        ThirdPartyLog::Instance()->SendLoginFailEvent();
        // A missing network gets the game's own translated text; any other failure shows the
        // platform's message as it came.
        text = PlatformErrorCode::IsNoNetwork(error.code) ? Text("LogIn_Network_Desc") : message;
    }
    ProjectNoticeContent::Instance()->ShowCheckDialog(text, true);
    // Called for bans and other failures alike, after the dialog has been requested. The handler
    // is optional.
    if (onLoginFailed) onLoginFailed();
}

void GamePotManager::onMainternance(const PlatformAppStatus& status) {
    // The status message is a text key. Its pattern receives the start of the maintenance as {0}
    // and the end as {1}, both turned into local time.
    std::string text =
        base::FormatPattern(Text(status.message), LocalTimeText(status.startTime), LocalTimeText(status.endTime));
    ProjectNoticeContent::Instance()->ShowCheckDialog(text, true);
}

void GamePotManager::onNeedUpdate(const PlatformAppStatus& /*status*/) {
    ProjectNoticeContent::Instance()->ShowNeedUpdateDialog(true);
}

}  // namespace Varnholt
