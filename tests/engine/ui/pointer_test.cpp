// Which widget the pointer reaches, and how presses become clicks, holds and drags.

#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_fixture.h"
#include "engine/ui/vertical_layout.h"

namespace engine::testing {
namespace {

using PointerTest = UIFixture;

// Drives synthetic pointer, wheel and key input through one UI system and checks who receives it.
// Ray tests come first, since the widget found under a press owns everything that follows: its
// look, its click, its hold or its drag. Later tests build on that by letting a scroll view take a
// press over, coast and spring back, and by letting an open dropdown take the back key and the
// taps. The fixture's counter collects callbacks through a whole test, so expected hits are
// running totals and the steps within a test depend on their order.
TEST_F(PointerTest, LaterChildrenTakeThePointerFirst) {
    Image& back = Panel(canvasObject, "Back", {0, 0}, {400, 400});
    Image& front = Panel(back.Owner(), "Front", {100, 100}, {100, 100});
    // Deco covers (100, 100) to (150, 150) on the canvas, because positions count from the
    // parent's corner. The point (120, 120) is thus inside all three panels, while (150, 150) sits
    // at Deco's far corner.
    Image& label = Panel(front.Owner(), "Deco", {0, 0}, {50, 50});
    label.raycastTarget = false;
    EXPECT_EQ(ui.Raycast({150, 150}).target, &front.Owner());
    EXPECT_EQ(ui.Raycast({120, 120}).target, &front.Owner()) << "a non-target passes the pointer on";
    EXPECT_EQ(ui.Raycast({50, 50}).target, &back.Owner());
    EXPECT_EQ(ui.Raycast({500, 500}).target, nullptr);

    front.Owner().SetActive(false);
    EXPECT_EQ(ui.Raycast({150, 150}).target, &back.Owner()) << "hidden objects take nothing";
    front.Owner().SetActive(true);

    CanvasGroup& group = front.Owner().AddComponent<CanvasGroup>();
    group.blocksRaycasts = false;
    EXPECT_EQ(ui.Raycast({150, 150}).target, &back.Owner()) << "a group that does not block lets it through";
}

TEST_F(PointerTest, HigherCanvasWinsOverLowerOne) {
    Panel(canvasObject, "Low", {0, 0}, {100, 100});
    GameObject& overlayObject = app.CreateObject("Overlay");
    // Both panels cover the same square, so the ray at (50, 50) meets two candidates and the
    // canvas order has to choose between them.
    overlayObject.AddComponent<Canvas>().sortOrder = 10;
    Image& high = Panel(overlayObject, "High", {0, 0}, {100, 100});
    EXPECT_EQ(ui.Raycast({50, 50}).target, &high.Owner());
}

TEST_F(PointerTest, CoveredButtonGetsNoClick) {
    Button& button = MakeButton(canvasObject, "Button", {0, 0}, {100, 100});
    // The cover is a later sibling and wholly contains the button, so the first tap ends at the
    // cover. Clearing its raycastTarget lets the same tap reach the button.
    Image& cover = Panel(canvasObject, "Cover", {0, 0}, {200, 200});
    Tap({50, 50});
    EXPECT_EQ(counter.hits, 0);
    cover.raycastTarget = false;
    Tap({50, 50});
    EXPECT_EQ(counter.hits, 1);
    button.SetInteractable(false);
    Tap({50, 50});
    EXPECT_EQ(counter.hits, 1) << "a disabled button swallows the press without clicking";
    button.SetInteractable(true);
    // The group sits on the canvas object, the button's parent, while the button's own flag has
    // just been set back to true. The tap can therefore be refused only because of the group
    // above.
    canvasObject.AddComponent<CanvasGroup>().interactable = false;
    Tap({50, 50});
    EXPECT_EQ(counter.hits, 1) << "a group that is not interactable disables the buttons below";
}

TEST_F(PointerTest, ClickFiresOnReleaseInsideOnly) {
    Button& button = MakeButton(canvasObject, "Button", {0, 0}, {100, 100});
    // A second counter keeps press and release calls apart from clicks. After one full tap it
    // holds 2, one for onPress and one for onRelease, while the click counter holds 1.
    Counter& presses = canvasObject.AddComponent<Counter>();
    button.onPress.Add(&presses, &Counter::Hit);
    button.onRelease.Add(&presses, &Counter::Hit);

    Down({50, 50});
    EXPECT_TRUE(button.Pressed());
    EXPECT_EQ(button.Look(), SelectableLook::Pressed);
    EXPECT_EQ(counter.hits, 0) << "nothing on the press itself";
    Up({50, 50});
    EXPECT_EQ(counter.hits, 1);
    EXPECT_EQ(presses.hits, 2);

    Down({50, 50});
    Move({300, 300});
    Up({300, 300});
    EXPECT_EQ(counter.hits, 1) << "released outside";
    EXPECT_FALSE(button.Pressed());

    // Leaving the button does not give up the press. The release at (60, 60) is judged by where it
    // lands, so it clicks even though no move back inside was sent first.
    Down({50, 50});
    Move({300, 300});
    Up({60, 60});
    EXPECT_EQ(counter.hits, 2) << "came back inside before release";
}

TEST_F(PointerTest, LooksTintWithoutOverwritingColourOrSprite) {
    Button& button = MakeButton(canvasObject, "Button", {0, 0}, {100, 100});
    Image& image = *button.GetComponent<Image>();
    Sprite pressed = PlainSprite();
    ASSERT_TRUE(pressed);
    button.pressedSprite = pressed;
    // Halves and quarters are exact in floating point, so the drawn colour can be compared with
    // plain equality: (1, 0.5, 0.5) times 0.5 gives (0.5, 0.25, 0.25).
    button.pressedTint = {0.5f, 0.5f, 0.5f, 1};
    const glm::vec4 tab{1, 0.5f, 0.5f, 1};
    image.colour = tab;
    Down({50, 50});
    EXPECT_EQ(image.colour, tab);
    EXPECT_EQ(image.DrawnColour(), glm::vec4(0.5f, 0.25f, 0.25f, 1));
    EXPECT_EQ(image.DrawnSprite().texture, pressed.texture);
    // The pressed sprite shows up in what is drawn, not in the field. Were it written into the
    // field, the release would have to restore it and could undo a change made by the game
    // meanwhile.
    EXPECT_FALSE(image.sprite);
    // The game recolours while the press lasts; releasing keeps the new colour.
    const glm::vec4 greyed{0.3f, 0.3f, 0.3f, 1};
    image.colour = greyed;
    Up({50, 50});
    EXPECT_EQ(image.colour, greyed);
    EXPECT_EQ(image.DrawnColour(), greyed);
    EXPECT_FALSE(image.DrawnSprite());
    button.SetInteractable(false);
    EXPECT_EQ(image.DrawnColour(), greyed * button.disabledTint);
    // The colour set last has alpha 1, so the drawn alpha is the tint's alpha alone.
    EXPECT_FLOAT_EQ(image.DrawnAlpha(), button.disabledTint.a);
    image.colour = tab;
    EXPECT_EQ(image.DrawnColour(), tab * button.disabledTint) << "a colour set while disabled shows dimmed";
    button.SetInteractable(true);
    EXPECT_EQ(image.colour, tab);
    EXPECT_EQ(image.DrawnColour(), tab);
}

TEST_F(PointerTest, EventTriggerSeesEnterDragAndExit) {
    Image& area = Panel(canvasObject, "Area", {0, 0}, {100, 100});
    EventTrigger& trigger = area.Owner().AddComponent<EventTrigger>();
    std::vector<std::string> seen;
    struct Log : Component {
        // Points at the test's local vector, so it must be set before the first event arrives;
        // each handler follows it without a null check.
        std::vector<std::string>* seen = nullptr;
        void Enter(const PointerEvent&) { seen->push_back("enter"); }
        void Exit(const PointerEvent&) { seen->push_back("exit"); }
        void Begin(const PointerEvent&) { seen->push_back("begin"); }
        // The delta is cut to a whole number so that the entries compare as exact text.
        void Drag(const PointerEvent& e) { seen->push_back("drag " + std::to_string(int(e.delta.x))); }
        void End(const PointerEvent&) { seen->push_back("end"); }
        void Click(const PointerEvent&) { seen->push_back("click"); }
    };
    Log& log = canvasObject.AddComponent<Log>();
    log.seen = &seen;
    trigger.onPointerEnter.Add(&log, &Log::Enter);
    trigger.onPointerExit.Add(&log, &Log::Exit);
    trigger.onBeginDrag.Add(&log, &Log::Begin);
    trigger.onDrag.Add(&log, &Log::Drag);
    trigger.onEndDrag.Add(&log, &Log::End);
    trigger.onPointerClick.Add(&log, &Log::Click);
    Move({50, 50});
    Down({50, 50});
    Move({80, 50});
    Move({90, 50});
    Up({200, 50});
    // Each delta counts from the previous pointer position: 50 to 80 is 30, 80 to 90 is 10, and
    // the release at 200 adds a last 110. Leaving the area does not end the drag, so "exit" comes
    // before the final "drag" and "end". No "click" follows a drag.
    EXPECT_EQ(seen, (std::vector<std::string>{"enter", "begin", "drag 30", "drag 10", "exit", "drag 110", "end"}));
}

TEST_F(PointerTest, HoldReportsTheSecondsEachFrame) {
    Button& button = MakeButton(canvasObject, "Button", {0, 0}, {100, 100});
    button.onHold.Add(&counter, &Counter::Double);
    Down({10, 10});
    // Thirty frames of 0.1 seconds make 3.0 held seconds. The margin of 0.11 allows the last
    // report to be one frame off, and the count is a lower bound because sending the press or
    // release may report too.
    for (int i = 0; i < 30; ++i) Frame(0.1);
    Up({10, 10});
    ASSERT_GE(counter.values.size(), 30u);
    EXPECT_NEAR(counter.values.back(), 3.0, 0.11);
    EXPECT_TRUE(std::is_sorted(counter.values.begin(), counter.values.end()));
}

TEST_F(PointerTest, PressThatMovesBecomesADragOfTheScrollView) {
    UIRect& view = Box(canvasObject, "View", {0, 0}, {200, 200});
    view.Owner().AddComponent<Image>();
    ScrollView& scroll = view.Owner().AddComponent<ScrollView>();
    UIRect& content = view.Owner().CreateChild("Content").AddComponent<UIRect>();
    // Anchored to the view's top left, the content spans y from -400 to 200. With 600 of content
    // in a view of 200 there are 400 units to scroll, and position 1 means the top.
    content.Place({0, 1}, {0, 1}, {0, 0}, {200, 600});
    scroll.content = Ref<UIRect>(content);
    MakeButton(content.Owner(), "Item", {0, 500}, {200, 100});  // at the top of the view
    Frame();
    EXPECT_FLOAT_EQ(scroll.ScrollPosition().y, 1);

    Down({100, 150});
    Move({100, 155});  // under the threshold: still the button's press
    EXPECT_NE(ui.Pressed(), nullptr);
    // From the press at 150 to 250 is 100 units, and the content's top goes from 200 to 300. The 5
    // units spent under the threshold are therefore made up once the drag begins.
    Move({100, 250});
    EXPECT_EQ(ui.Pressed(), nullptr) << "the drag took the press";
    EXPECT_TRUE(scroll.Dragging());
    Up({100, 250});
    EXPECT_EQ(counter.hits, 0) << "a drag is no click";
    EXPECT_FLOAT_EQ(content.CanvasRect().Top(), 300);

    // Pulled past the top edge, it springs back.
    Down({100, 190});
    // Two moves are needed to see the slower pace. The first, of -170, starts within the range and
    // counts in full, taking the top from 300 to 130. The second, of -20, starts beyond the edge
    // and counts half, giving 120.
    Move({100, 20});
    Move({100, 0});
    EXPECT_FLOAT_EQ(content.CanvasRect().Top(), 120) << "beyond the edge it follows at half the pace";
    Up({100, 0});
    for (int i = 0; i < 120; ++i) Frame();
    EXPECT_FLOAT_EQ(content.CanvasRect().Top(), 200);
    EXPECT_FLOAT_EQ(scroll.ScrollPosition().y, 1);

    // The wheel scrolls and stops at the far edge.
    Push(InputEvent::Wheel({100, 100}, {0, -100}));
    Frame();
    EXPECT_FLOAT_EQ(scroll.ScrollPosition().y, 0);
    // The content is 600 tall, so its bottom edge at 0 lines up with the bottom of the view.
    EXPECT_FLOAT_EQ(content.CanvasRect().y, 0);
}

TEST_F(PointerTest, FlungContentCoastsAndComesToRest) {
    UIRect& view = Box(canvasObject, "View", {0, 0}, {200, 200});
    view.Owner().AddComponent<Image>();
    ScrollView& scroll = view.Owner().AddComponent<ScrollView>();
    UIRect& content = view.Owner().CreateChild("Content").AddComponent<UIRect>();
    content.Place({0, 1}, {0, 1}, {0, 0}, {200, 2000});
    scroll.content = Ref<UIRect>(content);
    Frame();
    Down({100, 20});
    // Steady steps of 20 give the content a speed to keep at release. The steps are whole numbers,
    // exact in a float, so the last move at 120 is not lost to rounding.
    for (float y = 40; y <= 120; y += 20) Move({100, y});
    Up({100, 120});
    float released = content.CanvasRect().Top();
    EXPECT_GT(scroll.Velocity().y, 0);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_GT(content.CanvasRect().Top(), released + 50) << "it coasts on";
    for (int i = 0; i < 600; ++i) Frame();
    // The speed has to become exactly zero, not merely small; otherwise the extra frame below
    // could still shift the content.
    EXPECT_EQ(scroll.Velocity(), glm::vec2(0.0f));
    float rest = content.CanvasRect().Top();
    Frame();
    EXPECT_EQ(content.CanvasRect().Top(), rest);
    // With 2000 of content, a top at 2000 puts the bottom edge at 0, the furthest the content may
    // rest.
    EXPECT_LE(rest, 2000);
}

TEST_F(PointerTest, BackKeyOnReleaseUnlessADropdownIsOpen) {
    ui.BackKey().Add(&counter, &Counter::Hit);
    Push(InputEvent::KeyPress(Key::Escape));
    Frame();
    EXPECT_EQ(counter.hits, 0) << "not on the press";
    Push(InputEvent::KeyRelease(Key::Escape));
    Frame();
    EXPECT_EQ(counter.hits, 1);

    Image& face = Panel(canvasObject, "Dropdown", {100, 400}, {200, 40});
    Dropdown& dropdown = face.Owner().AddComponent<Dropdown>();
    dropdown.SetOptions({"One", "Two", "Three"});
    dropdown.onValueChanged.Add(&counter, &Counter::Int);
    Tap({150, 420});
    ASSERT_TRUE(dropdown.IsOpen());
    ui.GetInput().PressKey(Key::Escape);
    Frame();
    EXPECT_FALSE(dropdown.IsOpen()) << "the open list takes the back key";
    EXPECT_EQ(counter.hits, 1);

    // The list lies above all other UI; choosing an option closes it.
    Panel(canvasObject, "LaterPanel", {0, 0}, {1280, 720});
    dropdown.Open();
    Frame();
    // The list hangs below the face, whose bottom is at 400, in rows 40 tall. The first row spans
    // 360 to 400 and the second 320 to 360, so its middle is 340.
    Tap({150, 400 - 40 - 20});  // the second option
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(dropdown.Value(), 1);
    // The list holds a single 1, so opening the list and closing it with the back key reported no
    // change of value.
    EXPECT_EQ(counter.values, std::vector<double>{1});
}

}  // namespace
}  // namespace engine::testing
