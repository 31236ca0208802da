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
    /// How long a lookup may wait for its replies before a new one may start: a request that fails at the
    /// HTTP level never answers, and must not hold lookups for the rest of the run.
    static constexpr double kWaitSeconds = 10;

    explicit GlobalProfileLookup(engine::Application& app) : m_app(app) {}

    /// A second call while one waits is dropped.
    void Show(int uid);
    bool IsWaiting() const { return m_waitUserData; }

private:
    void OnPlayerReply(int serial, const PlayerGetAllResponse& reply);
    void OnKnightReply(int serial, const KnightGetAllResponse& reply);
    void Fail();
    void Send();

    engine::Application& m_app;
    bool m_waitUserData = false;
    /// When the lookup under way began, and its number, so that a reply to one given up is ignored.
    double m_waitStarted = 0;
    int m_waitSerial = 0;
    OtherUserInfo m_lastCheckUserInfo;
    /// Whether the cache holds a profile: the empty one matches no uid, 0 included.
    bool m_hasUserInfo = false;
    PlayerGetAllResponse otherPlayerGetAllResponse;
    KnightGetAllResponse otherKnightGetAllResponse;
};

}  // namespace Varnholt
