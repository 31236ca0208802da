// A panel's one action on the back-key stack: pushed on opening only, taken back on closing only, and
// never another panel's.

#include "ui/framework/back_key_hold.h"

#include <gtest/gtest.h>

#include "ui/framework/ui_framework_fixture.h"

namespace Varnholt::back_key_hold_test {

class BackKeyHoldTest : public test::UIFrameworkFixture {
protected:
    BackKeyHoldTest() : stack(*AOSBackBtnManager::Instance()) {
        stack.EnterBackBtnAction([this] { closed.push_back("Shop"); });
    }

    /// A panel that shows and hides by code, as the purchase confirmation does.
    struct Panel {
        BackKeyHold backKey;
        bool open = false;
        void Show(std::vector<std::string>& closed) {
            open = true;
            backKey.Hold([this, &closed] {
                open = false;
                closed.push_back("Panel");
            });
        }
        void Hide() {
            open = false;
            backKey.Release();
        }
    };

    AOSBackBtnManager& stack;
    std::vector<std::string> closed;
    Panel panel;
};

TEST_F(BackKeyHoldTest, HidingAPanelThatIsNotOpenTakesNothingOff) {
    panel.Hide();
    EXPECT_EQ(stack.Count(), 1u);
    panel.Show(closed);
    panel.Hide();
    panel.Hide();
    EXPECT_EQ(stack.Count(), 1u) << "the second hide finds nothing of its own";
    stack.OnBackKey();
    EXPECT_EQ(closed, (std::vector<std::string>{"Shop"}));
}

TEST_F(BackKeyHoldTest, ShowingAnOpenPanelPushesNoSecondAction) {
    panel.Show(closed);
    panel.Show(closed);
    EXPECT_EQ(stack.Count(), 2u);
    stack.OnBackKey();
    EXPECT_EQ(closed, (std::vector<std::string>{"Panel"}));
    EXPECT_FALSE(panel.backKey.IsHeld());
    // Closed by the back key, a later hide leaves the shop's action alone.
    panel.Hide();
    EXPECT_EQ(stack.Count(), 1u);
}

TEST_F(BackKeyHoldTest, ClosingUnderANewerPanelTakesOnlyItsOwnAction) {
    panel.Show(closed);
    stack.EnterBackBtnAction([this] { closed.push_back("Mail"); });
    panel.Hide();
    EXPECT_EQ(stack.Count(), 2u);
    stack.OnBackKey();
    stack.OnBackKey();
    EXPECT_EQ(closed, (std::vector<std::string>{"Mail", "Shop"}));
}

}  // namespace Varnholt::back_key_hold_test
