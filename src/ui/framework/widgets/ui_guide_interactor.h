#pragma once
// A control made a step of a guide mission: the mission kind it belongs to, its place among that kind's
// steps, and what a press does to the guide's marker. Layouts put it on their buttons; screens that build
// controls at run time add it, fill it, clear m_isAutoSetting and call ConnectInteractor.

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include "data/charts/live_rows.h"
#include "engine/core/component.h"

namespace Varnholt {

enum class GuideInteratorActionType { None = 0, Prev = 1, Next = 2, End = 3, GoToFirst = 4, GoToJump = 5 };
BOOST_DESCRIBE_ENUM(GuideInteratorActionType, None, Prev, Next, End, GoToFirst, GoToJump)

class UIGuideInteractor : public engine::Component {
public:
    QuestSubTypeNameEnum MySubType = QuestSubTypeNameEnum::Max;
    int MyStepID = -1;
    GuideInteratorActionType ActionType = GuideInteratorActionType::None;
    /// The step is passed over when its control is hidden.
    bool IsEnableShow = false;
    bool FocusOn = true;
    int JumpIdx = 0;
    bool m_isAutoSetting = true;

    /// Makes a control built at run time a step and registers it; a control that is that step already
    /// keeps the one it has.
    static UIGuideInteractor& Attach(engine::GameObject& control, QuestSubTypeNameEnum kind, int step,
                                     GuideInteratorActionType action);
    /// Registers the step with the guide.
    void ConnectInteractor();
    void OnClick_Interactor();

    void Awake() override;

    BOOST_DESCRIBE_CLASS(UIGuideInteractor, (),
                         (MySubType, MyStepID, ActionType, IsEnableShow, FocusOn, JumpIdx, m_isAutoSetting), (), ())
};

}  // namespace Varnholt
