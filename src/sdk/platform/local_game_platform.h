#pragma once
// The game platform's local stand-in, which really works: it signs in against the game's own server
// (`POST sdk/v1/sign-in` with the provider and a secret; `sdk/v1/link` with the signed-in member's token
// besides), keeping one random secret for each provider in the device's encrypted preferences, and shows
// its sign-in and web pages as plainly labelled test sheets.
// The server's sign-in reply also carries the maintenance and update notices.
// Every report is queued and handed to the listener in the results phase of a later frame.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "sdk/platform/game_platform.h"

namespace base {
class JsonValue;
}

namespace engine {
class EncryptedPreferences;
class HttpClient;
struct HttpResult;
}  // namespace engine

namespace Varnholt {

/// One test sheet of the stand-in: texts are string keys of the device strings, except `body`, which
/// shows as it is (an address, a provider's brand name) unless `bodyKey` names a text to show instead.
struct PlatformTestSheet {
    struct Button {
        std::string labelKey;
        std::function<void()> action;
    };
    std::string titleKey;
    std::string body;
    std::string bodyKey;
    std::vector<Button> buttons;
};

struct LocalPlatformSetup {
    /// Null: requests fail as without a network.
    engine::HttpClient* http = nullptr;
    /// Null: nothing is remembered between starts (logged once).
    engine::EncryptedPreferences* store = nullptr;
    /// The game server's base address, ending in "/".
    std::function<std::string()> serverAddress;
    /// Shows a sheet over the game; unset, a sign-in goes on at once and a web page only logs.
    std::function<void(PlatformTestSheet sheet)> showSheet;
};

class LocalGamePlatform final : public GamePlatform {
public:
    LocalGamePlatform(engine::Application& app, LocalPlatformSetup setup);
    ~LocalGamePlatform() override;

    void Initialize() override;
    void SetListener(std::weak_ptr<GamePlatformListener> listener) override { m_listener = std::move(listener); }
    void SetAutoAgree(bool on) override { m_autoAgree = on; }

    PlatformLoginType GetLastLoginType() const override;
    void Login(PlatformLoginType provider) override;
    void Logout(LogoutCallback done) override;
    void DeleteMember() override;

    void SetPushStatus(bool on) override;
    void SetPushNightStatus(bool on) override;
    void SetPushAdStatus(bool on) override;
    void SetPushStatus(bool push, bool night, bool ad) override;
    std::optional<PlatformPushStatus> GetPushStatus() const override;

    std::vector<PlatformLoginType> GetLinkedList() const override;
    void CreateLinking(PlatformLoginType provider) override;

    void ShowWebView(const std::string& address) override;

    /// A test sheet offers to pay, to fail or to cancel; paying asks the game server to credit the order
    /// (purchase record and mail, once per order id) before the success is reported.
    void Purchase(const std::string& storeProductId) override;
    /// The store's products and prices, as the game server lists them.
    void GetPurchaseDetailListAsync(PurchaseDetailsCallback done) override;

    /// The preference keys it keeps.
    static std::string SecretKey(PlatformLoginType provider);
    static constexpr const char* kLastLoginKey = "Platform_LastLoginType";
    static constexpr const char* kLinkedKey = "Platform_Linked";
    /// The member whose providers kLinkedKey lists.
    static constexpr const char* kLinkedMemberKey = "Platform_LinkedMember";
    static constexpr const char* kPushKey = "Platform_Push";
    static constexpr const char* kPushNightKey = "Platform_PushNight";
    static constexpr const char* kPushAdKey = "Platform_PushAd";

private:
    using Report = std::function<void(GamePlatformListener&)>;
    void Post(Report report);
    void Deliver();
    std::string Read(const std::string& key) const;
    void Write(const std::string& key, const std::string& value);
    void Forget(const std::string& key);
    /// The provider's secret, made and kept on first use.
    std::string SecretOf(PlatformLoginType provider);
    /// Posts `body` to a route of the server; `done` gets the parsed reply or the error.
    void Request(const std::string& route, const std::string& body,
                 std::function<void(const PlatformUser& user, const PlatformError* error)> done);
    void SignIn(PlatformLoginType provider);
    /// Posts a body to a route of the server and hands back the parsed reply, or the error.
    void PostJson(const std::string& route, const std::string& body,
                  std::function<void(const base::JsonValue* reply, const PlatformError* error)> done);
    void CreditPurchase(const std::string& storeProductId);
    void ReportPurchaseFailure(PlatformError error);
    void SetLinked(std::vector<PlatformLoginType> linked);
    /// A reply may say that the service is closed for maintenance (`"maintenance": {"message", "start_time",
    /// "end_time"}`) or that the game must be updated (`"need_update": true`); the notice is reported then.
    bool ReportsClosedService(const base::JsonValue& reply);

    engine::Application& m_app;
    LocalPlatformSetup m_setup;
    engine::Application::SystemId m_system = 0;
    std::weak_ptr<GamePlatformListener> m_listener;
    std::deque<Report> m_pending;
    std::optional<PlatformUser> m_user;
    bool m_initialised = false;
    bool m_autoAgree = true;
    bool m_signingIn = false;
    bool m_purchasing = false;
    /// The store's products as last listed, to show and report their prices.
    std::vector<PlatformPurchaseItem> m_storeItems;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

/// The provider's code as the platform names it in a sheet ("Google").
std::string PlatformProviderName(PlatformLoginType provider);
/// True for the four providers a player can sign in with.
bool IsPlatformProvider(PlatformLoginType provider);

}  // namespace Varnholt
