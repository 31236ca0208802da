#pragma once
// Routes pointer events: presses to the first press handler above the topmost raycast target,
// movement past the threshold to the first drag handler above it (a scroll view holding a button),
// wheels to the first scroll handler, and enter and exit as the pointer moves.

#include <glm/vec2.hpp>

#include "engine/core/ref.h"
#include "engine/input/input_event.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

class Canvas;
class Component;
class GameObject;
class UISystem;

class PointerRouter {
public:
    explicit PointerRouter(UISystem& ui) : m_ui(ui) {}

    void Handle(const InputEvent& event);
    /// Raises the hold callback of the current press; once a frame.
    void Hold();
    /// Ends a press and a drag without a click (the pointer left the window).
    void Cancel();
    GameObject* Pressed() const;

private:
    PointerEvent Make(glm::vec2 canvasPoint, Canvas* canvas) const;
    void Down(glm::vec2 point);
    void Move(glm::vec2 point);
    void Up(glm::vec2 point);
    void OtherDown(int button, glm::vec2 point);
    void OtherUp(int button, glm::vec2 point);
    void Wheel(glm::vec2 point, glm::vec2 scroll);
    void Hover(glm::vec2 point);

    UISystem& m_ui;
    Ref<Component> m_press;  ///< the press handler
    Ref<Component> m_drag;   ///< the drag handler found at the press
    Ref<Component> m_hover;
    Ref<Canvas> m_canvas;
    Ref<Component> m_otherPress;  ///< the handler under the last press of another button
    int m_otherButton = -1;
    glm::vec2 m_pressPoint{0.0f};
    glm::vec2 m_last{0.0f};
    double m_pressTime = 0;
    bool m_down = false;
    bool m_dragging = false;
};

}  // namespace engine
