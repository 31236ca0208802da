// The place in a screen's layout where the panel hero stands.

#include "battle/animation/ui_character_ani_stand.h"

#include "battle/animation/ui_character_ani_controller.h"
#include "engine/templates/component_registry.h"

namespace Varnholt {

VARNHOLT_COMPONENT(UICharacterAniStand);

void UICharacterAniStand::OnEnable() {
    // The manager may not exist yet when a screen shows first; the figure follows once it has loaded.
    if (engine::Ref<UICharacterAniManager> manager = UICharacterAniManager::Instance()) manager->ShowOn(Owner());
}

}  // namespace Varnholt
