/*
 * Expresses the safe part of the canvas as anchor fractions, worked out once in Awake.
 */
#include "app/screen/safe_area.h"

#include "base/log.h"
#include "engine/core/game_object.h"
#include "engine/platform/display.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"

namespace Varnholt {

VARNHOLT_COMPONENT(SafeArea);

void SafeArea::Awake() {
    engine::UIRect* rect = Owner().GetComponent<engine::UIRect>();
    if (!rect) {
        base::Warn("SafeArea on {} has no UI rectangle to fit", Owner().Path());
        return;
    }
    // Without a UI system (no screen) the whole canvas is taken as the screen.
    const engine::UISystem* ui = engine::UISystem::Of(App());
    engine::Rect screen = ui ? ui->GetViewport().CanvasRect() : engine::Viewport{}.CanvasRect();
    // The sizes are divisors below; with an empty canvas the anchors stay as they were.
    if (screen.w <= 0 || screen.h <= 0) return;
    engine::Rect safe = engine::SafeArea(screen);
    glm::vec2 size{screen.w, screen.h};
    // On a canvas 1000 wide starting at x 0, a safe part from 50 to 950 gives anchors 0.05 and
    // 0.95.
    rect->SetAnchors((safe.Min() - screen.Min()) / size, (glm::vec2{safe.Right(), safe.Top()} - screen.Min()) / size);
}

}  // namespace Varnholt
