// The UI's three phases: input dispatch, layout of dirty canvases and drawing in tree order.

#include "engine/ui/ui_system.h"

#include <algorithm>
#include <cmath>

#include <glm/matrix.hpp>

#include "base/log.h"
#include "engine/render/batch_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/ui_drawable.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_transform.h"

namespace engine {
namespace {

/// The topmost raycast target in a subtree, later children first.
GameObject* HitIn(GameObject& object, glm::vec2 point, bool blocks) {
    if (!object.ActiveInHierarchy()) return nullptr;
    // The point into this object's own layout space, which its children inherit.
    if (glm::mat3 local = UILocalMatrix(object); !IsIdentity(local)) {
        float determinant = glm::determinant(local);
        if (!std::isfinite(determinant) || std::abs(determinant) < 1e-12f) return nullptr;  // squashed flat
        // The point is moved instead of the rectangles, so the tests below stay axis-aligned even
        // under a rotation.
        point = glm::vec2(glm::inverse(local) * glm::vec3(point, 1.0f));
    }
    for (auto* group : object.GetComponents<CanvasGroup>()) {
        if (!group->Enabled()) continue;
        // Enabled groups apply in turn. If a parent has turned blocking off, a group that ignores
        // parents and blocks raycasts turns it on again: (true || false) && true.
        blocks = (group->ignoreParentGroups || blocks) && group->blocksRaycasts;
    }
    auto* rect = object.GetComponent<UIRect>();
    if (rect) {
        if (auto* mask = object.GetComponent<RectMask>(); mask && mask->Enabled()) {
            Rect r = rect->CanvasRect();
            Rect clip{r.x - mask->padding, r.y - mask->padding, r.w + 2 * mask->padding, r.h + 2 * mask->padding};
            // Outside the mask the whole subtree is out of reach, this object included.
            if (!clip.Contains(point)) return nullptr;
        }
    }
    const auto& children = object.Children();
    // Children are drawn after their parent and later ones over earlier ones, so the search runs
    // the other way and the first hit is the topmost.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (!(*it)->GetComponent<Canvas>())  // nested canvases take their turn in sort order
            if (GameObject* hit = HitIn(**it, point, blocks)) return hit;
    // Tested only after the children, because a group below may ignore its parents and take
    // raycasts although this object does not.
    if (!blocks || !rect) return nullptr;
    const Rect& r = rect->CanvasRect();
    for (const auto& component : object.Components()) {
        auto* drawable = dynamic_cast<UIDrawable*>(component.get());
        if (drawable && component->Enabled() && drawable->TakesRaycast(r, point)) return &object;
    }
    return nullptr;
}

void DrawIn(GameObject& object, UIDrawContext& context) {
    if (!object.ActiveInHierarchy()) return;
    // Counts the alphas pushed here, so that both ways out of the function pop exactly that many.
    int alphas = 0;
    // The context is shared by reference through the whole recursion; what is changed here must be
    // put back before returning, or siblings would inherit it.
    float savedAlpha = context.alpha;
    for (auto* group : object.GetComponents<CanvasGroup>()) {
        if (!group->Enabled()) continue;
        // A fully faded subtree costs nothing.
        if (group->alpha <= 0.0f) {
            for (; alphas > 0; --alphas) context.renderer.PopAlpha();
            context.alpha = savedAlpha;
            return;
        }
        context.renderer.PushAlpha(group->alpha);
        // The context carries the product beside the renderer's stack: two nested groups at 0.5
        // make 0.25.
        context.alpha *= group->alpha;
        ++alphas;
    }
    auto* rect = object.GetComponent<UIRect>();
    bool clipped = false;
    bool transformed = false;
    const glm::mat3 savedTransform = context.transform;
    if (rect) {
        if (glm::mat3 local = UILocalMatrix(object); !IsIdentity(local)) {
            // The renderer works in canvas units: the same matrix with its shift scaled.
            glm::mat3 canvasLocal = local;
            // Only the third column, the shift, has units; rotation and scaling stay as they are.
            // At a canvas scale of 2 a shift of 10 becomes 20.
            canvasLocal[2].x *= context.scale;
            canvasLocal[2].y *= context.scale;
            context.renderer.PushTransform(canvasLocal);
            // Kept in layout units, unlike the matrix pushed to the renderer. The mask below needs
            // it, so this comes before the clip.
            context.transform = context.transform * local;
            transformed = true;
        }
        const Rect& r = rect->CanvasRect();
        if (auto* mask = object.GetComponent<RectMask>(); mask && mask->Enabled()) {
            // Padding widens the clip on all four sides, by the same sum as in HitIn, so drawing
            // and hits use the same border.
            Rect clip{r.x - mask->padding, r.y - mask->padding, r.w + 2 * mask->padding, r.h + 2 * mask->padding};
            // A turned mask clips to the box around it, since clips are axis-aligned.
            context.renderer.PushClip(context.ToCanvas(TransformedBounds(context.transform, clip)));
            clipped = true;
        }
        // The object's own drawables come before its children, which therefore appear over them,
        // and both lie inside the clip.
        for (const auto& component : object.Components()) {
            auto* drawable = dynamic_cast<UIDrawable*>(component.get());
            if (drawable && component->Enabled())
                Guarded("drawing", *component, [&] { drawable->DrawUI(context, rect->CanvasRect()); });
        }
    }
    // Hidden children are passed over before anything is looked up on them.
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        if (GameObject& child = object.Child(i); child.ActiveInHierarchy() && !child.GetComponent<Canvas>())
            DrawIn(child, context);
    // Undone in the reverse order of the pushes: clip, transform, then alphas.
    if (clipped) context.renderer.PopClip();
    if (transformed) context.renderer.PopTransform();
    context.transform = savedTransform;
    for (; alphas > 0; --alphas) context.renderer.PopAlpha();
    context.alpha = savedAlpha;
}

}  // namespace

UISystem::UISystem(Application& app, BatchRenderer& renderer, GlyphAtlas* glyphs, Font* font)
    : m_app(app),
      m_renderer(renderer),
      m_glyphs(glyphs),
      m_font(font),
      m_pointer(std::make_unique<PointerRouter>(*this)) {
    SetName("UISystem");
    // The application finds it but does not own it: whoever made it frees it, before the application.
    app.ProvideService(std::shared_ptr<UISystem>(std::shared_ptr<void>(), this));
    // The callbacks capture `this`, so the ids are kept for the destructor to remove them.
    m_systems.push_back(app.AddSystem(Phase::Input, [this] { RunInput(); }));
    m_systems.push_back(app.AddSystem(Phase::Layout, [this] { RunLayout(); }));
    m_systems.push_back(app.AddSystem(Phase::Draw, [this] { RunDraw(); }));
}

UISystem::~UISystem() {
    for (auto id : m_systems) m_app.RemoveSystem(id);
    // The service is cleared only if it is still this object; one provided later by another system
    // stays.
    if (m_app.FindService<UISystem>() == this) m_app.ProvideService(std::shared_ptr<UISystem>());
}

UISystem* UISystem::Of(const Application& app) { return app.FindService<UISystem>(); }

void UISystem::SetText(GlyphAtlas* glyphs, Font* font) {
    m_glyphs = glyphs;
    m_font = font;
}

void UISystem::SetViewport(const Viewport& viewport) {
    m_viewport = viewport;
    // Reaches the canvases that exist now; RunLayout brings later ones up to date.
    for (Canvas* canvas : Canvas::All(m_app)) canvas->SetViewport(viewport);
}

void UISystem::SetFocus(InputField* field) {
    // The focused field may have been destroyed since; it then reads as null and gets no Blur.
    InputField* old = m_focus.GetIfAlive();
    if (old == field) return;
    // Set before Blur, so anything that runs inside it already sees the new focus.
    m_focus = Ref<InputField>(field);
    if (old) old->Blur();
    if (onTextInput) {
        Rect where;
        if (field)
            if (auto* rect = field->GetComponent<UIRect>()) {
                // The field's rectangle is in layout units and is scaled to renderer canvas units
                // for the callback. Losing focus passes an empty rectangle.
                Canvas* canvas = rect->RootCanvas();
                float scale = canvas ? canvas->Scale() : 1.0f;
                Rect r = rect->CanvasRect();
                where = {r.x * scale, r.y * scale, r.w * scale, r.h * scale};
            }
        onTextInput(field != nullptr, where);
    }
}

InputField* UISystem::Focus() const { return m_focus.GetIfAlive(); }

UIHit UISystem::Raycast(glm::vec2 canvasPoint) const {
    auto canvases = Canvas::All(m_app);
    // Backwards through the drawing order, so the canvas drawn last is asked first.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas* canvas = *it;
        if (!canvas->Owner().ActiveInHierarchy()) continue;
        // From renderer units to this canvas's layout units: at a scale of 2 the point (300, 100)
        // becomes (150, 50).
        glm::vec2 point = canvasPoint / canvas->Scale();
        if (GameObject* hit = HitIn(canvas->Owner(), point, true)) return {hit, canvas, point};
    }
    return {};
}

