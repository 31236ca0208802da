#pragma once
// The three service dialogs that stand above every screen and work before any scene exists: the check
// dialog (maintenance, a barred account, a sign-in error, the countdown of a forced quit), the forced
// update and the quit confirmation. It also opens the terms and privacy pages.
//
//   ProjectNoticeContent::Instance()->ShowCheckDialog(text, true);   // true: the back key hides it
//   ProjectNoticeContent::Instance()->ShowNeedUpdateDialog(false);    // forced: no back-key close

#include <string>

#include <boost/describe.hpp>

#include "app/singletons/mono_singleton.h"
#include "engine/core/ref.h"

namespace Varnholt {

class ProjectNoticeCheckDialog;
class ProjectNoticeNeedUpdateDialog;
class ProjectNoticeExitGameDialog;

class ProjectNoticeContent : public MonoSingleton<ProjectNoticeContent> {
public:
    /// Shows the check dialog with a finished text. With `backKeyClose`, one back-key action that hides
    /// it is pushed for each show.
    void ShowCheckDialog(const std::string& text, bool backKeyClose);
    void HideCheckDialog();
    void ShowNeedUpdateDialog(bool backKeyClose);
    void HideNeedUpdateDialog();
    /// The quit confirmation; the back-key stack pushes HideExitGameDialog after it.
    void ShowExitGameDialog();
    void HideExitGameDialog();
    void Show_TermsView();
    void Show_PrivacyView();

    /// The dialogs, from the built-in resource that Init builds under the global layer; each may be
    /// absent, and a show or hide of an absent one is skipped.
    engine::Ref<ProjectNoticeCheckDialog> projectNoticeCheckDialog;
    engine::Ref<ProjectNoticeNeedUpdateDialog> projectNoticeNeedUpdateDialog;
    engine::Ref<ProjectNoticeExitGameDialog> projectNoticeExitGameDialog;

    /// The page addresses: Korean, and every other language.
    static constexpr const char* kTermsKorean = "https://varnholt.example/ko/terms";
    static constexpr const char* kTermsOther = "https://varnholt.example/en/terms";
    static constexpr const char* kPrivacyKorean = "https://varnholt.example/ko/privacy";
    static constexpr const char* kPrivacyOther = "https://varnholt.example/en/privacy";

protected:
    void Init() override;
    void Release() override;

private:
    BOOST_DESCRIBE_CLASS(ProjectNoticeContent, (),
                         (projectNoticeCheckDialog, projectNoticeNeedUpdateDialog, projectNoticeExitGameDialog), (), ())
};

}  // namespace Varnholt
