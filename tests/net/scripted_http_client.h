#pragma once
// An HTTP client whose answers a test gives by hand, delivered only inside Poll like the real ones.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/http_client.h"

namespace Varnholt::test {

class ScriptedHttpClient final : public engine::HttpClient {
public:
    struct Sent {
        engine::HttpHandle handle;
        engine::HttpRequest request;
        engine::HttpCallback done;
        std::optional<engine::HttpResult> answer;  // waiting for the next Poll
        bool aborted = false;
        bool finished = false;
    };

    /// Answers every unanswered request at each Poll; nothing leaves it waiting.
    std::function<std::optional<engine::HttpResult>(const engine::HttpRequest&)> responder;
    bool reachable = true;
    std::vector<Sent> sent;
    int sendsInsidePoll = 0;

    engine::HttpHandle Send(engine::HttpRequest request, engine::HttpCallback done) override {
        if (m_polling) ++sendsInsidePoll;
        engine::HttpHandle handle{sent.size() + 1};
        sent.push_back({handle, std::move(request), std::move(done), std::nullopt, false, false});
        return handle;
    }
    bool Abort(engine::HttpHandle handle) override {
        Sent* found = Find(handle);
        if (!found || found->finished || found->aborted) return false;
        found->aborted = true;
        return true;
    }
    void Poll() override {
        m_polling = true;
        const std::size_t due = sent.size();  // sends made by the callbacks below wait for the next Poll
        for (std::size_t i = 0; i < due; ++i) {
            if (sent[i].finished || sent[i].aborted) continue;
            if (!sent[i].answer && responder) sent[i].answer = responder(sent[i].request);
            if (!sent[i].answer) continue;
            sent[i].finished = true;
            engine::HttpResult result = std::move(*sent[i].answer);
            engine::HttpCallback done = sent[i].done;  // the vector may grow inside the callback
            if (done) done(std::move(result));
        }
        m_polling = false;
    }
    std::size_t InFlight() const override {
        std::size_t count = 0;
        for (const Sent& s : sent) count += !s.finished && !s.aborted;
        return count;
    }
    bool Drain(double) override { return InFlight() == 0; }
    bool IsReachable(std::string_view) const override { return reachable; }

    /// Queues the answer of the index-th send (from 0) for the next Poll.
    void Answer(std::size_t index, engine::HttpResult result) { sent.at(index).answer = std::move(result); }

    static engine::HttpResult Ok(std::string body, engine::HttpHeaders headers = {}) {
        return {engine::HttpOutcome::Response, 200, std::move(headers), std::move(body), {}};
    }
    static engine::HttpResult Status(int status) { return {engine::HttpOutcome::Response, status, {}, "{}", {}}; }
    static engine::HttpResult Refused() { return {engine::HttpOutcome::ConnectionFailed, 0, {}, {}, "refused"}; }

private:
    Sent* Find(engine::HttpHandle handle) {
        return handle.id >= 1 && handle.id <= sent.size() ? &sent[handle.id - 1] : nullptr;
    }
    bool m_polling = false;
};

}  // namespace Varnholt::test
