// The game's one SDL window with its accelerated renderer.
#include "engine/render/window.h"

#include "base/log.h"

#include <SDL.h>

namespace engine {

// Brings up SDL's video subsystem, a window and a renderer in that order, with a plainer second
// try for the window and for the renderer. The Window object exists from just after the subsystem
// starts, so an early return lets its destructor undo the steps done so far. The remaining methods
// ask SDL for the current state instead of keeping copies of it.
std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = fmt::format("Cannot open a window ({}): set DISPLAY, or SDL_VIDEODRIVER=offscreen to run without one",
                            SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<Window> window(new Window());
    // Linear filtering keeps scaled pictures smooth; physical pixel drawing keeps them sharp.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // A zero or negative size becomes 1, so 0x720 opens as 1x720.
    int w = std::max(1, options.size.x), h = std::max(1, options.size.y);
    window->m_window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window->m_window) {
        // Some video drivers offer no OpenGL; the software renderer still works there.
        flags &= ~Uint32(SDL_WINDOW_OPENGL);
        window->m_window =
            SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    }
    if (!window->m_window) {
        error = fmt::format("Cannot open a window ({}): set DISPLAY, or SDL_VIDEODRIVER=offscreen to run without one",
                            SDL_GetError());
        return nullptr;
    }
    // SDL reads this hint while it creates the renderer, so it has to be set first. It is a
    // preference: index -1 lets SDL go on to other drivers that meet the flags.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    Uint32 rendererFlags = Uint32(SDL_RENDERER_ACCELERATED) | (options.vsync ? Uint32(SDL_RENDERER_PRESENTVSYNC) : 0u);
    window->m_renderer = SDL_CreateRenderer(window->m_window, -1, rendererFlags);
    if (!window->m_renderer) {
        // Copied now because the second attempt can overwrite SDL's error text, and the warning
        // should give the first reason.
        std::string reason = SDL_GetError();
        window->m_renderer = SDL_CreateRenderer(window->m_window, -1, SDL_RENDERER_SOFTWARE);
        if (!window->m_renderer) {
            error = fmt::format("Cannot make a renderer: {}", SDL_GetError());
            return nullptr;
        }
        window->m_software = true;
        base::Warn("No accelerated renderer ({}); drawing in software, which is slow", reason);
    }
    // Zeroed so that the name stays null if the query fails; the log then shows "?".
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(window->m_renderer, &info);
    glm::ivec2 pixels = window->DrawableSize();
    // On a screen with two pixels per coordinate, a 1280x720 window logs 2560x1440 pixels.
    base::Log("Window {}x{} ({}x{} pixels), renderer {}", w, h, pixels.x, pixels.y, info.name ? info.name : "?");
    return window;
}

// The renderer draws into the window and goes first; the subsystem both depend on goes last.
// Either pointer may be null after a failed Open.
Window::~Window() {
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_window) SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::Size() const {
    glm::ivec2 size{0, 0};
    SDL_GetWindowSize(m_window, &size.x, &size.y);
    return size;
}

glm::ivec2 Window::DrawableSize() const {
    glm::ivec2 size{0, 0};
    // If the renderer cannot tell its output size, the window's size in screen coordinates stands
    // in, which can be smaller than the pixel size on a high-DPI screen.
    if (SDL_GetRendererOutputSize(m_renderer, &size.x, &size.y) != 0) SDL_GetWindowSize(m_window, &size.x, &size.y);
    return size;
}

bool Window::Fullscreen() const {
    // Either kind of fullscreen counts, though SetFullscreen only asks for the desktop kind.
    return (SDL_GetWindowFlags(m_window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

void Window::SetFullscreen(bool on) {
    // A failed switch is only logged. Fullscreen() reads the window's real flags, so the next
    // toggle starts from the true state.
    if (SDL_SetWindowFullscreen(m_window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        base::Warn("Cannot switch fullscreen {}: {}", on ? "on" : "off", SDL_GetError());
}

// SDL leaves the back buffer's contents undefined after this, so the next frame has to be drawn
// whole.
void Window::Present() { SDL_RenderPresent(m_renderer); }

}  // namespace engine
