#pragma once
// Sends HTTP requests over the network without ever blocking the frame.

#include <memory>

#include "engine/platform/http_client.h"

namespace engine {

/// Runs every transfer on one curl multi handle that Poll moves on without waiting. Only http and https are
/// allowed; redirects are not followed; bodies are passed as they come (no decompression).
class CurlHttpClient final : public HttpClient {
public:
    CurlHttpClient();
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    HttpHandle Send(HttpRequest request, HttpCallback done) override;
    bool Abort(HttpHandle handle) override;
    void Poll() override;
    size_t InFlight() const override;
    bool Drain(double seconds) override;
    /// Loopback hosts always; others while the computer has a network interface up besides loopback.
    bool IsReachable(std::string_view url) const override;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace engine
