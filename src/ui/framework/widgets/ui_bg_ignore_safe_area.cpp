#include "ui/framework/widgets/ui_bg_ignore_safe_area.h"

#include "base/log.h"
#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/ui_rect.h"
#include "ui/framework/ui_manager.h"

namespace Varnholt {

VARNHOLT_COMPONENT(UIBGIgnoreSafeArea);

void UIBGIgnoreSafeArea::Awake() {
    engine::UIRect* rect = Owner().GetComponent<engine::UIRect>();
    engine::UIRect* parent = rect ? rect->ParentRect() : nullptr;
    engine::UIRect* screen = UIManager::isAlive() ? UIManager::Instance()->screenCanvasRect.GetIfAlive() : nullptr;
    if (!rect || !parent || !screen) {
        base::Warn("UIBGIgnoreSafeArea on {} needs a UI rectangle inside a canvas and the screen canvas",
                   Owner().Path());
        return;
    }
    // Pinned to the middle of whatever inset parent it has, and moved back by the inset, so that it
    // lies over the whole screen canvas.
    engine::Rect whole = screen->CanvasRect();
    glm::vec2 centre = parent->CanvasRect().Centre();
    rect->SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
    rect->SetSizeDelta(whole.Size());
    rect->SetPosition(whole.Min() + rect->Pivot() * whole.Size() - centre);
}

}  // namespace Varnholt
