// SDL's events in canvas units.

#include "engine/input/sdl_input.h"

#include <SDL.h>

namespace engine {
namespace {

// Converts SDL's mouse, touch, wheel, keyboard and text events into InputEvents with positions in
// canvas units. Translate picks the case by event type and returns nothing for events that are to
// be ignored, among them the duplicates SDL makes when it mimics a mouse from touches or touches
// from a mouse. Touches also pass through AcceptFinger, which remembers the finger being followed
// from one call to the next, so events must arrive in SDL's order.
Key KeyOf(SDL_Keycode code) {
    // Relies on SDL's letter codes and the Key enum both running from A to Z without gaps: SDLK_c
    // is 2 past SDLK_a, which gives Key::C. The digit, keypad and function key ranges work the
    // same way, so reordering the enum would break them.
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Digit0) + (code - SDLK_0));
    // The keypad's 6 and Enter have keys of their own (developer aids); its other digits type digits.
    if (code == SDLK_KP_6) return Key::Keypad6;
    // The keypad's 6 lies within this range and so has to be caught before it. SDL places the
    // keypad's 0 after its 9, which is why 0 is handled in the switch.
    if (code >= SDLK_KP_1 && code <= SDLK_KP_9)
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (code - SDLK_KP_1));
    if (code >= SDLK_F1 && code <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
    switch (code) {
        case SDLK_KP_0: return Key::Digit0;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN: return Key::Enter;
        case SDLK_KP_ENTER: return Key::KeypadEnter;
        case SDLK_KP_PLUS: return Key::KeypadPlus;
        case SDLK_KP_MINUS: return Key::KeypadMinus;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_INSERT: return Key::Insert;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_PAGEUP: return Key::PageUp;
        case SDLK_PAGEDOWN: return Key::PageDown;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_SPACE: return Key::Space;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_RSHIFT: return Key::RightShift;
        case SDLK_LCTRL: return Key::LeftCtrl;
        case SDLK_RCTRL: return Key::RightCtrl;
        case SDLK_LALT: return Key::LeftAlt;
        case SDLK_RALT: return Key::RightAlt;
        case SDLK_LGUI: return Key::LeftMeta;
        case SDLK_RGUI: return Key::RightMeta;
        default: return Key::Unknown;
    }
}

// SDL's masks cover the left and right key of each pair, so the side is lost here. Other
// modifiers, such as Caps Lock, are dropped.
std::uint8_t ModsOf(Uint16 mod) {
    std::uint8_t mods = ModNone;
    if (mod & KMOD_SHIFT) mods |= ModShift;
    if (mod & KMOD_CTRL) mods |= ModCtrl;
    if (mod & KMOD_ALT) mods |= ModAlt;
    return mods;
}

/// A mouse position in window coordinates, through drawable pixels, to canvas units.
glm::vec2 ToCanvas(const Viewport& viewport, glm::ivec2 window, int x, int y) {
    // On a high-density display the drawable is larger than the window: with a window of 800x600
    // and 1600x1200 pixels the ratio is 2, and a mouse at (100, 50) lands on pixel (200, 100). The
    // ratio stays 1 when the window has no size, which avoids dividing by zero.
    glm::vec2 ratio{1.0f};
    if (window.x > 0 && window.y > 0) ratio = glm::vec2(viewport.pixels) / glm::vec2(window);
    return viewport.PixelsToCanvas(glm::vec2(float(x), float(y)) * ratio);
}

// SDL reports touches as fractions of the window, so they scale straight to pixels without the
// window size: 0.5 across 1600 pixels is pixel 800.
glm::vec2 TouchToCanvas(const Viewport& viewport, float x, float y) {
    return viewport.PixelsToCanvas({x * float(viewport.pixels.x), y * float(viewport.pixels.y)});
}

}  // namespace

