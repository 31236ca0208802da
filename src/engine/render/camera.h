#pragma once
// The world's orthographic camera: 8.533 by 4.8 units at the reference canvas size.

#include "engine/render/viewport.h"

#include <glm/vec2.hpp>

namespace engine {

/// A world unit is 150 canvas units, so the world fits the window exactly as the canvas does: a wider
/// window shows more world to the sides, a taller one more above and below.
struct Camera {
    static constexpr float kCanvasPerUnit = 150.0f;  // 720 canvas units / 4.8 world units

    glm::vec2 position{0.0f, 0.0f};  // the world point at the centre of the window

    /// The world area the camera shows on this viewport.
    glm::vec2 ViewSize(const Viewport& viewport) const { return viewport.canvas / kCanvasPerUnit; }
    glm::vec2 WorldToCanvas(const Viewport& viewport, glm::vec2 world) const {
        return (world - position) * kCanvasPerUnit + viewport.canvas * 0.5f;
    }
    glm::vec2 CanvasToWorld(const Viewport& viewport, glm::vec2 canvas) const {
        return (canvas - viewport.canvas * 0.5f) / kCanvasPerUnit + position;
    }
};

}  // namespace engine
