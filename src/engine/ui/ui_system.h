#pragma once
// The UI of one application: lays out dirty canvases in the layout phase, draws every canvas in
// tree order in the draw phase, and routes the input queue to widgets in the input phase
// (pointer to the topmost raycast target, keys to the focused field, Escape to the back key).

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/render/rect.h"
#include "engine/render/sprite.h"
#include "engine/render/viewport.h"

namespace engine {

class BatchRenderer;
class Canvas;
class Font;
class GlyphAtlas;
class InputField;
class PointerRouter;
struct Style;

/// What the pointer at a point would reach.
struct UIHit {
    GameObject* target = nullptr;  ///< the topmost raycast target, or null
    Canvas* canvas = nullptr;
    glm::vec2 point{0.0f};  ///< in the canvas's layout units
};

class UISystem : public Object {
public:
    /// Registers the phases on `app` and installs itself as its service (without ownership; the maker
    /// frees it before the application). `glyphs` may be null (text is then measured when a font is
    /// given, and not drawn); the renderer may be one with drawing off.
    UISystem(Application& app, BatchRenderer& renderer, GlyphAtlas* glyphs = nullptr, Font* font = nullptr);
    ~UISystem() override;
    UISystem(const UISystem&) = delete;

    /// The UI of an application (its service), or null.
    static UISystem* Of(const Application& app);

    Application& App() const { return m_app; }
    BatchRenderer& Renderer() const { return m_renderer; }
    GlyphAtlas* Glyphs() const { return m_glyphs; }
    Font* GetFont() const { return m_font; }
    void SetText(GlyphAtlas* glyphs, Font* font);

    /// The window's viewport; canvases take its canvas size (the game calls this on resize).
    void SetViewport(const Viewport& viewport);
    const Viewport& GetViewport() const { return m_viewport; }

    /// The event queue the SDL layer and the scenario driver push into.
    Input& GetInput() { return m_input; }
    /// Raised when Escape is released and no open drop-down took it.
    Event<>& BackKey() { return m_backKey; }

    /// Keyboard focus for text fields; null clears it.
    void SetFocus(InputField* field);
    InputField* Focus() const;
    /// Called when text input should start or stop (the SDL layer shows the IME there).
    std::function<void(bool on, const Rect& canvasRect)> onTextInput;

    /// The clipboard that text fields copy to and paste from; an in-game one until the host sets the
    /// desktop's.
    std::function<std::string()> getClipboard = [this] { return m_ownClipboard; };
    std::function<void(const std::string&)> setClipboard = [this](const std::string& text) { m_ownClipboard = text; };

    /// Sprites by name, for clips that change an image's sprite; the game sets it to its asset lookup.
    std::function<std::optional<Sprite>(std::string_view name)> findSprite;
    /// Theme styles by name, for looks chosen by name (Label::SetLook); the game sets it to its
    /// template loader's theme.
    std::function<const Style*(std::string_view name)> findStyle;

    /// The topmost raycast target at a canvas point (renderer canvas units), over every canvas.
    UIHit Raycast(glm::vec2 canvasPoint) const;
    /// Movement in canvas units after which a press becomes a drag.
    float dragThreshold = 12;

    /// The three phases, public for tests that drive them one by one.
    void RunInput();
    void RunLayout();
    void RunDraw();

    /// The object the pointer pressed and still holds, or null.
    GameObject* Pressed() const;

private:
    std::string m_ownClipboard;
    void Dispatch(const InputEvent& event);

    Application& m_app;
    BatchRenderer& m_renderer;
    GlyphAtlas* m_glyphs;
    Font* m_font;
    Viewport m_viewport;
    Input m_input;
    Event<> m_backKey;
    Ref<InputField> m_focus;
    std::unique_ptr<PointerRouter> m_pointer;
    std::vector<Application::SystemId> m_systems;
    bool m_escapeDown = false;
    std::vector<Canvas*> m_canvases;  ///< reused by the layout and draw phases
};

}  // namespace engine
