// The server client's transport: start-up, the send ids, and the routine that sends one POST, follows
// it once a frame and hands the reply on.

#include "net/orv_server_manager.h"

#include <memory>

#include "app/scenes/scene_manager.h"
#include "app/settings/preference_store.h"
#include "base/json_value.h"
#include "base/parse_number.h"
#include "data/local_string_manager.h"
#include "engine/platform/encrypted_preferences.h"
#include "engine/platform/http_client.h"
#include "engine/templates/component_registry.h"
#include "net/request_log_text.h"
#include "net/server_address.h"
#include "ui/global/global_content.h"

namespace Varnholt {

VARNHOLT_COMPONENT(OrvServerManager);

namespace {

constexpr std::string_view kRetryCountKey = "retry_count";
constexpr std::string_view kNetworkNoticeKey = "LogIn_Network_Desc";
// While the network stays down the notice comes back this often, however many requests wait for it.
// Game seconds, like the notice's own time on screen (2 s), so that only one shows at any time scale.
constexpr double kNetworkNoticeInterval = 3.0;

/// The HTTP exchange of one send: filled by the client's callback inside its Poll.
struct Exchange {
    bool done = false;
    engine::HttpResult result;
};

/// Aborts the request when the routine ends before its answer came, however it ends.
struct InFlight {
    engine::HttpClient* client = nullptr;
    engine::HttpHandle handle;
    InFlight(engine::HttpClient* c, engine::HttpHandle h) : client(c), handle(h) {}
    InFlight(const InFlight&) = delete;
    InFlight& operator=(const InFlight&) = delete;
    ~InFlight() {
        if (client && handle) client->Abort(handle);
    }
};

/// Only a top-level member marks a request as re-sendable: a player may well be called "retry_count".
bool HasRetryCount(std::string_view json) {
    std::string error;
    std::optional<base::JsonValue> document = base::JsonValue::Parse(json, "request", &error);
    return document && document->Reader().IsObject() && document->Member(kRetryCountKey).has_value();
}

std::string WithRetryCount(std::string_view json, int count) {
    std::string error;
    std::optional<base::JsonValue> document = base::JsonValue::Parse(json, "request", &error);
    if (!document) return std::string(json);
    document->Set(kRetryCountKey, count);
    return document->Dump();
}

std::optional<std::string_view> Header(const engine::HttpResult& result, std::string_view name) {
    return result.headers.Find(name);
}

std::string ThreeLines(std::string_view error, std::string_view url, std::string_view json) {
    return fmt::format("{} \n {} \n {}", error, url, RequestLogText(json));
}

}  // namespace

void OrvServerManager::Init() {
    m_timeoutWaitTime = {2.0f, 2.0f, 2.0f};

    const ServerAddress& address = ServerAddress::Of(App());
    std::string url = address.ServerURL;
    std::string port = address.ServerPort;
    if (SceneManager::isAlive()) {
        engine::Ref<SceneManager> scenes = SceneManager::Instance();
        if (scenes->UseCustomServerURL) url = scenes->CustomServerURL;
        if (scenes->UseCustomServer) port = scenes->CustomServerVer;
    }
    if (std::size_t at = url.find("{0}"); at != std::string::npos) url.replace(at, 3, port);
    if (url.empty() || url.back() != '/') {
        base::Warn("the server address {} does not end in a slash; one is added", url);
        url += '/';
    }
    m_serverURL = url;

    if (PreferenceStore* store = PreferenceStore::Of(App())) {
        engine::EncryptedPreferences& saved = store->Encrypted();
        m_lastChartVersion = saved.GetString(OrvServer_Define::Chart_VersionKey, "");
        auto read = [&](std::string_view key) { return base::ParseDouble(saved.GetString(key, "0")).value_or(0.0); };
        PrevDailyPlayTime = read(OrvServer_Define::SavedPlayTimeKey);
        PrevDailyPlayInitTimeStamp = read(OrvServer_Define::SavedPlayTime_InitTimeStampKey);
        PrevRepeatPlayTime = read(OrvServer_Define::SavedRepeatPlayTimeKey);
    }
}

void OrvServerManager::Update() { AddTimeStampValue(); }

void OrvServerManager::CheckChartVersion(std::optional<std::string_view> chartversion) {
    if (!chartversion) return;
    m_serverChartVersion = std::string(*chartversion);
    if (m_completeChart && m_lastChartVersion != m_serverChartVersion) base::Error("차트다시받아야하니 껏다 키세요!");
}

void OrvServerManager::ShowNetworkNotice() {
    const double now = App().GetTime().time;
    if (now < m_networkNoticeUntil) return;
    m_networkNoticeUntil = now + kNetworkNoticeInterval;
    GlobalContent::ShowGlobalNotice(LocalStringManager::Instance()->GetLocalString(kNetworkNoticeKey));
}

void OrvServerManager::RequestStarted(std::int64_t id) { ++m_liveSends[id]; }

void OrvServerManager::RequestEnded(std::int64_t id) {
    auto live = m_liveSends.find(id);
    if (live != m_liveSends.end() && --live->second <= 0) {
        m_liveSends.erase(live);
        // Nothing of this id is in flight any more, however its sends ended: its overlay goes. A routine
        // that ends because the client is torn down leaves the screen alone.
        if (m_overlayIds.erase(id) && m_overlayIds.empty() && !IsDestroying() && !App().ShuttingDown())
            // This runs as a routine's frame goes away, where nothing may escape.
            engine::Guarded("hiding the busy overlay", *this, [] { GlobalContent::VisibleNetWorkBufferingUI(false); });
    }
}

engine::Routine OrvServerManager::RunPost(PostSend send) {
    if (m_doForceRelease) co_return;
    engine::HttpClient* http = App().FindService<engine::HttpClient>();
    if (!http) {
        base::Error("no HTTP client, so {} is not sent", send.URL);
        co_return;
    }
    RequestStarted(send.id);
    struct Live {
        OrvServerManager* manager;
        std::int64_t id;
        ~Live() { manager->RequestEnded(id); }
    } live{this, send.id};

    while (!http->IsReachable(send.URL)) {
        ShowNetworkNotice();
        co_await engine::NextFrame();
    }
    // A request that was already waiting when the forced quit began still goes out (an account leave
    // must reach the server); only its answer is dropped.

    engine::HttpRequest request;
    request.method = "POST";
    request.url = send.URL;
    request.body = send.json;
    request.headers.Add("accept", "application/json");
    if (!m_postHeader_Authorization_Value.empty())
        request.headers.Add("Authorization", m_postHeader_Authorization_Value);
    request.headers.Add("Content-Type", "application/json");
    auto exchange = std::make_shared<Exchange>();
    InFlight flight(http, http->Send(std::move(request), [exchange](engine::HttpResult result) {
        exchange->done = true;
        exchange->result = std::move(result);
    }));

    bool canRetry = HasRetryCount(send.json);
    double deadline = App().GetTime().time;
    auto entry = m_retryProtocol.find(send.id);
    const int retrycount = entry != m_retryProtocol.end() ? entry->second : 999;
    if (retrycount >= 0 && static_cast<std::size_t>(retrycount) < m_timeoutWaitTime.size())
        deadline += m_timeoutWaitTime[static_cast<std::size_t>(retrycount)];

    while (!exchange->done && m_retryProtocol.contains(send.id)) {
        // Once the forced quit has begun there is nothing to send again and no quit left to start.
        if (canRetry && !m_doForceRelease && deadline < App().GetTime().time) {
            canRetry = false;
            if (retrycount + 1 < static_cast<int>(m_timeoutWaitTime.size())) {
                const int count = ++m_retryProtocol[send.id];
                std::string text = WithRetryCount(send.json, count);
                std::string logged = RequestLogText(text);
                send.resend(send.URL, std::move(text), send.id);
                base::Error("리트라이보냄 : {}", logged);
                m_overlayIds.insert(send.id);
                GlobalContent::VisibleNetWorkBufferingUI(true);
            } else {
                base::Error("{}", ThreeLines("", send.URL, send.json));
                PlayForceRelease();
            }
        }
        co_await engine::NextFrame();
    }

    if (m_doForceRelease) co_return;
    if (!exchange->done) {
        base::Error("이미 받은 프로토콜 {}", ThreeLines("", send.URL, send.json));
        co_return;
    }
    const engine::HttpResult& result = exchange->result;
    if (!result.HasResponse()) {
        base::Error("{}", ThreeLines(result.error, send.URL, send.json));
        // Sent again from the next frame, so that a refusal that comes at once never spins.
        co_await engine::NextFrame();
        if (m_doForceRelease) co_return;
        send.resend(send.URL, send.json, send.id);
        co_return;
    }
    if (!result.IsSuccess()) {
        const std::string status = fmt::format("HTTP {}", result.status);
        base::Error("{}", ThreeLines(status, send.URL, send.json));
        if (result.status == 401) {
            PlayForceRelease();
            co_return;
        }
        // The caller hears of the failure, so that nothing it locked for the answer stays locked, once no
        // other send of the id is left that might still be answered. The id is then settled: a send of it
        // that comes back later is dropped as already answered, so the caller hears once.
        auto live = m_liveSends.find(send.id);
        if (live != m_liveSends.end() && live->second > 1) co_return;
        if (m_retryProtocol.erase(send.id) && send.fail) send.fail(status);
        co_return;
    }
    auto accepted = m_retryProtocol.find(send.id);
    if (accepted == m_retryProtocol.end()) {
        base::Error("이미 받은 프로토콜 {}", ThreeLines("", send.URL, send.json));
        co_return;
    }
    m_retryProtocol.erase(accepted);
    if (m_overlayIds.erase(send.id) && m_overlayIds.empty()) GlobalContent::VisibleNetWorkBufferingUI(false);
    if (!send.deliver) co_return;
    CheckChartVersion(Header(result, OrvServer_Define::Chart_VersionKey));
    SetServerUTCTimeStamp(Header(result, OrvServer_Define::Server_Utc_TimestampKey));
    std::optional<std::string_view> serverTime = Header(result, OrvServer_Define::Server_TimestampKey);
    SetServerTimeStamp(serverTime);
    SetLastRecvTime(serverTime);
    send.deliver(result.body);
}

engine::Routine OrvServerManager::RunGet(std::string URL, std::function<void(const std::string&)> deliver) {
    engine::HttpClient* http = App().FindService<engine::HttpClient>();
    if (!http) {
        base::Error("no HTTP client, so {} is not sent", URL);
        co_return;
    }
    engine::HttpRequest request;
    request.method = "GET";
    request.url = URL;
    request.headers.Add("Content-Type", "application/json; charset=utf-8");
    auto exchange = std::make_shared<Exchange>();
    InFlight flight(http, http->Send(std::move(request), [exchange](engine::HttpResult result) {
        exchange->done = true;
        exchange->result = std::move(result);
    }));
    while (!exchange->done) co_await engine::NextFrame();
    const engine::HttpResult& result = exchange->result;
    if (!result.IsSuccess()) {
        base::Error("{}", result.HasResponse() ? fmt::format("HTTP {} from {}", result.status, URL) : result.error);
        co_return;
    }
    SetServerTimeStamp(Header(result, OrvServer_Define::Server_TimestampKey));
    if (deliver) deliver(result.body);
}

}  // namespace Varnholt
