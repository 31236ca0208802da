// The global popups: the OK and OK/cancel faces of one popup, the back key as cancel, a popup that closes
// once however often it is pressed, and player names shown as typed in the input popup.

#include "ui/global/global_popup_dialog.h"

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "ui/framework/global_content_fixture.h"

namespace Varnholt::global_popup_test {

class GlobalPopupTest : public test::GlobalContentFixture {
protected:
    static constexpr std::string_view kPopups = "GlobalPopupDialog/View";

    /// The popups on screen, oldest first.
    template <class T>
    std::vector<T*> Open() const {
        // Closed popups stay under the view as inactive children for later use, so a child counts
        // only if it is active. The component test leaves out popups of other kinds, and the order
        // is that of the children.
        std::vector<T*> open;
        if (engine::GameObject* view = Global(kPopups))
            for (const auto& child : view->Children())
                if (auto* popup = child->GetComponent<T>(); popup && child->ActiveSelf()) open.push_back(popup);
        return open;
    }
    // The path is relative to the popup's content and the result may be null. Press and most tests
    // use it unchecked, so the part must exist.
    static engine::GameObject* Part(GlobalPopupBase& popup, std::string_view path) {
        return popup.Owner().Find(fmt::format("Contents/Frame/Content/{}", path));
    }
    static void Press(GlobalPopupBase& popup, std::string_view button) {
        // The click goes straight to the button and not through the input system, so it also
        // arrives while the popup is moving.
        Part(popup, button)->GetComponent<engine::Button>()->Click();
    }

