// The request routine: send ids, headers, time-outs and re-sends, duplicate answers, HTTP errors and
// the busy overlay, on a scripted HTTP client and hand-stepped frames.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "app/messages/global_ui_messages.h"
#include "base/log_capture.h"
#include "net/server_fixture.h"
#include "ui/global/global_content.h"

namespace Varnholt::test {
namespace {

using ::testing::HasSubstr;

// Drives the request routine with answers placed by hand and checks what is sent, delivered,
// logged and shown. A request keeps its id in m_retryProtocol until its outcome is settled; a
// re-send goes out under the same id, which is how several sends lead to one callback. Answer
// takes the index of a send in http->sent, not the id, and the answer is picked up when frames
// run. Once a forced quit has begun, no reply is delivered and no new request is accepted.
constexpr const char* kFinish = R"({"player_uid":7,"battle_token":"secret","retry_count":0,"is_cheat":true})";

// Counts lines, not occurrences: a line that holds the text twice counts once.
int CountContaining(const std::vector<std::string>& lines, std::string_view text) {
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != l.npos; }));
}

class TransportTest : public ServerFixture {};

TEST_F(TransportTest, IdsCountFromOneAndAnswersComeInAnyOrderOnALaterFrame) {
    Send(R"({"n":1})");
    Send(R"({"n":2})");
    ASSERT_EQ(http->sent.size(), 2u) << "both are on their way when the calls return";
    EXPECT_EQ(server->m_protocalSendCount, 2);
    // An id is listed from the send until its answer is handled; the same map is checked to be
    // empty below.
    EXPECT_TRUE(server->m_retryProtocol.contains(1) && server->m_retryProtocol.contains(2));
    http->Answer(1, ScriptedHttpClient::Ok(R"({"value":"second"})"));
    http->Answer(0, ScriptedHttpClient::Ok(R"({"value":"first"})"));
    EXPECT_TRUE(replies.empty()) << "nothing is called back inside the send";
    Frames(1);
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[0].value, "first");  // the client polls in send order
    EXPECT_EQ(replies[1].value, "second");
    EXPECT_TRUE(server->m_retryProtocol.empty());
    // More frames would bring out a second delivery of the same answer.
    Frames(5);
    EXPECT_EQ(replies.size(), 2u) << "each is delivered once";
}

TEST_F(TransportTest, HeadersCarryTheBearerOnlyOnceOneIsSet) {
    Send("{}");
    // Set between the two sends: the headers are put together when a request goes out, so the
    // first one stays without a bearer.
    server->m_postHeader_Authorization_Value = "Bearer abc";
    Send("{}");
    const engine::HttpRequest& first = http->sent[0].request;
    EXPECT_EQ(first.method, "POST");
    EXPECT_EQ(first.url, "http://127.0.0.1:3013/api/v1/test");
    EXPECT_EQ(first.headers.Get("accept"), "application/json");
    EXPECT_EQ(first.headers.Get("Content-Type"), "application/json");
    EXPECT_FALSE(first.headers.Has("Authorization"));
    EXPECT_EQ(http->sent[1].request.headers.Get("Authorization"), "Bearer abc");
}

// A battle finish is re-sent after 2 s of game time with its retry_count raised, three sends at most.
TEST_F(TransportTest, ABattleFinishAnsweredInTimeIsSentOnce) {
    Send(kFinish);
    // 1.5 s is inside the 2 s limit, and the 3 s after the answer run well past it, so a timer
    // that had not been stopped would send again.
    Seconds(1.5);
    http->Answer(0, ScriptedHttpClient::Ok("{}"));
    Seconds(3);
    EXPECT_EQ(http->sent.size(), 1u);
    EXPECT_EQ(replies.size(), 1u);
    EXPECT_FALSE(GlobalContent::IsBuffering());
}

