/*
 * Turns a local box into a world-space one on demand and enters or leaves the physics world's
 * trigger list as the component is enabled or disabled.
 */
#include "engine/physics/box_trigger.h"

#include <limits>

#include "engine/core/application.h"
#include "engine/physics/physics_world.h"
#include "engine/templates/component_registry.h"

namespace engine {

VARNHOLT_COMPONENT(BoxTrigger);

Aabb BoxTrigger::WorldBounds() const {
    glm::mat3 toWorld = GetTransform().LocalToWorld2D();
    glm::vec2 half = m_size * 0.5f;
    // Starts inside out, so the first corner sets both limits. A 2 by 2 box turned 45 degrees ends
    // up about 2.83 wide and high.
    Aabb box{glm::vec2(std::numeric_limits<float>::max()), glm::vec2(std::numeric_limits<float>::lowest())};
    for (glm::vec2 corner : {glm::vec2(-half.x, -half.y), glm::vec2(half.x, -half.y), glm::vec2(-half.x, half.y),
                             glm::vec2(half.x, half.y)}) {
        glm::vec3 world = toWorld * glm::vec3(m_offset + corner, 1.0f);
        box.min = glm::min(box.min, glm::vec2(world));
        box.max = glm::max(box.max, glm::vec2(world));
    }
    return box;
}

// Answers from the stored contacts, so moving a trigger changes nothing here until another contact
// pass.
bool BoxTrigger::IsTouching(const BoxTrigger& other) const {
    const PhysicsWorld* world = App().FindService<PhysicsWorld>();
    return world && world->Touching(*this, other);
}

void BoxTrigger::OnEnable() { PhysicsWorld::Of(App()).Add(*this); }

void BoxTrigger::OnDisable() {
    if (PhysicsWorld* world = App().FindService<PhysicsWorld>()) world->Remove(*this);
}

}  // namespace engine
