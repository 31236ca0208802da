#pragma once
// The root of a UI tree: takes the viewport's canvas size (which grows on wide or tall windows)
// divided by its scale, and is laid out and drawn in its sort order.

#include <boost/describe/class.hpp>
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/viewport.h"

namespace engine {

class UIRect;

class Canvas : public Component {
public:
    /// Canvases draw from low to high order and take the pointer from high to low.
    int sortOrder = 0;

    /// Canvas units per layout unit: at 2 the tree is laid out on half the canvas size and drawn twice as big.
    float Scale() const { return scale; }
    void SetScale(float value);
    int SortOrder() const { return sortOrder; }

    /// Takes a viewport's canvas size; every rectangle below is recomputed when it changed.
    void SetViewport(const Viewport& viewport);
    const Viewport& GetViewport() const { return m_viewport; }
    /// The tree's own size: the viewport's canvas divided by the scale.
    glm::vec2 LayoutSize() const;

    /// Counts layout phases that found something to do, and controllers run; for tests.
    std::uint64_t LayoutPasses() const { return m_layoutPasses; }
    std::uint64_t ControllerRuns() const { return m_controllerRuns; }
    /// Runs the dirty layout controllers of this tree (the layout phase calls this).
    void RunLayout();
    bool NeedsLayout() const;

    /// The live canvases of an application, in sort order (then creation order).
    static std::vector<Canvas*> All(const Application& app);
    /// The same into `found`, which keeps its storage: the per-frame phases allocate nothing.
    static void All(const Application& app, std::vector<Canvas*>& found);

    ~Canvas() override;
    void Awake() override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(Canvas, (), (sortOrder), (), (scale))

private:
    /// Every rectangle below is stale and every controller runs again.
    void Resized();

    friend class UIRect;
    friend class UILayoutPass;
    Viewport m_viewport;
    float scale = 1;
    std::uint64_t m_version = 1;
    std::uint64_t m_layoutPasses = 0;
    std::uint64_t m_controllerRuns = 0;
    std::uint64_t m_sequence = 0;
    bool m_inLayout = false;
};

}  // namespace engine
