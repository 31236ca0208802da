#include "ui/framework/widgets/ui_sound_player_click.h"

#include "app/sound/sound_manager.h"
#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/button.h"

namespace Varnholt {

VARNHOLT_COMPONENT(UISoundPlayer_Click);

void UISoundPlayer_Click::Start() {
    if (engine::Button* button = Owner().GetComponent<engine::Button>())
        button->onClick.Add(this, &UISoundPlayer_Click::OnClick);
}

void UISoundPlayer_Click::OnClick() {
    // A click while the game shuts down makes no sound manager.
    if (SoundManager::isAlive()) SoundManager::Instance()->PlaySound(soundName, false, false);
}

}  // namespace Varnholt
