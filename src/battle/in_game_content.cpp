// The battle screen's content.

#include "battle/in_game_content.h"

#include "app/define.h"
#include "app/messages/content_messages.h"
#include "engine/templates/component_registry.h"

namespace Varnholt {

VARNHOLT_COMPONENT(InGameContent);

namespace {
constexpr std::string_view kLoadingBackdrop = "LoginDialog";
}  // namespace

void InGameContent::OnEnter() {
    Define::EnableBackBtn = true;
    // The loading backdrop of the main scene gives way to the game; sent by name, since the dialog
    // belongs to the main scene's content.
    App().GetBus().Send(std::string(kLoadingBackdrop), UI::Event::HideDialogMsg(false));
}

}  // namespace Varnholt
