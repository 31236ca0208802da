#pragma once
// The program around the engine: SDL events in, one frame of the application, the drawn frame out.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/application.h"
#include "engine/input/sdl_input.h"
#include "engine/platform/clock.h"
#include "engine/platform/http_client.h"
#include "engine/render/font.h"
#include "engine/render/viewport.h"
#include "engine/render/window.h"

namespace engine {

class BatchRenderer;
class GlyphAtlas;
class Input;
class UISystem;

struct HostOptions {
    WindowOptions window;
    /// Off: no window and no renderer; frames run the same and the UI is laid out at the window size.
    bool drawing = true;
    Language language = Language::English;
};

class Host {
public:
    /// Starts SDL's events, opens the window (when drawing) and makes the application and its UI. With no
    /// display returns nullptr and sets `error` to one line.
    static std::unique_ptr<Host> Open(const HostOptions& options, std::unique_ptr<Clock> clock,
                                      std::unique_ptr<HttpClient> http, std::string& error);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    Application& App() { return *m_app; }
    UISystem& UI() { return *m_ui; }
    Input& GetInput();
    Clock& GetClock() { return *m_clock; }
    HttpClient& Http() { return *m_http; }
    /// Null with drawing off.
    Window* GetWindow() { return m_window.get(); }
    /// Null when no font could be found (text is then neither measured nor drawn).
    Font* GetFont() { return m_font.get(); }
    const Viewport& GetViewport() const { return m_viewport; }

    /// Handles the waiting SDL events, then runs one frame of the steady seconds that passed on the clock
    /// since the last one, and presents it. False once the loop should end: the window was closed or the
    /// application asked to quit.
    bool Step();
    /// Steps until the end, resting between frames when no vertical sync paces them.
    void Run();
    /// Gives requests in flight a moment to finish, then shuts the application down. Later calls do nothing.
    void Close();

    /// Resizes the window (screen coordinates), or the size the UI is laid out at with drawing off.
    void Resize(glm::ivec2 size);
    /// Saves the next frame that is drawn to a PNG; the outcome is in LastCapture afterwards.
    void CaptureNextFrame(std::filesystem::path file);
    /// True or false for the last capture once its frame was drawn; nothing while one is waiting.
    std::optional<bool> LastCapture() const { return m_captureResult; }

private:
    Host() = default;
    void PumpEvents();
    void UpdateViewport();
    void EndDrawnFrame();

    HostOptions m_options;
    bool m_eventsStarted = false;
    std::unique_ptr<Clock> m_clock;
    std::unique_ptr<HttpClient> m_http;
    std::unique_ptr<Window> m_window;
    std::unique_ptr<BatchRenderer> m_renderer;
    std::unique_ptr<Font> m_font;
    std::unique_ptr<GlyphAtlas> m_glyphs;
    std::unique_ptr<Application> m_app;
    std::unique_ptr<UISystem> m_ui;
    SdlInput m_sdlInput;
    Viewport m_viewport;
    bool m_viewportSet = false;
    double m_lastSteady = 0;
    bool m_frameBegun = false;
    bool m_minimised = false;
    bool m_closeRequested = false;
    bool m_closed = false;
    std::optional<std::filesystem::path> m_capture;
    std::optional<bool> m_captureResult;
};

}  // namespace engine
