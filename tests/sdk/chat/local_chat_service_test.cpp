// Two games talk through one server: each runs the local chat service in an application of its own,
// against the real server rules answered in-process, and hears the other's lines as the server stamped
// them, and the operator's.

#include "sdk/chat/local_chat_service.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "base/json_value.h"
#include "engine/host/program_folder.h"
#include "engine/platform/in_process_http_client.h"
#include "server/in_process_server.h"
#include "server/storage/chat_store.h"

namespace Varnholt {
namespace {

// Connects two complete games to one in-process server and follows chat lines from one to the
// other. Each Game signs in through the server's own requests, then gives its chat service an HTTP
// client whose requests Forward passes straight to the server. Replies come in only while that
// game's application is stepped, so the two games advance separately and a test must step the one
// that is to hear something. What arrives is collected in `heard` and `errors`.
engine::HttpResult Forward(server::InProcessServer& game, const engine::HttpRequest& request) {
    server::ServerReply reply =
        game.Answer(request.method, request.url, request.headers.Get("Authorization"), request.body);
    engine::HttpResult result;
    result.outcome = engine::HttpOutcome::Response;
    result.status = reply.status;
    result.body = std::move(reply.body);
    return result;
}

// Reads a top-level member as text, whether the server wrote it as a string or as an integer. A
// body that doesn't parse, or has no such member, gives an empty text instead of an error, so a
// failed step shows up later.
std::string Member(const server::ServerReply& reply, std::string_view key) {
    std::optional<base::JsonValue> body = base::JsonValue::Parse(reply.body);
    std::string text;
    if (body)
        if (std::optional<base::JsonReader> member = body->Member(key)) {
            if (!member->Read(text)) {
                std::int64_t number = 0;
                if (member->Read(number)) text = std::to_string(number);
            }
        }
    return text;
}

/// One game: its application, its HTTP client and chat service, and what it heard.
struct Game {
    // Signs a new player in before the chat service exists. Each request needs the result of an
    // earlier one: the sign-in gives member id and token, creating the player gives the uid and a
    // first session token, and login exchanges that for the token used from then on.
    Game(server::InProcessServer& server, const std::string& name, const std::string& secret)
        : http([&server](const engine::HttpRequest& request) { return Forward(server, request); }) {
        const std::string base = "http://127.0.0.1:3013/";
        auto post = [&](std::string path, std::string body, std::string bearer = "") {
            return server.Answer("POST", base + path, bearer.empty() ? "" : "Bearer " + bearer, std::move(body));
        };
        server::ServerReply signIn = post("sdk/v1/sign-in", fmt::format(R"({{"provider":9,"secret":"{}"}})", secret));
        std::string member = Member(signIn, "member_id");
        post("api/v1/player-auth",
             fmt::format(R"({{"member_id":"{}","token":"{}","is_cheat":false}})", member, Member(signIn, "token")));
        server::ServerReply created =
            post("api/v1/player-knight-create", fmt::format(R"({{"member_id":"{}","is_cheat":false}})", member));
        std::optional<base::JsonValue> body = base::JsonValue::Parse(created.body);
        std::int64_t number = 0;
        // The uid lies inside the `player` object, out of Member's reach. If a step failed, it
        // stays 0, which the test checks first.
        if (body)
            if (std::optional<base::JsonReader> player = body->Member("player"))
                if (std::optional<base::JsonReader> id = player->Member("player_uid")) id->Read(number);
        uid = static_cast<int>(number);
        server::ServerReply login = post("api/v1/login", fmt::format(R"({{"player_uid":{},"refresh_token":""}})", uid),
                                         Member(created, "session_token"));
        // From here the login's token is the valid one to send; the name request and all chat
        // requests carry it.
        bearer = Member(login, "session_token");
        post("api/v1/player-set-name",
             fmt::format(R"({{"player_uid":{},"player_name":"{}","is_cheat":false}})", uid, name), bearer);

        // Polling inside the frame means callbacks run only during `app.Frame`, never inside a
        // chat call.
        app.AddSystem(engine::Phase::Results, [this] { http.Poll(); });
        LocalChatSetup setup;
        setup.http = &http;
        setup.serverAddress = [base] { return base; };
        // This function and the others holding `this` read the members when called, so a Game must
        // stay at the address where it was built.
        setup.authorization = [this] { return "Bearer " + bearer; };
        setup.playerUid = [this] { return uid; };
        // Pairs the id that callers subscribe with to the channel name the server knows.
        setup.channels = {{"chat-id", "chat"}, {"system-id", "system"}, {"notice-id", "notice"}, {"admin-id", "admin"}};
        chat = std::make_unique<LocalChatService>(app, std::move(setup));
        ChatServiceEvents events;
        events.message = [this](const ChatSdkMessage& message) { heard.push_back(message); };
        events.error = [this](const std::string&, const ChatSdkError& error) { errors.push_back(error.message); };
        chat->SetEvents(std::move(events));
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) app.Frame(1.0 / 60.0);
    }