    std::vector<std::string> said;
    // Makes a callback that appends its text to the shared list, so one comparison checks which
    // actions ran, how often and in what order. The text is held by value, but the fixture must
    // outlive the callback.
    std::function<void()> Saying(std::string text) {
        return [this, text] { said.push_back(text); };
    }
};

TEST_F(GlobalPopupTest, OkFaceCentresItsButtonAndTheNextOkCancelPutsItBack) {
    GlobalContent::ShowPopup_OkCancel("Leave", "Leave now?", Saying("ok"), Saying("cancel"));
    Seconds(0.3);
    ASSERT_EQ(Open<Popup_OkCancel>().size(), 1u);
    // The reference is used through the whole test, across two closings. That works because
    // closing puts the popup back for reuse, as the address check below confirms.
    Popup_OkCancel& popup = *Open<Popup_OkCancel>().front();
    // The position is taken from the popup itself and kept for the last part of the test, where
    // the button must return to exactly this place after the OK face has moved it to 0.
    const float beside = Part(popup, "Ok")->GetTransform().LocalPosition().x;
    EXPECT_GT(beside, 0.0f);
    Press(popup, "Cancel");
    Seconds(0.3);
    ASSERT_TRUE(Open<Popup_OkCancel>().empty());

    GlobalContent::ShowPopup_Ok("Claimed", "Done.", Saying("ok"));
    Seconds(0.3);
    ASSERT_EQ(Open<Popup_OkCancel>().size(), 1u);
    EXPECT_EQ(Open<Popup_OkCancel>().front(), &popup) << "the pooled popup is used again";
    EXPECT_EQ(Part(popup, "Ok")->GetTransform().LocalPosition().x, 0.0f);
    EXPECT_FALSE(Part(popup, "Cancel")->ActiveSelf());
    Back();
    Seconds(0.3);
    // The one entry is from the first popup, which was cancelled by its button. The OK popup added
    // nothing.
    EXPECT_EQ(said, (std::vector<std::string>{"cancel"})) << "back on an OK popup runs no OK action";
    EXPECT_TRUE(Open<Popup_OkCancel>().empty());

    GlobalContent::ShowPopup_OkCancel("Leave", "Leave now?", Saying("ok"), Saying("cancel"));
    Seconds(0.3);
    EXPECT_EQ(Part(popup, "Ok")->GetTransform().LocalPosition().x, beside);
    EXPECT_TRUE(Part(popup, "Cancel")->ActiveSelf());
    Back();
    Seconds(0.3);
    EXPECT_EQ(said, (std::vector<std::string>{"cancel", "cancel"})) << "back is cancel";
    EXPECT_EQ(stack->Count(), 0u);
}

TEST_F(GlobalPopupTest, PressesDuringTheShowMotionCloseThePopupOnceAndLeaveOtherActions) {
    std::vector<std::string> closedPanels;
    // This action lies under the popup's own on the stack, so the stack holds two once the popup
    // is open. A popup that took off more than its own entry would lose this one.
    stack->EnterBackBtnAction([&closedPanels] { closedPanels.push_back("Shop"); });
    GlobalContent::ShowPopup_OkCancel("Leave", "Leave now?", Saying("ok"), Saying("cancel"));
    // No frame has run since the popup was asked for, so it already exists and the presses below
    // fall inside its show motion.
    ASSERT_EQ(Open<Popup_OkCancel>().size(), 1u);
    Popup_OkCancel& popup = *Open<Popup_OkCancel>().front();
    ASSERT_TRUE(popup.IsMoving()) << "still in its show motion";
    // The first press settles the answer and takes the back-key entry off. The second OK and the
    // cancel find the popup answered and run nothing.
    Press(popup, "Ok");
    Press(popup, "Ok");
    Press(popup, "Cancel");
    EXPECT_EQ(said, (std::vector<std::string>{"ok"}));
    EXPECT_EQ(stack->Count(), 1u) << "only the popup's own action is taken off";
    Seconds(0.5);
    EXPECT_TRUE(Open<Popup_OkCancel>().empty()) << "the hide follows the show motion";
    Back();
    EXPECT_EQ(closedPanels, (std::vector<std::string>{"Shop"}));
}

TEST_F(GlobalPopupTest, TwoPopupsStandAtOnceAndTheBackKeyClosesTheNewerFirst) {
    // Both popups are of the same type, and each must keep the callbacks it was opened with: the
    // older one still says "first ok" after the newer one has been set up.
    GlobalContent::ShowPopup_Ok("First", "One.", Saying("first ok"));
    GlobalContent::ShowPopup_OkCancel("Second", "Two?", Saying("second ok"), Saying("second cancel"));
    Seconds(0.3);
    ASSERT_EQ(Open<Popup_OkCancel>().size(), 2u);
    Popup_OkCancel& first = *Open<Popup_OkCancel>().front();
    // The older one answered first: the newer one's action stays for the back key.
    Press(first, "Ok");
    Seconds(0.3);
    EXPECT_EQ(said, (std::vector<std::string>{"first ok"}));
    ASSERT_EQ(Open<Popup_OkCancel>().size(), 1u);
    // The older popup's entry was taken from beneath the newer one's, so the key must reach the
    // newer popup's cancel.
    Back();
    Seconds(0.3);
    EXPECT_EQ(said, (std::vector<std::string>{"first ok", "second cancel"}));
    EXPECT_TRUE(Open<Popup_OkCancel>().empty());
    EXPECT_EQ(stack->Count(), 0u);
}

TEST_F(GlobalPopupTest, CustomOkButtonWithoutAPictureHidesItsIconAndShowsItForTheNextPrice) {
    GlobalContent::ShowPopup_CustomOkCancel("", "Open a slot?", "Open", engine::Sprite{}, "100", Saying("ok"),
                                            Saying("cancel"));
    Seconds(0.3);
    ASSERT_EQ(Open<Popup_OkCancel>().size(), 1u);
    Popup_OkCancel& popup = *Open<Popup_OkCancel>().front();
    // The pointer is kept over the closing and reopening below, since the same popup comes back
    // with the same icon object.
    engine::GameObject* icon = Part(popup, "Ok/Custom/Icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->ActiveSelf()) << "no sprite, no white square";
    Press(popup, "Cancel");
    Seconds(0.3);

    const engine::Sprite coin = Part(popup, "Ok")->GetComponent<engine::Image>()->sprite;
    ASSERT_TRUE(coin) << "the button's own picture stands in for a price item";
    GlobalContent::ShowPopup_CustomOkCancel("", "Open a slot?", "Open", coin, "100", Saying("ok"), Saying("cancel"));
    Seconds(0.3);
    ASSERT_EQ(Open<Popup_OkCancel>().size(), 1u);
    EXPECT_TRUE(icon->ActiveSelf()) << "the pooled popup shows the icon again";
    EXPECT_EQ(icon->GetComponent<engine::Image>()->sprite.texture, coin.texture);
}

TEST_F(GlobalPopupTest, InputPopupShowsANameAsTypedHandsItOverAndIgnoresTheBackKey) {
    // The name looks like colour markup. If the field read it as such, the tags would vanish and
    // only the word between them would show.
    const std::string name = "<#FF4040FF>Rook</color>";
    std::vector<std::string> names;
    GlobalContent::ShowPopup_Input(
        "Rename", name, "2 to 12 letters", [&names](const std::string& typed) { names.push_back(typed); },
        Saying("cancel"));
    Seconds(0.3);
    ASSERT_EQ(Open<Popup_Input>().size(), 1u);
    Popup_Input& popup = *Open<Popup_Input>().front();
    auto* field = Part(popup, "Field")->GetComponent<engine::InputField>();
    EXPECT_EQ(field->textLabel->Shown(), name);
    EXPECT_EQ(stack->Count(), 0u) << "the input popup puts nothing on the back-key stack";
    // The key now has an entry to act on, and still the input popup must stay open.
    stack->EnterBackBtnAction(Saying("shop closed"));
    Back();
    EXPECT_EQ(Open<Popup_Input>().size(), 1u);
    Press(popup, "Ok");
    // The second press comes while the popup is closing and must not hand the name over again.
    Press(popup, "Ok");
    EXPECT_EQ(names, (std::vector<std::string>{name}));
    Seconds(0.3);
    EXPECT_TRUE(Open<Popup_Input>().empty());

    // An empty default clears what the last use left.
    GlobalContent::ShowPopup_Input("Rename", "", "2 to 12 letters",
                                   [&names](const std::string& typed) { names.push_back(typed); }, {});
    Seconds(0.3);
    Press(*Open<Popup_Input>().front(), "Ok");
    // The second entry is the empty string, so the field's text was replaced and the name from the
    // first use did not come back.
    EXPECT_EQ(names, (std::vector<std::string>{name, ""}));
}

}  // namespace Varnholt::global_popup_test
