// The login phase.

#include "app/login/app_initialize.h"

#include "app/assets/resource_loader.h"
#include "app/login/app_initialize_ui.h"
#include "app/scenes/start_up_sequence.h"
#include "data/local_string_manager.h"
#include "engine/templates/template_loader.h"
#include "live/analytics/third_party_log.h"
#include "live/game_pot_manager.h"
#include "live/project_notice_content.h"
#include "net/orv_server_manager.h"
#include "net/records/account_records.h"
#include "ui/framework/ui_manager.h"

namespace Varnholt {

namespace {

std::string Text(std::string_view key) { return LocalStringManager::Instance()->GetLocalString(key); }

// Seconds between starting the platform and the title flash, then between the flash and the
// sign-in.
constexpr double kBeforeFlash = 1.0;
constexpr double kAfterFlash = 1.5;

}  // namespace

void AddLoginPhase(engine::Application& app) { StartUpSequence::Of(app).SetLoginPhase(&AppInitialize::Run); }

// Runs as a coroutine that can be suspended while the scene changes, so it holds the component
// through a Ref and tests it after each wait. If the object has gone in the meantime, the routine
// ends without touching it.
engine::Routine AppInitialize::Run() {
    engine::Application& app = engine::Application::Current();
    engine::GameObject& object = app.CreateObject("AppInitialize");
    engine::Ref<AppInitialize> phase(&object.AddComponent<AppInitialize>());
    phase->Init();
    phase->ShowNoticeText(Text("LogIn_Loading_Initialization"));
    phase->InitGamePot();
    engine::Seconds first(kBeforeFlash);
    co_await first;
    if (!phase) co_return;
    phase->PlayFlashParticle();
    engine::Seconds second(kAfterFlash);
    co_await second;
    if (!phase) co_return;
    // The flag is shared with the stored callback, so it stays valid whichever of the routine and
    // the component goes first.
    auto complete = std::make_shared<bool>(false);
    phase->DoLogin([complete] { *complete = true; });
    // Waking on a dead phase as well keeps the routine from waiting for a touch that can no longer
    // come.
    engine::Until touched([complete, phase] { return *complete || !phase; });
    co_await touched;
    if (AppInitialize* live = phase.GetIfAlive()) {
        live->Release();
        live->Owner().Destroy();
    }
}

void AppInitialize::Init() {
    // The notice dialogs must stand before the sign-in chain can need them.
    ProjectNoticeContent::Instance();
    engine::TemplateLoader* templates = engine::TemplateLoader::Of(App());
    engine::GameObject* layer =
        UIManager::isAlive() ? UIManager::Instance()->screenCanvasContent.GetIfAlive() : nullptr;
    // Without a template loader or a screen layer the phase goes on with no screen; the methods
    // that use Screen() test it for null for this reason.
    if (!templates || !layer) {
        base::Error("the login screen has no UI to stand on");
    } else {
        ResourceLoader::Instance()->Load<engine::ObjectTemplate>(
            kResource, [&](const engine::ObjectTemplate& description) {
                if (AppInitializeUI* screen = templates->InstantiateAs<AppInitializeUI>(description, layer))
                    m_appInitUI = engine::Ref<AppInitializeUI>(screen);
            });
    }
    // The screen's own Init hides the panels and binds the controls, so it runs before any step
    // shows a panel.
    if (AppInitializeUI* screen = Screen()) screen->Init();
    // The flag keeps a repeated Init from registering the two listeners twice, and tells Release
    // whether there is anything to remove.
    if (!m_listening) {
        engine::Bus& bus = App().GetBus();
        bus.AddListener<Event::CreateNickNameMsg>(this, &AppInitialize::CreateNickName);
        bus.AddListener<Event::LoginResultMsg>(this, &AppInitialize::LoginResult);
        m_listening = true;
    }
}

AppInitializeUI* AppInitialize::Screen() const { return m_appInitUI.GetIfAlive(); }

void AppInitialize::ShowNoticeText(const std::string& text) {
    if (AppInitializeUI* screen = Screen()) screen->SetNoticeText(text);
}

bool AppInitialize::InitGamePot() {
    engine::Ref<GamePotManager> bridge = GamePotManager::Instance();
    bridge->InitGamePot();
    // The manager keeps these callbacks beyond this call, so they hold a Ref, not a bare pointer,
    // and do nothing once the phase is gone.
    engine::Ref<AppInitialize> self(this);
    bridge->onLoginCancelled = [self] {
        if (AppInitialize* phase = self.GetIfAlive()) phase->ShowProviderChoice();
    };
    // The check dialog says what went wrong; the panels stay hidden, as the player can only quit.
    bridge->onLoginFailed = [self] {
        if (AppInitialize* phase = self.GetIfAlive()) phase->ShowNoticeText("");
    };
    return true;
}

void AppInitialize::PlayFlashParticle() {
    if (AppInitializeUI* screen = Screen()) screen->PlayFlashParticle();
}

// Takes one of two paths. With a remembered provider it goes straight to OnSignUpProcess and shows
// no panel. Otherwise it opens the consent panel; the screen then leads by itself through the push
// summary to the provider buttons, whose callback ends in the same OnSignUpProcess.
void AppInitialize::DoLogin(std::function<void()> onComplete) {
    // Stored before either path starts, so StartClient finds it whenever the touch comes.
    m_loginCompleteCallBack = std::move(onComplete);
    ShowNoticeText(Text("LogIn_Loading_Verification"));
    engine::Ref<GamePotManager> bridge = GamePotManager::Instance();
    if (!bridge->CheckNeedLogin()) {
        OnSignUpProcess(bridge->GetLastLoginType());
        return;
    }
    AppInitializeUI* screen = Screen();
    if (!screen) return;
    screen->VisibleLoginProcess(true);
    // The order is Facebook, Google, Apple, guest, so the Apple button is the one left hidden.
    screen->SetProviderButtons(true, true, false, true);
    engine::Ref<AppInitialize> self(this);
    screen->SetLoginCallBack([self](PlatformLoginType provider) {
        if (AppInitialize* phase = self.GetIfAlive()) phase->OnSignUpProcess(provider);
    });
    // The provider buttons stay hidden until the push summary is confirmed, so consent comes
    // before the choice.
    screen->VisibleLoginButtonGroup(false);
    screen->VisibleTermsConditions(true);
    ShowNoticeText("");
}

// Consent is not asked for again: the provider buttons come back directly. The login group has to
// be shown too, since OnSignUpProcess hid it.
void AppInitialize::ShowProviderChoice() {
    AppInitializeUI* screen = Screen();
    if (!screen) return;
    ShowNoticeText("");
    screen->VisibleLoginProcess(true);
    screen->VisibleTermsConditions(false);
    screen->VisiblePushCheck(false);
    screen->VisibleCreateNickName(false);
    screen->SetProviderButtons(true, true, false, true);
    screen->VisibleLoginButtonGroup(true);
}

// Starts the sign-in and leaves the screen without panels. What appears next depends on what comes
// back: CreateNickNameMsg, LoginResultMsg or one of the callbacks set in InitGamePot.
void AppInitialize::OnSignUpProcess(PlatformLoginType provider) {
    GamePotManager::Instance()->PlayLogin(provider);
    if (AppInitializeUI* screen = Screen()) screen->VisibleLoginProcess(false);
}

// The message only signals that a nickname is needed; its content is not read. The other panels
// are hidden one by one because showing one does not hide the rest.
void AppInitialize::CreateNickName(const Event::CreateNickNameMsg& /*message*/) {
    AppInitializeUI* screen = Screen();
    if (!screen) return;
    screen->VisibleLoginProcess(true);
    screen->VisibleTermsConditions(false);
    screen->VisiblePushCheck(false);
    screen->VisibleLoginButtonGroup(false);
    screen->VisibleCreateNickName(true);
    engine::Ref<AppInitialize> self(this);
    screen->SetNickNameCallBack([self](const std::string& name) {
        if (AppInitialize* phase = self.GetIfAlive()) phase->OnNickNameProcess(name);
    });
}

void AppInitialize::OnNickNameProcess(const std::string& name) {
    // One request runs at a time, and a name equal to the last one sent is not sent again, even
    // after a refusal: pressing twice with "Rowan" makes one request. As prevName starts empty, an
    // empty name is dropped here too.
    if (m_benSetNickName || name == prevName) return;
    m_benSetNickName = true;
    prevName = name;
    engine::Ref<AppInitialize> self(this);
    OrvServerManager::Instance()->API_Player_Set_NameRequest(name, [self](PlayerSetNameResponse reply) {
        if (AppInitialize* phase = self.GetIfAlive()) phase->API_Player_Set_NameResponse(reply);
    });
}

void AppInitialize::API_Player_Set_NameResponse(const PlayerSetNameResponse& reply) {
    // Cleared before the result is looked at, so that after a refusal the player can send another
    // name.
    m_benSetNickName = false;
    if (reply.error_code != 0) {
        if (AppInitializeUI* screen = Screen()) screen->SetNickNameError(Text("PlayerNick_UI_Overlap"));
        base::Error("{}", reply.error_message);
        return;
    }
    // Here prevName holds the name just accepted, as no other request could start while this one
    // was pending.
    ThirdPartyLog::Instance()->SendLog_NickeEvent(std::nullopt, prevName, std::nullopt, std::nullopt, std::nullopt,
                                                  std::nullopt);
    OrvServerManager::Instance()->CompletePlayerNickName(reply);
    if (AppInitializeUI* screen = Screen()) screen->VisibleLoginProcess(false);
}

// The touch-to-start prompt is switched apart from the login group, so it can be shown while that
// group is hidden.
void AppInitialize::LoginResult(const Event::LoginResultMsg& /*message*/) {
    AppInitializeUI* screen = Screen();
    if (!screen) return;
    screen->VisibleLoginProcess(false);
    engine::Ref<AppInitialize> self(this);
    screen->SetCallBack_TouchToStart([self] {
        if (AppInitialize* phase = self.GetIfAlive()) phase->StartClient();
    });
    screen->VisibleTouchToStart(true);
}

// Run's callback only sets a flag; the routine does the release when it next wakes, not inside
// this click handler.
void AppInitialize::StartClient() {
    if (m_loginCompleteCallBack) m_loginCompleteCallBack();
}

// Undoes what Init and InitGamePot set up. The screen comes last, and its own Release runs before
// its object is destroyed, so that it leaves the bus while it still exists.
void AppInitialize::Release() {
    if (m_listening) {
        engine::Bus& bus = App().GetBus();
        bus.RemoveListener<Event::CreateNickNameMsg>(this, &AppInitialize::CreateNickName);
        bus.RemoveListener<Event::LoginResultMsg>(this, &AppInitialize::LoginResult);
        m_listening = false;
    }
    if (GamePotManager::isAlive()) {
        engine::Ref<GamePotManager> bridge = GamePotManager::Instance();
        bridge->onLoginCancelled = nullptr;
        bridge->onLoginFailed = nullptr;
    }
    if (AppInitializeUI* screen = Screen()) {
        screen->Release();
        screen->Owner().Destroy();
    }
}

}  // namespace Varnholt