    // The application and the HTTP client stand before `chat`, which refers to both, so they are
    // destroyed after it.
    engine::Application app;
    engine::InProcessHttpClient http;
    std::unique_ptr<LocalChatService> chat;
    int uid = 0;
    std::string bearer;
    std::vector<ChatSdkMessage> heard;
    std::vector<std::string> errors;
};

TEST(LocalChatService, TwoGamesOnOneServerHearEachOtherAndTheOperator) {
    // Both functions return constants, so neither value varies from one run to the next.
    server::InProcessServer server(engine::ProgramFolder().parent_path() / "content",
                                   {[] { return 1767225600.0; }, [](double) { return 0; }}, 1, false);
    Game alda(server, "Alda", "device-secret-of-alda-0001");
    Game brun(server, "Brun", "device-secret-of-brun-0001");
    // A uid of 0 means that some sign-in step failed, and everything after would fail for an
    // unclear reason.
    ASSERT_NE(alda.uid, 0);
    ASSERT_NE(brun.uid, alda.uid);

    // A line sent before Brun connects is history to him, not news.
    alda.chat->Initialize("project");
    alda.chat->Connect(std::to_string(alda.uid), nullptr);
    // A few frames are enough for one request and its reply; connecting has to be finished before
    // anything is sent.
    alda.Frames(3);
    ASSERT_TRUE(alda.chat->IsConnected());
    alda.chat->Subscribe("chat-id");
    alda.chat->SendMessage("chat-id", "before you came");
    alda.Frames(3);

    std::string connectedAs;
    brun.chat->Initialize("project");
    brun.chat->Connect(std::to_string(brun.uid), [&](const std::string& member, const ChatSdkError* error) {
        connectedAs = error ? "error" : member;
    });
    brun.Frames(3);
    EXPECT_EQ(connectedAs, std::to_string(brun.uid));
    // Brun listens to all four channels, so hearing just one line also proves that the refused
    // notice reached nobody.
    for (const char* channel : {"chat-id", "system-id", "notice-id", "admin-id"}) brun.chat->Subscribe(channel);

    alda.chat->SendMessage("chat-id", "hello <#FF0000FF>Brun</color>");
    alda.chat->SendMessage("notice-id", "/kick");  // the server keeps the notice channel to the operator
    alda.Frames(3);
    // Seventy frames are about 1.17 s of game time, where three are enough for a reply. New lines
    // from others take this longer wait to arrive.
    brun.Frames(70);
    ASSERT_EQ(brun.heard.size(), 1u);
    EXPECT_EQ(brun.heard[0].channel_id, "chat-id");
    EXPECT_EQ(brun.heard[0].sender.id, std::to_string(alda.uid));
    EXPECT_EQ(brun.heard[0].sender.name, "Alda");
    // The colour markup must come through unchanged, both here and in the history.
    EXPECT_EQ(brun.heard[0].content, "hello <#FF0000FF>Brun</color>");
    EXPECT_FALSE(alda.errors.empty()) << "the refused notice is reported";

    // The sender hears its own line too, and the history holds only what came before the connect.
    alda.Frames(70);
    ASSERT_FALSE(alda.heard.empty());
    EXPECT_EQ(alda.heard.back().content, "hello <#FF0000FF>Brun</color>");
    std::vector<std::string> history;
    // History comes back newest first, and includes the line from before Brun connected that he
    // was never told about.
    brun.chat->GetMessages("chat-id", 0, 50, true, [&](const std::vector<ChatSdkMessage>& list, const ChatSdkError*) {
        for (const ChatSdkMessage& message : list) history.push_back(message.content);
    });
    brun.Frames(2);
    EXPECT_EQ(history, (std::vector<std::string>{"hello <#FF0000FF>Brun</color>", "before you came"}));

    // The operator speaks from the server's command line, into the store the server runs on.
    brun.heard.clear();
    ASSERT_TRUE(server.Answer("GET", "http://127.0.0.1:3013/", "", "").status == 200);
    EXPECT_EQ(server::ChatStore::Say(server.DataFolder(), "notice", "Servers restart at noon"), "");
    brun.Frames(70);
    ASSERT_EQ(brun.heard.size(), 1u);
    EXPECT_EQ(brun.heard[0].channel_id, "notice-id");
    // An operator's line has this fixed word as its sender where a player's line has a uid.
    EXPECT_EQ(brun.heard[0].sender.id, "operator");
}

// The empty setup has no HTTP client. The error text is still empty right after Connect and filled
// one frame later, so the failure is reported, but not while the caller is still inside its call.
TEST(LocalChatService, WithoutANetworkEveryCallFailsOnALaterFrame) {
    engine::Application app;
    LocalChatService chat(app, LocalChatSetup{});
    std::string error;
    chat.Connect("1",
                 [&](const std::string&, const ChatSdkError* failure) { error = failure ? failure->message : ""; });
    EXPECT_EQ(error, "") << "never inside the call";
    app.Frame(1.0 / 60.0);
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(chat.IsConnected());
}

}  // namespace
}  // namespace Varnholt
