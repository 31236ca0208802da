// Fits the 1280x720 UI canvas to the window's drawable pixels.
#include "engine/render/viewport.h"

#include <glm/common.hpp>

#include <algorithm>

namespace engine {

Viewport Viewport::Fit(glm::ivec2 drawablePixels) {
    Viewport v;
    v.pixels = glm::max(drawablePixels, glm::ivec2(1, 1));
    v.scale = std::min(float(v.pixels.x) / kReference.x, float(v.pixels.y) / kReference.y);
    v.canvas = glm::vec2(v.pixels) / v.scale;
    return v;
}

}  // namespace engine