TEST_F(TransportTest, TheLateFirstAnswerWinsAndTheResentOneIsDropped) {
    LogCapture log;
    Send(kFinish);
    Seconds(2.1);
    ASSERT_EQ(http->sent.size(), 2u);
    // Just the number changes, from 0 to 1; the other fields keep their values and order.
    EXPECT_EQ(http->sent[1].request.body,
              R"({"player_uid":7,"battle_token":"secret","retry_count":1,"is_cheat":true})");
    // The id is still 1. Its entry holds the number of re-sends so far, the same number that went
    // into the body.
    EXPECT_EQ(server->m_retryProtocol.at(1), 1);
    EXPECT_TRUE(GlobalContent::IsBuffering()) << "the re-send shows the busy overlay";
    EXPECT_EQ(CountContaining(log.errors, "리트라이보냄 : "), 1);
    EXPECT_EQ(CountContaining(log.errors, "secret"), 0) << "the battle token is masked";

    // Makes 3.0 s in all. The second send's own limit ends at about 4 s, so no third one is out
    // yet.
    Seconds(0.9);
    http->Answer(0, ScriptedHttpClient::Ok(R"({"value":"late"})"));
    Frames(1);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].value, "late");
    EXPECT_FALSE(server->m_retryProtocol.contains(1));
    EXPECT_FALSE(GlobalContent::IsBuffering());
    Frames(1);
    EXPECT_TRUE(http->sent[1].aborted) << "the re-send still in flight is aborted at its next poll";
    EXPECT_EQ(CountContaining(log.errors, "이미 받은 프로토콜"), 1);
    // Long enough for a further time-out to show if one of the two sends were still being timed.
    Seconds(5);
    EXPECT_EQ(http->sent.size(), 2u);
    EXPECT_EQ(replies.size(), 1u);
}

TEST_F(TransportTest, ADuplicateAnswerOfTheSameFrameIsDropped) {
    LogCapture log;
    Send(kFinish);
    Seconds(2.1);
    ASSERT_EQ(http->sent.size(), 2u);
    // Both answers are ready on the same frame. The send polled first wins and settles the id, so
    // the other finds it gone and is only logged.
    http->Answer(0, ScriptedHttpClient::Ok(R"({"value":"a"})"));
    http->Answer(1, ScriptedHttpClient::Ok(R"({"value":"b"})"));
    Frames(2);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].value, "a");
    EXPECT_EQ(CountContaining(log.errors, "이미 받은 프로토콜"), 1);
}

TEST_F(TransportTest, AnUnansweredFinishIsSentThreeTimesThenTheGameQuits) {
    LogCapture log;
    Send(kFinish);
    std::vector<int> sendFrames;
    // Twelve seconds merely bound the loop. The sends go out at 0, 2 and 4 s and the last one
    // waits 2 s more, so the break comes at about 6 s.
    for (int frame = 1; frame <= 60 * 12; ++frame) {
        std::size_t before = http->sent.size();
        Frames(1);
        if (http->sent.size() != before) sendFrames.push_back(frame);
        if (server->m_doForceRelease && sendFrames.size() == 2) {
            EXPECT_GE(frame, 6 * 60) << "the quit comes once the third send has waited 2 s";
            EXPECT_LE(frame, 6 * 60 + 3);
            break;
        }
    }
    // The first send happened before the loop, so two entries here mean three sends.
    ASSERT_EQ(sendFrames.size(), 2u);
    EXPECT_NEAR(sendFrames[0], 2 * 60, 3);
    EXPECT_NEAR(sendFrames[1], 4 * 60, 3);
    EXPECT_THAT(http->sent[2].request.body, HasSubstr(R"("retry_count":2)"));
    EXPECT_TRUE(server->m_doForceRelease);
    http->Answer(2, ScriptedHttpClient::Ok("{}"));
    // The countdown of the quit takes 5 s, so 6 s are enough to reach its end.
    Seconds(6);
    EXPECT_TRUE(replies.empty()) << "an answer after the quit began is dropped";
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(CountContaining(log.errors, "종료"), 1);
}

