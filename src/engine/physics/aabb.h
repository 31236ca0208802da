#pragma once
// An axis-aligned box in world units, the shape every trigger and query is reduced to.

#include <glm/glm.hpp>

namespace engine {

struct Aabb {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    static Aabb FromCentre(glm::vec2 centre, glm::vec2 size) {
        glm::vec2 half = glm::abs(size) * 0.5f;
        return {centre - half, centre + half};
    }
    glm::vec2 Centre() const { return (min + max) * 0.5f; }
    glm::vec2 Size() const { return max - min; }
    /// Boxes that only share an edge do not overlap, so an empty box touches nothing.
    bool Overlaps(const Aabb& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
};

}  // namespace engine
