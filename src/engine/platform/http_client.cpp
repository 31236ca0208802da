// The game's way to send HTTP requests, answered later on the main thread, by a real network or in-process.

#include "engine/platform/http_client.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <cstring>
#include <memory>
#include <string>

namespace engine {

bool IsLoopbackAddress(std::string_view url) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    if (!parsed ||
        curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), CURLU_GUESS_SCHEME) != CURLUE_OK) {
        return false;
    }
    char* hostText = nullptr;
    if (curl_url_get(parsed.get(), CURLUPART_HOST, &hostText, 0) != CURLUE_OK || !hostText) return false;
    // Copied so that curl's string can be freed before the several returns below.
    std::string host(hostText);
    curl_free(hostText);
    for (char& c : host) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    if (host == "localhost" || host == "localhost.") return true;
    // curl keeps the brackets round an IPv6 host, but inet_pton wants "::1" without them.
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
        host = host.substr(1, host.size() - 2);
        in6_addr address{};
        return inet_pton(AF_INET6, host.c_str(), &address) == 1 &&
               std::memcmp(&address, &in6addr_loopback, sizeof address) == 0;
    }
    in_addr address{};
    return inet_pton(AF_INET, host.c_str(), &address) == 1 && (ntohl(address.s_addr) >> 24) == 127;
}

}  // namespace engine
