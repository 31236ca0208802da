// The whole-screen fade.

#include "ui/global/global_fade_dialog.h"

#include "engine/templates/component_registry.h"
#include "engine/ui/image.h"

namespace Varnholt {

// Passes whole-screen fade messages to the shared fade from load to unload. The m_listening flag
// keeps a repeated load from adding a second listener.
VARNHOLT_COMPONENT(GlobalFadeDialog);

void GlobalFadeDialog::OnLoad() {
    if (m_listening) return;
    App().GetBus().AddListener<Event::DoFadeMsg>(this, &GlobalFadeDialog::DoFade);
    m_listening = true;
}

void GlobalFadeDialog::OnUnload() {
    if (!m_listening) return;
    App().GetBus().RemoveListener<Event::DoFadeMsg>(this, &GlobalFadeDialog::DoFade);
    m_listening = false;
}

}  // namespace Varnholt
