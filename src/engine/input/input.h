#pragma once
// The queue of input events of one application and the state they leave: where the pointer is,
// whether it is down, which keys are held. The SDL layer and tests push; the UI drains each frame.

#include <array>
#include <vector>

#include "engine/input/input_event.h"

namespace engine {

class Input {
public:
    /// Queues an event for the next dispatch.
    void Push(InputEvent event);
    /// Pushes a key press and its release (a scenario's `key NAME`).
    void PressKey(Key key, std::uint8_t mods = ModNone);
    /// Hands over the queued events in order and updates the pointer and key state.
    std::vector<InputEvent> Take();

    glm::vec2 PointerPosition() const { return m_pointer; }
    bool PointerDown() const { return m_pointerDown; }
    bool KeyHeld(Key key) const {
        auto index = static_cast<std::size_t>(key);
        return index < m_held.size() && m_held[index];
    }
    /// True when the key was let go among the events the last `Take` handed over (developer keys act on
    /// release, and a press and release can arrive in one frame).
    bool KeyReleased(Key key) const {
        auto index = static_cast<std::size_t>(key);
        return index < m_released.size() && m_released[index];
    }
    /// True when the key went down among the events the last `Take` handed over.
    bool KeyPressed(Key key) const {
        auto index = static_cast<std::size_t>(key);
        return index < m_pressed.size() && m_pressed[index];
    }
    std::size_t Pending() const { return m_queue.size(); }

private:
    std::vector<InputEvent> m_queue;
    glm::vec2 m_pointer{0.0f};
    bool m_pointerDown = false;
    std::array<bool, kKeyCount> m_held{};
    std::array<bool, kKeyCount> m_released{};
    std::array<bool, kKeyCount> m_pressed{};
};

}  // namespace engine