// The key decides, not the text: retry_count as a value or inside a nested object has no effect,
// and such a request simply goes on waiting for its first answer.
TEST_F(TransportTest, OnlyATopLevelRetryCountMakesARequestResendable) {
    struct Case {
        const char* body;
        bool resent;
    } cases[] = {
        {R"({"player_uid":7,"player_name":"retry_count"})", false},
        {R"({"player_uid":7,"inner":{"retry_count":0}})", false},
        {R"({"player_uid":7,"retry_count":0})", true},
    };
    for (const Case& c : cases) {
        http->sent.clear();
        Send(c.body);
        // Past the first time-out and short of the second at 4 s, so a request that can be re-sent
        // shows exactly two sends.
        Seconds(2.5);
        EXPECT_EQ(http->sent.size(), c.resent ? 2u : 1u) << c.body;
        // Settles what is open before the next case, whose count would otherwise include a late
        // re-send of this one.
        for (std::size_t i = 0; i < http->sent.size(); ++i) http->Answer(i, ScriptedHttpClient::Ok("{}"));
        Frames(2);
    }
}

TEST_F(TransportTest, ARefusedConnectionIsSentAgainFromTheNextFrameUntilItGoesThrough) {
    LogCapture log;
    int frame = 0;
    std::vector<int> refusedIn, sentIn;
    http->responder = [&](const engine::HttpRequest&) -> std::optional<engine::HttpResult> {
        // Five refusals are more than the three sends a timed-out battle finish gets, and the body
        // has no retry_count: a request that was refused is repeated without either limit.
        if (refusedIn.size() < 5) {
            refusedIn.push_back(frame);
            return ScriptedHttpClient::Refused();
        }
        return ScriptedHttpClient::Ok(R"({"value":"through"})");
    };
    server->m_postHeader_Authorization_Value = "Bearer session-secret";
    Send(R"({"player_uid":7,"token":"platform-secret"})");
    EXPECT_EQ(http->sent.size(), 1u) << "the call returns after one send";
    for (frame = 1; frame <= 30 && replies.empty(); ++frame) {
        std::size_t before = http->sent.size();
        Frames(1);
        // before is the size at the start of the frame, so the sends added during it are stamped
        // with its number.
        for (std::size_t i = before; i < http->sent.size(); ++i) sentIn.push_back(frame);
    }
    ASSERT_EQ(refusedIn.size(), 5u);
    ASSERT_EQ(sentIn.size(), 5u);
    // The first send is refused in frame 0 and repeated in frame 1, refused there and repeated in
    // frame 2, and so on up to frame 5, which goes through.
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(sentIn[i], refusedIn[i] + 1) << "re-send " << i << " waits for the frame after its refusal";
    EXPECT_EQ(http->sendsInsidePoll, 0);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].value, "through");
    EXPECT_EQ(CountContaining(log.errors, "refused"), 5);
    EXPECT_EQ(CountContaining(log.errors, "platform-secret"), 0) << "the platform token is masked";
    EXPECT_EQ(CountContaining(log.errors, "session-secret"), 0) << "the bearer is never logged";
    EXPECT_TRUE(server->m_retryProtocol.empty());
}

TEST_F(TransportTest, ARefusalWhileTheNetworkGoesAwayWaitsForItBeforeSendingAgain) {
    int notices = 0;
    app->GetBus().AddListener<Event::GlobalNoticeMsg>("", *server, [&](const Event::GlobalNoticeMsg&) { ++notices; });
    Send(R"({"n":1})");
    http->Answer(0, ScriptedHttpClient::Refused());
    // Switched off before a frame has run, so the routine finds the refusal and the missing
    // network together.
    http->reachable = false;
    Seconds(1);
    EXPECT_EQ(http->sent.size(), 1u) << "the re-send waits for the network";
    EXPECT_EQ(notices, 1);
    http->reachable = true;
    Frames(1);
    // The request is kept with its body while it waits, and one frame with the network back is
    // enough to send it.
    ASSERT_EQ(http->sent.size(), 2u);
    EXPECT_EQ(http->sent[1].request.body, R"({"n":1})");
    http->Answer(1, ScriptedHttpClient::Ok(R"({"value":"back"})"));
    Frames(1);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].value, "back");
}

