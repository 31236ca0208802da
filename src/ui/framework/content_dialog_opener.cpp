// Opening a content dialog with its back-key entry.

#include "ui/framework/content_dialog_opener.h"

#include <map>
#include <string>

#include "app/define.h"
#include "app/messages/content_messages.h"
#include "base/log.h"
#include "engine/core/application.h"
#include "ui/framework/aos_back_btn_manager.h"
#include "ui/framework/i_dialog.h"
#include "ui/framework/ui_manager.h"

namespace Varnholt {

namespace {

/// One close action per dialog, made on its first opening and kept for the run, so that repeated
/// openings allocate nothing. The names live in the map, whose nodes never move.
const AOSBackBtnManager::BackBtnAction& CloseActionOf(std::string_view dialogName) {
    static std::map<std::string, AOSBackBtnManager::BackBtnAction, std::less<>> actions;
    auto found = actions.find(dialogName);
    if (found == actions.end()) {
        found = actions.emplace(std::string(dialogName), AOSBackBtnManager::BackBtnAction{}).first;
        const std::string* name = &found->first;
        found->second = [name] {
            engine::Application::Current().GetBus().Send(*name, UI::Event::HideDialogMsg(false));
        };
    }
    return found->second;
}

}  // namespace

bool OpenContentDialog(std::string_view dialogName) {
    if (UIManager::isAlive()) {
        engine::Ref<UIManager> manager = UIManager::Instance();
        if (!manager->Get(dialogName) && !manager->IsLoading(dialogName)) {
            base::Warn("{} is not on this screen; nothing opens", dialogName);
            return false;
        }
    }
    if (Define::EnableBackBtn && AOSBackBtnManager::isAlive())
        AOSBackBtnManager::Instance()->EnterBackBtnAction(CloseActionOf(dialogName));
    engine::Application::Current().GetBus().Send(dialogName, UI::Event::ShowDialogMsg(false));
    return true;
}

bool ShowContentDialog(std::string_view dialogName) {
    engine::GameObject* object = UIManager::isAlive() ? UIManager::Instance()->Get(dialogName) : nullptr;
    IDialog* dialog = object ? object->GetComponent<IDialog>() : nullptr;
    if (dialog && dialog->isEnter()) return true;
    return OpenContentDialog(dialogName);
}

}  // namespace Varnholt
