#pragma once
// Serves a GameServer over HTTP on a host and port, on threads of its own.

#include <memory>
#include <string>
#include <thread>

namespace server {

class GameServer;

class HttpListener {
public:
    /// Binds the address (port 0 takes a free one); null with one line in `error` when it is taken.
    static std::unique_ptr<HttpListener> Start(GameServer& server, const std::string& host, int port,
                                               std::string& error);
    /// Stops listening and waits for the threads.
    ~HttpListener();
    HttpListener(const HttpListener&) = delete;
    HttpListener& operator=(const HttpListener&) = delete;

    int Port() const { return m_port; }
    /// "http://HOST:PORT/"
    std::string Url() const;
    /// Blocks until Stop is called from another thread or a signal handler.
    void Wait();
    void Stop();

    struct Impl;

private:
    HttpListener() = default;
    std::unique_ptr<Impl> m_impl;
    std::string m_host;
    int m_port = 0;
    std::thread m_thread;
};

}  // namespace server
