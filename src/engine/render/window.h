#pragma once
// The game's one SDL window with its accelerated renderer.

#include <glm/vec2.hpp>

#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

struct WindowOptions {
    std::string title = "Varnholt";
    glm::ivec2 size{1280, 720};  // in screen coordinates (not pixels on a high-DPI screen)
    bool fullscreen = false;
    bool vsync = true;
};

class Window {
public:
    /// Opens the window and its renderer (OpenGL when it can, else software, which is logged).
    /// With no display it returns nullptr and sets `error` to one line that says what to do.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* Handle() const { return m_window; }
    SDL_Renderer* Renderer() const { return m_renderer; }
    /// True when only the software renderer could be made.
    bool Software() const { return m_software; }

    /// The size in screen coordinates, and the drawable size in physical pixels.
    glm::ivec2 Size() const;
    glm::ivec2 DrawableSize() const;

    bool Fullscreen() const;
    void SetFullscreen(bool on);
    void ToggleFullscreen() { SetFullscreen(!Fullscreen()); }

    /// Shows the frame drawn since the last call.
    void Present();

private:
    Window() = default;
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    bool m_software = false;
};

}  // namespace engine
