// Serves a GameServer over HTTP.

#include "server/core/http_listener.h"

#include <httplib.h>

#include <fmt/format.h>

#include <condition_variable>
#include <mutex>

#include "server/core/game_server.h"

namespace server {

namespace {

// Each kept-alive connection holds a worker while it waits, so there are enough for every client's
// connections, and idle ones let go soon.
constexpr std::size_t kWorkers = 64;
constexpr time_t kKeepAliveSeconds = 2;
constexpr int kBacklog = 256;

void Serve(GameServer& server, const httplib::Request& in, httplib::Response& out) {
    ServerRequest request;
    request.method = in.method;
    request.path = in.path;
    request.authorization = in.get_header_value("Authorization");
    request.body = in.body;
    request.remoteAddress = in.remote_addr;
    request.host = in.get_header_value("Host");
    ServerReply reply = server.Handle(request);
    out.status = reply.status;
    for (const auto& [name, value] : reply.headers) out.set_header(name, value);
    out.set_content(reply.body, reply.contentType);
}

}  // namespace

struct HttpListener::Impl {
    httplib::Server http;
};

std::unique_ptr<HttpListener> HttpListener::Start(GameServer& server, const std::string& host, int port,
                                                  std::string& error) {
    auto listener = std::unique_ptr<HttpListener>(new HttpListener());
    listener->m_impl = std::make_unique<Impl>();
    listener->m_host = host;
    httplib::Server& http = listener->m_impl->http;
    http.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    // Without it a reply waits for the peer's delayed acknowledgement, 40 ms a request.
    http.set_tcp_nodelay(true);
    // The library's default also shares the port with any other listener, which would hide a taken port.
    // Shared, since the library keeps the callback for as long as the server lives.
    auto listening = std::make_shared<socket_t>(INVALID_SOCKET);
    http.set_socket_options([listening](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        *listening = sock;
    });
    http.set_keep_alive_timeout(kKeepAliveSeconds);
    http.set_payload_max_length(GameServer::kMaxBody);
    auto handler = [&server](const httplib::Request& in, httplib::Response& out) { Serve(server, in, out); };
    http.Get(".*", handler);
    http.Post(".*", handler);
    http.Put(".*", handler);
    http.Delete(".*", handler);
    http.set_error_handler([&server](const httplib::Request&, httplib::Response& out) {
        // The library's own refusals (an oversized body) still carry the envelope and the headers.
        if (!out.body.empty()) return;
        ServerReply reply;
        server.Stamp(reply);
        for (const auto& [name, value] : reply.headers) out.set_header(name, value);
        out.set_content(fmt::format(R"({{"error_code":{0},"error_message":"HTTP {0}","game_message":""}})", out.status),
                        "application/json");
    });
    if (port == 0) {
        int bound = http.bind_to_any_port(host);
        if (bound <= 0) {
            error = fmt::format("can't listen on {}: no free port", host);
            return nullptr;
        }
        listener->m_port = bound;
    } else {
        if (!http.bind_to_port(host, port)) {
            error = fmt::format("can't listen on {}:{}: the port is taken or the address is not this machine's", host,
                                port);
            return nullptr;
        }
        listener->m_port = port;
    }
    // The library queues only five connections that wait to be accepted; a burst of clients needs more.
    if (*listening != INVALID_SOCKET) ::listen(*listening, kBacklog);
    listener->m_thread = std::thread([impl = listener->m_impl.get()] { impl->http.listen_after_bind(); });
    return listener;
}

HttpListener::~HttpListener() {
    Stop();
    if (m_thread.joinable()) m_thread.join();
}

std::string HttpListener::Url() const {
    std::string host = m_host == "0.0.0.0" ? "127.0.0.1" : m_host == "::" ? "::1" : m_host;
    // An IPv6 address goes in brackets, or its colons would read as the port's.
    if (host.find(':') != std::string::npos) host = "[" + host + "]";
    return fmt::format("http://{}:{}/", host, m_port);
}

void HttpListener::Wait() {
    if (m_thread.joinable()) m_thread.join();
}

void HttpListener::Stop() {
    if (m_impl) m_impl->http.stop();
}

}  // namespace server
