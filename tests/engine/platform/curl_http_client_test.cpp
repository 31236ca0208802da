// The network client against a real server on the loopback address: replies, failures, aborts, and results
// handed over only from Poll.

#include "engine/platform/curl_http_client.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <thread>

namespace engine {
namespace {

// A port that nothing listens on: bound once to learn a free number, then closed.
int ClosedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed port asks the system to pick a free one; getsockname then writes the chosen port
    // back into this structure.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), size);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    ::close(fd);
    // The port is stored in network byte order.
    return ntohs(address.sin_port);
}

// Runs a real HTTP server on its own thread while the test thread polls the client. The mutex
// guards the release flag, which the slow handler reads on a server thread and the test sets.
class CurlHttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_server.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("X-Reply", "yes");
            res.set_content("hi there", "text/plain");
        });
        m_server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.status = 201;
            res.set_header("X-Custom-Seen", req.get_header_value("X-Custom"));
            res.set_content(req.body, "application/octet-stream");
        });
        m_server.Delete("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        // Holds its reply until the test releases it, which gives a request that is reliably in
        // flight. The flag is checked as well as the signal, so a handler that starts after the
        // release doesn't wait, and the five second limit keeps a forgotten release from hanging
        // the server.
        m_server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(m_mutex);
            m_release.wait_for(lock, std::chrono::seconds(5), [this] { return m_released; });
            res.set_content("late", "text/plain");
        });
        m_port = m_server.bind_to_any_port("127.0.0.1");
        // Without a port there is nothing to talk to, and this assertion leaves SetUp before the
        // thread starts.
        ASSERT_GT(m_port, 0);
        // Listening blocks, hence the thread. The loop below waits for the server to run, so that
        // no test sends a request too early.
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    void TearDown() override {
        // Closing the client's kept-alive connections lets the server's workers end at once.
        m_client.reset();
        {
            // The lock ends with this block, before the notify, so a woken handler can take the
            // mutex at once.
            std::lock_guard lock(m_mutex);
            m_released = true;
        }
        m_release.notify_all();
        m_server.stop();
        // Has to come after stop, which makes the listening call return; destroying a thread that
        // was never joined would end the program.
        m_thread.join();
    }

    std::string Url(const std::string& path) const { return fmt::format("http://127.0.0.1:{}{}", m_port, path); }

    // Polls as a frame loop would until the condition holds, for at most five seconds.
    template <class Condition>
    bool PollUntil(Condition done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            m_client->Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asks once more, so a condition met by the very last Poll still counts.
        return done();
    }

    // Turns the callback into a plain return value by polling until it has run. If no result
    // comes, the expectation fails and an empty result is returned, so the caller doesn't read an
    // unset optional.
    HttpResult Fetch(HttpRequest request) {
        std::optional<HttpResult> result;
        m_client->Send(std::move(request), [&](HttpResult r) { result = std::move(r); });
        EXPECT_TRUE(PollUntil([&] { return result.has_value(); }));
        return result.value_or(HttpResult{});
    }

    httplib::Server m_server;
    std::thread m_thread;
    int m_port = 0;
    std::mutex m_mutex;
    std::condition_variable m_release;
    bool m_released = false;
    // Optional so that TearDown can destroy the client before the server stops.
    std::optional<CurlHttpClient> m_client{std::in_place};
};

TEST_F(CurlHttpClientTest, GivesStatusHeadersAndBody) {
    HttpResult hello = Fetch({.url = Url("/hello")});
    EXPECT_EQ(hello.outcome, HttpOutcome::Response);
    EXPECT_EQ(hello.status, 200);
    EXPECT_EQ(hello.body, "hi there");
    // Header names are found whatever their case, here and for the content type below.
    EXPECT_EQ(hello.headers.Get("x-reply"), "yes");
    EXPECT_EQ(hello.headers.Get("CONTENT-TYPE"), "text/plain");

    // The length is given because the text holds a zero byte, where a plain C string would end
    // after "a". The echo must bring back all 4 bytes.
    std::string binary("a\0b\xff", 4);
    HttpResult echo = Fetch({.method = "POST", .url = Url("/echo"), .headers = {{"X-Custom", "42"}}, .body = binary});
    EXPECT_EQ(echo.status, 201);
    EXPECT_EQ(echo.body, binary);
    EXPECT_EQ(echo.headers.Get("X-Custom-Seen"), "42");

    HttpResult missing = Fetch({.method = "DELETE", .url = Url("/missing")});
    // A 404 is still an answer from the server: there is a response, but no success.
    EXPECT_TRUE(missing.HasResponse());
    EXPECT_FALSE(missing.IsSuccess());
    EXPECT_EQ(missing.status, 404);
}