TEST_F(TransportTest, WithoutANetworkOneNoticeShowsAtATime) {
    struct {
        int notices = 0;
    } listener;
    app->GetBus().AddListener<Event::GlobalNoticeMsg>("", *server,
                                                      [&](const Event::GlobalNoticeMsg&) { ++listener.notices; });
    http->reachable = false;
    Send("{}");
    Send("{}");
    Send("{}");
    // One second is too short for the notice to repeat; three requests that each showed their own
    // would give 3 here.
    Frames(60);
    EXPECT_EQ(listener.notices, 1) << "three waiting requests, one second: one notice";
    EXPECT_TRUE(http->sent.empty());
    // Four seconds in all, within which the notice is due again exactly once.
    Seconds(3);
    EXPECT_EQ(listener.notices, 2) << "it comes back while the network stays away";
    http->reachable = true;
    Frames(1);
    EXPECT_EQ(http->sent.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) http->Answer(i, ScriptedHttpClient::Ok("{}"));
    Frames(1);
    EXPECT_EQ(replies.size(), 3u);
}

// What was already waiting when the quit began still reaches the server (an account leave must), but it
// is neither sent again nor delivered, and nothing new goes out.
TEST_F(TransportTest, ASlowedGameStillShowsOneNoticeAtATime) {
    int notices = 0;
    app->GetBus().AddListener<Event::GlobalNoticeMsg>("", *server, [&](const Event::GlobalNoticeMsg&) { ++notices; });
    // At a quarter of the speed the 8 s below count as 2 s. Measured in real time a second notice
    // would be due by then, as it is within 4 s in the test above, so the interval must follow
    // game time.
    app->GetTime().timeScale = 0.25;
    http->reachable = false;
    Send("{}");
    Seconds(8);  // two seconds of game time: the first notice is still on screen
    EXPECT_EQ(notices, 1);
}

TEST_F(TransportTest, ARequestWaitingForTheNetworkWhenTheQuitBeginsGoesOutButIsNotDelivered) {
    LogCapture log;
    http->reachable = false;
    Send(kFinish);
    Frames(2);
    // The finish is already held by the routine at this point, while the next Send comes after the
    // quit began; that is why one request goes out and not two.
    server->PlayForceRelease();
    Send("{}");
    http->reachable = true;
    Frames(1);
    ASSERT_EQ(http->sent.size(), 1u);
    EXPECT_EQ(http->sent[0].request.body, kFinish);
    // Longer than the 2 s limit, and the body has a retry_count, so without the quit a re-send
    // would be due.
    Seconds(3);
    EXPECT_EQ(http->sent.size(), 1u) << "no re-send after the quit began";
    EXPECT_EQ(CountContaining(log.errors, "리트라이보냄"), 0);
    EXPECT_FALSE(GlobalContent::IsBuffering());
    http->Answer(0, ScriptedHttpClient::Ok("{}"));
    Frames(1);
    EXPECT_TRUE(replies.empty());
}

TEST_F(TransportTest, AnHttpErrorAnswersTheCallerOnceWithAFailureAnd401AnswersNothing) {
    struct Case {
        int status;
        bool quits;
    } cases[] = {{500, false}, {404, false}, {413, false}, {401, true}};
    // 401 has to stay last: it starts the forced quit, after which this manager takes no further
    // request.
    for (const Case& c : cases) {
        LogCapture log;
        replies.clear();
        // Ids rise by one, so this is the id the next Send will get.
        const std::int64_t id = server->m_protocalSendCount + 1;
        Send(R"({"player_uid":7})");
        // http->sent grows over the cases, so the last index is the request just made.
        http->Answer(http->sent.size() - 1, ScriptedHttpClient::Status(c.status));
        Frames(1);
        EXPECT_EQ(server->m_doForceRelease, c.quits) << c.status;
        EXPECT_EQ(CountContaining(log.errors, fmt::format("HTTP {}", c.status)), 1);
        if (c.quits) {
            EXPECT_TRUE(replies.empty()) << "the forced quit delivers nothing";
            continue;
        }
        ASSERT_EQ(replies.size(), 1u) << c.status;
        // The caller gets a normal response object with this code and the status as its message,
        // so it can handle an HTTP error like an error sent by the server.
        EXPECT_EQ(replies[0].error_code, OrvServer_Define::DroppedRequestErrorCode);
        EXPECT_EQ(replies[0].error_message, fmt::format("HTTP {}", c.status));
        EXPECT_FALSE(server->m_retryProtocol.contains(id)) << "the id is settled";
    }
}

