// Sends HTTP requests over the network without ever blocking the frame.

#include "engine/platform/curl_http_client.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "base/caught.h"
#include "base/log.h"

namespace engine {

namespace {

// One request from Send to its callback. Curl keeps raw pointers to this object, its error buffer
// and its request body, so it must not move while the transfer runs; the map therefore holds it by
// unique_ptr.
struct Transfer {
    uint64_t id = 0;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{nullptr, curl_easy_cleanup};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
    HttpRequest request;
    HttpResult result;
    HttpCallback done;
    char error[CURL_ERROR_SIZE] = {};
};

// The body arrives in pieces, each appended in turn. Returning any other count would make curl
// abort the transfer.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    static_cast<Transfer*>(user)->result.body.append(data, size * count);
    return size * count;
}

// Curl calls this once per header line. "Content-Type: text/html" splits at the first colon into
// name and trimmed value, so later colons stay in the value; the blank closing line has no colon
// and is ignored.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    HttpHeaders& headers = static_cast<Transfer*>(user)->result.headers;
    std::string_view line(data, size * count);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    if (line.starts_with("HTTP/")) {
        headers.Clear();  // a new status line: an interim or redirect response came before
    } else if (size_t colon = line.find(':'); colon != std::string_view::npos) {
        std::string_view value = line.substr(colon + 1);
        while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
        while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
        headers.Add(std::string(line.substr(0, colon)), std::string(value));
    }
    return size * count;
}

void StartCurl() {
    static std::once_flag once;
    // If the start throws, the flag stays unset and the next client tries again.
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            throw std::runtime_error("The HTTP library could not start");
    });
}

bool HasNetworkInterface() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return true;  // can't tell: let the request itself find out
    bool found = false;
    for (ifaddrs* entry = list; entry && !found; entry = entry->ifa_next) {
        // An interface can be listed without an address, and loopback says nothing about reaching
        // other machines.
        if (!entry->ifa_addr || (entry->ifa_flags & IFF_LOOPBACK)) continue;
        if (!(entry->ifa_flags & IFF_UP) || !(entry->ifa_flags & IFF_RUNNING)) continue;
        found = entry->ifa_addr->sa_family == AF_INET || entry->ifa_addr->sa_family == AF_INET6;
    }
    freeifaddrs(list);
    return found;
}

}  // namespace

struct CurlHttpClient::Impl {
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{nullptr, curl_multi_cleanup};
    std::map<uint64_t, std::unique_ptr<Transfer>> transfers;
    uint64_t nextId = 1;
    bool polling = false;

    // Needs a live easy handle, and must run before the handle joins the multi handle.
    void Setup(Transfer& t) {
        CURL* easy = t.easy.get();
        const HttpRequest& r = t.request;
        curl_easy_setopt(easy, CURLOPT_URL, r.url.c_str());
        // Other schemes, such as file, are refused by curl.
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Keeps curl from using signals for timeouts, which is unsuitable in a program with
        // several threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_TCP_NODELAY, 1L);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t.error);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, &t);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, &t);
        if (r.timeoutSeconds) {
            // At least a millisecond, since zero would mean no limit at all.
            double ms = std::clamp(*r.timeoutSeconds * 1000.0, 1.0, 2147483647.0);
            // A timeout of 0.0004 seconds gives 0.4 ms and is raised to 1; the upper bound fits
            // even a 32-bit long.
            curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(ms));
        }
        // Without this, curl would wait for a body that a HEAD response doesn't carry.
        if (r.method == "HEAD") {
            curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
        } else if (!r.body.empty() || r.method == "POST" || r.method == "PUT" || r.method == "PATCH") {
            // The explicit size lets the body hold null bytes. Curl does not copy the data, so it
            // points into the request kept by the transfer.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r.body.data());
        }
        // Setting post fields makes curl send POST, so PUT and PATCH need their own name put on
        // the request line.
        if (r.method != "GET" && r.method != "HEAD" && r.method != "POST") {
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, r.method.c_str());
        }
        // Waiting for "100 Continue" costs a round trip, or a second against servers that never send it.
        curl_slist* list = curl_slist_append(nullptr, "Expect:");
        for (const HttpHeaders::Entry& header : r.headers.All()) {
            // Curl reads "Name:" with no value as an order to leave that header out, as with
            // "Expect:" above; "Name;" sends it empty.
            std::string line = header.second.empty() ? header.first + ";" : header.first + ": " + header.second;
            if (curl_slist* longer = curl_slist_append(list, line.c_str())) list = longer;
        }
        t.headers.reset(list);
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, list);
    }

    // Any answer from the server counts as a response, so a 404 or 500 lands in the first branch.
    // The second is for transfers that failed on the way.
    void Finish(Transfer& t, CURLcode code) {
        if (code == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(t.easy.get(), CURLINFO_RESPONSE_CODE, &status);
            t.result.outcome = HttpOutcome::Response;
            t.result.status = static_cast<int>(std::clamp(status, 0L, 999L));
            return;
        }
        t.result.outcome = code == CURLE_OPERATION_TIMEDOUT ? HttpOutcome::TimedOut : HttpOutcome::ConnectionFailed;
        t.result.status = 0;
        // The buffer holds curl's detailed message if it wrote one; otherwise the general text for
        // the code is used.
        t.result.error = t.error[0] ? t.error : curl_easy_strerror(code);
    }
};

