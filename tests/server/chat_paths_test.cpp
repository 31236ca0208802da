// The stand-in chat service's paths: the server stamps who speaks, keeps the operator's channels to the
// operator, refuses lines no channel takes, and bounds what it keeps.

#include <fmt/format.h>

#include "server/storage/chat_store.h"
#include "server_fixture.h"

namespace server::test {
namespace {

// Plays several named players against the chat calls and reads back through polls what the server
// kept, so a refusal is judged by the stored lines as well as by its code. Named makes a speaker,
// Send posts a line and Poll reads one or more channels from a cursor on. Operator lines take
// another way in: ChatStore::Say writes them into the same folder while the server runs.
class ChatPaths : public ServerFixture {
protected:
    // The name is pasted into the JSON as it stands, so it must hold no quote or backslash.
    TestPlayer Named(const std::string& name) {
        TestPlayer player = NewPlayer();
        base::JsonValue named =
            Body(Post("api/v1/player-set-name",
                      fmt::format(R"({{"player_uid":{},"player_name":"{}","is_cheat":false}})", player.playerUid, name),
                      player.bearer));
        EXPECT_EQ(Int(named, "error_code"), 0) << Text(named, "error_message");
        return player;
    }
    // Builds the body with the JSON writer, so line breaks and quotes in the content are escaped
    // and reach the server's own checks instead of breaking the request.
    base::JsonValue Send(const TestPlayer& player, std::string_view channel, std::string_view content) {
        base::JsonValue body;
        body.Set("player_uid", player.playerUid);
        body.Set("channel", channel);
        body.Set("content", content);
        return Body(Post("sdk/v1/chat-send", body.Dump(), player.bearer));
    }
    // Takes the channels as the text of a JSON array. The cursor is a message id, and the default
    // of 0 reads from the start of the kept history.
    base::JsonValue Poll(const TestPlayer& player, std::string_view channels, std::int64_t after = 0) {
        return Body(Post("sdk/v1/chat-messages",
                         fmt::format(R"({{"player_uid":{},"channels":{},"after":{},"limit":100}})", player.playerUid,
                                     channels, after),
                         player.bearer));
    }
};

TEST_F(ChatPaths, TheServerStampsTheSenderWhateverTheBodyClaims) {
    TestPlayer alda = Named("Alda");
    TestPlayer brun = Named("Brun");
    // Fields that name another sender are not the server's to read.
    base::JsonValue forged;
    // The uid and the bearer are Alda's own, so the line is accepted and only the sender fields
    // are false.
    forged.Set("player_uid", alda.playerUid);
    forged.Set("channel", "chat");
    forged.Set("content", "hello <#FF0000FF>all</color>");
    forged.Set("sender_id", "operator");
    forged.Set("sender_name", "Brun");
    EXPECT_EQ(Int(Body(Post("sdk/v1/chat-send", forged.Dump(), alda.bearer)), "error_code"), 0);

    base::JsonValue heard = Poll(brun, R"(["chat"])");
    ASSERT_EQ(Count(heard, "messages"), 1u);
    EXPECT_EQ(Text(heard, "messages.0.sender_id"), std::to_string(alda.playerUid));
    EXPECT_EQ(Text(heard, "messages.0.sender_name"), "Alda");
    EXPECT_EQ(Text(heard, "messages.0.content"), "hello <#FF0000FF>all</color>");  // kept as written

    // Speaking as another player needs that player's bearer.
    base::JsonValue asBrun;
    // Sent twice below: once with Alda's bearer, once with none. Both must fail before the line is
    // stored.
    asBrun.Set("player_uid", brun.playerUid);
    asBrun.Set("channel", "chat");
    asBrun.Set("content", "not me");
    EXPECT_EQ(Post("sdk/v1/chat-send", asBrun.Dump(), alda.bearer).status, 401);
    EXPECT_EQ(Post("sdk/v1/chat-send", asBrun.Dump()).status, 401);
    // Still the one line from before, so neither refused request left anything behind.
    EXPECT_EQ(Count(Poll(brun, R"(["chat"])"), "messages"), 1u);

    // A connect names the member the bearer belongs to, and where history ends.
    base::JsonValue connected =
        Body(Post("sdk/v1/chat-connect", fmt::format(R"({{"player_uid":{}}})", brun.playerUid), brun.bearer));
    EXPECT_EQ(Text(connected, "member_id"), std::to_string(brun.playerUid));
    EXPECT_EQ(Text(connected, "name"), "Brun");
    // One line has been kept so far, so the end of history is that line's id.
    EXPECT_EQ(Int(connected, "latest_id"), Int(heard, "messages.0.id"));
}

TEST_F(ChatPaths, OnlyTheOperatorWritesTheNoticeAndAdminChannels) {
    TestPlayer alda = Named("Alda");
    for (std::string_view channel : {"notice", "admin"}) {
        // The same text is accepted on the admin channel when the operator says it below, so it is
        // the speaker that is refused here and not the content.
        base::JsonValue refused = Send(alda, channel, "/kick");
        EXPECT_NE(Int(refused, "error_code"), 0) << channel;
    }
    EXPECT_EQ(Count(Poll(alda, R"(["notice","admin"])"), "messages"), 0u);

    // The operator's command line writes into the store of the running server.
    EXPECT_EQ(ChatStore::Say(folder.path, "notice", "/notice,Common_UI_Acquired"), "");
    EXPECT_EQ(ChatStore::Say(folder.path, "admin", "/kick"), "");
    // The operator's way in does not reach the players' channel, and it fails for a folder this
    // test never created.
    EXPECT_NE(ChatStore::Say(folder.path, "chat", "hello"), "");
    EXPECT_NE(ChatStore::Say(folder.path, "admin", ""), "");
    EXPECT_NE(ChatStore::Say(folder.path / "nowhere", "admin", "/kick"), "");
    base::JsonValue heard = Poll(alda, R"(["notice","admin"])");
    // Exactly the two accepted lines, in the order they were said although they lie in different
    // channels.
    ASSERT_EQ(Count(heard, "messages"), 2u);
    EXPECT_EQ(Text(heard, "messages.0.channel"), "notice");
    EXPECT_EQ(Text(heard, "messages.0.sender_id"), "operator");
    EXPECT_EQ(Text(heard, "messages.1.content"), "/kick");
    // The newest admin line alone, as a connect reads it.
    base::JsonValue newest = Body(
        Post("sdk/v1/chat-messages",
             fmt::format(R"({{"player_uid":{},"channels":["admin"],"limit":1,"newest_first":true}})", alda.playerUid),
             alda.bearer));
    EXPECT_EQ(Text(newest, "messages.0.content"), "/kick");
}

TEST_F(ChatPaths, LinesThatNoChannelTakesAreRefusedAndKeepNothing) {
    TestPlayer alda = Named("Alda");
    const std::string fifty(50, 'a');
    // With 50 characters in 150 bytes, this string tells a limit on characters from a limit on
    // bytes: the second would refuse it.
    std::string fiftyWide;
    for (int i = 0; i < 50; ++i) fiftyWide += "\xE5\xA5\xBD";  // 50 CJK characters, 150 bytes
    struct Case {
        std::string channel;
        std::string content;
        bool taken;
    };
    // On the chat channel 50 characters pass and 51 do not. Blanks alone and a line break are
    // refused, while markup is taken as plain text. The system line fails at 201 characters, and
    // the last channel is not one the server knows.
    const std::vector<Case> cases = {
        {"chat", "", false},
        {"chat", "   ", false},
        {"chat", fifty, true},
        {"chat", fifty + "a", false},
        {"chat", fiftyWide, true},
        {"chat", "two\nlines", false},
        {"chat", "<b>markup</b> is only text", true},
        {"system", std::string(201, 'x'), false},
        {"lobby", "hello", false},
    };
    std::size_t kept = 0;
    for (const Case& c : cases) {
        base::JsonValue reply = Send(alda, c.channel, c.content);
        EXPECT_EQ(Int(reply, "error_code") == 0, c.taken) << c.channel << " " << c.content.size();
        // The flag adds 0 or 1, so after this table the count stands at 3: the two lines of 50
        // characters and the markup.
        kept += c.taken;
    }
    // Bytes that are no UTF-8, sent raw: the document writer would have mended them on the way.
    ServerReply broken =
        Post("sdk/v1/chat-send",
             fmt::format("{{\"player_uid\":{},\"channel\":\"chat\",\"content\":\"\xC3\x28 x\"}}", alda.playerUid),
             alda.bearer);
    // Either answer will do, from the parser or from the chat rules. C3 opens a two-byte sequence
    // and 28 cannot continue it, so the content is not valid UTF-8.
    EXPECT_TRUE(broken.status == 400 || Int(Body(broken), "error_code") != 0);
    // Both channels are read, so the overlong system line would show here if it had been kept.
    EXPECT_EQ(Count(Poll(alda, R"(["chat","system"])"), "messages"), kept);
    // An unknown channel is refused for reading as well as for writing.
    EXPECT_NE(Int(Poll(alda, R"(["lobby"])"), "error_code"), 0);
}

TEST_F(ChatPaths, EachChannelKeepsABoundedHistoryAndPollsResumeFromTheirCursor) {
    TestPlayer alda = Named("Alda");
    // Five lines more than a channel keeps, numbered from 0, so the text of the oldest one left
    // tells how many were dropped.
    for (int i = 0; i < ChatStore::kHistory + 5; ++i) Send(alda, "chat", fmt::format("line {}", i));
    // Sent last, to show that the bound is per channel: a shared one would push another chat line
    // out and leave the total below kHistory.
    Send(alda, "system", "a system line");
    std::int64_t after = 0;
    std::size_t heard = 0;
    std::string first;
    // Five pages of up to 100 lines reach the end only while kHistory is at most 500. A larger
    // bound needs more pages here, or the total falls short.
    for (int page = 0; page < 5; ++page) {
        base::JsonValue lines = Poll(alda, R"(["chat"])", after);
        std::size_t count = Count(lines, "messages");
        if (count == 0) break;
        if (first.empty()) first = Text(lines, "messages.0.content");
        heard += count;
        // The id of the page's last line becomes the cursor, and the next poll starts after it. A
        // poll that included the cursor's own line would count it twice.
        after = Int(lines, fmt::format("messages.{}.id", count - 1));
    }
    EXPECT_EQ(heard, static_cast<std::size_t>(ChatStore::kHistory));
    EXPECT_EQ(first, "line 5");  // the oldest five went
    EXPECT_EQ(Count(Poll(alda, R"(["system"])"), "messages"), 1u);
}

}  // namespace
}  // namespace server::test
