#pragma once
// The game's way to send HTTP requests, answered later on the main thread, by a real network or in-process.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/http_headers.h"

namespace engine {

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    HttpHeaders headers;
    std::string body;                      // sent as it is
    std::optional<double> timeoutSeconds;  // for the whole exchange; none waits as long as it takes
};

enum class HttpOutcome {
    Response,          // a whole response arrived, whatever its status
    ConnectionFailed,  // no response: refused, unresolved, reset, cut short
    TimedOut,          // no whole response within the request's time-out
};

struct HttpResult {
    HttpOutcome outcome = HttpOutcome::ConnectionFailed;
    int status = 0;  // the HTTP status when there was a response, else 0
    HttpHeaders headers;
    std::string body;
    std::string error;  // why there was no response, for the log

    bool HasResponse() const { return outcome == HttpOutcome::Response; }
    bool IsSuccess() const { return HasResponse() && status >= 200 && status < 300; }
};

/// Names one request in flight. A default handle names none.
struct HttpHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const HttpHandle&) const = default;
};

using HttpCallback = std::function<void(HttpResult)>;

/// Results are handed over only inside Poll (or Drain), never inside Send, so a caller may safely send from
/// the middle of any walk. An aborted request is never called back. A callback that throws is logged and
/// ends only itself.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    virtual HttpHandle Send(HttpRequest request, HttpCallback done) = 0;
    /// False when the handle names no request in flight (finished, aborted or never sent).
    virtual bool Abort(HttpHandle handle) = 0;
    /// Moves requests on without waiting and calls back those that finished. Once a frame.
    virtual void Poll() = 0;
    virtual size_t InFlight() const = 0;
    /// For quitting: waits up to `seconds` for requests in flight to finish, calling them back. True when none
    /// is left; the rest are aborted when the client goes.
    virtual bool Drain(double seconds) = 0;
    /// Whether a request to that address has a chance: a loopback host always does.
    virtual bool IsReachable(std::string_view url) const = 0;
};

/// True for localhost, 127.0.0.0/8 and ::1.
bool IsLoopbackAddress(std::string_view url);

}  // namespace engine
