// Routes the game platform's reports.

#include "live/game_pot_listener.h"

#include "base/log.h"
#include "data/local_string_manager.h"
#include "live/game_pot_manager.h"
#include "live/shop/shop_manager.h"
#include "ui/global/global_content.h"

namespace Varnholt {
namespace {

// Passes each platform report on to whoever acts on it. Sign-in, linking, push and app status
// reports go to the platform manager through Bridge, which gives null once that manager is gone,
// so that a late report is dropped. Purchase reports go to the shop, and refused push changes or
// account deletions end in a notice to the player.
GamePotManager* Bridge() {
    if (!GamePotManager::isAlive()) return nullptr;
    return GamePotManager::Instance().GetIfAlive();
}

// The platform's own message and code go only to the log; the player sees one general text asking
// to try again.
void ShowFailRetry(const PlatformError& error) {
    base::Warn("the platform refused: {} ({})", error.message, error.code);
    GlobalContent::ShowGlobalNotice(LocalStringManager::Instance()->GetLocalString("Common_Message_FailRetry"));
}

}  // namespace

void GamePotListener::onLoginSuccess(const PlatformUser& user) {
    if (GamePotManager* bridge = Bridge()) bridge->onLoginSuccess(user);
}

void GamePotListener::onLoginCancel() {
    if (GamePotManager* bridge = Bridge()) bridge->onLoginCancel();
}

void GamePotListener::onLoginFailure(const PlatformError& error) {
    if (GamePotManager* bridge = Bridge()) bridge->onLoginFailure(error);
}

// The three linking reports end in the same call with a different result. Each of them has to
// reach the manager, because that call clears the flag which makes createLinking refuse a second
// request.
void GamePotListener::onCreateLinkingSuccess(const PlatformUser& /*user*/) {
    if (GamePotManager* bridge = Bridge()) bridge->onCreateLinkingResult(PlatformLinkingResult::Success);
}

void GamePotListener::onCreateLinkingCancel() {
    if (GamePotManager* bridge = Bridge()) bridge->onCreateLinkingResult(PlatformLinkingResult::Cancelled);
}

void GamePotListener::onCreateLinkingFailure(const PlatformError& error) {
    base::Warn("linking failed: {} ({})", error.message, error.code);
    if (GamePotManager* bridge = Bridge()) bridge->onCreateLinkingResult(PlatformLinkingResult::Failed);
}

void GamePotListener::onDeleteMemberSuccess() {
    if (GamePotManager* bridge = Bridge()) bridge->onDeleteMemberSuccess();
}

void GamePotListener::onDeleteMemberFailure(const PlatformError& error) { ShowFailRetry(error); }

// The true asks for a notice with the new state. The manager calls the same method with false
// after a sign-in, where the settings are to be brought up to date silently.
void GamePotListener::onPushSuccess() {
    if (GamePotManager* bridge = Bridge()) bridge->onPushSuccess(true);
}

void GamePotListener::onPushFailure(const PlatformError& error) { ShowFailRetry(error); }

void GamePotListener::onPushNightSuccess() {
    if (GamePotManager* bridge = Bridge()) bridge->onPushNightSuccess(true);
}

void GamePotListener::onPushNightFailure(const PlatformError& error) { ShowFailRetry(error); }

void GamePotListener::onMainternance(const PlatformAppStatus& status) {
    if (GamePotManager* bridge = Bridge()) bridge->onMainternance(status);
}

void GamePotListener::onNeedUpdate(const PlatformAppStatus& status) {
    if (GamePotManager* bridge = Bridge()) bridge->onNeedUpdate(status);
}

// A purchase can be reported while no shop exists. The manager then holds it and hands it over
// once the shop is alive.
void GamePotListener::onPurchaseSuccess(const PlatformPurchase& purchase) {
    if (ShopManager::isAlive())
        ShopManager::Instance()->onPurchaseSuccess(purchase);
    else if (GamePotManager* bridge = Bridge())
        bridge->WaitNPurchaseInfo(purchase);
}

// The notice doesn't depend on the shop, so the player learns of the failure even when no shop is
// there to hear it.
void GamePotListener::onPurchaseFailure(const PlatformError& error) {
    GlobalContent::ShowGlobalNotice(LocalStringManager::Instance()->GetLocalString("Shop_Message_PurchaseFail"));
    if (ShopManager::isAlive()) ShopManager::Instance()->onPurchaseFailure(error);
}

void GamePotListener::onPurchaseCancel() {
    if (ShopManager::isAlive()) ShopManager::Instance()->onPurchaseCancel();
}

}  // namespace Varnholt