TEST_F(TransportTest, TwoRejectedSessionsInOneFrameStartOneQuitAndNothingIsSentAfter) {
    LogCapture log;
    Send("{}");
    Send("{}");
    Send("{}");
    // Three outcomes are ready for one frame. The first 401 begins the quit, the second finds it
    // begun, and the good answer is dropped.
    http->Answer(0, ScriptedHttpClient::Status(401));
    http->Answer(1, ScriptedHttpClient::Status(401));
    http->Answer(2, ScriptedHttpClient::Ok("{}"));
    Frames(1);
    EXPECT_EQ(CountContaining(log.errors, "종료"), 1);
    EXPECT_TRUE(replies.empty()) << "an answer in flight is dropped once the quit began";
    Send("{}");
    // Still the three from the start: the Send after the quit did not reach the client.
    EXPECT_EQ(http->sent.size(), 3u);
    server->PlayForceRelease_Update();
    EXPECT_EQ(CountContaining(log.errors, "종료"), 1) << "a second trigger does nothing";
}

TEST_F(TransportTest, AnHttpErrorOfOneSendWaitsForTheOtherSendsOfItsIdAndTheCallerHearsOnce) {
    Send(kFinish);
    Seconds(2.1);
    ASSERT_TRUE(GlobalContent::IsBuffering());
    // One of two sends has failed, so the id stays open and the overlay stays up. Answering the
    // caller now would turn a success of the other send into a duplicate.
    http->Answer(0, ScriptedHttpClient::Status(500));
    Frames(1);
    EXPECT_TRUE(GlobalContent::IsBuffering()) << "the re-send is still on its way";
    EXPECT_TRUE(replies.empty()) << "the re-send may still be answered";
    http->Answer(1, ScriptedHttpClient::Status(500));
    Frames(1);
    EXPECT_FALSE(GlobalContent::IsBuffering());
    ASSERT_EQ(replies.size(), 1u) << "the last send's error is the caller's failure";
    EXPECT_EQ(replies[0].error_code, OrvServer_Define::DroppedRequestErrorCode);

    // A failure that settles an id makes a later answer of another of its sends a duplicate.
    replies.clear();
    Send(kFinish);
    Seconds(2.1);
    // Indexes 2 and 3, because the list still holds the two sends from the first half.
    http->Answer(2, ScriptedHttpClient::Ok(R"({"value":"late"})"));
    http->Answer(3, ScriptedHttpClient::Status(500));
    Frames(1);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].value, "late") << "the success wins; the error of the other send is dropped";
    EXPECT_EQ(server->m_doForceRelease, false);
}

TEST_F(TransportTest, AReplyThatDoesNotReadIsLoggedAndAnsweredAsAFailure) {
    LogCapture log;
    Send("{}");
    // Well-formed JSON with wrong types: value is a number and error_code a string. The HTTP side
    // succeeded, yet the caller gets the same failure code as for an HTTP error.
    http->Answer(0, ScriptedHttpClient::Ok(R"({"value": 12, "error_code": "x"})"));
    Frames(1);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].error_code, OrvServer_Define::DroppedRequestErrorCode);
    EXPECT_EQ(replies[0].value, "") << "nothing of the broken body is handed on";
    EXPECT_EQ(CountContaining(log.errors, "does not read"), 1);
}

