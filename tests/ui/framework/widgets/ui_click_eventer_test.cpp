// Clicks split by mouse button: each of left, right and middle runs its own action when pressed and
// released over the object, while ordinary buttons answer the primary button alone.

#include "ui/framework/widgets/ui_click_eventer.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "ui/framework/ui_framework_fixture.h"

namespace Varnholt::click_eventer_test {

// Drives real pointer events through the UI's input and records each action as a letter in log, so
// one string shows which actions ran and in what order. The constructor places two targets side by
// side, a cell with the click widget and a plain button, and Click aims at them by canvas point.
// An expected string shorter than the number of clicks means that some were ignored.
class ClickEventerTest : public test::UIFrameworkFixture {
protected:
    ClickEventerTest() {
        engine::GameObject& cell = manager.screenCanvasContent->CreateChild("Cell");
        cell.AddComponent<engine::UIRect>().Place({0.5f, 0.5f}, {0.5f, 0.5f}, {-200, 0}, {100, 100});
        cell.AddComponent<engine::Image>();
        UIClickEventer& eventer = cell.AddComponent<UIClickEventer>();
        eventer.onLeftClick = [this] { log += 'L'; };
        eventer.onRightClick = [this] { log += 'R'; };
        // No middle action: a middle click does nothing.
        engine::GameObject& button = manager.screenCanvasContent->CreateChild("Button");
        button.AddComponent<engine::UIRect>().Place({0.5f, 0.5f}, {0.5f, 0.5f}, {200, 0}, {100, 100});
        button.AddComponent<engine::Image>();
        button.AddComponent<engine::Button>().onClick.Add(button, [this] { log += 'B'; });
    }

    // Press and release go in separate frames, so the UI handles the press before the release
    // arrives. Different points for the two make a press that is let go elsewhere.
    void Click(int button, glm::vec2 down, glm::vec2 up) {
        engine::InputEvent press = engine::InputEvent::Down(down);
        press.button = button;
        engine::InputEvent release = engine::InputEvent::Up(up);
        release.button = button;
        ui.GetInput().Push(press);
        Frames(1);
        ui.GetInput().Push(release);
        Frames(1);
    }

    // The centres of the two targets: with the canvas centre at 640, 360, the offsets of -200 and
    // 200 give x 440 and 840. Each target reaches 50 to either side, so the cell spans x 390 to
    // 490.
    static constexpr glm::vec2 kCell{440, 360};
    static constexpr glm::vec2 kButton{840, 360};
    std::string log;
};

TEST_F(ClickEventerTest, EachMouseButtonRunsItsOwnAction) {
    Click(0, kCell, kCell);
    Click(1, kCell, kCell);
    Click(2, kCell, kCell);
    // A button number beyond left, right and middle must not fall through to one of the three
    // actions.
    Click(4, kCell, kCell);
    EXPECT_EQ(log, "LR");
}

TEST_F(ClickEventerTest, ARightPressReleasedElsewhereIsNoClickAndButtonsIgnoreOtherButtons) {
    // The release point lies outside both targets: x 640 is 150 past the cell's right edge and 150
    // short of the button's left edge at 790.
    Click(1, kCell, {640, 600});
    EXPECT_EQ(log, "");
    Click(1, kButton, kButton);
    Click(2, kButton, kButton);
    EXPECT_EQ(log, "") << "a plain button is not clicked by the right or middle button";
    Click(0, kButton, kButton);
    EXPECT_EQ(log, "B");
}

}  // namespace Varnholt::click_eventer_test
