#pragma once
// One HTTP exchange as the game server sees it, the same whether it came over a socket or in-process.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server {

struct ServerRequest {
    std::string method = "POST";
    std::string path;           ///< without the leading '/' or a query: "api/v1/login"
    std::string authorization;  ///< the "Authorization" header as sent, or empty
    std::string body;
    std::string remoteAddress;  ///< who sent it; the in-process caller is "127.0.0.1"
    std::string host;           ///< the "Host" header: the address the client reached, "127.0.0.1:3013"; may be empty
};

struct ServerReply {
    int status = 200;
    std::string contentType = "application/json";
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    /// The header's value, or empty.
    const std::string& Header(std::string_view name) const;
};

}  // namespace server