TEST_F(TransportTest, AReplyThatDoesNotReadNeverShowsItsTokenInTheLog) {
    // The cases are a wrong type on the token itself, a body cut off inside the token, and a wrong
    // type on another field. The log must still help: it names the field or calls the body
    // malformed, and it quotes a found value where that is not the token.
    struct Case {
        const char* body;
        const char* hidden;  // must not be logged
        const char* shown;   // must be
    } cases[] = {
        {R"({"session_token":987654})", "987654", "LoginResponse.session_token: expected a string"},
        {R"({"error_code":0,"session_token":"half-a-sec)", "half-a-sec", "malformed"},
        {R"({"error_code":"x","session_token":"whole-secret"})", "whole-secret", R"(found "x")"},
    };
    for (const Case& c : cases) {
        // A capture for each case keeps the counts below from including lines of the case before.
        LogCapture log;
        std::optional<LoginResponse> delivered;
        // Sent as a LoginResponse, which has the session_token field that the Send helper's reply
        // type is not used for here.
        server->SendWebRequest<LoginResponse>(server->Url("api/v1/login"), "{}",
                                              [&](LoginResponse reply) { delivered = reply; });
        http->Answer(http->sent.size() - 1, ScriptedHttpClient::Ok(c.body));
        Frames(1);
        ASSERT_TRUE(delivered) << c.body;
        EXPECT_EQ(delivered->error_code, OrvServer_Define::DroppedRequestErrorCode) << c.body;
        EXPECT_EQ(delivered->session_token, "") << "only the failure is handed on: " << c.body;
        EXPECT_EQ(CountContaining(log.errors, c.hidden), 0) << c.body;
        EXPECT_EQ(CountContaining(log.errors, c.shown), 1) << c.body;
    }
}

TEST_F(TransportTest, TheChartVersionIsKeptFromRepliesWithACallbackAndAChangeIsLogged) {
    LogCapture log;
    server->m_lastChartVersion = "v1";
    server->SendWebRequest<TestResponse>(server->Url("api/v1/test"), "{}", nullptr);
    http->Answer(0, ScriptedHttpClient::Ok("{}", {{"chart_version", "v0"}, {"server_timestamp", "99"}}));
    Frames(1);
    EXPECT_EQ(server->m_serverChartVersion, "") << "a request without a callback reads no header";
    // The 99 from the header was not taken over; a clock set from it would read at least that
    // much.
    EXPECT_LT(server->Server_TimeStamp(), 1.0);
    Send("{}");
    http->Answer(1, ScriptedHttpClient::Ok("{}", {{"chart_version", "v2"}}));
    Frames(1);
    EXPECT_EQ(server->m_serverChartVersion, "v2");
    EXPECT_EQ(CountContaining(log.errors, "차트다시받아야하니"), 0) << "not before the charts are in use";
    // With the flag set a differing version is logged; the v2 reply before it was stored without a
    // word.
    server->m_completeChart = true;
    Send("{}");
    http->Answer(2, ScriptedHttpClient::Ok("{}", {{"chart_version", "v3"}}));
    Frames(1);
    EXPECT_EQ(CountContaining(log.errors, "차트다시받아야하니"), 1);
    // Three requests but two replies, as the first one had no callback.
    EXPECT_EQ(replies.size(), 2u);
}

TEST_F(TransportTest, TearingTheGameDownAbortsWhatIsInFlight) {
    Send(kFinish);
    Seconds(2.1);
    ASSERT_EQ(http->sent.size(), 2u);
    // Two sends of one id are open at this point. Taking the application down must abort both
    // without calling back, and the client has to outlive it, since its record is read afterwards.
    app.reset();
    EXPECT_TRUE(http->sent[0].aborted && http->sent[1].aborted);
    EXPECT_TRUE(replies.empty());
}

}  // namespace
}  // namespace Varnholt::test
