// Size fitters: the rectangle takes the preferred size of what is on it.

#include "engine/ui/content_size_fitter.h"

#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_drawable.h"
#include "engine/ui/ui_rect.h"

namespace engine {

// Sizes a rectangle to what a source on the same object prefers, taking a layout group before any
// other source. Enabling only marks the rectangle dirty; the canvas's layout pass then calls Fit,
// children before parents, so a parent measures sizes that are already settled.
void ContentSizeFitter::Fit() {
    auto* rect = GetComponent<UIRect>();
    if (!rect || (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained)) return;
    LayoutSource* source = GetComponent<LayoutGroup>();
    if (!source)
        for (const auto& component : Owner().Components())
            if (auto* s = dynamic_cast<LayoutSource*>(component.get()); s && component->Enabled()) {
                source = s;
                break;
            }
    if (!source) return;
    glm::vec2 size = rect->CanvasRect().Size();
    // An unconstrained width is handed over as the width to measure for, a fitted one as -1. With
    // the default modes and a width of 300, 300 is passed and only the height changes.
    glm::vec2 preferred = source->PreferredSize(horizontalFit == FitMode::Unconstrained ? size.x : -1.0f);
    if (horizontalFit == FitMode::Preferred) size.x = preferred.x;
    if (verticalFit == FitMode::Preferred) size.y = preferred.y;
    rect->SetSize(size);
}

void ContentSizeFitter::MarkDirty() {
    if (auto* rect = GetComponent<UIRect>()) rect->MarkLayoutDirty();
}

void ContentSizeFitter::OnEnable() { MarkDirty(); }

// Known to templates by name.
VARNHOLT_COMPONENT(ContentSizeFitter);

}  // namespace engine
