// The players this player blocked in chat.

#include "live/chat/chat_data_manager.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/templates/component_registry.h"
#include "net/orv_server_manager.h"

namespace Varnholt {

// Keeps the map of blocked players in step with the server's answers and announces changes on the
// bus. Blocking and unblocking share one busy flag, set before the server is called and cleared by
// EndRequest as soon as a reply arrives. A refused request therefore frees the way for the next
// one but leaves the map as it was.
VARNHOLT_COMPONENT(ChatDataManager);

void ChatDataManager::RefreshChatBlockData(const std::vector<PlayerChatBlockData_ServerData>& list) {
    int self = OrvServerManager::isAlive() ? OrvServerManager::Instance()->GetPlayerUid() : 0;
    // The message is a member used again on each call, so the uids of the previous call have to go
    // first.
    m_refreshBlockUserMsg.RefreshBlockUser.clear();
    for (const PlayerChatBlockData_ServerData& entry : list) {
        // Entries are only added here. With 5 already blocked and a list of 5, 7, 7, the map gains
        // 7 and the message names it once.
        if (m_blockList.contains(entry.block_player_uid)) continue;
        m_blockList.emplace(entry.block_player_uid, entry.block_player_name);
        if (entry.block_player_uid != self) m_refreshBlockUserMsg.RefreshBlockUser.push_back(entry.block_player_uid);
    }
    App().GetBus().Send(m_refreshBlockUserMsg);
}

void ChatDataManager::EndRequest() {
    m_benBlock = false;
    m_unblockUser = -1;
}

void ChatDataManager::API_Player_Chat_BlockRequest(int uid) {
    engine::Ref<OrvServerManager> server = OrvServerManager::Instance();
    if (!server || uid == server->GetPlayerUid() || IsBlockUser(uid) || Busy()) return;
    m_benBlock = true;
    engine::Ref<ChatDataManager> self(this);
    server->API_Player_Chat_BlockRequest(uid, [self](PlayerChatBlockResponse reply) {
        if (!self) return;
        self->EndRequest();
        if (reply.error_code != 0) {
            base::Log("{}", reply.error_message);
            return;
        }
        self->RefreshChatBlockData(reply.player_chat_block_list);
    });
}

void ChatDataManager::API_Player_Chat_UnBlockRequest(int uid) {
    if (!IsBlockUser(uid) || Busy()) return;
    engine::Ref<OrvServerManager> server = OrvServerManager::Instance();
    if (!server) return;
    m_benBlock = true;
    m_unblockUser = uid;
    engine::Ref<ChatDataManager> self(this);
    server->API_Player_Chat_UnBlockRequest(uid, [self, uid](PlayerChatUnBlockResponse reply) {
        if (!self) return;
        self->EndRequest();
        if (reply.error_code != 0) {
            base::Log("{}", reply.error_message);
            return;
        }
        // The captured uid is used because EndRequest has just set m_unblockUser back to -1.
        self->m_blockList.erase(uid);
        self->m_refreshUnBlockUserMsg.RefreshUnBlockUser = uid;
        self->App().GetBus().Send(self->m_refreshUnBlockUserMsg);
    });
}

}  // namespace Varnholt
