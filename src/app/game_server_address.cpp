// Where the game reaches its server in this run.

#include "app/game_server_address.h"

#include <charconv>

namespace Varnholt {

namespace {

std::string& Stored() {
    static std::string url;
    return url;
}

}  // namespace

const std::string& GameServerAddress::Url() { return Stored(); }

int GameServerAddress::Port() {
    std::string_view url = Stored();
    std::size_t scheme = url.find("://");
    if (scheme == std::string_view::npos) return 0;
    std::string_view rest = url.substr(scheme + 3);
    rest = rest.substr(0, rest.find('/'));
    std::size_t colon = rest.rfind(':');
    // A bracketed IPv6 host holds colons of its own.
    if (colon == std::string_view::npos || rest.find(']', colon) != std::string_view::npos) return 0;
    int port = 0;
    std::string_view digits = rest.substr(colon + 1);
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    // The number must use up the whole text after the colon, so "80a" and an empty port both give
    // 0.
    if (error != std::errc() || end != digits.data() + digits.size() || port <= 0 || port > 65535) return 0;
    return port;
}

// A non-empty address is stored with a closing slash; an empty one stays empty, which Port reads
// as no address.
void GameServerAddress::Set(std::string_view url) {
    Stored() = std::string(url);
    if (!Stored().empty() && Stored().back() != '/') Stored().push_back('/');
}

void GameServerAddress::Reset() { Stored().clear(); }

}  // namespace Varnholt
