#pragma once
// Hold-to-repeat: a tap clicks, a hold past the delay starts pushing every few frames, and long holds
// push harder (a level-up button that is held keeps levelling, faster the longer it is held).
//
//   push.SetOnClick([this] { LevelUp(1); });
//   push.SetOnPush([this] { LevelUp(1); });   // runs 1 + k/10 times on the k-th push of a hold

#include <boost/describe/class.hpp>
#include <functional>
#include <limits>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/event_trigger.h"

namespace Varnholt {

class UIPushBtn : public engine::Component {
public:
    using Action = std::function<void()>;

    /// The pointer events of this object; taken from the object, or added, when left empty.
    engine::Ref<engine::EventTrigger> m_eventTrigger;
    /// Game time of the last press; a double, since the game runs for days.
    double m_pointDownStartTime = 0;
    /// Seconds of holding before pushing starts.
    float m_pointDownDelay = 0.5f;
    /// A push happens once more than this has passed since the last one.
    float m_pointDownTurm = 0.01f;
    float m_pointDownTurmTimer = 0;
    bool m_isPointDown = false;
    bool m_isOnPush = false;
    Action m_OnPushStartCallBack;
    Action m_OnPushCallBack;
    Action m_OnPushEndCallBack;
    Action m_OnClickCallBack;
    /// Pushes since pushing began in this hold.
    int pushcount = 0;

    void SetOnPushStart(Action action) { m_OnPushStartCallBack = std::move(action); }
    void SetOnPush(Action action) { m_OnPushCallBack = std::move(action); }
    void SetOnPushEnd(Action action) { m_OnPushEndCallBack = std::move(action); }
    void SetOnClick(Action action) { m_OnClickCallBack = std::move(action); }
    void SetDownDelay(float seconds) { m_pointDownDelay = seconds; }

    void OnPointDown(const engine::PointerEvent& event);
    void OnPointUp(const engine::PointerEvent& event);

    /// How many times the push action runs on the push numbered `pushcount` (from 0) of a hold.
    static int RunsOfPush(int pushcount, bool develop);

    void Start() override;
    void Update() override;
    void OnDisable() override;

    BOOST_DESCRIBE_CLASS(UIPushBtn, (), (m_eventTrigger, m_pointDownDelay, m_pointDownTurm), (), ())

private:
    void Push();
    void PointUp();
    double Now() const;
};

}  // namespace Varnholt
