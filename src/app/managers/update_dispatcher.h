#pragma once
// Lets plain objects take part in the frame without being components: a handler joins one of five
// lists, which run at their points of the frame for as long as the dispatcher's object exists.
//
//   UpdateDispatcher::Instance()->AddUpdate(UpdateDelegate(&clock, &ServerClock::Tick));

#include "app/managers/update_delegate.h"
#include "app/singletons/mono_singleton.h"

namespace Varnholt::Managers {

class UpdateDispatcher : public MonoSingleton<UpdateDispatcher> {
public:
    /// Once a frame, in the frame step.
    void AddUpdate(UpdateDelegate handler) { UpdateFunc.Add(std::move(handler)); }
    void RemoveUpdate(const UpdateDelegate& handler) { UpdateFunc.Remove(handler); }
    /// In the late step.
    void AddLateStep(UpdateDelegate handler) { LateStepFunc.Add(std::move(handler)); }
    void RemoveLateStep(const UpdateDelegate& handler) { LateStepFunc.Remove(handler); }
    /// In each fixed step: the first list, then the second, then the late one.
    void AddFirstFixedStep(UpdateDelegate handler) { FirstFixedStepFunc.Add(std::move(handler)); }
    void RemoveFirstFixedStep(const UpdateDelegate& handler) { FirstFixedStepFunc.Remove(handler); }
    void AddSecondFixedStep(UpdateDelegate handler) { SecondFixedStepFunc.Add(std::move(handler)); }
    void RemoveSecondFixedStep(const UpdateDelegate& handler) { SecondFixedStepFunc.Remove(handler); }
    void AddLateFixedStep(UpdateDelegate handler) { LateFixedStepFunc.Add(std::move(handler)); }
    void RemoveLateFixedStep(const UpdateDelegate& handler) { LateFixedStepFunc.Remove(handler); }

    void Update() override { UpdateFunc.Invoke(); }
    void LateUpdate() override { LateStepFunc.Invoke(); }
    void FixedUpdate() override {
        FirstFixedStepFunc.Invoke();
        SecondFixedStepFunc.Invoke();
        LateFixedStepFunc.Invoke();
    }

private:
    UpdateDelegateList UpdateFunc;
    UpdateDelegateList LateStepFunc;
    UpdateDelegateList FirstFixedStepFunc;
    UpdateDelegateList SecondFixedStepFunc;
    UpdateDelegateList LateFixedStepFunc;
};

}  // namespace Varnholt::Managers
