#pragma once
// The outside chat service as the game uses it: connect a member, subscribe channels, send texts, fetch
// the newest messages, and hear events. Results and events arrive on the main thread, never inside a call.

#include <functional>
#include <string>
#include <vector>

namespace Varnholt {

struct ChatSdkSender {
    std::string id;  ///< the member id: the sender's player uid as text, or an operator's id
    std::string name;
};

struct ChatSdkMessage {
    std::string channel_id;
    ChatSdkSender sender;
    std::string content;
};

struct ChatSdkError {
    std::string message;
};

/// What the service reports by itself; an unset handler hears nothing.
struct ChatServiceEvents {
    std::function<void(const std::string& text)> connected;
    std::function<void(const std::string& text)> disconnected;
    std::function<void(const std::string& text, const ChatSdkError& error)> error;
    std::function<void(const ChatSdkMessage& message)> message;
};

class ChatService {
public:
    using MemberCallback = std::function<void(const std::string& member, const ChatSdkError* error)>;
    using MessagesCallback = std::function<void(const std::vector<ChatSdkMessage>& list, const ChatSdkError* error)>;

    virtual ~ChatService() = default;

    /// Reports itself initialised some time later.
    virtual void Initialize(const std::string& projectId) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsConnected() const = 0;
    /// Calls back once; raises the connected event on success.
    virtual void Connect(const std::string& memberId, MemberCallback done) = 0;
    virtual void SetNickName(const std::string& memberId, const std::string& nickname, MemberCallback done) = 0;
    virtual void Subscribe(const std::string& channelId) = 0;
    virtual void Unsubscribe(const std::string& channelId) = 0;
    /// Delivered to every subscriber of the channel, the sender included.
    virtual void SendMessage(const std::string& channelId, const std::string& text) = 0;
    /// The newest messages first when `newestFirst`, at most `limit`.
    virtual void GetMessages(const std::string& channelId, int offset, int limit, bool newestFirst,
                             MessagesCallback done) = 0;
    virtual void Disconnect() = 0;
    /// Replaces the event handlers; empty handlers stop the events.
    virtual void SetEvents(ChatServiceEvents events) = 0;
};

}  // namespace Varnholt
