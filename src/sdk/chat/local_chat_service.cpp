// The chat service's local stand-in, against the game's own server.

#include "sdk/chat/local_chat_service.h"

#include <fmt/format.h>

#include "base/json_record.h"
#include "base/json_value.h"
#include "base/log.h"
#include "engine/platform/http_client.h"
#include "net/records/chat_records.h"

namespace Varnholt {

namespace {

constexpr double kRequestTimeout = 10.0;
/// The most lines one poll asks for; the server bounds it too.
constexpr int kPollLimit = 100;

// The message carries the game's channel id, passed in by the caller, and not the server's channel
// name that the line itself holds.
ChatSdkMessage MessageOf(const ChatLine& line, const std::string& channelId) {
    return {channelId, {line.sender_id, line.sender_name}, line.content};
}

}  // namespace

/// A reply's body, or why there was none usable.
struct LocalChatService::Reply {
    std::string body;
    std::string error;  ///< empty on success
};

LocalChatService::LocalChatService(engine::Application& app, LocalChatSetup setup)
    : m_app(app), m_setup(std::move(setup)) {
    m_system = m_app.AddSystem(engine::Phase::Results, [this] { Step(); });
}

// Removing the system stops Step from being called on a dead object. Replies still on their way
// hold only weak pointers to m_alive, which expire when the member is destroyed, so no flag has to
// be set here.
LocalChatService::~LocalChatService() { m_app.RemoveSystem(m_system); }

void LocalChatService::Initialize(const std::string& /*projectId*/) {
    // The local service needs nothing set up; like a real one it says so on a later frame.
    Later([this] { m_initialised = true; });
}

void LocalChatService::Later(std::function<void()> report) { m_pending.push_back(std::move(report)); }

void LocalChatService::Step() {
    // Reports queued while delivering wait for the next frame, so none arrives inside a call.
    std::deque<std::function<void()>> due;
    due.swap(m_pending);
    std::weak_ptr<bool> alive = m_alive;
    for (std::function<void()>& report : due) {
        if (alive.expired()) return;
        report();
    }
    // One poll is in flight at a time, as two with the same cursor would ask for the same lines.
    // The due time is compared only here, so setting m_nextPoll to the current time elsewhere
    // means a poll at the next step that meets the other conditions.
    if (m_connected && !m_polling && !m_subscribed.empty() && m_app.GetTime().time >= m_nextPoll) Poll();
}

// Common path of every call to the server. The handler gets a Reply holding either the body or an
// error text, and it may capture a bare `this`, because the answer is dropped before reaching it
// once the service is gone.
void LocalChatService::Request(const std::string& route, std::string body, ReplyHandler done) {
    std::string base = m_setup.serverAddress ? m_setup.serverAddress() : std::string();
    // With no client or no address the failure goes through Later, so the caller still gets its
    // answer after this call has returned.
    if (!m_setup.http || base.empty()) {
        Later([done] { done({{}, "the chat service has no network"}); });
        return;
    }
    engine::HttpRequest request;
    request.method = "POST";
    request.url = base + route;
    request.headers.Set("Content-Type", "application/json");
    // The authorization is asked for on each request, so a token that changes during play is
    // picked up; an empty one sends no header at all.
    if (std::string bearer = m_setup.authorization ? m_setup.authorization() : std::string(); !bearer.empty())
        request.headers.Set("Authorization", bearer);
    request.body = std::move(body);
    request.timeoutSeconds = kRequestTimeout;
    std::weak_ptr<bool> alive = m_alive;
    m_setup.http->Send(std::move(request), [alive, done, route](engine::HttpResult result) {
        if (alive.expired()) return;
        // Failure is sought in layers: no response, then an HTTP status that isn't a success, then
        // an unreadable envelope, then a non-zero error_code inside a body that did arrive. The
        // handlers afterwards parse the same body again as their own record type.
        if (!result.HasResponse()) return done({{}, result.error.empty() ? "no answer" : result.error});
        if (!result.IsSuccess()) return done({{}, fmt::format("HTTP {}", result.status)});
        std::string error;
        std::optional<ResponseEnvelope> read = base::FromJson<ResponseEnvelope>(result.body, route, &error);
        if (!read) return done({{}, error});
        if (read->error_code != 0) return done({{}, read->error_message});
        done({result.body, {}});
    });
}

void LocalChatService::Connect(const std::string& memberId, MemberCallback done) {
    ChatConnectRequest request;
    request.player_uid = m_setup.playerUid ? m_setup.playerUid() : 0;
    Request("sdk/v1/chat-connect", base::ToJson(request), [this, memberId, done](const Reply& reply) {
        std::optional<ChatConnectResponse> answer =
            reply.error.empty() ? base::FromJson<ChatConnectResponse>(reply.body, "chat-connect") : std::nullopt;
        // The server names the member it verified; one that is not the member asked for is no connection.
        if (!answer || answer->member_id != memberId) {
            ChatSdkError error{reply.error.empty() ? "the server connected another member" : reply.error};
            if (done) done(memberId, &error);
            return;
        }
        // The state is set before the callbacks run, so IsConnected is already true inside them.
        // Starting the cursor at latest_id keeps older lines out of the polls: with latest_id 500,
        // polling asks for what comes after 500, and earlier lines are left to GetMessages.
        m_connected = true;
        m_cursor = answer->latest_id;
        m_nextPoll = m_app.GetTime().time;
        if (done) done(memberId, nullptr);
        if (m_events.connected) m_events.connected(memberId);
    });
}

void LocalChatService::SetNickName(const std::string& memberId, const std::string& /*nickname*/, MemberCallback done) {
    // The server stamps the name it holds for the player, so asking it again is all a rename needs here.
    ChatConnectRequest request;
    request.player_uid = m_setup.playerUid ? m_setup.playerUid() : 0;
    // The answer's latest_id is left unread on purpose: moving m_cursor to it would skip lines
    // that no poll has brought yet.
    Request("sdk/v1/chat-connect", base::ToJson(request), [memberId, done](const Reply& reply) {
        ChatSdkError error{reply.error};
        if (done) done(memberId, reply.error.empty() ? nullptr : &error);
    });
}

void LocalChatService::Subscribe(const std::string& channelId) {
    // Only ids found in the settings get into m_subscribed, which is what lets Poll look them up
    // with at() without a throw.
    if (!m_setup.channels.contains(channelId)) {
        ReportError("subscribe", fmt::format("there is no channel {}", channelId));
        return;
    }
    m_subscribed.insert(channelId);
}

void LocalChatService::Unsubscribe(const std::string& channelId) { m_subscribed.erase(channelId); }

void LocalChatService::ReportError(const std::string& what, const std::string& message) {
    // The handler is looked up when the report is delivered, so one replaced through SetEvents in
    // the meantime is the one that hears it.
    Later([this, what, message] {
        if (m_events.error) m_events.error(what, ChatSdkError{message});
    });
}

std::string LocalChatService::ChannelIdOf(const std::string& serverChannel) const {
    // Searches the settings backwards, from server channel to id. If two ids share a server
    // channel, the first in the map's key order is returned; an empty result means the channel
    // isn't in the settings.
    for (const auto& [id, channel] : m_setup.channels)
        if (channel == serverChannel) return id;
    return {};
}

void LocalChatService::SendMessage(const std::string& channelId, const std::string& text) {
    auto channel = m_setup.channels.find(channelId);
    if (channel == m_setup.channels.end()) {
        ReportError("send", fmt::format("there is no channel {}", channelId));
        return;
    }
    ChatSendRequest request;
    request.player_uid = m_setup.playerUid ? m_setup.playerUid() : 0;
    request.channel = channel->second;
    request.content = text;
    Request("sdk/v1/chat-send", base::ToJson(request), [this](const Reply& reply) {
        if (!reply.error.empty() && m_events.error) m_events.error("send", ChatSdkError{reply.error});
        // The sender hears its own line with the next poll, as every subscriber does.
        m_nextPoll = m_app.GetTime().time;
    });
}

void LocalChatService::GetMessages(const std::string& channelId, int /*offset*/, int limit, bool newestFirst,
                                   MessagesCallback done) {
    auto channel = m_setup.channels.find(channelId);
    if (channel == m_setup.channels.end()) {
        ChatSdkError error{fmt::format("there is no channel {}", channelId)};
        Later([done, error] { done({}, &error); });
        return;
    }
    ChatMessagesRequest request;
    request.player_uid = m_setup.playerUid ? m_setup.playerUid() : 0;
    request.channels = {channel->second};
    // Only what the polls have not brought yet counts as history, so no line is reported twice.
    request.up_to = m_cursor;
    request.limit = limit;
    request.newest_first = newestFirst;
    // The reply comes after this call has returned, so the handler needs its own copy of the id.
    // Only one channel was asked for, so each line can take that id without a lookup.
    std::string id = channelId;
    Request("sdk/v1/chat-messages", base::ToJson(request), [id, done](const Reply& reply) {
        std::optional<ChatMessagesResponse> answer =
            reply.error.empty() ? base::FromJson<ChatMessagesResponse>(reply.body, "chat-messages") : std::nullopt;
        if (!answer) {
            ChatSdkError error{reply.error.empty() ? "the chat history is unreadable" : reply.error};
            done({}, &error);
            return;
        }
        std::vector<ChatSdkMessage> list;
        for (const ChatLine& line : answer->messages) list.push_back(MessageOf(line, id));
        done(list, nullptr);
    });
}

void LocalChatService::Poll() {
    ChatMessagesRequest request;
    request.player_uid = m_setup.playerUid ? m_setup.playerUid() : 0;
    // One request covers all subscribed channels, which is why a single cursor serves them all.
    for (const std::string& id : m_subscribed) request.channels.push_back(m_setup.channels.at(id));
    request.after = m_cursor;
    request.limit = kPollLimit;
    m_polling = true;
    Request("sdk/v1/chat-messages", base::ToJson(request), [this](const Reply& reply) {
        // Cleared before any early return, since a flag left set would stop polling for good. The
        // wait counts from the reply and not from the request: with pollSeconds at 1.0, a reply at
        // 12.4 makes the next poll due at 13.4.
        m_polling = false;
        m_nextPoll = m_app.GetTime().time + m_setup.pollSeconds;
        // A reply that arrives after Disconnect is thrown away without moving the cursor.
        if (!m_connected) return;
        std::optional<ChatMessagesResponse> answer =
            reply.error.empty() ? base::FromJson<ChatMessagesResponse>(reply.body, "chat-messages") : std::nullopt;
        if (!answer) {
            if (m_events.error) m_events.error("poll", ChatSdkError{reply.error});
            return;
        }
        std::weak_ptr<bool> alive = m_alive;
        for (const ChatLine& line : answer->messages) {
            // The cursor moves before the filter below, so lines of a channel unsubscribed while
            // the poll was under way are passed over and not fetched again. Taking the maximum
            // keeps it from going backwards whatever order the lines come in.
            m_cursor = std::max(m_cursor, line.id);
            std::string id = ChannelIdOf(line.channel);
            if (id.empty() || !m_subscribed.contains(id)) continue;
            if (m_events.message) m_events.message(MessageOf(line, id));
            // The message handler is the game's code and may destroy this service; the next turn
            // of the loop would then use dead members.
            if (alive.expired()) return;
        }
        // A full page means more is waiting.
        if (answer->messages.size() >= static_cast<std::size_t>(kPollLimit)) m_nextPoll = m_app.GetTime().time;
    });
}

void LocalChatService::Disconnect() {
    // A second call raises no second event. Subscriptions and the cursor are kept, so after a new
    // Connect the same channels are polled again, from the latest_id it brings.
    if (!m_connected) return;
    m_connected = false;
    Later([this] {
        if (m_events.disconnected) m_events.disconnected("disconnected");
    });
}

}  // namespace Varnholt
