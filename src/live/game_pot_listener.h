#pragma once
// Hears what the game platform reports and hands each report to the part of the game that acts on it:
// the platform bridge, the shop, or the notice dialogs.

#include "sdk/platform/game_platform.h"

namespace Varnholt {

class GamePotListener final : public GamePlatformListener {
public:
    void onLoginSuccess(const PlatformUser& user) override;
    void onLoginCancel() override;
    void onLoginFailure(const PlatformError& error) override;
    void onCreateLinkingSuccess(const PlatformUser& user) override;
    void onCreateLinkingCancel() override;
    void onCreateLinkingFailure(const PlatformError& error) override;
    void onDeleteMemberSuccess() override;
    void onDeleteMemberFailure(const PlatformError& error) override;
    void onPushSuccess() override;
    void onPushFailure(const PlatformError& error) override;
    void onPushNightSuccess() override;
    void onPushNightFailure(const PlatformError& error) override;
    void onMainternance(const PlatformAppStatus& status) override;
    void onNeedUpdate(const PlatformAppStatus& status) override;
    void onPurchaseSuccess(const PlatformPurchase& purchase) override;
    void onPurchaseFailure(const PlatformError& error) override;
    void onPurchaseCancel() override;
};

}  // namespace Varnholt
