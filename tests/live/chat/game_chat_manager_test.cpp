// The chat manager over a scripted chat service: the send loop's pace and order, what each channel's
// lines do, who may command the game, and the block list.

#include "live/chat/game_chat_manager.h"

#include <gtest/gtest.h>

#include "app/messages/global_ui_messages.h"
#include "app/scenes/scene_manager.h"
#include "base/log_capture.h"
#include "live/chat/chat_data_manager.h"
#include "live/live_fixture.h"
#include "player/gacha/gacha_dialog_links.h"

namespace Varnholt {
namespace {

// Answers at once, inside the call, and never fails. It keeps what the manager asked for in lists
// and hands out the history from `stored`, which a test fills from oldest to newest.
struct ScriptedChat final : ChatService {
    void Initialize(const std::string&) override { initialised = true; }
    bool IsInitialized() const override { return initialised; }
    bool IsConnected() const override { return connected; }
    void Connect(const std::string& member, MemberCallback done) override {
        connects.push_back(member);
        connected = true;
        // The call's own callback comes first and the connected event second, both before Connect
        // returns, so the manager must cope with being called back while it is still connecting.
        done(member, nullptr);
        if (events.connected) events.connected(member);
    }
    void SetNickName(const std::string&, const std::string& name, MemberCallback) override { names.push_back(name); }
    void Subscribe(const std::string& channel) override { subscribed.push_back(channel); }
    void Unsubscribe(const std::string&) override {}
    void SendMessage(const std::string& channel, const std::string& text) override {
        sent.push_back(channel + ":" + text);
    }
    void GetMessages(const std::string& channel, int, int limit, bool, MessagesCallback done) override {
        std::vector<ChatSdkMessage> newest;
        for (auto it = stored.rbegin(); it != stored.rend() && static_cast<int>(newest.size()) < limit; ++it)
            if (it->channel_id == channel) newest.push_back(*it);
        done(newest, nullptr);
    }
    void Disconnect() override { connected = false; }
    void SetEvents(ChatServiceEvents heard) override { events = std::move(heard); }

    bool initialised = false;
    bool connected = false;
    std::vector<std::string> connects, names, subscribed, sent;
    std::vector<ChatSdkMessage> stored;
    ChatServiceEvents events;
};

class GameChatManagerTest : public test::LiveFixture {
protected:
    // The factory must be set before the manager is first fetched, because making the manager is
    // what creates the service and fills `chat`.
    GameChatManagerTest() {
        GameChatManager::SetServiceFactory(*app, [this](engine::Application&, const BuildEnvironmentData&) {
            auto made = std::make_unique<ScriptedChat>();
            // Only looks at the service; the manager receives the unique_ptr, so `chat` is good
            // for as long as the manager keeps it.
            chat = made.get();
            return made;
        });
        PlayerInfo_ServerData me;
        // This uid is the member name used to connect, and it also decides which chat lines are
        // the player's own.
        me.player_uid = 7;
        me.player_name = "Alda";
        server->SetPlayerInfoData(me);
        manager = GameChatManager::Instance().GetIfAlive();
        manager->ChatChannel = "c";
        manager->SystemChannel = "s";
        manager->NoticeChannel = "n";
        manager->AdminChannel = "a";
        // The right to command follows from this list of sender ids.
        manager->m_operatorIds = {"operator"};
        app->GetBus().AddListener<Event::ShowChatMessageMsg>(
            {}, *manager, [this](const Event::ShowChatMessageMsg& msg) { chats.push_back(msg); });
        app->GetBus().AddListener<Event::ShowSystemMessageMsg>(
            {}, *manager, [this](const Event::ShowSystemMessageMsg& msg) { systems.push_back(msg); });
        app->GetBus().AddListener<Event::GlobalNoticeMsg>(
            {}, *manager, [this](const Event::GlobalNoticeMsg& msg) { notices.push_back(msg.NoticeString); });
        app->GetBus().AddListener<Event::RefreshBlockUserMsg>(
            {}, *manager, [this](const Event::RefreshBlockUserMsg& msg) { blocked.push_back(msg.RefreshBlockUser); });
    }
    /// The build environment, as start-up would have chosen it.
    void SetBuild(BuildEnvironmentEnum build) {
        LogCapture quiet;  // the scene manager's start-up finds no intro here
        SceneManager::Instance()->BuildElement = build;
    }
    void Hear(const std::string& channel, const std::string& sender, const std::string& content) {
        // Goes straight to the manager's handler, so a line can be heard without connecting and
        // without landing in `stored`.
        manager->onMessageReceived({channel, {sender, sender == "operator" ? "Operator" : "Name" + sender}, content});
    }

