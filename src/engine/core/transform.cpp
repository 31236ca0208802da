/*
 * Turns an object's local position, Euler angles and scale into a world matrix that is cached
 * until something on the path to the root changes. The setters store a value and mark the object
 * and its descendants stale; the next read rebuilds the matrix, climbing through the parents as
 * far as they are stale too. World rotation and scale are not taken from that matrix but composed
 * from the local values up the parent chain on each call.
 */
#include "engine/core/transform.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/euler_angles.hpp>

#include "engine/core/game_object.h"

namespace engine {

void Transform::SetLocalPosition(const glm::vec3& position) {
    m_position = position;
    MarkDirty();
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    m_euler = degrees;
    MarkDirty();
}

void Transform::SetLocalScale(const glm::vec3& scale) {
    m_scale = scale;
    MarkDirty();
}

// The early return holds because a clean object never sits under a stale one: LocalToWorld reads
// the parent's matrix, and so cleans it, before it clears its own flag.
void Transform::MarkDirty() {
    if (m_dirty) return;  // descendants are stale already
    m_dirty = true;
    for (const auto& child : m_owner.Children()) child->GetTransform().MarkDirty();
}

const glm::mat4& Transform::LocalToWorld() const {
    if (!m_dirty) return m_world;
    // Each glm call multiplies on the right, so a point is scaled first, then rotated, then moved.
    glm::mat4 local = glm::translate(glm::mat4(1.0f), m_position);
    // Z first, then X, then Y: as a matrix product the Y rotation stands leftmost.
    local = glm::rotate(local, glm::radians(m_euler.y), glm::vec3(0, 1, 0));
    local = glm::rotate(local, glm::radians(m_euler.x), glm::vec3(1, 0, 0));
    local = glm::rotate(local, glm::radians(m_euler.z), glm::vec3(0, 0, 1));
    local = glm::scale(local, m_scale);
    const GameObject* parent = m_owner.Parent();
    m_world = parent ? parent->GetTransform().LocalToWorld() * local : local;
    m_dirty = false;
    return m_world;
}

glm::mat3 Transform::LocalToWorld2D() const {
    const glm::mat4& m = LocalToWorld();
    return glm::mat3(glm::vec3(m[0].x, m[0].y, 0.0f), glm::vec3(m[1].x, m[1].y, 0.0f), glm::vec3(m[3].x, m[3].y, 1.0f));
}

// The sign of the 2D determinant of the projected axes. A half turn about Y gives x (-1, 0) and y
// (0, 1), so -1 * 1 - 0 = -1 and the result is true. A zero scale gives 0, which counts as not
// mirrored.
bool Transform::IsMirrored() const {
    const glm::mat4& m = LocalToWorld();
    return m[0].x * m[1].y - m[0].y * m[1].x < 0.0f;
}

namespace {

// Must keep the same Y, X, Z product as LocalToWorld, or world angles and the matrix would
// disagree.
glm::quat RotationOf(const glm::vec3& degrees) {
    glm::vec3 r = glm::radians(degrees);
    return glm::quat_cast(glm::eulerAngleYXZ(r.y, r.x, r.z));
}

// The angles describe the same rotation but may not be the numbers once set: x = 100 comes back as
// x = 80 with y and z at 180.
glm::vec3 DegreesOf(const glm::quat& rotation) {
    float y = 0, x = 0, z = 0;
    glm::extractEulerAngleYXZ(glm::mat4_cast(rotation), y, x, z);
    glm::vec3 degrees = glm::degrees(glm::vec3(x, y, z));
    for (int i = 0; i < 3; ++i)
        if (degrees[i] < 0.0f) degrees[i] += 360.0f;  // the range the content writes
    return degrees;
}

glm::quat WorldRotation(const GameObject& object) {
    glm::quat rotation = RotationOf(object.GetTransform().LocalEulerAngles());
    for (const GameObject* p = object.Parent(); p; p = p->Parent())
        rotation = RotationOf(p->GetTransform().LocalEulerAngles()) * rotation;
    return rotation;
}

}  // namespace

glm::vec3 Transform::EulerAngles() const { return DegreesOf(WorldRotation(m_owner)); }

void Transform::SetEulerAngles(const glm::vec3& degrees) {
    const GameObject* parent = m_owner.Parent();
    if (!parent) {
        SetLocalEulerAngles(degrees);
        return;
    }
    // World is parent * local, so the parent's inverse goes on the left. Under a parent turned 90
    // about Z, asking for 120 stores 30.
    glm::quat local = glm::inverse(WorldRotation(*parent)) * RotationOf(degrees);
    SetLocalEulerAngles(DegreesOf(local));
}

glm::vec3 Transform::LossyScale() const {
    glm::vec3 scale = m_scale;
    for (const GameObject* p = m_owner.Parent(); p; p = p->Parent()) scale *= p->GetTransform().LocalScale();
    return scale;
}

glm::vec3 Transform::Position() const { return glm::vec3(LocalToWorld()[3]); }

void Transform::SetPosition(const glm::vec3& position) {
    const GameObject* parent = m_owner.Parent();
    if (!parent) {
        SetLocalPosition(position);
        return;
    }
    // With a parent at x = 10 and scale 2, world x = 14 becomes local x = 2.
    glm::mat4 inverse = glm::inverse(parent->GetTransform().LocalToWorld());
    SetLocalPosition(glm::vec3(inverse * glm::vec4(position, 1.0f)));
}

}  // namespace engine
