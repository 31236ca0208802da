#pragma once
// Answers HTTP requests with a function in the same process, one Poll after they were sent.

#include <deque>
#include <functional>

#include "engine/platform/http_client.h"

namespace engine {

/// For tests and played scenarios: no sockets, so stepped time causes no false time-outs. A request is answered
/// at the first Poll that begins after it was sent; one sent from a callback waits for the next.
class InProcessHttpClient final : public HttpClient {
public:
    using Handler = std::function<HttpResult(const HttpRequest&)>;

    explicit InProcessHttpClient(Handler handler) : m_handler(std::move(handler)) {}

    HttpHandle Send(HttpRequest request, HttpCallback done) override;
    bool Abort(HttpHandle handle) override;
    void Poll() override;
    size_t InFlight() const override { return m_queue.size(); }
    bool Drain(double seconds) override;
    bool IsReachable(std::string_view url) const override { return m_online || IsLoopbackAddress(url); }

    /// Offline, every request fails to connect and only loopback addresses count as reachable.
    void SetOnline(bool online) { m_online = online; }
    /// A request for which `hold` says true stays unanswered, as a slow server's would, while later ones
    /// are answered; it is asked again at every Poll.
    void SetHold(std::function<bool(const HttpRequest&)> hold) { m_hold = std::move(hold); }
    /// Asked once for each request as it is sent: how many more Polls it waits before it is answered, as
    /// on a slow or uneven line, so that answers come out of order. Unset, none waits.
    void SetDelay(std::function<int(const HttpRequest&)> delay) { m_delay = std::move(delay); }

private:
    struct Pending {
        uint64_t id;
        HttpRequest request;
        HttpCallback done;
        int waits = 0;  ///< Polls still to pass before it is due
    };

    Handler m_handler;
    std::function<bool(const HttpRequest&)> m_hold;
    std::function<int(const HttpRequest&)> m_delay;
    std::deque<Pending> m_queue;
    uint64_t m_nextId = 1;
    bool m_online = true;
    bool m_polling = false;
};

}  // namespace engine
