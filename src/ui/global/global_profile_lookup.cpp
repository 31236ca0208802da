// The global content's profile lookup.

#include "ui/global/global_profile_lookup.h"

#include "base/log.h"
#include "data/local_string_manager.h"
#include "engine/core/application.h"
#include "net/orv_server_manager.h"
#include "ui/global/global_content.h"
#include "ui/global/global_content_state.h"
#include "ui/global/other_user_info_builder.h"

namespace Varnholt {

namespace {

// Fetches another player's profile in two server calls and sends it out on the bus. Show asks for
// the player, OnPlayerReply uses that answer to ask for the selected knight, and OnKnightReply
// joins both into m_lastCheckUserInfo. m_waitUserData spans both calls and lets only one lookup
// run at a time. The last profile built is kept, and asking for the same player again sends it
// without a new request.
std::string Text(std::string_view key) {
    return LocalStringManager::isAlive() ? LocalStringManager::Instance()->GetLocalString(key) : std::string(key);
}

}  // namespace

void GlobalProfileLookup::Show(int uid) {
    // A request made during a running lookup is dropped, not queued, even when it names another
    // player.
    if (m_waitUserData) return;
    if (m_hasUserInfo && uid == m_lastCheckUserInfo.Uid) {
        Send();
        return;
    }
    if (!OrvServerManager::isAlive()) {
        base::Warn("the profile of player {} can't be fetched: there is no server client", uid);
        return;
    }
    engine::Ref<OrvServerManager> server = OrvServerManager::Instance();
    GlobalContent::ShowGlobalNotice(Text("Common_Message_Loading_OtherPlayer"));
    // Set before the request, because OnPlayerReply ignores an answer that comes while nothing is
    // awaited.
    m_waitUserData = true;
    // A weak pointer, so a pending request does not keep the lookup alive, and a reply that comes
    // after its end is dropped.
    std::weak_ptr<GlobalProfileLookup> self = weak_from_this();
    server->API_OtherPlayer_Get_AllRequest(uid, [self](PlayerGetAllResponse reply) {
        if (auto lookup = self.lock()) lookup->OnPlayerReply(reply);
    });
}

void GlobalProfileLookup::OnPlayerReply(const PlayerGetAllResponse& reply) {
    if (!m_waitUserData) return;
    if (reply.error_code != 0) {
        base::Log("{}", reply.error_message);
        Fail();
        return;
    }
    // Without the player's record there is no knight to ask for.
    if (!reply.player || reply.player->player_uid <= 0 || reply.player->selected_char_uid <= 0) {
        base::Warn("the profile reply names no player or knight");
        Fail();
        return;
    }
    if (!OrvServerManager::isAlive()) {
        Fail();
        return;
    }
    engine::Ref<OrvServerManager> server = OrvServerManager::Instance();
    // Kept until the knight's reply, since the profile is built from both.
    otherPlayerGetAllResponse = reply;
    std::weak_ptr<GlobalProfileLookup> self = weak_from_this();
    server->API_OtherKnight_Get_AllRequest(reply.player->player_uid, reply.player->selected_char_uid,
                                           [self](KnightGetAllResponse knight) {
                                               if (auto lookup = self.lock()) lookup->OnKnightReply(knight);
                                           });
}

void GlobalProfileLookup::OnKnightReply(const KnightGetAllResponse& reply) {
    if (!m_waitUserData) return;
    m_waitUserData = false;
    if (reply.error_code != 0) {
        base::Log("{}", reply.error_message);
        Fail();
        return;
    }
    otherKnightGetAllResponse = reply;
    // The stored profile is replaced only here, so a failed lookup leaves the previous one usable.
    BuildOtherUserInfo(m_lastCheckUserInfo, otherPlayerGetAllResponse, otherKnightGetAllResponse);
    m_hasUserInfo = true;
    Send();
}

// Clearing the flag lets the player try again after the notice.
void GlobalProfileLookup::Fail() {
    m_waitUserData = false;
    GlobalContent::ShowGlobalNotice(Text("Common_Message_Loading_Fail"));
}

void GlobalProfileLookup::Send() {
    // The record belongs to the shared content state, so the profile sent last can also be read
    // there.
    Event::ShowOtherPlayerInfoMsg& record = GlobalContentState::Current().m_showOtherPlayerInfoMsg;
    record.userInfo = m_lastCheckUserInfo;
    m_app.GetBus().Send(record);
}

}  // namespace Varnholt
