#pragma once
// The login phase between the intro and the start scene: it builds the login screen, starts the game
// platform, signs in (with the remembered provider, or through consent and the provider choice), asks
// a new player for a nickname and ends when the player touches to start.
//
//   StartUpSequence::Of(app).SetLoginPhase(&AppInitialize::Run);   // what AddLoginPhase does

#include <functional>
#include <string>

#include "app/messages/login_messages.h"
#include "engine/core/application.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "sdk/platform/game_platform.h"

namespace Varnholt {

class AppInitializeUI;
struct PlayerSetNameResponse;

class AppInitialize : public engine::Component {
public:
    /// The whole phase as a routine of the scene manager: the object "AppInitialize" with its screen,
    /// the platform, the title flash, the sign-in, and the screen's release once the player has touched
    /// to start.
    static engine::Routine Run();

    /// Builds the login screen from the built-in resource over the screen layer and listens for the
    /// sign-in chain's messages.
    void Init();
    void ShowNoticeText(const std::string& text);
    bool InitGamePot();
    void PlayFlashParticle();
    /// Signs in with the remembered provider, or shows the consent panel; `onComplete` runs when the
    /// player touches to start.
    void DoLogin(std::function<void()> onComplete);
    /// Stops listening and destroys the screen.
    void Release();

    void CreateNickName(const Event::CreateNickNameMsg& message);
    void LoginResult(const Event::LoginResultMsg& message);
    void OnSignUpProcess(PlatformLoginType provider);
    void OnNickNameProcess(const std::string& name);
    void StartClient();
    void API_Player_Set_NameResponse(const PlayerSetNameResponse& reply);

    AppInitializeUI* Screen() const;

    static constexpr const char* kResource = "AppInitialize/AppInitializeUI";

private:
    /// The provider panel again, after a cancelled sign-in.
    void ShowProviderChoice();

    engine::Ref<AppInitializeUI> m_appInitUI;
    std::function<void()> m_loginCompleteCallBack;
    bool m_benSetNickName = false;
    std::string prevName;
    bool m_listening = false;
};

/// Plugs the login phase into start-up.
void AddLoginPhase(engine::Application& app);

}  // namespace Varnholt
