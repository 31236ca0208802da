// The backdrop of the main scene while the game data loads.

#include "ui/login/login_dialog.h"

#include "engine/templates/component_registry.h"
#include "engine/ui/label.h"

namespace Varnholt {

VARNHOLT_COMPONENT(LoginDialog);

void LoginDialog::SetStatus(const std::string& text, bool failed) {
    if (engine::Label* label = m_statusText.GetIfAlive()) {
        label->SetText(text);
        label->Owner().SetActive(!text.empty());
    }
    if (engine::GameObject* group = m_failGroup.GetIfAlive()) group->SetActive(failed);
}

}  // namespace Varnholt
