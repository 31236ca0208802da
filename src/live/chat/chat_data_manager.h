#pragma once
// The players this player blocked in chat: their lines are dropped and their bubbles hidden. Blocking
// and unblocking go through the server one request at a time.

#include <map>
#include <string>
#include <vector>

#include "app/messages/live_messages.h"
#include "app/singletons/mono_singleton.h"
#include "net/records/server_data.h"

namespace Varnholt {

class ChatDataManager : public MonoSingleton<ChatDataManager> {
public:
    bool IsBlockUser(int uid) const { return m_blockList.contains(uid); }
    /// Adds the entries not yet blocked and reports the new ones (also when there are none).
    void RefreshChatBlockData(const std::vector<PlayerChatBlockData_ServerData>& list);
    /// Nothing for the player's own uid, one already blocked, or while a request is out.
    void API_Player_Chat_BlockRequest(int uid);
    /// Nothing for a uid not blocked, or while a request is out.
    void API_Player_Chat_UnBlockRequest(int uid);

    const std::map<int, std::string>& BlockList() const { return m_blockList; }
    /// Whether a request is out. The server client answers every request, with a failure when it gives
    /// one up, so this never holds for the rest of the run.
    bool Busy() const { return m_benBlock; }

    std::map<int, std::string> m_blockList;

private:
    void EndRequest();

    Event::RefreshBlockUserMsg m_refreshBlockUserMsg;
    Event::RefreshUnBlockUserMsg m_refreshUnBlockUserMsg;
    bool m_benBlock = false;
    int m_unblockUser = -1;
};

}  // namespace Varnholt
