// The battle screen's content.

#include "battle/in_game_content.h"

#include "app/define.h"
#include "app/messages/content_messages.h"
#include "engine/templates/component_registry.h"

namespace Varnholt {

VARNHOLT_COMPONENT(InGameContent);

namespace {
constexpr std::string_view kLoadingBackdrop = "LoginDialog";
// The HUD dialogs that stay open for the whole run; opened by name, since battle code knows no dialog type.
constexpr std::string_view kRunDialogs[] = {"PlayerInfoDialog", "DungeonNoticeDialog", "DungeonPharmingDialog"};
}  // namespace

void InGameContent::OnEnter() {
    Define::EnableBackBtn = true;
    // The loading backdrop of the main scene gives way to the game; sent by name, since the dialog
    // belongs to the main scene's content.
    App().GetBus().Send(std::string(kLoadingBackdrop), UI::Event::HideDialogMsg(false));
    for (std::string_view dialog : kRunDialogs)
        App().GetBus().Send(std::string(dialog), UI::Event::ShowDialogMsg(false));
}

}  // namespace Varnholt
