// The three service dialogs of the notice content.

#include "live/project_notice_dialogs.h"

#include "app/scenes/scene_manager.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "live/project_notice_content.h"
#include "ui/framework/aos_back_btn_manager.h"

namespace Varnholt {

// Gives the three dialogs their button handlers and lets the check dialog show its time text. Each
// Bind hooks its buttons up on the first call and sends quitting and the outside pages to
// SceneManager. The exit question's close button instead removes the back-key entry and has
// ProjectNoticeContent hide the dialog.
VARNHOLT_COMPONENT(ProjectNoticeCheckDialog);
VARNHOLT_COMPONENT(ProjectNoticeNeedUpdateDialog);
VARNHOLT_COMPONENT(ProjectNoticeExitGameDialog);

namespace {

void Quit() { SceneManager::Instance()->QuitGame(); }

// A button that is not alive is passed over, so a dialog with one of its buttons absent still
// binds the rest.
template <class Function>
void OnClick(const engine::Ref<engine::Button>& button, const engine::Object& owner, Function action) {
    if (engine::Button* live = button.GetIfAlive()) live->onClick.Add(owner, std::move(action));
}

}  // namespace

void ProjectNoticeCheckDialog::SetCheckTime(const std::string& text) {
    if (engine::Label* label = m_checkTime.GetIfAlive()) label->SetText(text);
}

void ProjectNoticeCheckDialog::Bind() {
    // A second pass would add the handlers again and one press would run them twice. The flag is
    // set on the first call, so the buttons have to be in place by then.
    if (m_bound) return;
    m_bound = true;
    OnClick(m_gameExit, *this, &Quit);
    OnClick(m_goDiscode, *this, [] { SceneManager::Instance()->GoDiscode(); });
}

void ProjectNoticeNeedUpdateDialog::Bind() {
    if (m_bound) return;
    m_bound = true;
    OnClick(m_gameExit, *this, &Quit);
    OnClick(m_goStore, *this, [] { SceneManager::Instance()->GoStore(); });
}

void ProjectNoticeExitGameDialog::Bind() {
    if (m_bound) return;
    m_bound = true;
    OnClick(m_gameExit, *this, &Quit);
    OnClick(m_closePopup, *this, [this] { OnClick_Close(); });
}

void ProjectNoticeExitGameDialog::OnClick_Close() {
    // The back-key entry pushed with the question goes too, or the next back key would close nothing.
    if (AOSBackBtnManager::isAlive()) {
        engine::Ref<AOSBackBtnManager> backKey = AOSBackBtnManager::Instance();
        backKey->RemoveBackBtnAction(backKey->exitGameTicket);
    }
    ProjectNoticeContent::Instance()->HideExitGameDialog();
}

}  // namespace Varnholt
