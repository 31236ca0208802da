#pragma once
// Translates SDL's events into input events in canvas units, and starts or stops SDL's text input
// (the IME) when a text field takes or loses focus. Kept apart so that tests inject events directly.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/input/input_event.h"
#include "engine/render/rect.h"
#include "engine/render/viewport.h"

union SDL_Event;
struct SDL_Window;

namespace engine {

/// Turns SDL's events into the UI's, one pointer at a time unless multi-touch is on. The mouse events
/// that SDL makes up from touches, and the touches it makes up from the mouse, are always dropped, so
/// a tap or a click arrives once.
class SdlInput {
public:
    /// Off: only the first finger down is followed until it lifts; other fingers are dropped.
    bool multiTouch = false;

    /// The event for an SDL mouse, touch, wheel, key, text or editing event; nothing for others.
    /// `windowSize` is the window in screen coordinates, to map mouse positions to drawable pixels.
    std::optional<InputEvent> Translate(const SDL_Event& event, const Viewport& viewport, glm::ivec2 windowSize);

private:
    bool AcceptFinger(std::uint32_t type, std::int64_t finger);
    std::optional<std::int64_t> m_finger;  ///< the finger followed while multi-touch is off
};

/// Starts text input with the IME candidate box near `canvasRect`, or stops it.
void SetSdlTextInput(bool on, const Viewport& viewport, const Rect& canvasRect);

}  // namespace engine
