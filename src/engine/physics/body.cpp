/*
 * Enrols the body with its application's physics world while enabled; that world's body pass then
 * calls StepBody to write the transform.
 */
#include "engine/physics/body.h"

#include "engine/core/application.h"
#include "engine/physics/physics_world.h"
#include "engine/templates/component_registry.h"

namespace engine {

VARNHOLT_COMPONENT(Body);

glm::vec2 Body::Position() const { return glm::vec2(GetTransform().Position()); }

void Body::StepBody(double seconds) {
    glm::vec3 position = GetTransform().Position();
    // A requested position is used up here, so the following step goes back to the velocity.
    if (m_target) {
        position.x = m_target->x;
        position.y = m_target->y;
        m_target.reset();
    } else if (m_velocity != glm::vec2(0.0f)) {
        position.x += static_cast<float>(m_velocity.x * seconds);
        position.y += static_cast<float>(m_velocity.y * seconds);
    } else {
        // With neither request nor velocity, the transform is left unwritten.
        return;
    }
    GetTransform().SetPosition(position);
}

void Body::OnEnable() { PhysicsWorld::Of(App()).Add(*this); }

void Body::OnDisable() {
    if (PhysicsWorld* world = App().FindService<PhysicsWorld>()) world->Remove(*this);
}

}  // namespace engine
