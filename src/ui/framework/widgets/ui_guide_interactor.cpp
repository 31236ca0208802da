#include "ui/framework/widgets/ui_guide_interactor.h"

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

void UIGuideInteractor::ConnectInteractor() {
    if (engine::Ref<GuideManager> guide = GuideManager::Instance()) guide->ConnecctGuideInterator(*this);
}

void UIGuideInteractor::OnClick_Interactor() {
    if (GuideManager::isAlive()) GuideManager::Instance()->OnClick_GuideInterator(*this);
}

}  // namespace Varnholt