TEST_F(CurlHttpClientTest, TellsFailuresWithoutResponseFromStatuses) {
    HttpResult refused = Fetch({.url = fmt::format("http://127.0.0.1:{}/", ClosedPort())});
    EXPECT_EQ(refused.outcome, HttpOutcome::ConnectionFailed);
    // Status 0 marks that no response came; the outcome tells why.
    EXPECT_EQ(refused.status, 0);
    EXPECT_FALSE(refused.error.empty());

    // The handler holds its reply far longer than 0.05 seconds, so the client's own limit ends the
    // request.
    HttpResult late = Fetch({.url = Url("/slow"), .timeoutSeconds = 0.05});
    EXPECT_EQ(late.outcome, HttpOutcome::TimedOut);
    EXPECT_EQ(late.status, 0);

    // curl itself can read file URLs, so the client has to turn down the scheme; the empty body
    // shows that nothing was read.
    HttpResult scheme = Fetch({.url = "file:///etc/passwd"});
    EXPECT_EQ(scheme.outcome, HttpOutcome::ConnectionFailed);
    EXPECT_TRUE(scheme.body.empty());
}

TEST_F(CurlHttpClientTest, DeliversOnlyFromPoll) {
    bool called = false;
    m_client->Send({.url = Url("/hello")}, [&](HttpResult) { called = true; });
    // Send only starts the request; it doesn't call back, however fast the reply may be.
    EXPECT_FALSE(called);
    EXPECT_EQ(m_client->InFlight(), 1u);
    // The server answers meanwhile on its own thread; without a Poll nothing is handed over.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_FALSE(called);
    EXPECT_TRUE(PollUntil([&] { return called; }));
    EXPECT_EQ(m_client->InFlight(), 0u);
}

TEST_F(CurlHttpClientTest, AbortedRequestIsNeverCalledBack) {
    bool slowCalled = false;
    HttpHandle slow = m_client->Send({.url = Url("/slow")}, [&](HttpResult) { slowCalled = true; });
    for (int i = 0; i < 5; ++i) m_client->Poll();  // connect and send
    EXPECT_TRUE(m_client->Abort(slow));
    // The first call has already removed the request, and a default handle names none, so both
    // report false.
    EXPECT_FALSE(m_client->Abort(slow));
    EXPECT_FALSE(m_client->Abort(HttpHandle{}));

    // A callback may abort a request whose result is ready in the same Poll. Which of two equal requests
    // finishes first is up to the network, so each aborts the other: exactly one is ever called back.
    HttpHandle first;
    HttpHandle second;
    int helloCalls = 0;
    // Both callbacks capture the handles by reference. That works because no callback runs inside
    // Send, so first and second are both set before a Poll can use them.
    first = m_client->Send({.url = Url("/hello")}, [&](HttpResult) {
        ++helloCalls;
        m_client->Abort(second);
    });
    second = m_client->Send({.url = Url("/hello")}, [&](HttpResult) {
        ++helloCalls;
        m_client->Abort(first);
    });
    {
        // Lets the slow handler send its late reply while the client is still polling; the aborted
        // request must stay silent all the same.
        std::lock_guard lock(m_mutex);
        m_released = true;
    }
    m_release.notify_all();
    // Aborted requests leave the count too, otherwise it would not reach zero.
    EXPECT_TRUE(PollUntil([&] { return m_client->InFlight() == 0; }));
    EXPECT_EQ(helloCalls, 1);
    EXPECT_FALSE(slowCalled);
}

TEST_F(CurlHttpClientTest, DrainWaitsBoundedForRequestsInFlight) {
    bool called = false;
    m_client->Send({.url = Url("/hello")}, [&](HttpResult r) { called = r.IsSuccess(); });
    // Drain delivers results itself: the callback has run by the time it returns, without a Poll
    // from the test.
    EXPECT_TRUE(m_client->Drain(1.0));
    EXPECT_TRUE(called);

    m_client->Send({.url = Url("/slow")}, [](HttpResult) {});
    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(m_client->Drain(0.1));
    // Well above the 0.1 second limit to allow for a busy machine, yet far below the five seconds
    // the handler may hold its reply.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(600));
    // A drain that runs out of time leaves the request in flight and doesn't abort it.
    EXPECT_EQ(m_client->InFlight(), 1u);
}

TEST(HttpAddressTest, LoopbackHostsAreAlwaysReachable) {
    struct Case {
        const char* url;
        bool loopback;
    };
    // The whole 127 range counts, as do localhost in any case, the IPv6 form in brackets and an
    // address without a scheme. A name that merely begins with "127." doesn't, nor does a private
    // network address.
    for (Case c :
         {Case{"http://127.0.0.1:3013/api", true}, Case{"http://127.8.9.10/", true}, Case{"https://LOCALHOST/x", true},
          Case{"http://[::1]:8080/", true}, Case{"localhost:3013", true}, Case{"http://127.example.com/", false},
          Case{"http://10.0.0.1/", false}, Case{"https://example.com/", false}, Case{"not a url", false}}) {
        EXPECT_EQ(IsLoopbackAddress(c.url), c.loopback) << c.url;
    }
    CurlHttpClient client;
    // No server is started in this test, yet a loopback address counts as reachable.
    EXPECT_TRUE(client.IsReachable("http://127.0.0.1:1/"));
}

}  // namespace
}  // namespace engine
