#include "engine/host/host.h"

#include <SDL.h>

#include "base/log.h"
#include "engine/input/sdl_input.h"
#include "engine/platform/clipboard.h"
#include "engine/platform/display.h"
#include "engine/render/batch_renderer.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/screenshot.h"
#include "engine/render/world_draw_list.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {
constexpr double kDefaultFrameSeconds = 1.0 / 60.0;  // when the game leaves the rate to the platform
constexpr double kDrainSeconds = 1.0;                // how long quitting waits for requests in flight

/// SDL falls back to a window that nothing shows when there is no display; only a caller that asked for one
/// (the scenario driver) should get it.
bool HasDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (!driver || (asked && *asked)) return true;
    return SDL_strcmp(driver, "offscreen") != 0 && SDL_strcmp(driver, "dummy") != 0;
}
}  // namespace

std::unique_ptr<Host> Host::Open(const HostOptions& options, std::unique_ptr<Clock> clock,
                                 std::unique_ptr<HttpClient> http, std::string& error) {
    std::unique_ptr<Host> host(new Host());
    host->m_options = options;
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
        error = fmt::format("Cannot start SDL's events: {}", SDL_GetError());
        return nullptr;
    }
    host->m_eventsStarted = true;
    host->m_clock = std::move(clock);
    host->m_http = std::move(http);
    if (options.drawing) {
        host->m_window = Window::Open(options.window, error);
        if (!host->m_window) return nullptr;
        if (!HasDisplay()) {
            error = "No display to open the window on: set DISPLAY, or SDL_VIDEODRIVER=offscreen to run unseen";
            return nullptr;
        }
    }
    host->m_renderer = std::make_unique<BatchRenderer>(host->m_window ? host->m_window->Renderer() : nullptr);

    std::string fontError;
    host->m_font = Font::Open(options.language, fontError);
    if (host->m_font)
        host->m_glyphs =
            std::make_unique<GlyphAtlas>(host->m_window ? host->m_window->Renderer() : nullptr, *host->m_font);
    else
        base::Warn("No font, so no text is shown: {}", fontError);

    host->m_app = std::make_unique<Application>();
    if (!options.drawing) host->m_app->SetDrawing(false);
    // The host owns the clock and the HTTP client; game code finds them as services of the application.
    host->m_app->ProvideService<Clock>(std::shared_ptr<Clock>(host->m_clock.get(), [](Clock*) {}));
    host->m_app->ProvideService<HttpClient>(std::shared_ptr<HttpClient>(host->m_http.get(), [](HttpClient*) {}));
    Host& self = *host;
    // Registered before the UI's systems, so results arrive first and the frame is begun before anything draws.
    host->m_app->AddSystem(Phase::Results, [&self] { self.m_http->Poll(); });
    host->m_app->AddSystem(Phase::Draw, [&self] {
        if (!self.m_renderer->Drawing()) return;
        self.m_renderer->BeginFrame(self.m_viewport);
        self.m_frameBegun = true;
    });
    // The world is drawn under the UI, so its pass joins the draw phase first.
    WorldDrawList::Of(*host->m_app).AttachRenderer(*host->m_renderer);
    host->m_ui = std::make_unique<UISystem>(*host->m_app, *host->m_renderer, host->m_glyphs.get(), host->m_font.get());
    if (host->m_window) {
        host->m_ui->getClipboard = [] { return GetClipboardText(); };
        host->m_ui->setClipboard = [](const std::string& text) { SetClipboardText(text); };
    }
    host->m_ui->onTextInput = [&self](bool on, const Rect& canvasRect) {
        if (self.m_window) SetSdlTextInput(on, self.m_viewport, canvasRect);
    };
    host->UpdateViewport();
    host->m_lastSteady = host->m_clock->Steady();
    return host;
}

Host::~Host() {
    Close();
    m_ui.reset();
    m_app.reset();
    m_glyphs.reset();
    m_font.reset();
    m_renderer.reset();
    m_window.reset();
    m_http.reset();
    if (m_eventsStarted) SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

Input& Host::GetInput() { return m_ui->GetInput(); }

void Host::UpdateViewport() {
    glm::ivec2 pixels = m_window ? m_window->DrawableSize() : m_options.window.size;
    if (m_viewportSet && m_viewport.pixels == pixels) return;
    m_viewportSet = true;
    m_viewport = Viewport::Fit(pixels);
    m_ui->SetViewport(m_viewport);
}

void Host::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            m_closeRequested = true;
            continue;
        }
        if (event.type == SDL_WINDOWEVENT) {
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                    // The game goes on while minimised; only drawing stops.
                    m_minimised = true;
                    m_app->SetPaused(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    if (m_minimised) {
                        m_minimised = false;
                        m_app->SetPaused(false);
                    }
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED: UpdateViewport(); break;
                case SDL_WINDOWEVENT_CLOSE: m_closeRequested = true; break;
                default: break;
            }
            continue;
        }
        if (!m_window) continue;
        m_sdlInput.multiTouch = DisplaySettings::Of(*m_app).MultiTouch();
        if (auto input = m_sdlInput.Translate(event, m_viewport, m_window->Size())) GetInput().Push(std::move(*input));
    }
}

bool Host::Step() {
    if (m_closed) return false;
    PumpEvents();
    if (m_closeRequested || m_app->QuitRequested()) return false;
    UpdateViewport();
    double now = m_clock->Steady();
    double seconds = now - m_lastSteady;
    m_lastSteady = now;
    m_frameBegun = false;
    m_app->Frame(seconds);
    if (m_frameBegun) EndDrawnFrame();
    return !m_closeRequested && !m_app->QuitRequested();
}

void Host::EndDrawnFrame() {
    m_frameBegun = false;
    m_renderer->EndFrame();
    if (m_capture) {
        m_captureResult = SaveScreenshot(m_window->Renderer(), *m_capture);
        m_capture.reset();
    }
    m_window->Present();
}

void Host::Run() {
    for (;;) {
        double start = m_clock->Steady();
        if (!Step()) break;
        // Vertical sync paces drawn frames where it works; a minimised or windowless game would spin a core.
        // A lower rate the game asks for (a low-spec mode) is kept by waiting out the rest of the frame.
        int rate = DisplaySettings::Of(*m_app).TargetFrameRate();
        double frameSeconds = rate > 0 ? 1.0 / rate : kDefaultFrameSeconds;
        double spent = m_clock->Steady() - start;
        if (spent < frameSeconds) SDL_Delay(static_cast<Uint32>((frameSeconds - spent) * 1000.0));
    }
    Close();
}

void Host::Close() {
    if (m_closed || !m_app) return;
    m_closed = true;
    if (m_http && m_http->InFlight() > 0 && !m_http->Drain(kDrainSeconds))
        base::Warn("Quitting with {} requests unanswered", m_http->InFlight());
    m_app->Shutdown();
}

void Host::Resize(glm::ivec2 size) {
    size = glm::max(size, glm::ivec2{1, 1});
    if (m_window)
        SDL_SetWindowSize(m_window->Handle(), size.x, size.y);
    else
        m_options.window.size = size;
    UpdateViewport();
}

void Host::CaptureNextFrame(std::filesystem::path file) {
    m_captureResult.reset();
    if (!m_window) {
        base::Error("Cannot save {}: nothing is drawn without a window", file.string());
        m_captureResult = false;
        return;
    }
    m_capture = std::move(file);
}

}  // namespace engine
