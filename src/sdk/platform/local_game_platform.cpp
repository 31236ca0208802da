// The game platform's local stand-in: sign-in against the game's own server, test sheets for its pages.

#include "sdk/platform/local_game_platform.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/caught.h"
#include "base/json_reader.h"
#include "base/json_value.h"
#include "base/log.h"
#include "base/parse_number.h"
#include "engine/platform/encrypted_preferences.h"
#include "engine/platform/http_client.h"
#include "engine/platform/secure_random.h"

namespace Varnholt {
namespace {

// Signs players in and links further providers over HTTP, keeps what the device must remember in
// the preference store, and tells the listener what came of it. Outcomes go through Post into
// m_pending, and Deliver empties that queue in the results phase, so listener methods run there
// and not inside the call that caused them. SignIn and CreateLinking share Request, which turns a
// reply into a user or an error. m_user holds the signed-in member, m_signingIn blocks a second
// sign-in, and m_alive lets sheet and HTTP callbacks notice that the platform is gone.
constexpr double kSignInTimeout = 10.0;
constexpr std::size_t kSecretBytes = 32;

// GetPushStatus compares against this same "1", and an empty value means the switch was never set,
// so "off" must be stored as "0" and not as nothing.
std::string Flag(bool on) { return on ? "1" : "0"; }

// Prefers the server's own error_message and falls back to the status: a 403 whose body is not
// JSON gives "the platform refused the request (HTTP 403)".
std::string ReplyMessage(const engine::HttpResult& result) {
    if (std::optional<base::JsonValue> reply = base::JsonValue::Parse(result.body, "the sign-in reply", nullptr))
        if (std::optional<base::JsonReader> message = reply->Member("error_message")) {
            std::string text;
            if (message->Read(text) && !text.empty()) return text;
        }
    return fmt::format("the platform refused the request (HTTP {})", result.status);
}

// The service's own notice took the place of the answer; no failure is reported on top of it.
constexpr int kServiceClosed = -1;

}  // namespace

// Maintenance is looked at first, so a reply that carries both notices reports only the
// maintenance. True tells Request to stop reading the reply as a sign-in.
bool LocalGamePlatform::ReportsClosedService(const base::JsonValue& reply) {
    if (std::optional<base::JsonReader> maintenance = reply.Member("maintenance");
        maintenance && maintenance->IsObject()) {
        PlatformAppStatus status;
        if (std::optional<base::JsonReader> message = maintenance->Member("message")) message->Read(status.message);
        if (std::optional<base::JsonReader> start = maintenance->Member("start_time")) start->Read(status.startTime);
        if (std::optional<base::JsonReader> end = maintenance->Member("end_time")) end->Read(status.endTime);
        // The status is captured by value because the report runs after this function has
        // returned.
        Post([status](GamePlatformListener& listener) { listener.onMainternance(status); });
        return true;
    }
    bool needUpdate = false;
    // The member alone is not enough: it must read as a bool and be true, so "need_update": false
    // lets the sign-in go on.
    if (std::optional<base::JsonReader> update = reply.Member("need_update");
        update && update->Read(needUpdate) && needUpdate) {
        Post([](GamePlatformListener& listener) { listener.onNeedUpdate(PlatformAppStatus{}); });
        return true;
    }
    return false;
}

// The switch has no default, so a compiler can warn when an enumerator is added. None and values
// outside the enum both end at "None".
std::string PlatformProviderName(PlatformLoginType provider) {
    switch (provider) {
        case PlatformLoginType::Google: return "Google";
        case PlatformLoginType::Facebook: return "Facebook";
        case PlatformLoginType::Apple: return "Apple";
        case PlatformLoginType::Guest: return "Guest";
        case PlatformLoginType::None: break;
    }
    return "None";
}

// Also the filter for codes read back from the store, where a cast integer may match no
// enumerator. A new provider must be added here as well as to the name switch, or Login refuses it
// and the kept lists drop it.
bool IsPlatformProvider(PlatformLoginType provider) {
    return provider == PlatformLoginType::Google || provider == PlatformLoginType::Facebook ||
           provider == PlatformLoginType::Apple || provider == PlatformLoginType::Guest;
}

LocalGamePlatform::LocalGamePlatform(engine::Application& app, LocalPlatformSetup setup)
    : m_app(app), m_setup(std::move(setup)) {
    // The system holds a bare this, so it must not outlive the object; the destructor removes it
    // by the id kept here.
    m_system = m_app.AddSystem(engine::Phase::Results, [this] { Deliver(); });
}

LocalGamePlatform::~LocalGamePlatform() {
    *m_alive = false;
    m_app.RemoveSystem(m_system);
}

void LocalGamePlatform::Initialize() {
    // Repeated calls do nothing, which keeps the warning below to one per platform object.
    if (m_initialised) return;
    m_initialised = true;
    if (!m_setup.store) base::Warn("the test platform has no preference store; it remembers no sign-in");
}

// The key is built from the enumerator's number: code 2 keeps its secret under
// "Platform_Secret_2". Renumbering the enum would cut devices off from the secrets, last sign-in
// and linked list they already hold.
std::string LocalGamePlatform::SecretKey(PlatformLoginType provider) {
    return fmt::format("Platform_Secret_{}", static_cast<int>(provider));
}

void LocalGamePlatform::Post(Report report) { m_pending.push_back(std::move(report)); }

void LocalGamePlatform::Deliver() {
    // Reports queued while these run wait for the next frame, as results do.
    std::deque<Report> due;
    // Swapping also protects the loop: a report may call Post, and growing the deque being walked
    // would invalidate its iterators.
    due.swap(m_pending);
    for (Report& report : due) {
        // Locked anew for each report, so the listener stays alive while one runs, and a listener
        // that goes away or is replaced between two reports is noticed.
        std::shared_ptr<GamePlatformListener> listener = m_listener.lock();
        if (!listener) continue;
        // A report that throws is logged and the rest of the queue still runs.
        try {
            report(*listener);
        } catch (const std::exception& failure) {
            base::Caught("a platform report failed: {}", failure.what());
        }
    }
}

// Without a store this gives an empty string, which callers treat as nothing kept; Write and
// Forget then do nothing, so no caller has to test for the store.
std::string LocalGamePlatform::Read(const std::string& key) const {
    return m_setup.store ? m_setup.store->GetString(key) : std::string();
}

void LocalGamePlatform::Write(const std::string& key, const std::string& value) {
    if (m_setup.store) m_setup.store->SetString(key, value);
}

void LocalGamePlatform::Forget(const std::string& key) {
    if (m_setup.store) m_setup.store->DeleteKey(key);
}

std::string LocalGamePlatform::SecretOf(PlatformLoginType provider) {
    std::string secret = Read(SecretKey(provider));
    if (secret.empty()) {
        // The new secret is stored before the request that uses it goes out, so a retry after a
        // lost reply sends the same one. With no store, each call makes a different secret.
        secret = engine::SecureRandomHex(kSecretBytes);
        Write(SecretKey(provider), secret);
    }
    return secret;
}

// Answers from the store alone, so it works before any sign-in of this run. Text that is no
// number, or a number that is no provider, counts as None.
PlatformLoginType LocalGamePlatform::GetLastLoginType() const {
    std::optional<std::int32_t> code = base::ParseInt(Read(kLastLoginKey));
    if (!code) return PlatformLoginType::None;
    auto provider = static_cast<PlatformLoginType>(*code);
    return IsPlatformProvider(provider) ? provider : PlatformLoginType::None;
}

void LocalGamePlatform::Login(PlatformLoginType provider) {
    // Refused before m_signingIn is touched, so a bad provider cannot disturb a sign-in that is
    // already running.
    if (!IsPlatformProvider(provider)) {
        PlatformError error{PlatformErrorCode::kRefused, fmt::format("no provider {}", static_cast<int>(provider))};
        Post([error](GamePlatformListener& listener) { listener.onLoginFailure(error); });
        return;
    }
    if (m_signingIn) {
        base::Warn("a platform sign-in is under way; another one waits for it to end");
        return;
    }
    // A provider this device has signed in with goes on silently; the first time, the player confirms
    // the test account, or cancels.
    if (!Read(SecretKey(provider)).empty() || !m_setup.showSheet) {
        SignIn(provider);
        return;
    }
    // Set before the sheet opens, so another Login is turned away while the player is still
    // choosing. Each button clears it, and SignIn sets it again for the request.
    m_signingIn = true;
    std::weak_ptr<bool> alive = m_alive;
    PlatformTestSheet sheet;
    sheet.titleKey = "Platform_Test_SignIn_Title";
    sheet.body = PlatformProviderName(provider);
    // The brands keep their names in every language; a guest account is the game's own words.
    if (provider == PlatformLoginType::Guest) sheet.bodyKey = "Platform_Test_GuestAccount";
    sheet.buttons.push_back({"Platform_Test_Continue", [this, alive, provider] {
                                 // The sheet may outlive the platform. The weak pointer expires
                                 // with m_alive, and it must be tested before any member is
                                 // touched.
                                 if (alive.expired()) return;
                                 m_signingIn = false;
                                 SignIn(provider);
                             }});
    sheet.buttons.push_back({"Platform_Test_Cancel", [this, alive] {
                                 if (alive.expired()) return;
                                 m_signingIn = false;
                                 Post([](GamePlatformListener& listener) { listener.onLoginCancel(); });
                             }});
    m_setup.showSheet(std::move(sheet));
}

// Calls done with either a user and a null error, or an error and a user to be ignored. The error
// pointer is valid only during the call, so callbacks copy it before they post it.
void LocalGamePlatform::Request(const std::string& route, const std::string& body,
                                std::function<void(const PlatformUser& user, const PlatformError* error)> done) {
    std::string base = m_setup.serverAddress ? m_setup.serverAddress() : std::string();
    if (!m_setup.http || base.empty()) {
        PlatformError error{PlatformErrorCode::kNetworkNotInitialised, "the platform has no network"};
        // Queued, not called here, so the caller gets no answer inside its own call. When done
        // then posts a listener report, that one goes out in the following delivery.
        Post([done, error](GamePlatformListener&) { done({}, &error); });
        return;
    }
    engine::HttpRequest request;
    request.method = "POST";
    request.url = base + route;
    request.headers.Set("Content-Type", "application/json");
    request.body = body;
    request.timeoutSeconds = kSignInTimeout;
    std::weak_ptr<bool> alive = m_alive;
    m_setup.http->Send(std::move(request), [this, alive, done](engine::HttpResult result) {
        if (alive.expired()) return;
        PlatformUser user;
        // No response at all is a network error, while a response with a failing status is a
        // refusal; the two get different codes.
        if (!result.HasResponse()) {
            PlatformError error{PlatformErrorCode::kNetworkError, result.error};
            done(user, &error);
            return;
        }
        if (!result.IsSuccess()) {
            PlatformError error{PlatformErrorCode::kRefused, ReplyMessage(result)};
            done(user, &error);
            return;
        }
        std::string parseError;
        std::optional<base::JsonValue> reply = base::JsonValue::Parse(result.body, "the sign-in reply", &parseError);
        // Tested before member_id and token, since a notice may come without them. The special
        // code lets SignIn stay quiet, as the notice is already queued.
        if (reply && ReportsClosedService(*reply)) {
            PlatformError closed{kServiceClosed, "the service is closed"};
            done(PlatformUser{}, &closed);
            return;
        }
        std::optional<base::JsonReader> member = reply ? reply->Member("member_id") : std::nullopt;
        std::optional<base::JsonReader> token = reply ? reply->Member("token") : std::nullopt;
        // Both members must be present and readable, and the member id must not be empty, because
        // the linked list is tied to it. If parsing failed, the parse error becomes the message.
        if (!member || !token || !member->Read(user.memberId) || !token->Read(user.token) || user.memberId.empty()) {
            PlatformError error{PlatformErrorCode::kServerNetworkError,
                                parseError.empty() ? "the sign-in reply has no member_id and token" : parseError};
            done(PlatformUser{}, &error);
            return;
        }
        done(user, nullptr);
    });
}

void LocalGamePlatform::SignIn(PlatformLoginType provider) {
    base::JsonValue body;
    body.Set("provider", static_cast<int>(provider));
    body.Set("secret", SecretOf(provider));
    m_signingIn = true;
    // No check of m_alive is needed in this callback: Request makes it before calling back, and
    // the path without a network runs from the platform's own queue.
    Request("sdk/v1/sign-in", body.Dump(), [this, provider](const PlatformUser& signedIn, const PlatformError* error) {
        // Cleared first, so that every outcome below leaves the way open for another Login.
        m_signingIn = false;
        if (error && error->code == kServiceClosed) return;  // its notice is on its way instead
        if (error) {
            PlatformError failure = *error;
            Post([failure](GamePlatformListener& listener) { listener.onLoginFailure(failure); });
            return;
        }
        PlatformUser user = signedIn;
        user.name = PlatformProviderName(provider);
        // The kept list names the providers of one member; another member starts a list of its own.
        std::vector<PlatformLoginType> linked = GetLinkedList();
        // If the kept list has Google and Apple for one member and Facebook now signs in as
        // another, the new list holds Facebook alone. For the same member, Facebook is appended to
        // the two.
        if (Read(kLinkedMemberKey) != user.memberId) linked = {};
        if (std::find(linked.begin(), linked.end(), provider) == linked.end()) linked.push_back(provider);
        m_user = user;
        Write(kLastLoginKey, std::to_string(static_cast<int>(provider)));
        // Must come after the comparison above, which needs the previous member id.
        Write(kLinkedMemberKey, user.memberId);
        SetLinked(linked);
        Post([user](GamePlatformListener& listener) { listener.onLoginSuccess(user); });
    });
}

// Forgets only who is signed in. The secrets and the linked list stay, so a later Login with the
// same provider goes on without the sheet and sends the same secret.
void LocalGamePlatform::Logout(LogoutCallback done) {
    Forget(kLastLoginKey);
    m_user.reset();
    Post([done](GamePlatformListener&) {
        if (done) done(true, PlatformError{});
    });
}

void LocalGamePlatform::DeleteMember() {
    if (!m_user) {
        PlatformError error{PlatformErrorCode::kRefused, "no account is signed in"};
        Post([error](GamePlatformListener& listener) { listener.onDeleteMemberFailure(error); });
        return;
    }
    // The device forgets the account's every secret, so no later start can reach it again.
    for (PlatformLoginType provider : GetLinkedList()) Forget(SecretKey(provider));
    Forget(kLastLoginKey);
    Forget(kLinkedKey);
    Forget(kLinkedMemberKey);
    m_user.reset();
    Post([](GamePlatformListener& listener) { listener.onDeleteMemberSuccess(); });
}

void LocalGamePlatform::SetPushStatus(bool on) {
    Write(kPushKey, Flag(on));
    // Gives the other switch a definite "off" if it was never set, and leaves an earlier choice
    // alone.
    if (Read(kPushNightKey).empty()) Write(kPushNightKey, Flag(false));
    Post([](GamePlatformListener& listener) { listener.onPushSuccess(); });
}

void LocalGamePlatform::SetPushNightStatus(bool on) {
    Write(kPushNightKey, Flag(on));
    // Needed for GetPushStatus, which takes an empty kPushKey as no choice at all. On a fresh
    // store, turning night on leaves push "0" and night "1", and the status reads as push off,
    // night on.
    if (Read(kPushKey).empty()) Write(kPushKey, Flag(false));
    Post([](GamePlatformListener& listener) { listener.onPushNightSuccess(); });
}

void LocalGamePlatform::SetPushAdStatus(bool on) { Write(kPushAdKey, Flag(on)); }

// Sets the three switches together and, unlike the two single setters above, queues no report.
void LocalGamePlatform::SetPushStatus(bool push, bool night, bool ad) {
    Write(kPushKey, Flag(push));
    Write(kPushNightKey, Flag(night));
    Write(kPushAdKey, Flag(ad));
}

std::optional<PlatformPushStatus> LocalGamePlatform::GetPushStatus() const {
    std::string push = Read(kPushKey);
    // No value means push was never set, which callers can tell apart from push turned off.
    if (push.empty()) return std::nullopt;
    return PlatformPushStatus{push == "1", Read(kPushNightKey) == "1", Read(kPushAdKey) == "1"};
}

std::vector<PlatformLoginType> LocalGamePlatform::GetLinkedList() const {
    std::vector<PlatformLoginType> linked;
    std::string text = Read(kLinkedKey);
    std::size_t start = 0;
    while (start < text.size()) {
        // For "1,3" the first pass cuts [0,1) and moves start to 2; the second finds no comma,
        // takes end as 3, reads "3" and stops at start 4. Pieces that are no provider's code are
        // skipped.
        std::size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        std::optional<std::int32_t> code = base::ParseInt(std::string_view(text).substr(start, end - start));
        if (code && IsPlatformProvider(static_cast<PlatformLoginType>(*code)))
            linked.push_back(static_cast<PlatformLoginType>(*code));
        start = end + 1;
    }
    return linked;
}

void LocalGamePlatform::SetLinked(std::vector<PlatformLoginType> linked) {
    std::string text;
    for (PlatformLoginType provider : linked) {
        // The comma goes before every entry but the first, which is the form GetLinkedList reads.
        // An empty list is written as an empty string and reads back as empty.
        if (!text.empty()) text += ',';
        text += std::to_string(static_cast<int>(provider));
    }
    Write(kLinkedKey, text);
}

void LocalGamePlatform::CreateLinking(PlatformLoginType provider) {
    if (!m_user || !IsPlatformProvider(provider)) {
        PlatformError error{PlatformErrorCode::kRefused, "nothing to link"};
        Post([error](GamePlatformListener& listener) { listener.onCreateLinkingFailure(error); });
        return;
    }
    // A secret kept from before may be the only way back into another account: only one made for this
    // attempt is dropped when the link fails.
    bool madeNow = Read(SecretKey(provider)).empty();
    base::JsonValue body;
    body.Set("provider", static_cast<int>(provider));
    body.Set("secret", SecretOf(provider));
    body.Set("token", m_user->token);
    Request(
        "sdk/v1/link", body.Dump(), [this, provider, madeNow](const PlatformUser& user, const PlatformError* error) {
            // The player may have logged out while the request ran, so m_user is tested again. A
            // different member id means the provider belongs to another account, and the link
            // counts as failed.
            if (error || !m_user || user.memberId != m_user->memberId) {
                PlatformError failure = error ? *error : PlatformError{PlatformErrorCode::kRefused, "linked elsewhere"};
                if (madeNow) Forget(SecretKey(provider));
                Post([failure](GamePlatformListener& listener) { listener.onCreateLinkingFailure(failure); });
                return;
            }
            std::vector<PlatformLoginType> linked = GetLinkedList();
            if (std::find(linked.begin(), linked.end(), provider) == linked.end()) linked.push_back(provider);
            SetLinked(linked);
            PlatformUser linkedUser = *m_user;
            Post([linkedUser](GamePlatformListener& listener) { listener.onCreateLinkingSuccess(linkedUser); });
        });
}

void LocalGamePlatform::ShowWebView(const std::string& address) {
    if (!m_setup.showSheet) {
        base::Log("the test platform has no sheet to show {}", address);
        // With no page to close, the close is reported at once, so a listener waiting for it can
        // go on.
        Post([](GamePlatformListener& listener) { listener.onWebviewClose(); });
        return;
    }
    std::weak_ptr<bool> alive = m_alive;
    PlatformTestSheet sheet;
    sheet.titleKey = "Platform_Test_WebView_Title";
    sheet.body = address;
    sheet.buttons.push_back({"Common_UI_Close", [this, alive] {
                                 if (alive.expired()) return;
                                 Post([](GamePlatformListener& listener) { listener.onWebviewClose(); });
                             }});
    m_setup.showSheet(std::move(sheet));
}

}  // namespace Varnholt
