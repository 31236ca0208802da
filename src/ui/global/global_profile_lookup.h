#pragma once
// The global content's profile lookup: another player's record, then that player's knight, built into the
// profile that the popup host shows. One lookup at a time; the last profile built is shown again without
// a request.

#include <memory>

#include "app/messages/profile_messages.h"
#include "net/records/account_records.h"

namespace engine {
class Application;
}

namespace Varnholt {

class GlobalProfileLookup : public std::enable_shared_from_this<GlobalProfileLookup> {
public:
    explicit GlobalProfileLookup(engine::Application& app) : m_app(app) {}

    /// A second call while one waits is dropped. The server client answers every request, with a failure
    /// when it gives one up, so a wait never holds lookups for the rest of the run.
    void Show(int uid);
    bool IsWaiting() const { return m_waitUserData; }

private:
    void OnPlayerReply(const PlayerGetAllResponse& reply);
    void OnKnightReply(const KnightGetAllResponse& reply);
    void Fail();
    void Send();

    engine::Application& m_app;
    bool m_waitUserData = false;
    OtherUserInfo m_lastCheckUserInfo;
    /// Whether the cache holds a profile: the empty one matches no uid, 0 included.
    bool m_hasUserInfo = false;
    PlayerGetAllResponse otherPlayerGetAllResponse;
    KnightGetAllResponse otherKnightGetAllResponse;
};

}  // namespace Varnholt
