#pragma once
// Fits the 1280x720 UI canvas to the window's drawable pixels.

#include "engine/render/rect.h"

#include <glm/vec2.hpp>

namespace engine {

/// The canvas keeps its scale = min(width / 1280, height / 720) and grows along the other axis, so it
/// always covers the whole drawable: a 21:9 window gives a wider canvas, a 4:3 one a taller canvas.
/// Canvas coordinates have their origin at the bottom-left corner of the window and y grows upwards.
/// Pixels are physical (drawable) pixels with the origin at the top-left and y growing downwards.
struct Viewport {
    static constexpr glm::vec2 kReference{1280.0f, 720.0f};

    /// A viewport for a drawable of this many pixels (a zero or negative size is taken as 1x1).
    static Viewport Fit(glm::ivec2 drawablePixels);

    glm::ivec2 pixels{1280, 720};
    float scale = 1;                    // physical pixels per canvas unit
    glm::vec2 canvas{1280.0f, 720.0f};  // canvas size in canvas units

    glm::vec2 CanvasToPixels(glm::vec2 p) const { return {p.x * scale, float(pixels.y) - p.y * scale}; }
    glm::vec2 PixelsToCanvas(glm::vec2 p) const { return {p.x / scale, (float(pixels.y) - p.y) / scale}; }
    /// A canvas rectangle in pixels, given by its top-left pixel (SDL's convention).
    Rect CanvasRectToPixels(const Rect& r) const {
        return {r.x * scale, float(pixels.y) - r.Top() * scale, r.w * scale, r.h * scale};
    }
    Rect CanvasRect() const { return {0, 0, canvas.x, canvas.y}; }
};

}  // namespace engine
