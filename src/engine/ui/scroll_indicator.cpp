// A scroll view's position shown as a handle in a track.

#include "engine/ui/scroll_indicator.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"

namespace engine {

void ScrollIndicator::Show() {
    UIRect* shown = handle.GetIfAlive();
    ScrollView* scroll = Owner().GetComponentInParent<ScrollView>();
    if (!shown || !scroll) return;
    UIRect* view = scroll->viewport.GetIfAlive();
    if (!view) view = scroll->Owner().GetComponent<UIRect>();
    UIRect* content = scroll->content.GetIfAlive();
    if (!view || !content) return;
    const int axis = vertical ? 1 : 0;
    const float seen = view->Size()[axis], whole = content->Size()[axis];
    // Content that fits entirely fills the track.
    float share = whole > seen && whole > 0 ? seen / whole : 1.0f;
    share = std::clamp(share, std::clamp(minimumShare, 0.0f, 1.0f), 1.0f);
    // Vertical positions run from 0 at the bottom to 1 at the top, as the handle's anchors do.
    const float position = scroll->ScrollPosition()[axis];
    const float from = (1.0f - share) * position;
    glm::vec2 min{0.0f, 0.0f}, max{1.0f, 1.0f};
    min[axis] = from;
    max[axis] = from + share;
    shown->SetAnchors(min, max);
}

VARNHOLT_COMPONENT(ScrollIndicator);

}  // namespace engine
