// The input queue and the state it leaves behind.

#include "engine/input/input.h"

namespace engine {

// Queues input events and, when the batch is taken, replays it in order to bring the pointer and
// key state up to date. State therefore changes only in Take, not when an event is pushed.
void Input::Push(InputEvent event) { m_queue.push_back(std::move(event)); }

void Input::PressKey(Key key, std::uint8_t mods) {
    Push(InputEvent::KeyPress(key, mods));
    Push(InputEvent::KeyRelease(key, mods));
}

std::vector<InputEvent> Input::Take() {
    std::vector<InputEvent> events;
    events.swap(m_queue);
    // Pressed and released describe one batch only, while held keys carry over. A press and
    // release in the same batch leave both flags set and the key not held.
    m_released.fill(false);
    m_pressed.fill(false);
    for (const InputEvent& event : events) {
        switch (event.kind) {
            case InputKind::PointerDown:
                m_pointer = event.position;
                m_pointerDown = true;
                break;
            case InputKind::PointerMove:
            case InputKind::Wheel: m_pointer = event.position; break;
            case InputKind::PointerUp:
                m_pointer = event.position;
                m_pointerDown = false;
                break;
            case InputKind::KeyDown:
            case InputKind::KeyUp: {
                auto index = static_cast<std::size_t>(event.key);
                // The bounds checks keep Key::Count or a larger value from indexing past the
                // arrays.
                if (index < m_held.size()) m_held[index] = event.kind == InputKind::KeyDown;
                if (index < m_released.size() && event.kind == InputKind::KeyUp) m_released[index] = true;
                if (index < m_pressed.size() && event.kind == InputKind::KeyDown) m_pressed[index] = true;
                break;
            }
            default: break;
        }
    }
    return events;
}

}  // namespace engine
