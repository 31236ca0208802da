#pragma once
// The world pass of one application: the shown world drawables, sorted by layer, order and creation,
// culled to the camera's view and drawn in world space ahead of the UI.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/render/rect.h"

namespace engine {

class BatchRenderer;
class WorldCamera;
class WorldDrawable;

struct WorldDrawStats {
    int listed = 0;  ///< shown drawables in the list
    int drawn = 0;   ///< of those, the ones in view that were drawn
};

class WorldDrawList {
public:
    explicit WorldDrawList(Application& app);
    ~WorldDrawList();
    WorldDrawList(const WorldDrawList&) = delete;
    WorldDrawList& operator=(const WorldDrawList&) = delete;

    /// The list of an application (made on first use).
    static WorldDrawList& Of(Application& app);

    /// Joins the draw phase with this renderer. Call before the UI joins it, so the world is drawn first.
    void AttachRenderer(BatchRenderer& renderer);

    void Add(WorldDrawable& drawable);
    void Remove(WorldDrawable& drawable);
    std::size_t Count() const { return m_drawables.size(); }

    /// The camera of the newest shown WorldCamera, else the list's own one.
    Camera CurrentCamera() const;
    Camera& FallbackCamera() { return m_fallback; }
    void AddCamera(WorldCamera& camera);
    void RemoveCamera(WorldCamera& camera);

    /// The drawables in view in drawing order; valid until the next call or change of the list.
    std::span<WorldDrawable* const> Collect(const Rect& view);
    /// Draws what the camera shows on the renderer's viewport in world space, then selects canvas space.
    void Draw(BatchRenderer& renderer);
    const WorldDrawStats& Stats() const { return m_stats; }

private:
    struct Entry {
        std::int64_t layerAndOrder;
        std::uint64_t serial;
        WorldDrawable* drawable;
    };

    Application& m_app;
    std::vector<WorldDrawable*> m_drawables;  ///< not owned; each leaves before it goes
    std::vector<Entry> m_sorted;
    std::vector<WorldDrawable*> m_visible;
    std::vector<Ref<WorldCamera>> m_cameras;  ///< in the order they were shown
    Camera m_fallback;
    WorldDrawStats m_stats;
    Application::SystemId m_system = 0;
};

}  // namespace engine
