#pragma once
// The chat of the game: connects the player to the chat service, subscribes the chat, system, notice and
// admin channels, sends queued texts at a fixed pace, and turns what arrives into bus messages for the
// chat dialog, an admin notice, or an operator's command (a forced quit or update).
//
// Notice and admin lines are obeyed only from the operators that the build environment names, and
// admin lines never in Develop; the server already refuses them from players, and this is the second
// wall should a service let one through.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/messages/live_messages.h"
#include "app/messages/wallet_messages.h"
#include "app/singletons/mono_singleton.h"
#include "data/build_environment_select_asset.h"
#include "engine/core/routine.h"
#include "sdk/chat/chat_service.h"

namespace Varnholt {

class GameChatManager : public MonoSingleton<GameChatManager> {
public:
    using ServiceFactory =
        std::function<std::unique_ptr<ChatService>(engine::Application& app, const BuildEnvironmentData& settings)>;
    /// Replaces the chat service that the manager makes, for tests; empty restores the stand-in.
    static void SetServiceFactory(engine::Application& app, ServiceFactory factory);

    void InitGameChat();
    /// Queue a text for the chat or the system channel; a text that the channel would refuse is logged
    /// and dropped here.
    void SendChatMessage(const std::string& text);
    void SendSystemMessage(const std::string& text);
    /// Replays the newest 50 lines of the chat channel, oldest first, once connected (or after 10 s).
    void SetDefaultChat();
    /// Applies the newest admin line again, once connected.
    void CheckAdminChat();
    void RefreshNickName(const Event::RefreshNickNameMsg& msg);

    void onConnected(const std::string& text);
    void onDisconnected(const std::string& text);
    void onErrorReceived(const std::string& text, const ChatSdkError& error);
    void onMessageReceived(const ChatSdkMessage& message);

    /// True when the member id is one of the environment's operators.
    bool IsOperator(const std::string& senderId) const;
    ChatService* Service() { return m_service.get(); }

    std::string Project_ID;
    std::string ChatChannel;
    std::string SystemChannel;
    std::string NoticeChannel;
    std::string AdminChannel;
    std::vector<std::string> m_operatorIds;
    std::string m_myUID;
    std::deque<std::string> m_needSendChatMessage;
    std::deque<std::string> m_needSendSystemMessage;
    double m_sendChatLoopTime = 0.1;

protected:
    void Init() override;
    void Release() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The environment the build runs against: start-up's choice, else the table's, else Develop's.
    BuildEnvironmentData Settings() const;
    bool InDevelop() const;
    engine::Routine SendChatLoop();
    engine::Routine ConnectRoutine();
    engine::Routine AdminCheck();
    engine::Routine DefaultChat();
    void HandleAdmin(const ChatSdkMessage& message);
    void HandleNotice(const ChatSdkMessage& message);

    std::unique_ptr<ChatService> m_service;
    Event::ShowChatMessageMsg m_showChatMessageMsg;
    Event::ShowSystemMessageMsg m_showSystemMessageMsg;
};

}  // namespace Varnholt
