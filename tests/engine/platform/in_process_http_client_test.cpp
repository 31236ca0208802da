// The in-process client answers on the Poll after a send, as the network one would on a later frame.

#include "engine/platform/in_process_http_client.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(InProcessHttpClientTest, AnswersOnTheNextPollOnly) {
    std::vector<std::string> served;
    // Echoes the request body and records the address, so the order of serving can be checked
    // apart from the order of the answers.
    InProcessHttpClient client([&](const HttpRequest& request) {
        served.push_back(request.url);
        return HttpResult{.outcome = HttpOutcome::Response, .status = 200, .body = request.body};
    });
    std::vector<std::string> answers;
    // This callback sends from inside Poll. The new request must wait for the following Poll,
    // which is why one is still in flight after the first.
    client.Send({.url = "/first", .body = "1"}, [&](HttpResult r) {
        answers.push_back(r.body);
        client.Send({.url = "/follow-up", .body = "3"}, [&](HttpResult r2) { answers.push_back(r2.body); });
    });
    // Aborted before any Poll, so neither the handler nor the callback runs: "/dropped" appears in
    // neither list.
    HttpHandle dropped = client.Send({.url = "/dropped"}, [&](HttpResult) { answers.push_back("dropped"); });
    client.Send({.url = "/second", .body = "2"}, [&](HttpResult r) { answers.push_back(r.body); });
    // Send only queues; the handler has not been called yet.
    EXPECT_TRUE(served.empty());
    EXPECT_TRUE(client.Abort(dropped));

    client.Poll();
    EXPECT_EQ(answers, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(client.InFlight(), 1u);
    client.Poll();
    EXPECT_EQ(answers, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(served, (std::vector<std::string>{"/first", "/second", "/follow-up"}));

    // Being offline doesn't make Send fail. The callback still runs on the next Poll, with
    // ConnectionFailed as the outcome, and a loopback address stays reachable.
    client.SetOnline(false);
    std::optional<HttpResult> offline;
    client.Send({.url = "/x"}, [&](HttpResult r) { offline = r; });
    client.Poll();
    ASSERT_TRUE(offline);
    EXPECT_EQ(offline->outcome, HttpOutcome::ConnectionFailed);
    EXPECT_FALSE(client.IsReachable("https://example.com/"));
    EXPECT_TRUE(client.IsReachable("http://127.0.0.1:3013/"));
}

TEST(InProcessHttpClientTest, AHeldRequestWaitsWhileLaterOnesAreAnswered) {
    InProcessHttpClient client([](const HttpRequest& request) {
        return HttpResult{.outcome = HttpOutcome::Response, .status = 200, .body = request.body};
    });
    bool hold = true;
    // Captures the flag by reference, so clearing it later releases the request on the next Poll
    // without setting a new rule.
    client.SetHold([&](const HttpRequest& request) { return hold && request.url == "/slow"; });
    std::vector<std::string> answers;
    client.Send({.url = "/slow", .body = "slow"}, [&](HttpResult r) { answers.push_back(r.body); });
    client.Send({.url = "/fast", .body = "fast"}, [&](HttpResult r) { answers.push_back(r.body); });
    client.Poll();
    client.Poll();
    // Two polls have passed and the held request neither ran nor blocked the one sent after it.
    EXPECT_EQ(answers, std::vector<std::string>{"fast"});
    EXPECT_EQ(client.InFlight(), 1u);
    hold = false;
    client.Poll();
    EXPECT_EQ(answers, (std::vector<std::string>{"fast", "slow"}));
    EXPECT_EQ(client.InFlight(), 0u);
}

TEST(InProcessHttpClientTest, ADelayedRequestWaitsItsPollsSoAnswersComeOutOfOrder) {
    InProcessHttpClient client([](const HttpRequest& request) {
        return HttpResult{.outcome = HttpOutcome::Response, .status = 200, .body = request.body};
    });
    // The number is how many polls to let pass first. "a" waits 2 and is answered on the third
    // Poll, "c" waits 1 and is answered on the second, and "b" with -5 is answered on the first.
    client.SetDelay([](const HttpRequest& request) { return request.body == "a" ? 2 : request.body == "b" ? -5 : 1; });
    std::vector<std::string> answers;
    for (const char* body : {"a", "b", "c"})
        client.Send({.url = "/x", .body = body}, [&](HttpResult r) { answers.push_back(r.body); });
    client.Poll();
    EXPECT_EQ(answers, std::vector<std::string>{"b"}) << "a negative wait is none";
    client.Poll();
    EXPECT_EQ(answers, (std::vector<std::string>{"b", "c"}));
    client.Poll();
    EXPECT_EQ(answers, (std::vector<std::string>{"b", "c", "a"}));
}

}  // namespace
}  // namespace engine
