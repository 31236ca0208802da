// The world pass of one application: sorted, culled and drawn in world space ahead of the UI.
#include "engine/render/world_draw_list.h"

#include <algorithm>

#include "engine/render/batch_renderer.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/world_camera.h"
#include "engine/render/world_drawable.h"

namespace engine {

// Keeps the shown drawables and draws them in the application's draw phase. Draw takes the view
// from CurrentCamera, Collect asks each listed drawable whether it shows and sorts those that do,
// and they are then drawn in that order. The list holds plain pointers while each drawable stores
// its list and its index there, so Add, Remove and the destructor keep both sides in step. The
// working vectors are reused between frames to save allocations.
WorldDrawList::WorldDrawList(Application& app) : m_app(app) {
    m_drawables.reserve(1024);
    m_sorted.reserve(1024);
    m_visible.reserve(1024);
}

WorldDrawList::~WorldDrawList() {
    // The system's callback captures `this`, so it must not outlive the list.
    if (m_system) m_app.RemoveSystem(m_system);
    // Drawables may outlive the list; with the pointer cleared, their own destructor no longer
    // calls Remove on it.
    for (WorldDrawable* drawable : m_drawables) drawable->m_list = nullptr;
}

WorldDrawList& WorldDrawList::Of(Application& app) { return app.Service<WorldDrawList>(); }

void WorldDrawList::AttachRenderer(BatchRenderer& renderer) {
    // Attaching again replaces the earlier system, so the world is not drawn twice. The callback
    // keeps a reference to the renderer, which has to outlive it.
    if (m_system) m_app.RemoveSystem(m_system);
    m_system = m_app.AddSystem(Phase::Draw, [this, &renderer] {
        if (renderer.Drawing()) Draw(renderer);
    });
}

void WorldDrawList::Add(WorldDrawable& drawable) {
    if (drawable.m_list == this) return;
    // Leaves the other list first, while m_index still refers to that one.
    if (drawable.m_list) drawable.m_list->Remove(drawable);
    drawable.m_list = this;
    drawable.m_index = m_drawables.size();
    m_drawables.push_back(&drawable);
}

void WorldDrawList::Remove(WorldDrawable& drawable) {
    if (drawable.m_list != this) return;
    // Swap with the last: the order of the list does not matter, the sort decides it.
    const std::size_t index = drawable.m_index;
    // Removing B from A B C D gives A D C, with D's index now 1. If the drawable is itself the
    // last, the swap changes nothing and the pop removes it.
    WorldDrawable* last = m_drawables.back();
    m_drawables[index] = last;
    last->m_index = index;
    m_drawables.pop_back();
    drawable.m_list = nullptr;
}

Camera WorldDrawList::CurrentCamera() const {
    for (auto it = m_cameras.rbegin(); it != m_cameras.rend(); ++it)
        if (WorldCamera* camera = it->GetIfAlive()) return camera->View();
    return m_fallback;
}

void WorldDrawList::AddCamera(WorldCamera& camera) {
    // Taking it out first avoids duplicates and moves a camera shown again to the end, where
    // CurrentCamera looks first.
    RemoveCamera(camera);
    m_cameras.emplace_back(&camera);
}

void WorldDrawList::RemoveCamera(WorldCamera& camera) {
    std::erase_if(m_cameras, [&](const Ref<WorldCamera>& ref) {
        WorldCamera* alive = ref.GetIfAlive();
        // Entries whose camera is gone are swept out along the way.
        return !alive || alive == &camera;
    });
}

std::span<WorldDrawable* const> WorldDrawList::Collect(const Rect& view) {
    const SortingLayers* layers = m_app.FindService<SortingLayers>();
    m_sorted.clear();
    for (WorldDrawable* drawable : m_drawables) {
        // Runs while m_drawables is being walked, so an implementation must not join or leave this
        // list here.
        if (!drawable->PrepareWorldDraw(view)) continue;
        const int layer = drawable->DrawLayer();
        const std::int64_t rank = layers ? layers->Rank(layer) : (layer == 0 ? 0 : layer);
        // Rank in the high half, the order (offset to be unsigned) in the low half.
        const std::int64_t key = (rank << 32) | std::int64_t(std::uint32_t(drawable->DrawOrder()) ^ 0x80000000u);
        // Order -1 becomes 0x7FFFFFFF and order 0 becomes 0x80000000, so -1 sorts first. Rank 1
        // with order -1 gives 0x17FFFFFFF, above every key of rank 0.
        m_sorted.push_back({key, drawable->DrawSerial(), drawable});
    }
    std::sort(m_sorted.begin(), m_sorted.end(), [](const Entry& a, const Entry& b) {
        // std::sort is not stable; the unique serial keeps equal keys from changing places between
        // frames.
        return a.layerAndOrder != b.layerAndOrder ? a.layerAndOrder < b.layerAndOrder : a.serial < b.serial;
    });
    m_visible.clear();
    for (const Entry& entry : m_sorted) m_visible.push_back(entry.drawable);
    m_stats = {int(m_drawables.size()), int(m_visible.size())};
    return m_visible;
}

void WorldDrawList::Draw(BatchRenderer& renderer) {
    const Viewport& viewport = renderer.GetViewport();
    const Camera camera = CurrentCamera();
    const glm::vec2 size = camera.ViewSize(viewport);
    // A camera at (10, 5) with a 16x9 view gives a rectangle from x 2, y 0.5.
    const Rect view{camera.position.x - size.x * 0.5f, camera.position.y - size.y * 0.5f, size.x, size.y};
    std::span<WorldDrawable* const> drawables = Collect(view);
    if (!drawables.empty()) {
        renderer.SetWorldSpace(camera);
        for (WorldDrawable* drawable : drawables) drawable->DrawWorld(renderer);
    }
    // Also runs when nothing was in view, so what draws next starts in canvas space.
    renderer.SetCanvasSpace();
}

}  // namespace engine
