// One HTTP exchange as the game server sees it.

#include "server/core/server_request.h"

namespace server {

const std::string& ServerReply::Header(std::string_view name) const {
    static const std::string kNone;
    for (const auto& [key, value] : headers)
        if (key == name) return value;
    return kNone;
}

}  // namespace server