GameObject* UISystem::Pressed() const { return m_pointer->Pressed(); }

void UISystem::RunInput() {
    // Events go out in the order they were queued, and Hold follows once per input phase even when
    // there were none.
    for (const InputEvent& event : m_input.Take()) Dispatch(event);
    m_pointer->Hold();
}

void UISystem::Dispatch(const InputEvent& event) {
    switch (event.kind) {
        case InputKind::PointerDown:
        case InputKind::PointerMove:
        case InputKind::PointerUp:
        case InputKind::Wheel: m_pointer->Handle(event); return;
        case InputKind::KeyDown:
            // Escape acts on release, so the press is only remembered here and is not passed to
            // the focused field.
            if (event.key == Key::Escape) {
                m_escapeDown = true;
                return;
            }
            if (InputField* field = Focus()) field->HandleKey(event.key, event.mods);
            return;
        case InputKind::KeyUp:
            // A release without a press seen here does nothing, for example when the key went down
            // before this system received input.
            if (event.key != Key::Escape || !m_escapeDown) return;
            m_escapeDown = false;
            // An open drop-down takes the back key; nothing else does.
            for (Canvas* canvas : Canvas::All(m_app))
                for (Dropdown* dropdown : canvas->Owner().GetComponentsInChildren<Dropdown>())
                    if (dropdown->IsOpen()) {
                        // One release closes one drop-down; a second open one needs another press.
                        dropdown->Close();
                        return;
                    }
            // Reached only when no drop-down was open.
            m_backKey.Invoke();
            return;
        case InputKind::TextInput:
            if (InputField* field = Focus()) field->Insert(event.text);
            return;
        case InputKind::TextEditing:
            if (InputField* field = Focus()) field->SetComposition(event.text, event.cursor);
            return;
    }
}

void UISystem::RunLayout() {
    // The list is refilled here and again in RunDraw, as canvases may come and go between the
    // phases; pointers left in it must not be used later.
    Canvas::All(m_app, m_canvases);
    for (Canvas* canvas : m_canvases) {
        // Catches a canvas that appeared after SetViewport went round. It has to happen before the
        // layout runs, so that the layout works with the current viewport.
        if (canvas->GetViewport().canvas != m_viewport.canvas) canvas->SetViewport(m_viewport);
        canvas->RunLayout();
    }
}

void UISystem::RunDraw() {
    m_renderer.SetCanvasSpace();
    Canvas::All(m_app, m_canvases);
    for (Canvas* canvas : m_canvases) {
        if (!canvas->Owner().ActiveInHierarchy()) continue;
        // Each canvas gets a fresh context with full alpha. It holds two scales, layout to canvas
        // units and that times the viewport's: a canvas scale of 2 and a viewport scale of 1.5
        // give 2 and 3.
        UIDrawContext context{m_renderer, m_glyphs, m_font, canvas->Scale(), canvas->Scale() * m_viewport.scale, 1};
        DrawIn(canvas->Owner(), context);
    }
}

}  // namespace engine
