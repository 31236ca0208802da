// What the endpoint senders read from the session: the signed-in player and the knight.

#include "net/orv_server_manager.h"

namespace Varnholt {

const PlayerInfo_ServerData* OrvServerManager::SenderPlayer(std::string_view path) const {
    if (!playerInfoData) {
        base::Error("{} needs a signed-in player; nothing is sent", path);
        return nullptr;
    }
    return &*playerInfoData;
}

const KnightInfo_ServerData* OrvServerManager::SenderKnight(std::string_view path) const {
    if (!SenderPlayer(path)) return nullptr;
    if (!knight) {
        base::Error("{} needs the knight record; nothing is sent", path);
        return nullptr;
    }
    return &*knight;
}

}  // namespace Varnholt
