// The combined state of the canvas groups above an object.

#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"

namespace engine {

GroupState GroupStateOf(const GameObject& object) {
    GroupState state;
    for (const GameObject* at = &object; at; at = at->Parent()) {
        bool stop = false;
        for (auto* group : at->GetComponents<CanvasGroup>()) {
            if (!group->Enabled()) continue;
            state.alpha *= group->alpha;
            state.interactable = state.interactable && group->interactable;
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) break;
    }
    return state;
}

// Known to templates by name.
VARNHOLT_COMPONENT(CanvasGroup);

}  // namespace engine
