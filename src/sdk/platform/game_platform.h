#pragma once
// The game-platform service as the game sees it: sign-in with an account provider, linking, sign-out,
// deletion, the push flags, web views, and the maintenance and update notices. Every asynchronous result
// reaches the listener on the main thread in a later frame, never inside the call that asked for it.

#include <boost/describe/enum.hpp>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/platform/platform_purchase.h"

namespace Varnholt {

/// The providers the platform signs in with; the numbers are the platform's own codes.
enum class PlatformLoginType { None = 0, Google = 1, Facebook = 3, Apple = 8, Guest = 9 };
BOOST_DESCRIBE_ENUM(PlatformLoginType, None, Google, Facebook, Apple, Guest)

/// The signed-in account. The game reads the member id and the token; the rest is shown nowhere.
struct PlatformUser {
    std::string memberId;
    std::string token;
    std::string name;
};

struct PlatformError {
    int code = 0;
    std::string message;
};

/// The error codes that mean there is no network.
struct PlatformErrorCode {
    static constexpr int kNetworkNotInitialised = 1;
    static constexpr int kNetworkError = 2;
    static constexpr int kServerNetworkError = 3;
    /// Any other refusal of the platform's server.
    static constexpr int kRefused = 10;
    static bool IsNoNetwork(int code) {
        return code == kNetworkNotInitialised || code == kNetworkError || code == kServerNetworkError;
    }
};

struct PlatformPushStatus {
    bool enable = false;
    bool night = false;
    bool ad = false;
};

/// A maintenance report: `message` is a string key whose text takes the start as {0} and the end as {1}.
struct PlatformAppStatus {
    std::string message;
    double startTime = 0;  // Unix seconds, UTC
    double endTime = 0;
};

enum class PlatformLinkingResult { Success, Cancelled, Failed };

/// What the platform reports. Only the reports the game acts on are here; each has an empty default.
class GamePlatformListener {
public:
    virtual ~GamePlatformListener() = default;
    virtual void onLoginSuccess(const PlatformUser& /*user*/) {}
    /// The player left the provider's sign-in without finishing it.
    virtual void onLoginCancel() {}
    virtual void onLoginFailure(const PlatformError& /*error*/) {}
    virtual void onCreateLinkingSuccess(const PlatformUser& /*user*/) {}
    virtual void onCreateLinkingCancel() {}
    virtual void onCreateLinkingFailure(const PlatformError& /*error*/) {}
    virtual void onDeleteMemberSuccess() {}
    virtual void onDeleteMemberFailure(const PlatformError& /*error*/) {}
    virtual void onPushSuccess() {}
    virtual void onPushFailure(const PlatformError& /*error*/) {}
    virtual void onPushNightSuccess() {}
    virtual void onPushNightFailure(const PlatformError& /*error*/) {}
    virtual void onMainternance(const PlatformAppStatus& /*status*/) {}
    virtual void onNeedUpdate(const PlatformAppStatus& /*status*/) {}
    virtual void onWebviewClose() {}
    /// A store purchase went through; its goods are credited before this is reported.
    virtual void onPurchaseSuccess(const PlatformPurchase& /*purchase*/) {}
    virtual void onPurchaseFailure(const PlatformError& /*error*/) {}
    virtual void onPurchaseCancel() {}
};

class GamePlatform {
public:
    using LogoutCallback = std::function<void(bool success, const PlatformError& error)>;
    using PurchaseDetailsCallback =
        std::function<void(bool success, const std::vector<PlatformPurchaseItem>& items, const PlatformError& error)>;

    virtual ~GamePlatform() = default;

    /// Runs once, before any other call.
    virtual void Initialize() = 0;
    /// Held weakly: a listener that is gone hears nothing.
    virtual void SetListener(std::weak_ptr<GamePlatformListener> listener) = 0;
    /// Whether the platform shows a consent dialog of its own before a sign-in.
    virtual void SetAutoAgree(bool on) = 0;

    /// The provider this device signed in with last; None when it remembers none.
    virtual PlatformLoginType GetLastLoginType() const = 0;
    /// One of onLoginSuccess, onLoginCancel or onLoginFailure follows.
    virtual void Login(PlatformLoginType provider) = 0;
    /// Forgets the remembered provider; the callback runs once.
    virtual void Logout(LogoutCallback done) = 0;
    /// One of the two deletion reports follows.
    virtual void DeleteMember() = 0;

    /// Each reports success or failure through the listener.
    virtual void SetPushStatus(bool on) = 0;
    virtual void SetPushNightStatus(bool on) = 0;
    /// Silent: stored, nothing is reported.
    virtual void SetPushAdStatus(bool on) = 0;
    virtual void SetPushStatus(bool push, bool night, bool ad) = 0;
    /// Nothing before the platform knows the player's choices.
    virtual std::optional<PlatformPushStatus> GetPushStatus() const = 0;

    /// The providers linked to the signed-in account.
    virtual std::vector<PlatformLoginType> GetLinkedList() const = 0;
    /// One of the three linking reports follows.
    virtual void CreateLinking(PlatformLoginType provider) = 0;

    /// Shows a page over the game; onWebviewClose follows when the player closes it.
    virtual void ShowWebView(const std::string& address) = 0;

    /// Starts a store purchase; one of the three purchase reports follows.
    virtual void Purchase(const std::string& storeProductId) = 0;
    /// The store's details of the game's products; the callback runs once, in a later frame.
    virtual void GetPurchaseDetailListAsync(PurchaseDetailsCallback done) = 0;
};

}  // namespace Varnholt
