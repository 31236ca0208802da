#pragma once
// The pointer callbacks a component can take. The UI finds the handler by walking up from the
// topmost raycast target under the pointer; a press goes to the first that takes presses, a drag to
// the first that takes drags, a wheel to the first that takes scrolling.

#include <glm/vec2.hpp>

namespace engine {

struct PointerEvent {
    glm::vec2 position{0.0f};       ///< layout units of the handler's canvas
    glm::vec2 pressPosition{0.0f};  ///< where the press began
    glm::vec2 delta{0.0f};          ///< movement since the last event
    glm::vec2 scroll{0.0f};         ///< wheel movement
    double heldSeconds = 0;         ///< since the press, in unscaled seconds
    bool inside = false;            ///< the pointer is over the handler's object
    int button = 0;                 ///< 0 primary or touch, 1 secondary (right), 2 middle
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual bool TakesPress() const { return false; }
    virtual bool TakesDrag() const { return false; }
    virtual bool TakesScroll() const { return false; }
    /// True to hear clicks of the other mouse buttons too (OnPointerClick with `button` set); they
    /// press, hold and drag nothing.
    virtual bool TakesOtherButtons() const { return false; }

    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Each frame while the press lasts (for hold-to-repeat).
    virtual void OnPointerHold(const PointerEvent&) {}
    /// The press ended; `inside` says whether it ended over the object. A press taken over by a drag
    /// elsewhere ends here too, with inside false.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// The press ended inside, with no drag.
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnScroll(const PointerEvent&) {}
};

}  // namespace engine
