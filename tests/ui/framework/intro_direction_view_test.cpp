// The cutscene skip view: its button and the back key each run the skip once, and its one back-key
// entry leaves the stack exactly once, whichever way the cutscene ends.

#include "ui/framework/intro_direction_view.h"

#include <gtest/gtest.h>

#include "engine/templates/template_loader.h"
#include "ui/framework/aos_back_btn_manager.h"
#include "ui/framework/ui_framework_fixture.h"

namespace Varnholt::intro_view_test {

class IntroViewTest : public test::UIFrameworkFixture {
protected:
    IntroViewTest() : stack(*AOSBackBtnManager::Instance()) {
        WriteTemplates(engine::AssetStore::PackageKey("Test/Intro"), {{"Intro", R"(
<Object name="Intro" rect="fill">
  <IntroDirectionView m_skipBtn="Skip"/>
  <Button name="Skip" rect="top-right -24 -24 160 64"/>
</Object>)"}});
        engine::GameObject* built = engine::TemplateLoader::Of(*app)->Instantiate(
            "Test/Intro", "Intro", manager.screenCanvasContent.GetIfAlive());
        view = built ? built->GetComponent<IntroDirectionView>() : nullptr;
        // Something already open below the cutscene, whose entry must survive it.
        stack.EnterBackBtnAction([this] { ++panelClosed; });
    }

    void Back() {
        ui.GetInput().Push(engine::InputEvent::KeyPress(engine::Key::Escape));
        Frames(1);
        ui.GetInput().Push(engine::InputEvent::KeyRelease(engine::Key::Escape));
        Frames(1);
    }

    AOSBackBtnManager& stack;
    IntroDirectionView* view = nullptr;
    int skipped = 0;
    int panelClosed = 0;
};

TEST_F(IntroViewTest, TheSkipButtonPopsTheEntryUnrunAndSkipsOnce) {
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->m_skipBtn) << "the template names the button";
    view->SetSkipCallback([this] { ++skipped; });
    EXPECT_EQ(stack.Count(), 2u) << "exactly one entry for the cutscene";

    // A real tap on the button's middle (top-right corner, 24 in, 160 by 64).
    ui.GetInput().Push(engine::InputEvent::Down({1176, 664}));
    Frames(1);
    ui.GetInput().Push(engine::InputEvent::Up({1176, 664}));
    Frames(1);
    EXPECT_EQ(skipped, 1);
    EXPECT_EQ(stack.Count(), 1u);
    EXPECT_EQ(panelClosed, 0) << "the entry below was not run";

    Back();  // the back key now reaches the panel below, not the cutscene again
    EXPECT_EQ(skipped, 1);
    EXPECT_EQ(panelClosed, 1);
}

TEST_F(IntroViewTest, TheBackKeySkipsOnceThroughItsOneEntry) {
    ASSERT_NE(view, nullptr);
    view->SetSkipCallback([this] { ++skipped; });
    Back();
    EXPECT_EQ(skipped, 1);
    EXPECT_EQ(stack.Count(), 1u) << "popped once";
    EXPECT_EQ(panelClosed, 0);
    Back();
    EXPECT_EQ(skipped, 1);
    EXPECT_EQ(panelClosed, 1);
}

TEST_F(IntroViewTest, ANaturalEndRemovesTheEntryAndNothingSkips) {
    ASSERT_NE(view, nullptr);
    view->SetSkipCallback([this] { ++skipped; });
    view->ReleaseBackKey();  // what the cutscene's player does when it ends by itself
    EXPECT_EQ(stack.Count(), 1u);
    Back();
    EXPECT_EQ(skipped, 0);
    EXPECT_EQ(panelClosed, 1);
}

TEST_F(IntroViewTest, TheViewOnlyEverTakesBackItsOwnEntry) {
    ASSERT_NE(view, nullptr);
    view->SetSkipCallback([this] { ++skipped; });
    view->SetSkipCallback([this] { ++skipped; });  // set again: still one entry
    EXPECT_EQ(stack.Count(), 2u);
    int later = 0;
    stack.EnterBackBtnAction([&later] { ++later; });  // opened over the cutscene
    view->OnClick_SkipBtn();
    view->OnClick_SkipBtn();  // a second click in the same frame
    view->ReleaseBackKey();   // and the natural end after them
    EXPECT_EQ(skipped, 2);
    EXPECT_EQ(stack.Count(), 2u) << "the entries above and below the cutscene stay";
    Back();
    EXPECT_EQ(later, 1);
    EXPECT_EQ(panelClosed, 0);
}

TEST_F(IntroViewTest, WithoutAButtonTheBackKeyStillSkipsAndAGoneViewSkipsNothing) {
    engine::GameObject& bare = app->CreateObject("Entry");
    IntroDirectionView& plain = bare.AddComponent<IntroDirectionView>();
    plain.SetSkipCallback([this] { ++skipped; });
    Back();
    EXPECT_EQ(skipped, 1);

    // A view destroyed while its entry waits takes the entry back, so the back key reaches the panel.
    plain.SetSkipCallback([this] { ++skipped; });
    bare.Destroy();
    Frames(1);
    EXPECT_EQ(stack.Count(), 1u);
    Back();
    EXPECT_EQ(skipped, 1);
    EXPECT_EQ(panelClosed, 1);
}

}  // namespace Varnholt::intro_view_test
