// A scroll indicator's handle: as long as the share in view, where the scroll view stands.

#include "engine/ui/scroll_indicator.h"

#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

// Measures the handle that a scroll indicator sizes and places from its scroll view. Make builds
// view, content, track and handle and runs a frame, and the tests then read the handle's canvas
// rectangle. After moving the scroll they run another frame before reading again.
class ScrollIndicatorTest : public UIFixture {
protected:
    /// A 200 by 200 view over content of the given height, with a 16 wide track along its right edge.
    void Make(float contentHeight) {
        UIRect& view = Box(canvasObject, "View", {0, 0}, {200, 200});
        view.Owner().AddComponent<Image>();
        scroll = &view.Owner().AddComponent<ScrollView>();
        content = &view.Owner().CreateChild("Content").AddComponent<UIRect>();
        content->Place({0, 1}, {0, 1}, {0, 0}, {200, contentHeight});
        scroll->content = Ref<UIRect>(*content);
        UIRect& track = Box(view.Owner(), "Track", {184, 0}, {16, 200});
        handle = &track.Owner().CreateChild("Handle").AddComponent<UIRect>();
        handle->Fill();
        track.Owner().AddComponent<ScrollIndicator>().handle = Ref<UIRect>(*handle);
        Frame();
    }

    // Make sets these to the newest view's parts. Calling it again leaves the earlier view on the
    // canvas but no longer pointed at.
    ScrollView* scroll = nullptr;
    UIRect* content = nullptr;
    UIRect* handle = nullptr;
};

TEST_F(ScrollIndicatorTest, HandleShowsTheShareInViewAndFollowsTheScroll) {
    Make(800);
    EXPECT_FLOAT_EQ(handle->CanvasRect().h, 50) << "a quarter of the content is in view";
    EXPECT_FLOAT_EQ(handle->CanvasRect().Top(), 200) << "at the top";

    scroll->SetVerticalPosition(0.5f);
    Frame();
    // The handle is 50 long in a track of 200, which leaves 150 to travel; half of that is 75.
    EXPECT_FLOAT_EQ(handle->CanvasRect().y, 75);

    scroll->SetVerticalPosition(0);
    Frame();
    EXPECT_FLOAT_EQ(handle->CanvasRect().y, 0) << "at the bottom";
    EXPECT_FLOAT_EQ(handle->CanvasRect().h, 50);
}

TEST_F(ScrollIndicatorTest, ContentThatFitsFillsTheTrackAndLongContentKeepsAHandle) {
    struct Case {
        float contentHeight, handleHeight;
    };
    // Content shorter than the view is capped at the full track. For 100000 the plain share would
    // be 200 / 100000 * 200 = 0.4, so the handle stops shrinking at 30.
    for (Case c : {Case{100, 200}, Case{200, 200}, Case{100000, 30}}) {
        Make(c.contentHeight);
        EXPECT_FLOAT_EQ(handle->CanvasRect().h, c.handleHeight) << "content " << c.contentHeight;
    }
}

}  // namespace
}  // namespace engine::testing
