#pragma once
// A trigger box on an object: a size and offset in the object's own space, seen through its world
// transform, so scale stretches it and a mirror flips its offset.

#include <boost/describe/class.hpp>
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/physics/aabb.h"

namespace engine {

class BoxTrigger : public Component {
public:
    glm::vec2 Size() const { return m_size; }
    void SetSize(glm::vec2 size) { m_size = size; }
    glm::vec2 Offset() const { return m_offset; }
    void SetOffset(glm::vec2 offset) { m_offset = offset; }

    /// The world box that holds the local box after the object's 2D world transform.
    Aabb WorldBounds() const;
    /// True while the last contact pass found this trigger touching the other.
    bool IsTouching(const BoxTrigger& other) const;

    // A trigger takes part in contacts while it is enabled and its object is active.
    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec2 m_size{1.0f};
    glm::vec2 m_offset{0.0f};
    BOOST_DESCRIBE_CLASS(BoxTrigger, (), (), (), (m_size, m_offset))
};

}  // namespace engine
