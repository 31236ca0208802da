// Transforms of UI objects: hit testing, sliders and what the queries see follow the drawn place,
// while layout keeps the unscaled rectangles.

#include <gtest/gtest.h>

#include "engine/ui/slider.h"
#include "engine/ui/ui_fixture.h"
#include "engine/ui/ui_query.h"
#include "engine/ui/ui_transform.h"

namespace engine::testing {
namespace {

class UITransformTest : public UIFixture {
protected:
    // A 100 by 100 button centred on (300, 300), with a child over its top-right quarter.
    Button& button = MakeButton(canvasObject, "Button", {0, 0}, {100, 100});
    GameObject& corner = button.Owner().CreateChild("Corner");
    void SetUp() override {
        // Puts the pivot at the button's centre, so scales and turns work about (300, 300). The
        // layout box covers 250 to 350 on both axes, and the corner child covers 300 to 350.
        button.GetComponent<UIRect>()->Place({0, 0}, {0.5f, 0.5f}, {300, 300}, {100, 100});
        corner.AddComponent<UIRect>().Place({0, 0}, {0, 0}, {50, 50}, {50, 50});
        corner.AddComponent<Image>();
    }
    Transform& Of(GameObject& object) { return object.GetTransform(); }
    GameObject* HitAt(glm::vec2 p) { return ui.Raycast(p).target; }
};

// Each point can be checked by undoing the transform. At scale 2, (390, 390) goes back to 300 + 90
// / 2 = 345, inside the corner, and x 220 goes back to 260, on the button beside it. The half
// turn, the quarter turn, the mirroring and the shift with an expected corner all lead back to
// (340, 340).
TEST_F(UITransformTest, HitsFollowScaleTurnAndShiftOfParents) {
    GameObject& self = button.Owner();
    struct Case {
        const char* what;
        glm::vec3 position, euler, scale;
        glm::vec2 point;
        // Null means the ray must hit nothing.
        GameObject* expected;
    };
    const Case cases[] = {
        {"untouched: the corner", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {340, 340}, &corner},
        {"untouched: outside", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {370, 300}, nullptr},
        {"scaled about the centre", {0, 0, 0}, {0, 0, 0}, {2, 2, 1}, {390, 390}, &corner},
        {"scaled: the button's own part", {0, 0, 0}, {0, 0, 0}, {2, 2, 1}, {220, 300}, &self},
        {"half turn takes the corner along", {0, 0, 0}, {0, 0, 180}, {1, 1, 1}, {260, 260}, &corner},
        {"quarter turn", {0, 0, 0}, {0, 0, 90}, {1, 1, 1}, {260, 340}, &corner},
        {"mirrored about Y", {0, 0, 0}, {0, 180, 0}, {1, 1, 1}, {260, 340}, &corner},
        {"shifted", {100, 0, 0}, {0, 0, 0}, {1, 1, 1}, {440, 340}, &corner},
        {"shifted away", {100, 0, 0}, {0, 0, 0}, {1, 1, 1}, {300, 300}, nullptr},
        {"squashed flat", {0, 0, 0}, {0, 0, 0}, {0, 1, 1}, {300, 300}, nullptr},
    };
    for (const Case& c : cases) {
        // All three parts are set for each case, so nothing is carried over from the one before.
        Of(self).SetLocalPosition(c.position);
        Of(self).SetLocalEulerAngles(c.euler);
        Of(self).SetLocalScale(c.scale);
        EXPECT_EQ(HitAt(c.point), c.expected) << c.what;
        // The layout rectangle stays the same under each transform, even where the button is
        // squashed flat and cannot be hit.
        EXPECT_EQ(button.GetComponent<UIRect>()->CanvasRect(), (Rect{250, 250, 100, 100})) << c.what;
    }
}

TEST_F(UITransformTest, ChildTransformsComposeAndPressesFollow) {
    Of(button.Owner()).SetLocalScale({2, 2, 1});
    // Moving the pivot leaves the rectangle in place but makes its centre the point that the turn
    // below works about.
    corner.GetComponent<UIRect>()->SetPivot({0.5f, 0.5f});
    Of(corner).SetLocalEulerAngles({0, 0, 180});  // about its own centre, (325, 325) before the scale
    // Undoing the parent's scale gives (340, 340), and undoing the half turn about (325, 325)
    // gives (310, 310), which is still inside the corner.
    EXPECT_EQ(HitAt({380, 380}), &corner);
    auto local = UIPointToLocal(corner, {380, 380});  // (340, 340) inside the button, turned
    ASSERT_TRUE(local);
    EXPECT_NEAR(local->x, 310.0f, 1e-3f);
    EXPECT_NEAR(local->y, 310.0f, 1e-3f);
    // A press on the scaled part outside the layout box clicks.
    Tap({210, 300});
    // The press at x 210 lies left of the layout edge at 250, but goes back to 300 - 90 / 2 = 255,
    // which is on the button.
    EXPECT_EQ(counter.hits, 1);
}

TEST_F(UITransformTest, QueriesSeeTheDrawnBoxAndSlidersMapThroughIt) {
    Of(button.Owner()).SetLocalScale({2, 2, 1});
    auto visible = VisibleRect(corner);
    ASSERT_TRUE(visible);
    // The corner's layout box starts at the button's pivot, so doubling keeps (300, 300) fixed and
    // stretches 50 to 100.
    EXPECT_EQ(*visible, (Rect{300, 300, 100, 100}));

    UIRect& track = Box(canvasObject, "Track", {0, 0}, {200, 20});
    track.Place({0, 0}, {0.5f, 0.5f}, {700, 100}, {200, 20});
    Slider& slider = track.Owner().AddComponent<Slider>();
    track.Owner().AddComponent<Image>();
    Of(track.Owner()).SetLocalScale({2, 1, 1});  // drawn from 500 to 900
    Frame();
    Down({800, 100});
    Up({800, 100});
    // On the drawn track (800 - 500) / 400 is 0.75. Against the unscaled box, 600 to 800, the same
    // press would give 1.
    EXPECT_NEAR(slider.NormalizedValue(), 0.75f, 1e-4f);
}

}  // namespace
}  // namespace engine::testing
