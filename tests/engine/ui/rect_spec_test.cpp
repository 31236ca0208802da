// The short form of rectangles in templates, and its faults.

#include <gtest/gtest.h>

#include "engine/ui/rect_spec.h"
#include "engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

using RectSpecTest = UIFixture;

// Checks the text form of rectangles from both sides: well-formed strings must give exact canvas
// rectangles, and malformed ones must be refused with a message naming the fault. Both tests walk
// a table, so a new placement or fault needs just one more row.
TEST_F(RectSpecTest, PlacementsInsideAParent) {
    struct Case {
        const char* form;
        Rect expected;  // in a parent at (100, 100) of 400 x 200
    };
    // Offsets run from the named edge or corner, with y upwards. For "top-left 24 -80 200 32" the
    // left is 100 + 24 = 124, the top is 300 - 80 = 220, and the bottom is 220 - 32 = 188. The
    // four numbers of "fill" are left, bottom, right and top margins.
    const Case cases[] = {
        {"fill", {100, 100, 400, 200}},
        {"fill 10 20 30 40", {110, 120, 360, 140}},
        {"top-left 24 -80 200 32", {124, 188, 200, 32}},
        {"bottom-right -10 10 50 20", {440, 110, 50, 20}},
        {"centre 0 0 100 50", {250, 175, 100, 50}},
        {"top-stretch -10 40", {100, 250, 400, 40}},
        {"bottom-stretch 0 30 5 15", {105, 100, 380, 30}},
        {"left-stretch 20 60", {120, 100, 60, 200}},
        {"right-stretch 0 60 10 10", {440, 110, 60, 180}},
    };
    GameObject& parent = Box(canvasObject, "Parent", {100, 100}, {400, 200}).Owner();
    for (const Case& c : cases) {
        GameObject& object = parent.CreateChild(c.form);
        std::string error;
        ASSERT_TRUE(ApplyRectAttribute(object, c.form, error)) << c.form << ": " << error;
        // No UIRect is added to the child here, so applying the attribute has to leave one on it.
        EXPECT_EQ(object.GetComponent<UIRect>()->CanvasRect(), c.expected) << c.form;
    }
}

TEST_F(RectSpecTest, MalformedFormsSayWhatIsWrong) {
    struct Case {
        const char* form;
        const char* fault;
    };
    // The value 1e99 is well written but too large for a float, and counts as no number.
    const Case cases[] = {
        {"", "empty"},
        {"middle 0 0 10 10", "unknown placement 'middle'"},
        {"top-left 1 2 3", "3 numbers where top-left takes 4"},
        {"fill 1 2", "2 numbers where fill takes 0 or 4"},
        {"top-left 1 2 x 4", "'x' is not a number"},
        {"centre 0 0 1e99 4", "'1e99' is not a number"},
    };
    UIRect& rect = Box(canvasObject, "Box", {0, 0}, {10, 10});
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ApplyRectSpec(rect, c.form, error)) << c.form;
        EXPECT_NE(error.find(c.fault), std::string::npos) << c.form << ": " << error;
    }
    EXPECT_EQ(rect.CanvasRect(), (Rect{0, 0, 10, 10})) << "a fault leaves the rectangle alone";
}

}  // namespace
}  // namespace engine::testing