    ScriptedChat* chat = nullptr;
    GameChatManager* manager = nullptr;
    std::vector<Event::ShowChatMessageMsg> chats;
    std::vector<Event::ShowSystemMessageMsg> systems;
    std::vector<std::string> notices;
    std::vector<std::vector<int>> blocked;
};

TEST_F(GameChatManagerTest, ConnectingSubscribesTheFourChannelsAndSetsTheName) {
    manager->InitGameChat();
    // Gives the connection started above time to run before the lists are read.
    Frames(2);
    EXPECT_EQ(chat->connects, (std::vector<std::string>{"7"}));
    EXPECT_EQ(chat->subscribed, (std::vector<std::string>{"a", "c", "s", "n"}));
    EXPECT_EQ(chat->names, (std::vector<std::string>{"Alda"}));
}

// "rare" is queued first but sent last, since system texts wait until the chat queue is empty.
// Seven frames are enough for one text but not for two.
TEST_F(GameChatManagerTest, ChatTextsLeaveOneATenthOfASecondApartBeforeSystemTexts) {
    manager->SendSystemMessage("rare");
    manager->SendChatMessage("one");
    manager->SendChatMessage("two");
    // Texts the channel would refuse never queue: blank, too long, broken, or split over lines.
    for (const std::string& bad :
         {std::string(), std::string("   "), std::string(51, 'x'), std::string("\xC3\x28"), std::string("a\nb")})
        manager->SendChatMessage(bad);
    // None of the five refused texts may show up from here on. The fourth is broken UTF-8: 0xC3
    // opens a two-byte character, but 0x28 cannot continue one.
    Frames(7);
    EXPECT_EQ(chat->sent, (std::vector<std::string>{"c:one"}));
    Frames(7);
    EXPECT_EQ(chat->sent, (std::vector<std::string>{"c:one", "c:two"}));
    Frames(7);
    EXPECT_EQ(chat->sent, (std::vector<std::string>{"c:one", "c:two", "s:rare"}));
    // A long wait with nothing new, which would bring out any refused text that had been queued
    // after all.
    Frames(30);
    EXPECT_EQ(chat->sent.size(), 3u);
    // The draw dialog's announcement goes the same way.
    GachaDialogLinks::Of(*app)->SendSystemMessage("<#FFD45AFF>Sword</color> acquired");
    // The markup must arrive unchanged on the system channel.
    Frames(7);
    EXPECT_EQ(chat->sent.back(), "s:<#FFD45AFF>Sword</color> acquired");
}

// An operator's line is shown as it is unless it starts with the notice command. After the command
// comes a text key or a pattern with its values.
TEST_F(GameChatManagerTest, NoticesAreShownOnlyFromAnOperatorAndFormattedByTheCheckedFormatter) {
    const std::string key = "Common_UI_Acquired";
    struct Case {
        std::string sender;
        std::string content;
        std::vector<std::string> shown;
    };
    // A key alone shows its text, but a key with a single value shows nothing. With a, b and c for
    // {0} and {1} the surplus c is ignored, while {2} has no value when only a and b are given, so
    // the pattern is shown unfilled.
    const std::vector<Case> cases = {
        {"operator", "Servers restart at noon", {"Servers restart at noon"}},
        {"operator", "/notice," + key, {Text(key)}},
        {"operator", "/notice," + key + ",one", {}},
        {"operator", "/notice,{0} and {1},a,b,c", {"a and b"}},
        {"operator", "/notice,{0} and {2},a,b", {"{0} and {2}"}},  // a bad pattern shows as it is
        {"operator", "/notice", {}},
        {"12", "Servers restart at noon", {}},  // a player's forged notice
        {"", "/notice," + key, {}},
    };
    for (const Case& c : cases) {
        // Empties the list so that each case is judged by its own notice only.
        notices.clear();
        Hear("n", c.sender, c.content);
        EXPECT_EQ(notices, c.shown) << c.sender << " " << c.content;
    }
}

// The refused lines come first and the state is checked after them, so the true at the end can
// only come from the last command.
TEST_F(GameChatManagerTest, AdminCommandsAreObeyedOnlyFromAnOperator) {
    Hear("a", "12", "/kick");
    Hear("a", "12", "/none,0.0.1");
    Hear("c", "12", "/kick");  // a kick typed into the chat is only a line
    EXPECT_FALSE(server->IsForceReleasing());
    // A version command without a version does nothing, and neither does one naming 1.0.5, the
    // current version.
    Hear("a", "operator", "/none");
    Hear("a", "operator", "/none,1.0.5");
    EXPECT_FALSE(server->IsForceReleasing());
    // A version other than the current one ends the game just as a kick does.
    Hear("a", "operator", "/none,1.0.6");
    EXPECT_TRUE(server->IsForceReleasing());
}

TEST_F(GameChatManagerTest, AdminLinesAreIgnoredInDevelopWhoeverSendsThemWhileNoticesStillShow) {
    SetBuild(BuildEnvironmentEnum::Develop);
    // Tries an operator, a player and an empty sender id, each with both commands, so the result
    // cannot depend on who sent the line.
    for (const std::string& sender : {std::string("operator"), std::string("12"), std::string()}) {
        Hear("a", sender, "/kick");
        Hear("a", sender, "/none,0.0.1");
    }
    EXPECT_FALSE(server->IsForceReleasing());
    // Only the admin channel is shut in Develop; a notice still needs an operator.
    Hear("n", "12", "Free gems for everyone");
    Hear("n", "operator", "Servers restart at noon");
    EXPECT_EQ(notices, (std::vector<std::string>{"Servers restart at noon"}));
    // The same line outside Develop is obeyed, so the environment alone held it back.
    SetBuild(BuildEnvironmentEnum::QA);
    Hear("a", "operator", "/kick");
    EXPECT_TRUE(server->IsForceReleasing());
}

// Lines in `stored` raise no event, so the manager can learn of them only by asking for the
// history, which it does on connecting and on resuming.
TEST_F(GameChatManagerTest, AResumeAppliesTheNewestAdminLineAgain) {
    SetBuild(BuildEnvironmentEnum::Stage);
    chat->stored.push_back({"a", {"operator", "Operator"}, "/none,1.0.5"});
    manager->InitGameChat();
    Frames(2);
    EXPECT_FALSE(server->IsForceReleasing()) << "the current version changes nothing";
    // A kick written while the game was away is read when it comes back, not before.
    chat->stored.push_back({"a", {"operator", "Operator"}, "/kick"});
    Frames(2);
    EXPECT_FALSE(server->IsForceReleasing());
    // The pause and resume make the manager ask again. The kick is now the newest admin line and
    // counts instead of the older version line.
    app->SetPaused(true);
    app->SetPaused(false);
    Frames(2);
    EXPECT_TRUE(server->IsForceReleasing());
}

TEST_F(GameChatManagerTest, TheHistoryIsReplayedOldestFirstEvenWhenTheConnectionNeverCame) {
    // Stored oldest first, but the service answers newest first, so the expected order holds only
    // if the manager turns the answer round.
    for (int i = 1; i <= 3; ++i) chat->stored.push_back({"c", {"12", "Brun"}, "line " + std::to_string(i)});
    chat->stored.push_back({"c", {"13", "Cara"}, "blocked"});
    chat->stored.push_back({"s", {"12", "Brun"}, "a system line is no chat history"});
    // Each entry holds the blocking player's uid, then the blocked one's, so the line from 13 must
    // be missing from the replay.
    ChatDataManager::Instance()->RefreshChatBlockData({{7, 13, "Cara"}});
    // Never connected: the replay waits its ten seconds and then asks all the same.
    manager->SetDefaultChat();
    // Stops just short of the ten seconds; the next step passes them by a tenth of a second, which
    // pins the wait from both sides.
    Seconds(9.9);
    EXPECT_TRUE(chats.empty());
    Seconds(0.2);
    std::vector<std::string> heard;
    for (const Event::ShowChatMessageMsg& msg : chats) heard.push_back(msg.ChatMessage);
    EXPECT_EQ(heard, (std::vector<std::string>{"line 1", "line 2", "line 3"}));
    // The replay covers the chat channel only, so the stored system line raises nothing.
    EXPECT_TRUE(systems.empty());
}

// The command was written before the game connected, so it takes effect through the history read
// on connecting, not through a received message.
TEST_F(GameChatManagerTest, TheOperatorsKickEndsTheGameAndIsReadAgainAtConnect) {
    chat->stored.push_back({"a", {"operator", "Operator"}, "/kick"});
    manager->InitGameChat();
    Frames(2);
    EXPECT_TRUE(server->IsForceReleasing());
}

TEST_F(GameChatManagerTest, ChatLinesCarryTheirSenderAndBlockedPlayersAreDropped) {
    manager->InitGameChat();
    Frames(2);
    Hear("c", "7", "mine");
    Hear("c", "12", "theirs");
    // This sender id is not a number, so the line is still shown, but with uid -1.
    Hear("c", "guest", "odd id");
    Hear("s", "12", "<#FFD45AFF>Sword</color> acquired");
    ASSERT_EQ(chats.size(), 3u);
    EXPECT_TRUE(chats[0].IsMyMessage);
    EXPECT_EQ(chats[0].UID, 7);
    EXPECT_FALSE(chats[1].IsMyMessage);
    EXPECT_EQ(chats[1].UID, 12);
    EXPECT_EQ(chats[1].NickName, "Name12");
    EXPECT_EQ(chats[2].UID, -1);
    ASSERT_EQ(systems.size(), 1u);
    EXPECT_EQ(systems[0].NickName, "Name12");

    // The player's own uid, 7, is left out of the report even though the list names it. On the
    // second refresh 12 was already blocked, so that report is empty.
    ChatDataManager::Instance()->RefreshChatBlockData({{7, 12, "Brun"}, {7, 7, "Alda"}});
    ChatDataManager::Instance()->RefreshChatBlockData({{7, 12, "Brun"}});
    EXPECT_EQ(blocked, (std::vector<std::vector<int>>{{12}, {}}));
    // Drops the three lines heard before the block, so the count below covers only the lines sent
    // after it.
    chats.clear();
    Hear("c", "12", "dropped");
    Hear("c", "7", "my own line is never dropped");
    ASSERT_EQ(chats.size(), 1u);
    EXPECT_EQ(chats[0].ChatMessage, "my own line is never dropped");
}

// Also covers lifting a block that does not exist: 99 is not on the list, so there is nothing to
// ask the server for.
TEST_F(GameChatManagerTest, BlockingOneselfOrABlockedPlayerSendsNothing) {
    ChatDataManager::Instance()->RefreshChatBlockData({{7, 12, "Brun"}});
    // Compared as a difference, because the fixture may already have sent requests of its own.
    std::size_t before = http->sent.size();
    ChatDataManager::Instance()->API_Player_Chat_BlockRequest(7);
    ChatDataManager::Instance()->API_Player_Chat_BlockRequest(12);
    ChatDataManager::Instance()->API_Player_Chat_UnBlockRequest(99);
    // Gives a request that was only queued the time to go out, so that an unchanged count means
    // something.
    Frames(2);
    EXPECT_EQ(http->sent.size(), before);
}

}  // namespace
}  // namespace Varnholt
