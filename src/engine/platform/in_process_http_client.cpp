// Answers HTTP requests with a function in the same process, one Poll after they were sent.

#include "engine/platform/in_process_http_client.h"

#include <algorithm>

#include "base/caught.h"
#include "base/log.h"

namespace engine {

HttpHandle InProcessHttpClient::Send(HttpRequest request, HttpCallback done) {
    uint64_t id = m_nextId++;
    const int waits = m_delay ? std::max(0, m_delay(request)) : 0;
    m_queue.push_back({id, std::move(request), std::move(done), waits});
    return HttpHandle{id};
}

bool InProcessHttpClient::Abort(HttpHandle handle) {
    auto found = std::find_if(m_queue.begin(), m_queue.end(), [&](const Pending& p) { return p.id == handle.id; });
    if (found == m_queue.end()) return false;
    m_queue.erase(found);
    return true;
}

void InProcessHttpClient::Poll() {
    if (m_polling) return;
    m_polling = true;
    uint64_t lastDue = m_nextId - 1;  // requests sent from the callbacks below wait for the next Poll
    uint64_t passed = 0;              // the id up to which held requests have been looked at
    while (true) {
        auto due = std::find_if(m_queue.begin(), m_queue.end(), [&](const Pending& p) {
            return p.id > passed && p.id <= lastDue && p.waits == 0 && !(m_hold && m_hold(p.request));
        });
        if (due == m_queue.end()) break;
        passed = due->id;
        Pending pending = std::move(*due);
        m_queue.erase(due);
        HttpResult result;
        if (!m_online) {
            result.error = "offline";
        } else {
            try {
                result = m_handler(pending.request);
            } catch (const std::exception& e) {
                base::Caught("In-process handler for {} failed: {}", pending.request.url, e.what());
                result = HttpResult{.outcome = HttpOutcome::ConnectionFailed, .error = e.what()};
            }
        }
        if (!pending.done) continue;
        try {
            pending.done(std::move(result));
        } catch (const std::exception& e) {
            base::Caught("HTTP callback for {} failed: {}", pending.request.url, e.what());
        } catch (...) {
            base::Caught("HTTP callback for {} failed", pending.request.url);
        }
    }
    for (Pending& pending : m_queue)
        if (pending.id <= lastDue && pending.waits > 0) --pending.waits;
    m_polling = false;
}

bool InProcessHttpClient::Drain(double) {
    // Answers come at once here, so only follow-up requests sent from callbacks need more passes.
    for (int pass = 0; pass < 100 && !m_queue.empty(); ++pass) Poll();
    return m_queue.empty();
}

}  // namespace engine
