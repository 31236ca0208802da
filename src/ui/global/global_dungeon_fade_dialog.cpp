// The fade of the dungeon area.

#include "ui/global/global_dungeon_fade_dialog.h"

#include "engine/templates/component_registry.h"
#include "engine/ui/image.h"

namespace Varnholt {

// Passes dungeon fade messages to the shared fade while the dialog is loaded. The m_listening flag
// pairs each added listener with one removal, so a repeated load or unload changes nothing.
VARNHOLT_COMPONENT(GlobalDungeonFadeDialog);

void GlobalDungeonFadeDialog::OnLoad() {
    if (m_listening) return;
    App().GetBus().AddListener<Event::DoDungeonFadeMsg>(this, &GlobalDungeonFadeDialog::DoDungeonFade);
    m_listening = true;
}

void GlobalDungeonFadeDialog::OnUnload() {
    if (!m_listening) return;
    App().GetBus().RemoveListener<Event::DoDungeonFadeMsg>(this, &GlobalDungeonFadeDialog::DoDungeonFade);
    m_listening = false;
}

}  // namespace Varnholt
