#pragma once
// The one part of the game that talks to the game platform: sign-in and the account's providers, the
// push choices, sign-out and deletion, and web pages. Its listener routes what the platform reports to
// the sign-in chain, the settings and the notice dialogs.
//
//   GamePotManager::Instance()->InitGamePot();                       // once, by the login phase
//   if (!GamePotManager::Instance()->CheckNeedLogin())
//       GamePotManager::Instance()->PlayLogin(GamePotManager::Instance()->GetLastLoginType());
//   GamePotManager::Instance()->GetMemberID();                      // "" before a sign-in

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/settings/push_settings.h"
#include "app/singletons/mono_singleton.h"
#include "engine/core/routine.h"
#include "sdk/platform/game_platform.h"

namespace Varnholt {

class GamePotListener;

class GamePotManager : public MonoSingleton<GamePotManager> {
public:
    using LinkingCallback = std::function<void(PlatformLinkingResult)>;
    /// Makes the platform service for an application: the local stand-in unless a test gives another.
    using PlatformFactory = std::function<std::unique_ptr<GamePlatform>(engine::Application& app)>;

    /// Replaces the platform that InitGamePot makes, for tests; an empty factory restores the stand-in.
    static void SetPlatformFactory(engine::Application& app, PlatformFactory factory);

    /// Starts the platform, installs the listener and turns the platform's own consent dialog off.
    /// Later calls do nothing.
    bool InitGamePot();
    /// True when the platform remembers no provider, so the player must choose one.
    bool CheckNeedLogin() const;
    PlatformLoginType GetLastLoginType() const;
    /// Keeps the provider in MyLoginType and signs in with it.
    void PlayLogin(PlatformLoginType provider);
    /// After a platform sign-in: the game server's player-auth, then the platform's push state copied
    /// into the settings without a notice.
    void AuthPlayer();

    /// The consent screen's choices, held until the game account exists.
    void SetPushInfo(bool push, bool nightPush, bool adPush);
    /// Once a new game account and knight exist: the held choices go to the platform and the consent
    /// event is reported. Nothing when the consent screen was not shown.
    void SendAuthPlayer();

    /// The signed-in member id; "" before a sign-in.
    std::string GetMemberID() const;
    std::optional<PlatformPushStatus> GetPushStatus() const;
    void SetPushStatus(bool on);
    void SetPushNightStatus(bool on);
    void SetPushADStatus(bool on);
    /// Keeps advertising push on exactly while push or night push is on.
    void RefredshAdPushState();

    /// Fetches the linked providers into LinkedInfo.
    std::vector<PlatformLoginType> GetLinkType();
    /// Links a provider. Ignored, and the callback never runs, while another linking is under way or
    /// when the provider is linked already.
    void createLinking(PlatformLoginType provider, LinkingCallback callback);
    /// Signs out; success restarts the game.
    void Logout();
    /// Deletes the platform account; success leaves the game account and quits.
    void DeleteMember();
    void ShowWebView(const std::string& address);
    /// Starts a store purchase; the platform's purchase reports go to the shop.
    void Purchase(const std::string& storeProductId);
    /// Asks the store for its products' details; the callback runs once, in a later frame.
    void GetPurchaseDetailListAsync(GamePlatform::PurchaseDetailsCallback callback);
    /// A purchase reported before the shop exists waits, a frame at a time, until it does.
    void WaitNPurchaseInfo(const PlatformPurchase& purchase);
    /// The support page, one address for Korean and one for the other languages.
    void ShowVarnholtCSWebView();

    // What the listener hands on.
    void onLoginSuccess(const PlatformUser& user);
    void onLoginCancel();
    void onLoginFailure(const PlatformError& error);
    void onCreateLinkingResult(PlatformLinkingResult result);
    void onDeleteMemberSuccess();
    /// `showNotice` is true for a change the player made, false for the silent copy after sign-in.
    void onPushSuccess(bool showNotice);
    void onPushNightSuccess(bool showNotice);
    void onMainternance(const PlatformAppStatus& status);
    void onNeedUpdate(const PlatformAppStatus& status);

    /// Set after a cancelled sign-in, so that the login screen offers the providers again.
    std::function<void()> onLoginCancelled;
    /// Set after a failed sign-in (the check dialog is showing); the login screen keeps its panels hidden.
    std::function<void()> onLoginFailed;

    std::optional<PlatformUser> MyUserinfoData;
    PlatformLoginType MyLoginType = PlatformLoginType::None;
    std::vector<PlatformLoginType> LinkedInfo;

    /// The platform service; null before InitGamePot.
    GamePlatform* Platform() const { return m_platform.get(); }

protected:
    void Release() override;

private:
    engine::Routine WaitForShop(PlatformPurchase purchase);

private:
    std::unique_ptr<GamePlatform> m_platform;
    std::shared_ptr<GamePotListener> gamePotSampleListener;
    std::shared_ptr<PushSettings> m_pushBridge;
    bool m_needSetPushState = false;
    bool m_pushEnable = false;
    bool m_nightPushEnable = false;
    bool m_adPushEnable = false;
    bool m_benLink = false;
    LinkingCallback resultLinkingCallBack;
};

}  // namespace Varnholt