CurlHttpClient::CurlHttpClient() : m_impl(std::make_unique<Impl>()) {
    StartCurl();
    m_impl->multi.reset(curl_multi_init());
    if (!m_impl->multi) throw std::runtime_error("The HTTP client could not start");
}

CurlHttpClient::~CurlHttpClient() {
    // Easy handles must leave the multi handle before they are cleaned up. Pending callbacks are
    // dropped without being called.
    for (auto& [id, transfer] : m_impl->transfers) curl_multi_remove_handle(m_impl->multi.get(), transfer->easy.get());
    m_impl->transfers.clear();
}

// Only queues the work: the callback runs from a later Poll, even when the request can't start, so
// callers are not re-entered from here.
HttpHandle CurlHttpClient::Send(HttpRequest request, HttpCallback done) {
    auto transfer = std::make_unique<Transfer>();
    transfer->id = m_impl->nextId++;
    transfer->request = std::move(request);
    transfer->done = std::move(done);
    transfer->easy.reset(curl_easy_init());
    CURLMcode added = CURLM_OUT_OF_MEMORY;
    if (transfer->easy) {
        m_impl->Setup(*transfer);
        added = curl_multi_add_handle(m_impl->multi.get(), transfer->easy.get());
    }
    if (added != CURLM_OK) {
        // Still answered from Poll, like every other failure.
        transfer->easy.reset();
        transfer->result.error = fmt::format("the request could not be started: {}", curl_multi_strerror(added));
    }
    HttpHandle handle{transfer->id};
    m_impl->transfers.emplace(transfer->id, std::move(transfer));
    return handle;
}

// The callback of an aborted request is not called. A request whose callback is already running
// has left the map, so aborting it gives false.
bool CurlHttpClient::Abort(HttpHandle handle) {
    auto found = m_impl->transfers.find(handle.id);
    if (found == m_impl->transfers.end()) return false;
    if (found->second->easy) curl_multi_remove_handle(m_impl->multi.get(), found->second->easy.get());
    m_impl->transfers.erase(found);
    return true;
}

void CurlHttpClient::Poll() {
    if (m_impl->polling) return;  // called again from a callback
    m_impl->polling = true;
    int running = 0;
    curl_multi_perform(m_impl->multi.get(), &running);

    // Ids are collected before any callback runs, since callbacks may send or abort requests and
    // change the map.
    std::vector<std::pair<uint64_t, CURLcode>> finished;
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(m_impl->multi.get(), &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        if (transfer) finished.emplace_back(transfer->id, message->data.result);
    }
    for (auto& [id, transfer] : m_impl->transfers) {
        // A null handle marks a request that Send could not start; its error text is already set,
        // so Finish is skipped for it.
        if (!transfer->easy) finished.emplace_back(id, CURLE_FAILED_INIT);
    }

    for (auto [id, code] : finished) {
        auto found = m_impl->transfers.find(id);
        if (found == m_impl->transfers.end()) continue;  // aborted by an earlier callback
        // Taken out of the map first, so the callback sees this request as no longer in flight,
        // and the local pointer keeps it alive for the error logs.
        std::unique_ptr<Transfer> transfer = std::move(found->second);
        m_impl->transfers.erase(found);
        if (transfer->easy) {
            curl_multi_remove_handle(m_impl->multi.get(), transfer->easy.get());
            m_impl->Finish(*transfer, code);
        }
        if (!transfer->done) continue;
        // An exception must not escape, or the other finished callbacks would be lost and
        // `polling` would stay set, blocking every later Poll.
        try {
            transfer->done(std::move(transfer->result));
        } catch (const std::exception& e) {
            base::Caught("HTTP callback for {} failed: {}", transfer->request.url, e.what());
        } catch (...) {
            base::Caught("HTTP callback for {} failed", transfer->request.url);
        }
    }
    m_impl->polling = false;
}

size_t CurlHttpClient::InFlight() const { return m_impl->transfers.size(); }

bool CurlHttpClient::Drain(double seconds) {
    using Steady = std::chrono::steady_clock;
    auto deadline = Steady::now() + std::chrono::duration_cast<Steady::duration>(
                                        std::chrono::duration<double>(std::clamp(seconds, 0.0, 60.0)));
    // Polls once even when given zero seconds, so requests that have already finished are still
    // answered.
    Poll();
    while (!m_impl->transfers.empty()) {
        auto remaining = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Steady::now()).count();
        if (remaining <= 0) break;
        // Sleeps until there is network activity or the time is up, at most 50 ms a round. With
        // 120 ms left and no activity, the waits are about 50, 50 and 20.
        curl_multi_poll(m_impl->multi.get(), nullptr, 0, static_cast<int>(std::min<int64_t>(remaining, 50)), nullptr);
        Poll();
    }
    return m_impl->transfers.empty();
}

// Sends nothing: for other hosts, true means that a network interface is running or could not be
// checked, not that the server answers.
bool CurlHttpClient::IsReachable(std::string_view url) const { return IsLoopbackAddress(url) || HasNetworkInterface(); }

}  // namespace engine
