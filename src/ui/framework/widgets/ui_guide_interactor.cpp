/*
 * Joins a control to the guide: the component registers itself with the guide manager and passes
 * on each press of the button on its object. A step from a layout registers in Awake, while a step
 * made in code goes through Attach, which fills in the fields first. Both paths end in
 * ConnectInteractor, which does nothing while no guide manager is alive.
 */
#include "ui/framework/widgets/ui_guide_interactor.h"

#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/button.h"
#include "live/guide/guide_manager.h"

namespace Varnholt {

VARNHOLT_COMPONENT(UIGuideInteractor);

void UIGuideInteractor::Awake() {
    if (engine::Button* button = Owner().GetComponent<engine::Button>()) {
        button->onClick.Remove(this, &UIGuideInteractor::OnClick_Interactor);
        button->onClick.Add(this, &UIGuideInteractor::OnClick_Interactor);
    }
    if (m_isAutoSetting) ConnectInteractor();
}

UIGuideInteractor& UIGuideInteractor::Attach(engine::GameObject& control, QuestSubTypeNameEnum kind, int step,
                                             GuideInteratorActionType action) {
    // The match is on kind and step alone: a second call with another action returns the step
    // already there with its action unchanged.
    for (UIGuideInteractor* existing : control.GetComponents<UIGuideInteractor>())
        if (existing->MySubType == kind && existing->MyStepID == step) return *existing;
    UIGuideInteractor& made = control.AddComponent<UIGuideInteractor>();
    made.MySubType = kind;
    made.MyStepID = step;
    made.ActionType = action;
    made.m_isAutoSetting = false;
    made.ConnectInteractor();
    return made;
}

void UIGuideInteractor::ConnectInteractor() {
    // Screens made before the login hand-over (tests, tool scenes) have no guide to join.
    if (GuideManager::isAlive()) GuideManager::Instance()->ConnecctGuideInterator(*this);
}

void UIGuideInteractor::OnClick_Interactor() {
    if (GuideManager::isAlive()) GuideManager::Instance()->OnClick_GuideInterator(*this);
}

}  // namespace Varnholt
