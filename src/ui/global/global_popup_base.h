#pragma once
// What the OK/cancel and the input popup share: the grow-and-fade show motion and the shrink-and-fade
// hide motion of their contents, the end-of-hide action that returns them to their pool, and their
// close action on the back-key stack. A popup closes once: a second Hide, or a press after the first,
// does nothing, and a Hide during the show motion closes it as soon as that motion ends.

#include <functional>

#include <boost/describe.hpp>
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "ui/framework/back_key_hold.h"

namespace engine {
class CanvasGroup;
}

namespace Varnholt {

class GlobalPopupBase : public engine::Component {
public:
    using EndHideAction = std::function<void(GlobalPopupBase&)>;

    /// The part that scales and fades; without it the popup shows and hides at once.
    engine::Ref<engine::GameObject> m_contents;
    /// The window's corner button, hidden: a popup is answered by its own buttons.
    engine::Ref<engine::GameObject> m_closeBtn;
    glm::vec3 m_minSize{0.9f, 0.9f, 0.9f};
    glm::vec3 m_maxSize{1, 1, 1};

    /// Clears the actions, takes back the back-key action and starts the hide motion.
    void Hide();

    /// True from Hide until the popup is back in its pool.
    bool IsClosing() const { return m_closing; }
    bool IsMoving() const { return m_routine.Running(); }

protected:
    GlobalPopupBase(double showSeconds, double hideSeconds) : m_showSeconds(showSeconds), m_hideSeconds(hideSeconds) {}

    /// Takes the end-of-hide action and starts the show motion unless one runs; with `backKey` the
    /// back key runs OnBackKey.
    void BeginShow(EndHideAction endHideAction, bool backKey);
    virtual void ClearActions() = 0;
    virtual void OnBackKey() { Hide(); }

private:
    engine::Routine ShowMotion();
    engine::Routine HideMotion();
    void Pose(float scale01, float alpha);
    void Finish();

    double m_showSeconds;
    double m_hideSeconds;
    engine::RoutineHandle m_routine;
    EndHideAction m_endHideAction;
    BackKeyHold m_backKey;
    bool m_closing = false;
    bool m_hideAfterShow = false;

    BOOST_DESCRIBE_CLASS(GlobalPopupBase, (), (m_contents, m_closeBtn, m_minSize, m_maxSize), (), ())
};

}  // namespace Varnholt
