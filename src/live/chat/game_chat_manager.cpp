// The chat of the game: connection, channels, the send loop, and what each channel's lines do.

#include "live/chat/game_chat_manager.h"

#include <algorithm>
#include <charconv>

#include "app/scenes/scene_manager.h"
#include "app/singletons/project.h"
#include "base/format_pattern.h"
#include "base/log.h"
#include "data/local_string_manager.h"
#include "data/table_manager.h"
#include "engine/platform/http_client.h"
#include "engine/templates/component_registry.h"
#include "live/chat/chat_data_manager.h"
#include "net/orv_server_manager.h"
#include "player/gacha/gacha_dialog_links.h"
#include "player/rules/chat_lines.h"
#include "sdk/chat/local_chat_service.h"
#include "ui/global/global_content.h"

namespace Varnholt {

// Runs the game's chat over a replaceable service. Init copies the channel ids and operators from
// the build settings, makes the service, attaches the event handlers and starts the send loop;
// InitGameChat then initializes the service and connects in a routine. Outgoing texts wait in two
// queues that the loop drains one at a time. Incoming lines, whether live or fetched from history,
// all go through onMessageReceived, which picks the handling by channel id. The waiting routines
// test m_service again after each pause, because Release may have destroyed it meanwhile.
VARNHOLT_COMPONENT(GameChatManager);

namespace {

constexpr double kConnectWait = 10.0;
constexpr int kHistoryCount = 50;

// Keeps the factory apart from the manager, so that one can be set before the manager exists.
// While it is empty, Init falls back on MakeStandIn.
struct ChatFactoryHolder {
    explicit ChatFactoryHolder(engine::Application& /*app*/) {}
    GameChatManager::ServiceFactory factory;
};

std::unique_ptr<ChatService> MakeStandIn(engine::Application& app, const BuildEnvironmentData& settings) {
    LocalChatSetup setup;
    setup.http = app.FindService<engine::HttpClient>();
    // Once a forced quit has begun the game sends nothing more, chat included.
    setup.serverAddress = [] {
        if (!OrvServerManager::isAlive() || OrvServerManager::Instance()->IsForceReleasing()) return std::string();
        return OrvServerManager::Instance()->ServerURL();
    };
    // Address, header and uid are handed over as functions, so that the service can read the value
    // of the moment and not the one that held during Init.
    setup.authorization = [] {
        return OrvServerManager::isAlive() ? OrvServerManager::Instance()->AuthorizationHeader() : std::string();
    };
    setup.playerUid = [] { return OrvServerManager::isAlive() ? OrvServerManager::Instance()->GetPlayerUid() : 0; };
    setup.channels = {{settings.GameChat_ChatChannel, "chat"},
                      {settings.GameChat_SystemChannel, "system"},
                      {settings.GameChat_NoticeChannel, "notice"},
                      {settings.GameChat_AdminChannel, "admin"}};
    return std::make_unique<LocalChatService>(app, std::move(setup));
}

// Empty parts are kept: "a,,b" gives "a", "" and "b", and a text without the separator comes back
// as a single part. The result therefore has at least one element, but a caller has to check the
// size before reading parts[1].
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

std::string Local(std::string_view key) {
    return LocalStringManager::isAlive() ? LocalStringManager::Instance()->GetLocalString(key) : std::string(key);
}

/// The sender's uid, or -1 when the member id is no whole number of a uid's range.
int UidOf(const std::string& id) {
    int uid = -1;
    auto [end, fault] = std::from_chars(id.data(), id.data() + id.size(), uid);
    // from_chars stops at the first character that doesn't fit, so "12a" parses as 12 with the end
    // short of the text; comparing the end with the text's end turns that into -1. A number too
    // large for an int sets the error code and gives -1 as well.
    return fault == std::errc() && end == id.data() + id.size() && !id.empty() ? uid : -1;
}

}  // namespace

// The factory is read only in Init, so a change has no effect on a manager that already has its
// service.
void GameChatManager::SetServiceFactory(engine::Application& app, ServiceFactory factory) {
    app.Service<ChatFactoryHolder>().factory = std::move(factory);
}

BuildEnvironmentData GameChatManager::Settings() const {
    if (!TableManager::isAlive() || !TableManager::Instance()->HasTable<BuildEnvironmentSelectAsset>()) return {};
    const auto* environments = TableManager::Instance()->GetTableClass<BuildEnvironmentSelectAsset>();
    if (!environments) return {};
    BuildEnvironmentEnum chosen =
        SceneManager::isAlive() ? SceneManager::Instance()->BuildElement : environments->BuildElement;
    return environments->Get(chosen);
}

// Uses the same order of sources as Settings. If neither the scene manager nor the table is there,
// the answer is false, and HandleAdmin goes on to its operator check.
bool GameChatManager::InDevelop() const {
    if (SceneManager::isAlive()) return SceneManager::Instance()->BuildElement == BuildEnvironmentEnum::Develop;
    if (!TableManager::isAlive() || !TableManager::Instance()->HasTable<BuildEnvironmentSelectAsset>()) return false;
    const auto* environments = TableManager::Instance()->GetTableClass<BuildEnvironmentSelectAsset>();
    return environments && environments->BuildElement == BuildEnvironmentEnum::Develop;
}

void GameChatManager::Init() {
    BuildEnvironmentData settings = Settings();
    Project_ID = settings.GameChat_Project_ID;
    ChatChannel = settings.GameChat_ChatChannel;
    SystemChannel = settings.GameChat_SystemChannel;
    NoticeChannel = settings.GameChat_NoticeChannel;
    AdminChannel = settings.GameChat_AdminChannel;
    m_operatorIds.clear();
    // Split keeps empty parts, so they are dropped here: "a,,b" names two operators, not three.
    for (std::string& id : Split(settings.GameChat_OperatorIds, ','))
        if (!id.empty()) m_operatorIds.push_back(std::move(id));
    ChatFactoryHolder& holder = App().Service<ChatFactoryHolder>();
    m_service = holder.factory ? holder.factory(App(), settings) : MakeStandIn(App(), settings);
    // OnEnable returns at once without a service, so the handlers can be attached only after
    // m_service has been made.
    OnEnable();
    App().GetBus().AddListener<Event::RefreshNickNameMsg>(this, &GameChatManager::RefreshNickName);
    StartRoutine(SendChatLoop());
    // The draw dialog announces rare equipment through this seam.
    App().Service<GachaDialogLinks>().SendSystemMessage = [](const std::string& text) {
        if (GameChatManager::isAlive()) GameChatManager::Instance()->SendSystemMessage(text);
    };
}

void GameChatManager::Release() {
    App().GetBus().RemoveListener<Event::RefreshNickNameMsg>(this, &GameChatManager::RefreshNickName);
    if (GachaDialogLinks* links = GachaDialogLinks::Of(App())) links->SendSystemMessage = nullptr;
    if (m_service) {
        // The handlers are taken off before Disconnect, so that a report caused by the disconnect
        // doesn't call back into a manager that is being torn down.
        m_service->SetEvents({});
        m_service->Disconnect();
    }
    m_service.reset();
}

void GameChatManager::OnEnable() {
    if (!m_service) return;
    // The handlers hold a Ref and test it before use, so a late report does nothing once the
    // manager is gone.
    engine::Ref<GameChatManager> self(this);
    ChatServiceEvents events;
    events.connected = [self](const std::string& text) {
        if (self) self->onConnected(text);
    };
    events.disconnected = [self](const std::string& text) {
        if (self) self->onDisconnected(text);
    };
    events.error = [self](const std::string& text, const ChatSdkError& error) {
        if (self) self->onErrorReceived(text, error);
    };
    events.message = [self](const ChatSdkMessage& message) {
        if (self) self->onMessageReceived(message);
    };
    m_service->SetEvents(std::move(events));
}

void GameChatManager::OnDisable() {
    if (m_service) m_service->SetEvents({});
}

bool GameChatManager::IsOperator(const std::string& senderId) const {
    return !senderId.empty() && std::find(m_operatorIds.begin(), m_operatorIds.end(), senderId) != m_operatorIds.end();
}

void GameChatManager::InitGameChat() {
    if (!m_service) return;
    m_service->Initialize(Project_ID);
    StartRoutine(ConnectRoutine());
}

engine::Routine GameChatManager::ConnectRoutine() {
    // The wait has an end: if the service isn't initialized after 10 seconds, Connect is tried all
    // the same and its error is logged.
    double until = App().GetTime().time + kConnectWait;
    while (m_service && !m_service->IsInitialized() && App().GetTime().time < until) co_await engine::NextFrame();
    if (!m_service) co_return;
    // Kept as text because onMessageReceived compares it with the sender's member id to recognise
    // the player's own lines. It has to be the same id that is passed to Connect.
    m_myUID = std::to_string(OrvServerManager::isAlive() ? OrvServerManager::Instance()->GetPlayerUid() : 0);
    engine::Ref<GameChatManager> self(this);
    m_service->Connect(m_myUID, [self](const std::string& member, const ChatSdkError* error) {
        if (!self) return;
        if (error) {
            base::Log("ChatConnectError: {}", error->message);
            return;
        }
        // The name can be set only now, since RefreshNickName returns early while the service
        // isn't connected. Later changes of name arrive through the bus listener added in Init.
        self->RefreshNickName({});
        (void)member;
    });
}

void GameChatManager::RefreshNickName(const Event::RefreshNickNameMsg&) {
    if (!m_service || !m_service->IsConnected() || !OrvServerManager::isAlive()) return;
    engine::Ref<OrvServerManager> server = OrvServerManager::Instance();
    m_service->SetNickName(std::to_string(server->GetPlayerUid()), server->GetPlayerName(),
                           [](const std::string&, const ChatSdkError* error) {
                               if (error) base::Log("the chat nickname was not changed: {}", error->message);
                           });
}

void GameChatManager::SendChatMessage(const std::string& text) {
    // Fault returns an empty string for a text that may be sent, and otherwise the reason for
    // refusing it.
    if (std::string fault = ChatLines::Fault("chat", text); !fault.empty()) {
        base::Log("a chat text is not sent: {}", fault);
        return;
    }
    m_needSendChatMessage.push_back(text);
}

void GameChatManager::SendSystemMessage(const std::string& text) {
    if (std::string fault = ChatLines::Fault("system", text); !fault.empty()) {
        base::Log("a system text is not sent: {}", fault);
        return;
    }
    m_needSendSystemMessage.push_back(text);
}

// Sends at most one text per pass, and a system text only when no chat text is waiting. With two
// chat texts and one system text queued and a pause of 0.1 s, the system text leaves on the third
// pass, after about 0.3 s. While there is no service the queues simply keep their texts.
engine::Routine GameChatManager::SendChatLoop() {
    while (true) {
        co_await engine::Seconds(m_sendChatLoopTime);
        if (!m_service) continue;
        if (!m_needSendChatMessage.empty()) {
            // front() refers to the text inside the queue, so it may be popped only after the
            // call.
            m_service->SendMessage(ChatChannel, m_needSendChatMessage.front());
            m_needSendChatMessage.pop_front();
        } else if (!m_needSendSystemMessage.empty()) {
            m_service->SendMessage(SystemChannel, m_needSendSystemMessage.front());
            m_needSendSystemMessage.pop_front();
        }
    }
}

void GameChatManager::onConnected(const std::string& /*text*/) {
    // The channels are subscribed before CheckAdminChat asks for the newest admin line. The other
    // way round, a command sent between the two steps could be missed.
    for (const std::string* channel : {&AdminChannel, &ChatChannel, &SystemChannel, &NoticeChannel})
        m_service->Subscribe(*channel);
    CheckAdminChat();
}

void GameChatManager::onDisconnected(const std::string& /*text*/) {
    if (!m_service) return;
    for (const std::string* channel : {&AdminChannel, &ChatChannel, &SystemChannel, &NoticeChannel})
        m_service->Unsubscribe(*channel);
}

void GameChatManager::onErrorReceived(const std::string& text, const ChatSdkError& error) {
    base::Log("chat error ({}): {}", text, error.message);
}

void GameChatManager::CheckAdminChat() { StartRoutine(AdminCheck()); }

// Unlike DefaultChat this wait has no time limit; it ends when the service is both initialized and
// connected, or is gone. The fetched line goes through onMessageReceived, so it has to pass the
// same operator check as a live one.
engine::Routine GameChatManager::AdminCheck() {
    while (m_service && !(m_service->IsInitialized() && m_service->IsConnected())) co_await engine::NextFrame();
    if (!m_service) co_return;
    engine::Ref<GameChatManager> self(this);
    m_service->GetMessages(AdminChannel, 0, 1, true,
                           [self](const std::vector<ChatSdkMessage>& list, const ChatSdkError* error) {
                               if (!self || error || list.empty()) return;
                               self->onMessageReceived(list.front());
                           });
}

void GameChatManager::SetDefaultChat() { StartRoutine(DefaultChat()); }

engine::Routine GameChatManager::DefaultChat() {
    double until = App().GetTime().time + kConnectWait;
    // Once the time is up the request is made even without a connection; an error in the reply
    // then just leaves the chat without its history.
    while (m_service && !(m_service->IsInitialized() && m_service->IsConnected()) && App().GetTime().time < until)
        co_await engine::NextFrame();
    if (!m_service) co_return;
    engine::Ref<GameChatManager> self(this);
    m_service->GetMessages(ChatChannel, 0, kHistoryCount, true,
                           [self](const std::vector<ChatSdkMessage>& list, const ChatSdkError* error) {
                               if (!self || error) return;
                               // The list is walked from its back, so lines that arrive as c, b, a
                               // are shown as a, b, c. The Ref is tested before each line, because
                               // the handling of one line sends bus messages whose listeners may
                               // end the manager.
                               for (auto it = list.rbegin(); it != list.rend() && self; ++it)
                                   self->onMessageReceived(*it);
                           });
}

// Obeys two commands, and "/kick" wins if a line holds both. For "/none,1.2" the part after the
// comma is compared with Project::version as plain text: an equal version changes nothing, while
// any difference, a lower number too, forces the update. "/none" without a comma has no version to
// compare and does nothing.
void GameChatManager::HandleAdmin(const ChatSdkMessage& message) {
    if (InDevelop() || !IsOperator(message.sender.id)) return;
    engine::Ref<OrvServerManager> server = OrvServerManager::isAlive() ? OrvServerManager::Instance() : nullptr;
    if (!server) return;
    if (message.content.find("/kick") != std::string::npos) {
        server->PlayForceRelease();
        return;
    }
    if (message.content.find("/none") == std::string::npos) return;
    std::vector<std::string> parts = Split(message.content, ',');
    if (parts.size() >= 2 && parts[1] != Project::version) server->PlayForceRelease_Update();
}

void GameChatManager::HandleNotice(const ChatSdkMessage& message) {
    // A player's forged notice would otherwise show over everyone's screen.
    if (!IsOperator(message.sender.id)) {
        base::Log("a notice from {} who is no operator is ignored", message.sender.id);
        return;
    }
    if (message.content.find("/notice") == std::string::npos) {
        GlobalContent::ShowAdminNotice(message.content);
        return;
    }
    // The parts after the command are a text key and its arguments. "/notice,K" shows the text of
    // K, and "/notice,K,a,b" fills that text's pattern with a and b. Further parts are ignored, so
    // an argument can't itself contain a comma.
    std::vector<std::string> parts = Split(message.content, ',');
    if (parts.size() == 2) {
        GlobalContent::ShowAdminNotice(Local(parts[1]));
    } else if (parts.size() >= 4) {
        // The checked formatter: a bad pattern is logged and shown as it is.
        GlobalContent::ShowAdminNotice(base::FormatPattern(Local(parts[1]), parts[2], parts[3]));
    }
}

// A line from a channel that is not admin, notice or system is treated as player chat. The two
// message members are used again for each line, so every field has to be set before Send, or a
// value from the previous line would go out with it.
void GameChatManager::onMessageReceived(const ChatSdkMessage& message) {
    if (message.channel_id == AdminChannel) {
        HandleAdmin(message);
    } else if (message.channel_id == NoticeChannel) {
        HandleNotice(message);
    } else if (message.channel_id == SystemChannel) {
        m_showSystemMessageMsg.NickName = message.sender.name;
        m_showSystemMessageMsg.ChatMessage = message.content;
        App().GetBus().Send(m_showSystemMessageMsg);
    } else {
        m_showChatMessageMsg.IsMyMessage = message.sender.id == m_myUID;
        m_showChatMessageMsg.UID = UidOf(message.sender.id);
        // The player's own lines are let through before the block list is asked. A sender whose id
        // is no number is looked up as -1.
        if (!m_showChatMessageMsg.IsMyMessage && ChatDataManager::isAlive() &&
            ChatDataManager::Instance()->IsBlockUser(m_showChatMessageMsg.UID))
            return;
        m_showChatMessageMsg.NickName = message.sender.name;
        m_showChatMessageMsg.ChatMessage = message.content;
        App().GetBus().Send(m_showChatMessageMsg);
    }
}

}  // namespace Varnholt