std::optional<InputEvent> SdlInput::Translate(const SDL_Event& event, const Viewport& viewport, glm::ivec2 windowSize) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) return std::nullopt;  // the touch event comes too
            InputEvent out = event.type == SDL_MOUSEBUTTONDOWN
                                 ? InputEvent::Down(ToCanvas(viewport, windowSize, event.button.x, event.button.y))
                                 : InputEvent::Up(ToCanvas(viewport, windowSize, event.button.x, event.button.y));
            // SDL counts left 1, middle 2, right 3, while InputEvent puts right before middle, so
            // these are mapped by hand. The first side button, SDL's 4, becomes 3.
            switch (event.button.button) {
                case SDL_BUTTON_LEFT: out.button = 0; break;
                case SDL_BUTTON_RIGHT: out.button = 1; break;
                case SDL_BUTTON_MIDDLE: out.button = 2; break;
                default: out.button = event.button.button - 1; break;  // the side buttons follow
            }
            return out;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            return InputEvent::Move(ToCanvas(viewport, windowSize, event.motion.x, event.motion.y));
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Touches that SDL makes up from the mouse: the mouse event itself comes too.
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;
            // Runs for each real touch event, since a finger's down and up change what is accepted
            // next.
            if (!AcceptFinger(event.type, static_cast<std::int64_t>(event.tfinger.fingerId))) return std::nullopt;
            glm::vec2 at = TouchToCanvas(viewport, event.tfinger.x, event.tfinger.y);
            if (event.type == SDL_FINGERDOWN) return InputEvent::Down(at);
            return event.type == SDL_FINGERUP ? InputEvent::Up(at) : InputEvent::Move(at);
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            int x = 0, y = 0;
            // The position comes from SDL's current mouse state, not from the wheel event.
            SDL_GetMouseState(&x, &y);
            // A flipped direction means the platform has reversed the values; multiplying by -1
            // turns them back.
            float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            return InputEvent::Wheel(ToCanvas(viewport, windowSize, x, y),
                                     glm::vec2(float(event.wheel.x), float(event.wheel.y)) * flip);
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            Key key = KeyOf(event.key.keysym.sym);
            // A key without an entry is dropped here, but text it types still arrives through
            // SDL_TEXTINPUT.
            if (key == Key::Unknown) return std::nullopt;
            InputEvent out = event.type == SDL_KEYDOWN ? InputEvent::KeyPress(key, ModsOf(event.key.keysym.mod))
                                                       : InputEvent::KeyRelease(key, ModsOf(event.key.keysym.mod));
            out.repeat = event.key.repeat != 0;
            return out;
        }
        case SDL_TEXTINPUT: return InputEvent::Text(event.text.text);
        case SDL_TEXTEDITING: return InputEvent::Editing(event.edit.text, event.edit.start);
        default: return std::nullopt;
    }
}

// With multi-touch off, only one finger acts as the pointer. If finger 5 is down and 7 lands, 7 is
// refused, and so are its moves and its release. Once 5 lifts, 7 stays ignored until it touches
// down anew, because only a finger-down sets the followed finger.
bool SdlInput::AcceptFinger(std::uint32_t type, std::int64_t finger) {
    if (multiTouch) return true;
    if (type == SDL_FINGERDOWN) {
        if (m_finger) return false;  // a second finger while the first is down
        m_finger = finger;
        return true;
    }
    if (m_finger != finger) return false;
    // Reset after the match, so the release itself is still passed on and the pointer doesn't stay
    // down.
    if (type == SDL_FINGERUP) m_finger.reset();
    return true;
}

void SetSdlTextInput(bool on, const Viewport& viewport, const Rect& canvasRect) {
    if (!on) {
        SDL_StopTextInput();
        return;
    }
    Rect pixels = viewport.CanvasRectToPixels(canvasRect);
    SDL_Rect rect{int(pixels.x), int(pixels.y), int(pixels.w), int(pixels.h)};
    // The rectangle is set before text input starts, so an input method already knows where the
    // field is when it opens.
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

}  // namespace engine
