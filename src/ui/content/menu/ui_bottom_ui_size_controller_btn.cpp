// The bottom panel's size toggle.

#include "ui/content/menu/ui_bottom_ui_size_controller_btn.h"

#include "engine/templates/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

namespace Varnholt {

// A click reads the size state recorded on the panel's anchors, turns the arrow image for the
// opposite state and then hands that state to the anchors. Start subscribes the click handler. A
// missing button or arrow only skips its own step, while missing anchors end the click, since
// there is then no state to work from.
VARNHOLT_COMPONENT(BottomStandardAnchors);
VARNHOLT_COMPONENT(UIBottomUISizeControllerBtn);

void BottomStandardAnchors::Start() {
    m_myRecttransform = engine::Ref<engine::UIRect>(Owner().GetComponent<engine::UIRect>());
}

void UIBottomUISizeControllerBtn::Start() {
    if (engine::Button* button = m_controllerBtn.GetIfAlive())
        button->onClick.Add(this, &UIBottomUISizeControllerBtn::OnClick_Controller);
}

void UIBottomUISizeControllerBtn::OnClick_Controller() {
    BottomStandardAnchors* anchors = m_anchors.GetIfAlive();
    if (!anchors) return;
    float turn = 0;
    TargetPos next = TargetPos::Stadard;
    switch (anchors->CurrnetState) {
        case TargetPos::Stadard:
            turn = 180;
            next = TargetPos::Expand;
            break;
        case TargetPos::Expand:
            turn = 0;
            next = TargetPos::Stadard;
            break;
        default: return;
    }
    if (engine::Image* arrow = m_ditectionUI.GetIfAlive()) {
        engine::Transform& transform = arrow->Owner().GetTransform();
        // Only z is replaced. The angles are read first so that x and y stay as they were.
        glm::vec3 angles = transform.LocalEulerAngles();
        transform.SetLocalEulerAngles({angles.x, angles.y, turn});
    }
    anchors->SetBottomStadardAnchors(next);
}

}  // namespace Varnholt
