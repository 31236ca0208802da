#pragma once
// A named piece of an atlas texture with the facts needed to place it.

#include "engine/render/rect.h"
#include "engine/render/texture.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>

namespace engine {

struct Sprite {
    std::shared_ptr<const Texture> texture;
    Rect rect;                    // in texture pixels, from the texture's top-left corner
    glm::vec2 pivot{0.5f, 0.5f};  // a fraction of the rectangle from its bottom-left corner
    glm::vec4 border{0.0f};       // nine-slice insets in texture pixels: left, bottom, right, top
    float ppu = 100;              // texture pixels per world unit
    float scale = 1;              // texture pixels per canvas unit

    explicit operator bool() const { return texture != nullptr; }
    /// The natural size on the canvas and in the world.
    glm::vec2 CanvasSize() const { return {rect.w / scale, rect.h / scale}; }
    glm::vec2 WorldSize() const { return {rect.w / ppu, rect.h / ppu}; }
    bool Sliced() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }
};

}  // namespace engine
