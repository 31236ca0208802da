// The hero figure shown in the UI.

#include "ui/growth/player_info/ui_character_interaction.h"

#include "battle/animation/ui_character_ani_controller.h"
#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/button.h"

namespace Varnholt {

VARNHOLT_COMPONENT(UICharacterInteraction);

void UICharacterInteraction::Awake() {
    auto* button = Owner().GetComponent<engine::Button>();
    if (!button) return;
    // No pressed tint: the figure itself answers the tap.
    button->pressedTint = glm::vec4(1.0f);
    button->onClick.Add(this, &UICharacterInteraction::OnClick_Interaction);
}

void UICharacterInteraction::OnClick_Interaction() {
    // Without the manager no figure is loaded, and a tap does nothing.
    if (UICharacterAniManager::isAlive()) UICharacterAniManager::Instance()->PlayAttackAni();
}

}  // namespace Varnholt
