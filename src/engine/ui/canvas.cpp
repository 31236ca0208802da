// Canvas roots: their registry, their size and the layout pass over their dirty parts.

#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

/// The canvases of one game, in the order they woke.
struct CanvasList {
    explicit CanvasList(Application&) {}
    std::vector<Canvas*> canvases;
    std::uint64_t nextSequence = 0;
};

void Forget(Canvas& canvas) {
    if (auto* list = canvas.App().FindService<CanvasList>()) std::erase(list->canvases, &canvas);
}

/// The UIRects just below an object's own, looking through objects that have none.
template <class Visit>
void ForChildRects(const GameObject& object, Visit&& visit) {
    for (const auto& child : object.Children()) {
        if (child->GetComponent<Canvas>()) continue;  // a nested canvas lays itself out
        if (auto* rect = child->GetComponent<UIRect>())
            visit(*rect);
        else
            ForChildRects(*child, visit);
    }
}

}  // namespace

class UILayoutPass {
public:
    explicit UILayoutPass(Canvas& canvas) : m_canvas(canvas) {}

    /// Fitters first, children before parents, along the dirty paths only.
    void Fit(UIRect& node) {
        if (!Flagged(node) || !node.Owner().ActiveInHierarchy()) return;
        ForChildRects(node.Owner(), [&](UIRect& child) { Fit(child); });
        for (auto* fitter : node.Owner().GetComponents<ContentSizeFitter>())
            if (fitter->Enabled()) {
                fitter->Fit();
                ++m_canvas.m_controllerRuns;
            }
    }

    /// Then groups, parents before children; below a changed rectangle everything is redone.
    void Arrange(UIRect& node, bool forced) {
        if (!node.Owner().ActiveInHierarchy()) return;
        if (!forced && !Flagged(node)) return;
        bool cascade = forced || node.m_layoutDirty;
        node.m_layoutDirty = false;
        node.m_childLayoutDirty = false;
        for (auto* group : node.Owner().GetComponents<LayoutGroup>())
            if (group->Enabled()) {
                group->Arrange();
                ++m_canvas.m_controllerRuns;
            }
        ForChildRects(node.Owner(), [&](UIRect& child) { Arrange(child, cascade); });
    }

private:
    static bool Flagged(const UIRect& node) { return node.m_layoutDirty || node.m_childLayoutDirty; }
    Canvas& m_canvas;
};

Canvas::~Canvas() { Forget(*this); }

void Canvas::Awake() {
    CanvasList& list = App().Service<CanvasList>();
    m_sequence = list.nextSequence++;
    if (std::find(list.canvases.begin(), list.canvases.end(), this) == list.canvases.end())
        list.canvases.push_back(this);
    if (!GetComponent<UIRect>()) Owner().AddComponent<UIRect>();
    if (UISystem* ui = UISystem::Of(App())) SetViewport(ui->GetViewport());
}

void Canvas::OnDestroy() { Forget(*this); }

void Canvas::SetScale(float value) {
    if (!(value > 0.0f)) value = 1.0f;
    if (value == scale) return;
    scale = value;
    Resized();
}

glm::vec2 Canvas::LayoutSize() const { return m_viewport.canvas / scale; }

void Canvas::SetViewport(const Viewport& viewport) {
    bool resized = viewport.canvas != m_viewport.canvas;
    m_viewport = viewport;
    if (resized) Resized();
}

void Canvas::Resized() {
    ++m_version;
    // Every stretched rectangle may have changed size, so every controller runs again.
    for (UIRect* rect : Owner().GetComponentsInChildren<UIRect>(true)) rect->m_layoutDirty = true;
    if (auto* root = GetComponent<UIRect>()) root->MarkRectDirty();
}

bool Canvas::NeedsLayout() const {
    auto* root = GetComponent<UIRect>();
    return root && (root->m_layoutDirty || root->m_childLayoutDirty);
}

void Canvas::RunLayout() {
    auto* root = GetComponent<UIRect>();
    if (!root || !NeedsLayout() || !Owner().ActiveInHierarchy()) return;
    ++m_layoutPasses;
    m_inLayout = true;
    UILayoutPass pass(*this);
    pass.Fit(*root);
    pass.Arrange(*root, false);
    m_inLayout = false;
}

std::vector<Canvas*> Canvas::All(const Application& app) {
    std::vector<Canvas*> found;
    All(app, found);
    return found;
}

void Canvas::All(const Application& app, std::vector<Canvas*>& found) {
    found.clear();
    auto* list = app.FindService<CanvasList>();
    if (!list) return;
    for (Canvas* canvas : list->canvases)
        if (canvas->IsAlive() && !canvas->Owner().DestroyPending()) found.push_back(canvas);
    // Insertion keeps equal keys in registry order, like a stable sort, without a buffer: there are few canvases.
    auto before = [](const Canvas* a, const Canvas* b) {
        if (a->sortOrder != b->sortOrder) return a->sortOrder < b->sortOrder;
        return a->m_sequence < b->m_sequence;
    };
    for (std::size_t i = 1; i < found.size(); ++i)
        for (std::size_t j = i; j > 0 && before(found[j], found[j - 1]); --j) std::swap(found[j], found[j - 1]);
}

// Known to templates by name.
VARNHOLT_COMPONENT(Canvas);

}  // namespace engine
