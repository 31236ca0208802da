#pragma once
// Anything the world pass draws: it joins its application's draw list while it is shown and leaves
// when it is hidden, so hidden things cost the pass nothing.

#include <cstddef>
#include <cstdint>

#include "engine/render/rect.h"

namespace engine {

class BatchRenderer;
class WorldDrawList;

class WorldDrawable {
public:
    WorldDrawable();
    virtual ~WorldDrawable();
    WorldDrawable(const WorldDrawable&) = delete;
    WorldDrawable& operator=(const WorldDrawable&) = delete;

    /// The sorting layer's id (see SortingLayers) and the order within it; higher draws later.
    virtual int DrawLayer() const = 0;
    virtual int DrawOrder() const = 0;
    /// Called each drawn frame before sorting with the world area the camera shows. False skips the
    /// drawable this frame (out of view, or nothing to show).
    virtual bool PrepareWorldDraw(const Rect& view) = 0;
    /// Draws in world space, after PrepareWorldDraw said yes.
    virtual void DrawWorld(BatchRenderer& renderer) = 0;

    /// Creation order, which breaks ties between equal layers and orders.
    std::uint64_t DrawSerial() const { return m_serial; }
    bool InDrawList() const { return m_list != nullptr; }

protected:
    void JoinDrawList(WorldDrawList& list);
    void LeaveDrawList();

private:
    friend class WorldDrawList;
    WorldDrawList* m_list = nullptr;  ///< not owned: the list the drawable is in
    std::size_t m_index = 0;
    std::uint64_t m_serial;
};

}  // namespace engine
