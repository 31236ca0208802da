// The service dialogs: the back key with nothing open asks to quit, and every way of closing a dialog
// takes its own back-key entry with it.

#include "live/project_notice_content.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "live/live_fixture.h"

namespace Varnholt {
namespace {

// The dialogs are checked through their scene paths, so a test sees what is really shown and not
// just what the manager reports.
class ProjectNoticeContentTest : public test::LiveFixture {
protected:
    // The base fixture is fully built by now. The tests use this pointer without a null check, so
    // the object must be alive at this point.
    ProjectNoticeContentTest() { notices = ProjectNoticeContent::Instance().GetIfAlive(); }

    bool ExitShown() const { return Shown(Find("ProjectNoticeContent/ExitGameDialog")); }
    bool CheckShown() const { return Shown(Find("ProjectNoticeContent/CheckDialog")); }
    // The click goes through the real button, so its wiring is tested too. The path must exist and
    // carry a Button.
    void Click(std::string_view path) { Find(path)->GetComponent<engine::Button>()->Click(); }

    ProjectNoticeContent* notices = nullptr;
};

TEST_F(ProjectNoticeContentTest, TheBackKeyWithNothingOpenAsksToQuitAndClosesTheQuestionAgain) {
    ASSERT_TRUE(notices->projectNoticeExitGameDialog);
    EXPECT_FALSE(ExitShown());
    // With no entry on the stack the key opens the question, which pushes an entry of its own; the
    // next press takes that entry and hides the question.
    Back();
    EXPECT_TRUE(ExitShown());
    EXPECT_EQ(backKey->Count(), 1u);
    Back();
    EXPECT_FALSE(ExitShown());
    EXPECT_EQ(backKey->Count(), 0u);
}

TEST_F(ProjectNoticeContentTest, TheQuestionsCloseButtonTakesItsBackKeyEntryWithIt) {
    backKey->EnterBackBtnAction([] {});  // a panel that was open before
    Back();                              // runs that panel's action
    Back();                              // nothing open: the question
    ASSERT_TRUE(ExitShown());
    Click("ProjectNoticeContent/ExitGameDialog/Frame/Close");
    EXPECT_FALSE(ExitShown());
    EXPECT_EQ(backKey->Count(), 0u) << "a later back key must ask again, not close a hidden question";
    Back();
    EXPECT_TRUE(ExitShown());
}

TEST_F(ProjectNoticeContentTest, EachCheckDialogWithBackKeyClosePushesOneHide) {
    // Both calls reuse one dialog, so the second text replaces the first, yet each call adds its
    // own back-key entry.
    notices->ShowCheckDialog("first", true);
    notices->ShowCheckDialog("second", true);
    EXPECT_EQ(Find("ProjectNoticeContent/CheckDialog/Frame/Text")->GetComponent<engine::Label>()->Text(), "second");
    EXPECT_EQ(backKey->Count(), 2u);
    Back();
    EXPECT_FALSE(CheckShown());
    Back();
    EXPECT_FALSE(CheckShown());
    EXPECT_FALSE(ExitShown()) << "the second entry only hides the hidden dialog again";
}

TEST_F(ProjectNoticeContentTest, ACountdownCannotBeDismissed) {
    // With false no entry is pushed, so the back key has nothing that would hide this dialog.
    notices->ShowCheckDialog("5", false);
    EXPECT_EQ(backKey->Count(), 0u);
    Back();
    EXPECT_TRUE(CheckShown());
    notices->ShowNeedUpdateDialog(false);
    EXPECT_TRUE(Shown(Find("ProjectNoticeContent/NeedUpdateDialog")));
}

TEST_F(ProjectNoticeContentTest, TermsAndPrivacyOpenThePagesOfTheLanguage) {
    GamePotManager::Instance()->InitGamePot();
    notices->Show_TermsView();
    notices->Show_PrivacyView();
    // The first two pages were opened in the starting language; the switch in between must lead
    // the same two calls to the Korean pages.
    LocalStringManager::Instance()->ChangeLocalize(LocalizeType::Korean);
    notices->Show_TermsView();
    notices->Show_PrivacyView();
    const std::vector<std::string> expected{std::string("web ") + ProjectNoticeContent::kTermsOther,
                                            std::string("web ") + ProjectNoticeContent::kPrivacyOther,
                                            std::string("web ") + ProjectNoticeContent::kTermsKorean,
                                            std::string("web ") + ProjectNoticeContent::kPrivacyKorean};
    // Only the last four platform calls are compared, since the setup may have recorded others
    // before them.
    EXPECT_EQ(std::vector<std::string>(platform->calls.end() - 4, platform->calls.end()), expected);
}

TEST_F(ProjectNoticeContentTest, TheServerClientShowsItsErrorsHere) {
    // The call goes through the server client's link and not through the notices object, which
    // shows that the link is connected. The true again adds a back-key entry.
    server->links.showCheckDialog("The server said no", true);
    EXPECT_TRUE(CheckShown());
    EXPECT_EQ(backKey->Count(), 1u);
}

}  // namespace
}  // namespace Varnholt
