#pragma once
// The chat service's local stand-in, which really works: it speaks to the game's own server under
// `sdk/v1/` with the game's bearer token (chat-connect, chat-send, chat-messages) and polls the channels
// it has subscribed about once a second. The server stamps who sent each line, so what this reports as a
// sender is what the server verified. Channel ids map to the server's four channels by the settings.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/core/application.h"
#include "sdk/chat/chat_service.h"

namespace engine {
class HttpClient;
}

namespace Varnholt {

struct LocalChatSetup {
    /// Null: every request fails as without a network.
    engine::HttpClient* http = nullptr;
    /// The game server's base address, ending in "/".
    std::function<std::string()> serverAddress;
    /// The Authorization header of the game's requests.
    std::function<std::string()> authorization;
    /// The player the bearer belongs to.
    std::function<int()> playerUid;
    /// Channel id -> the server's channel ("chat", "system", "notice", "admin").
    std::map<std::string, std::string> channels;
    /// Seconds of game time between polls.
    double pollSeconds = 1.0;
};

class LocalChatService final : public ChatService {
public:
    LocalChatService(engine::Application& app, LocalChatSetup setup);
    ~LocalChatService() override;

    void Initialize(const std::string& projectId) override;
    bool IsInitialized() const override { return m_initialised; }
    bool IsConnected() const override { return m_connected; }
    void Connect(const std::string& memberId, MemberCallback done) override;
    void SetNickName(const std::string& memberId, const std::string& nickname, MemberCallback done) override;
    void Subscribe(const std::string& channelId) override;
    void Unsubscribe(const std::string& channelId) override;
    void SendMessage(const std::string& channelId, const std::string& text) override;
    void GetMessages(const std::string& channelId, int offset, int limit, bool newestFirst,
                     MessagesCallback done) override;
    void Disconnect() override;
    void SetEvents(ChatServiceEvents events) override { m_events = std::move(events); }

private:
    struct Reply;
    using ReplyHandler = std::function<void(const Reply& reply)>;
    /// Posts a body (player_uid added) to a chat route; the handler runs on a later frame either way.
    void Request(const std::string& route, std::string body, ReplyHandler done);
    void Later(std::function<void()> report);
    void Step();
    void Poll();
    void ReportError(const std::string& what, const std::string& message);
    std::string ChannelIdOf(const std::string& serverChannel) const;

    engine::Application& m_app;
    LocalChatSetup m_setup;
    engine::Application::SystemId m_system = 0;
    ChatServiceEvents m_events;
    std::deque<std::function<void()>> m_pending;
    std::set<std::string> m_subscribed;  // channel ids
    bool m_initialised = false;
    bool m_connected = false;
    bool m_polling = false;
    std::int64_t m_cursor = 0;  // the newest line heard
    double m_nextPoll = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace Varnholt
