// The back key: close actions run newest first on the key's release, a panel's own close button
// pops without running, and with nothing open the exit-game dialog shows and hides in turn.

#include "ui/framework/aos_back_btn_manager.h"

#include <gtest/gtest.h>

#include "ui/framework/ui_framework_fixture.h"

namespace Varnholt::back_key_test {

class BackKeyTest : public test::UIFrameworkFixture {
protected:
    BackKeyTest() : stack(*AOSBackBtnManager::Instance()) {}

    void Back() {
        ui.GetInput().Push(engine::InputEvent::KeyPress(engine::Key::Escape));
        Frames(1);
        ui.GetInput().Push(engine::InputEvent::KeyRelease(engine::Key::Escape));
        Frames(1);
    }
    /// A panel that pushes its close action when it opens, as every closable panel does.
    void Open(const std::string& name) {
        open.push_back(name);
        stack.EnterBackBtnAction([this, name] { std::erase(open, name); });
    }

    AOSBackBtnManager& stack;
    std::vector<std::string> open;
};

TEST_F(BackKeyTest, PanelsCloseNewestFirstAndTheirOwnButtonPopsWithoutRunning) {
    Open("Shop");
    Open("Mail");
    ui.GetInput().Push(engine::InputEvent::KeyPress(engine::Key::Escape));
    Frames(1);
    EXPECT_EQ(open.size(), 2u) << "nothing on the press";
    ui.GetInput().Push(engine::InputEvent::KeyRelease(engine::Key::Escape));
    Frames(1);
    EXPECT_EQ(open, (std::vector<std::string>{"Shop"}));

    // Quest opens and closes by its own button: its action comes off unrun, Shop's stays below.
    Open("Quest");
    std::erase(open, std::string("Quest"));
    stack.RemoveForwardBackBtnAction();
    EXPECT_EQ(stack.Count(), 1u);
    Back();
    EXPECT_TRUE(open.empty());
    EXPECT_EQ(stack.Count(), 0u);

    stack.RemoveForwardBackBtnAction();  // on an empty stack: nothing
    stack.EnterBackBtnAction({});        // an empty entry is popped and nothing runs
    Back();
    EXPECT_EQ(stack.Count(), 0u);
}

TEST_F(BackKeyTest, WithNothingOpenTheBackKeyShowsAndHidesTheExitGameDialogInTurn) {
    Back();  // no exit-game dialog is set yet: logged, nothing pushed
    EXPECT_EQ(stack.Count(), 0u);

    int shown = 0, hidden = 0;
    stack.showExitGameDialog = [&shown] { ++shown; };
    stack.hideExitGameDialog = [&hidden] { ++hidden; };
    Back();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(stack.Count(), 1u) << "its hide action waits on the stack";
    Back();
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(stack.Count(), 0u);
    Back();
    EXPECT_EQ(shown, 2);

    // An action that opens another panel: popped first, so the new one is what the next back closes.
    stack.RemoveForwardBackBtnAction();
    stack.EnterBackBtnAction([this] { Open("Confirm"); });
    Back();
    EXPECT_EQ(open, (std::vector<std::string>{"Confirm"}));
    Back();
    EXPECT_TRUE(open.empty());
}

}  // namespace Varnholt::back_key_test
