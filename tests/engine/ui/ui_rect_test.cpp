// Anchored rectangles against their parent and the canvas, and layout that runs only on change.

#include <gtest/gtest.h>

#include "engine/ui/content_size_fitter.h"
#include "engine/ui/ui_fixture.h"
#include "engine/ui/vertical_layout.h"

namespace engine::testing {
namespace {

using RectTest = UIFixture;

// Offsets are measured from the anchored corners. For "stretch with insets" the lower corner is
// (100 + 10, 50 + 20) = (110, 70) and the upper one (500 - 30, 250 - 40) = (470, 210), which makes
// 360 x 140.
struct AnchorCase {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, offsetMin, offsetMax;
    Rect expected;  // inside a parent at (100, 50) of 400 x 200
};

TEST_F(RectTest, AnchorsPivotsAndOffsetsPlaceTheRectangle) {
    const AnchorCase cases[] = {
        {"stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 50, 400, 200}},
        {"stretch with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {10, 20}, {-30, -40}, {110, 70, 360, 140}},
        {"bottom left", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {45, 25}, {105, 55, 40, 20}},
        {"top right", {1, 1}, {1, 1}, {1, 1}, {-40, -20}, {0, 0}, {460, 230, 40, 20}},
        {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-20, -10}, {20, 10}, {280, 140, 40, 20}},
        {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, -30}, {0, 0}, {100, 220, 400, 30}},
    };
    GameObject& parent = Box(canvasObject, "Parent", {100, 50}, {400, 200}).Owner();
    for (const AnchorCase& c : cases) {
        UIRect& rect = parent.CreateChild(c.name).AddComponent<UIRect>();
        rect.SetAnchors(c.anchorMin, c.anchorMax);
        rect.SetPivot(c.pivot);
        // The offsets go in last, so they decide the final rectangle whatever a new child started
        // with. It is read back without running a frame.
        rect.SetOffsets(c.offsetMin, c.offsetMax);
        EXPECT_EQ(rect.CanvasRect(), c.expected) << c.name;
    }
}

TEST_F(RectTest, PositionAndSizeMoveThePivot) {
    GameObject& parent = Box(canvasObject, "Parent", {0, 0}, {400, 200}).Owner();
    UIRect& rect = parent.CreateChild("Child").AddComponent<UIRect>();
    // The pivot sits at (400 - 10, 10) = (390, 10), and the 50 wide box reaches left from it to
    // 340.
    rect.Place({1, 0}, {1, 0}, {-10, 10}, {50, 20});  // bottom right, 10 in
    EXPECT_EQ(rect.CanvasRect(), (Rect{340, 10, 50, 20}));
    // The pivot stays at x 390, so the left edge moves to 390 - 100 = 290.
    rect.SetSize({100, 40});  // grows away from the pivot
    EXPECT_EQ(rect.CanvasRect(), (Rect{290, 10, 100, 40}));
    rect.SetPivot({0.5f, 0.5f});  // the rectangle stays, the position follows
    EXPECT_EQ(rect.CanvasRect(), (Rect{290, 10, 100, 40}));
    // The centre is now (340, 30). Measured from the anchor at the parent's bottom-right corner,
    // (400, 0), that is (-60, 30).
    EXPECT_EQ(rect.Position(), glm::vec2(-60, 30));
}

// Takes down what a component sees of its own rectangle in Awake. It dereferences the UIRect
// without a check, so the object must have one by then.
struct WakeReader : Component {
    Rect seen;
    void Awake() override { seen = GetComponent<UIRect>()->CanvasRect(); }
};

TEST_F(RectTest, RectangleIsValidAtWake) {
    GameObject& parent = Box(canvasObject, "Parent", {100, 100}, {200, 100}).Owner();
    WakeReader* reader = nullptr;
    {
        // As a template is built: components first, fields after, wake when the hold ends.
        Application::AwakeHold hold(app);
        GameObject& child = parent.CreateChild("Child");
        UIRect& rect = child.AddComponent<UIRect>();
        // Added before Fill sets the insets. The hold puts Awake off until the block closes, so
        // the reader sees the filled rectangle and the pointer is used only after that.
        reader = &child.AddComponent<WakeReader>();
        rect.Fill(10, 10, 10, 10);
    }
    // Insets of 10 on each side of the 200 x 100 parent leave 180 x 80, starting at (110, 110).
    EXPECT_EQ(reader->seen, (Rect{110, 110, 180, 80}));
}

TEST_F(RectTest, CanvasGrowsWithTheWindowAndChildrenFollow) {
    UIRect& right = Box(canvasObject, "Right", {0, 0}, {100, 100});
    // Anchor and pivot are the middle of the right edge, so on a 1280 x 720 canvas the box starts
    // at 1280 - 100 = 1180 and 360 - 50 = 310.
    right.Place({1, 0.5f}, {1, 0.5f}, {0, 0}, {100, 100});
    UIRect& fill = canvasObject.CreateChild("Fill").AddComponent<UIRect>();
    fill.Fill();
    EXPECT_EQ(right.CanvasRect(), (Rect{1180, 310, 100, 100}));

    ui.SetViewport(Viewport::Fit({2560, 1080}));  // 21:9 widens the canvas
    glm::vec2 size = canvas.LayoutSize();
    EXPECT_FLOAT_EQ(size.y, 720);
    // The height is kept and the width grows by the ratio of the two aspects: 1280 x 2.370 / 1.778
    // is about 1706.7.
    EXPECT_FLOAT_EQ(size.x, 1280.0f * (2560.0f / 1080.0f) / (1280.0f / 720.0f));
    EXPECT_FLOAT_EQ(right.CanvasRect().Right(), size.x);
    EXPECT_EQ(fill.CanvasRect(), (Rect{0, 0, size.x, size.y}));

    canvas.SetScale(2);  // laid out on half the canvas
    EXPECT_FLOAT_EQ(fill.CanvasRect().h, 360);
}

TEST_F(RectTest, LayoutRunsOnlyWhereSomethingChanged) {
    UIRect& list = Box(canvasObject, "List", {0, 0}, {200, 10});
    VerticalLayout& layout = list.Owner().AddComponent<VerticalLayout>();
    // The spacing goes between rows and not around them, so three rows have two gaps.
    layout.spacing = 5;
    list.Owner().AddComponent<ContentSizeFitter>();
    UIRect& other = Box(canvasObject, "Other", {300, 0}, {50, 50});
    for (int i = 0; i < 3; ++i) Box(list.Owner(), "Row" + std::to_string(i), {0, 0}, {200, 30});

    Frame();
    // The baseline is taken after the first frame, which does the initial layout. The idle frames
    // below must leave both counters where they are.
    std::uint64_t passes = canvas.LayoutPasses(), runs = canvas.ControllerRuns();
    EXPECT_GT(runs, 0u);
    EXPECT_FLOAT_EQ(list.CanvasRect().h, 100);  // 3 x 30 + 2 x 5
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(canvas.LayoutPasses(), passes) << "nothing changed, nothing laid out";
    EXPECT_EQ(canvas.ControllerRuns(), runs);

    // Moving a rectangle may still cost a layout pass, so only the controller runs are compared
    // here.
    other.SetPosition(other.Position() + glm::vec2(10, 0));  // outside the list: no controller runs
    Frame();
    EXPECT_EQ(canvas.ControllerRuns(), runs);

    list.Owner().Child(1).GetComponent<UIRect>()->SetHeight(60);  // a row grows: the list follows
    Frame();
    EXPECT_GT(canvas.ControllerRuns(), runs);
    // 30 + 60 + 30 plus two gaps of 5.
    EXPECT_FLOAT_EQ(list.CanvasRect().h, 130);
    // Taken afresh to show that one frame settles the change and the next has nothing left to do.
    runs = canvas.ControllerRuns();
    Frame();
    EXPECT_EQ(canvas.ControllerRuns(), runs);

    list.Owner().Child(2).SetActive(false);  // a hidden row leaves the column
    Frame();
    // The rows of 30 and 60 remain with a single gap: the hidden row takes its spacing along.
    EXPECT_FLOAT_EQ(list.CanvasRect().h, 95);
}

}  // namespace
}  // namespace engine::testing
