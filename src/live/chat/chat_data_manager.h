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
    /// How long a block or unblock may stay outstanding before another may go: a request that fails at the
    /// HTTP level never answers, and must not hold blocking for the rest of the run.
    static constexpr double kWaitSeconds = 10;

    bool IsBlockUser(int uid) const { return m_blockList.contains(uid); }
    /// Adds the entries not yet blocked and reports the new ones (also when there are none).
    void RefreshChatBlockData(const std::vector<PlayerChatBlockData_ServerData>& list);
    /// Nothing for the player's own uid, one already blocked, or while a request is out.
    void API_Player_Chat_BlockRequest(int uid);
    /// Nothing for a uid not blocked, or while a request is out.
    void API_Player_Chat_UnBlockRequest(int uid);

    const std::map<int, std::string>& BlockList() const { return m_blockList; }
    /// Whether a request is out and not yet given up.
    bool Busy() const;

    std::map<int, std::string> m_blockList;

private:
    /// Marks a request out and gives its number.
    int StartRequest();
    /// Releases the next request when `serial` is the one out.
    void EndRequest(int serial);

    Event::RefreshBlockUserMsg m_refreshBlockUserMsg;
    Event::RefreshUnBlockUserMsg m_refreshUnBlockUserMsg;
    bool m_benBlock = false;
    int m_unblockUser = -1;
    /// When the request out was sent, and its number: only its own reply releases the next one.
    double m_waitStarted = 0;
    int m_waitSerial = 0;
};

}  // namespace Varnholt
