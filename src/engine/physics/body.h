#pragma once
// A kinematic body: moves its object in the fixed step, by a velocity or to a position asked for.
// Triggers need no body; an object moved through its transform is followed all the same.

#include <optional>

#include <boost/describe/class.hpp>
#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine {

class Body : public Component {
public:
    /// World units a second along x and y, applied every fixed step.
    glm::vec2 Velocity() const { return m_velocity; }
    void SetVelocity(glm::vec2 velocity) { m_velocity = velocity; }
    /// Moves the object's world x and y there at the next body step, in place of the velocity for
    /// that step; the last request of a step wins. z is kept.
    void MovePosition(glm::vec2 position) { m_target = position; }
    /// The object's world x and y now.
    glm::vec2 Position() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    void StepBody(double seconds);

    glm::vec2 m_velocity{0.0f};
    std::optional<glm::vec2> m_target;
    BOOST_DESCRIBE_CLASS(Body, (), (), (), (m_velocity))
};

}  // namespace engine
