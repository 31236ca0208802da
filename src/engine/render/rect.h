#pragma once
// An axis-aligned rectangle of floats, used for canvas, world and texture areas.

#include <glm/vec2.hpp>

#include <algorithm>

namespace engine {

/// On the canvas and in the world, (x, y) is the bottom-left corner and y grows upwards.
/// In a texture, (x, y) is the top-left corner and y grows downwards, as the picture's rows are stored.
struct Rect {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;

    float Right() const { return x + w; }
    float Top() const { return y + h; }
    glm::vec2 Min() const { return {x, y}; }
    glm::vec2 Max() const { return {x + w, y + h}; }
    glm::vec2 Size() const { return {w, h}; }
    glm::vec2 Centre() const { return {x + w * 0.5f, y + h * 0.5f}; }
    bool Empty() const { return w <= 0 || h <= 0; }
    bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }

    /// The overlap of two rectangles; empty (zero size) when they do not meet.
    Rect Intersect(const Rect& o) const {
        float left = std::max(x, o.x), bottom = std::max(y, o.y);
        float right = std::min(Right(), o.Right()), top = std::min(Top(), o.Top());
        return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
    }

    bool operator==(const Rect&) const = default;
};

}  // namespace engine
