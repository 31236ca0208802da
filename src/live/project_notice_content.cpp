// The three service dialogs above every screen, and the terms and privacy pages.

#include "live/project_notice_content.h"

#include "app/assets/resource_loader.h"
#include "data/local_string_manager.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_loader.h"
#include "live/game_pot_manager.h"
#include "live/project_notice_dialogs.h"
#include "net/orv_server_manager.h"
#include "ui/framework/aos_back_btn_manager.h"
#include "ui/framework/ui_manager.h"

namespace Varnholt {

// Puts the service dialogs within reach of code that does not know them. Init finds or builds the
// dialogs, then installs callbacks in the back-key manager and the server manager, and those
// callbacks lead to the show and hide methods here. Showing and hiding go through SetShown, which
// tolerates a missing dialog, so the callbacks can be installed even when no UI was there to build
// on.
VARNHOLT_COMPONENT(ProjectNoticeContent);

namespace {

constexpr std::string_view kResource = "ProjectNotice/ProjectNoticeContent";

// Bind runs before the dialog becomes active, and again on each show. A shown dialog is also made
// the last child of its parent, index 3 of 4 children, so one opened later comes after those
// already open.
template <class T>
void SetShown(const engine::Ref<T>& dialog, bool shown) {
    T* live = dialog.GetIfAlive();
    if (!live) return;
    if (shown) live->Bind();
    live->Owner().SetActive(shown);
    if (shown && live->Owner().Parent()) live->Owner().SetSiblingIndex(live->Owner().Parent()->ChildCount() - 1);
}

// Without a string manager this is false, so the pages for other languages are opened.
bool Korean() {
    return LocalStringManager::isAlive() && LocalStringManager::Instance()->GetLocalizeType() == LocalizeType::Korean;
}

}  // namespace

// A single dialog already set is enough to skip the build; the other two then stay as they are.
void ProjectNoticeContent::Init() {
    // Made on first use, the content builds its dialogs from the built-in resource over the global layer.
    if (!projectNoticeCheckDialog && !projectNoticeNeedUpdateDialog && !projectNoticeExitGameDialog) {
        engine::TemplateLoader* templates = engine::TemplateLoader::Of(App());
        engine::GameObject* layer =
            UIManager::isAlive() ? UIManager::Instance()->screenCanvasGlobalContent.GetIfAlive() : nullptr;
        if (!templates || !layer) {
            base::Warn("the notice dialogs have no UI to stand on and stay absent");
        } else {
            ResourceLoader::Instance()->Load<engine::ObjectTemplate>(
                kResource, [&](const engine::ObjectTemplate& description) {
                    // The references are filled from the built tree, and a dialog it lacks simply
                    // leaves its later shows without effect.
                    engine::GameObject* built = templates->Instantiate(description, layer);
                    if (!built) return;
                    projectNoticeCheckDialog =
                        engine::Ref(built->GetComponentInChildren<ProjectNoticeCheckDialog>(true));
                    projectNoticeNeedUpdateDialog =
                        engine::Ref(built->GetComponentInChildren<ProjectNoticeNeedUpdateDialog>(true));
                    projectNoticeExitGameDialog =
                        engine::Ref(built->GetComponentInChildren<ProjectNoticeExitGameDialog>(true));
                });
        }
    }
    engine::Ref<AOSBackBtnManager> backKey = AOSBackBtnManager::Instance();
    // Showing goes through Instance(), which may create the content, while hiding first checks
    // isAlive so that it does not create one merely to hide nothing.
    backKey->showExitGameDialog = [] { ProjectNoticeContent::Instance()->ShowExitGameDialog(); };
    backKey->hideExitGameDialog = [] {
        if (ProjectNoticeContent::isAlive()) ProjectNoticeContent::Instance()->HideExitGameDialog();
    };
    OrvServerLinks& links = OrvServerManager::Instance()->links;
    links.showCheckDialog = [](const std::string& text, bool backKeyClose) {
        ProjectNoticeContent::Instance()->ShowCheckDialog(text, backKeyClose);
    };
    links.showNeedUpdateDialog = [](bool backKeyClose) {
        ProjectNoticeContent::Instance()->ShowNeedUpdateDialog(backKeyClose);
    };
}

void ProjectNoticeContent::Release() {
    // The check keeps teardown from creating a back-key manager just to clear its callbacks.
    if (AOSBackBtnManager::isAlive()) {
        engine::Ref<AOSBackBtnManager> backKey = AOSBackBtnManager::Instance();
        backKey->showExitGameDialog = nullptr;
        backKey->hideExitGameDialog = nullptr;
    }
}

void ProjectNoticeContent::ShowCheckDialog(const std::string& text, bool backKeyClose) {
    ProjectNoticeCheckDialog* dialog = projectNoticeCheckDialog.GetIfAlive();
    // Leaving here also skips the back-key action below; otherwise a later back press would be
    // spent on a dialog that was never shown.
    if (!dialog) return;
    // Shown first, so Bind has already run when the text is set.
    SetShown(projectNoticeCheckDialog, true);
    dialog->SetCheckTime(text);
    if (backKeyClose)
        AOSBackBtnManager::Instance()->EnterBackBtnAction([] {
            // The action can outlive the content, hence the check at the time of the press instead
            // of a captured pointer.
            if (ProjectNoticeContent::isAlive()) ProjectNoticeContent::Instance()->HideCheckDialog();
        });
}

void ProjectNoticeContent::HideCheckDialog() { SetShown(projectNoticeCheckDialog, false); }

void ProjectNoticeContent::ShowNeedUpdateDialog(bool backKeyClose) {
    // As with the check dialog, an absent dialog must not leave an action on the back-key stack.
    if (!projectNoticeNeedUpdateDialog) return;
    SetShown(projectNoticeNeedUpdateDialog, true);
    if (backKeyClose)
        AOSBackBtnManager::Instance()->EnterBackBtnAction([] {
            if (ProjectNoticeContent::isAlive()) ProjectNoticeContent::Instance()->HideNeedUpdateDialog();
        });
}

void ProjectNoticeContent::HideNeedUpdateDialog() { SetShown(projectNoticeNeedUpdateDialog, false); }

// No back-key action is pushed here, unlike the other two shows, because the back-key side adds
// the hiding itself.
void ProjectNoticeContent::ShowExitGameDialog() { SetShown(projectNoticeExitGameDialog, true); }

void ProjectNoticeContent::HideExitGameDialog() { SetShown(projectNoticeExitGameDialog, false); }

void ProjectNoticeContent::Show_TermsView() {
    // The language is read on each call, so a change of language applies the next time a page is
    // opened.
    GamePotManager::Instance()->ShowWebView(Korean() ? kTermsKorean : kTermsOther);
}

void ProjectNoticeContent::Show_PrivacyView() {
    GamePotManager::Instance()->ShowWebView(Korean() ? kPrivacyKorean : kPrivacyOther);
}

}  // namespace Varnholt
