#pragma once
// Position, Euler angles and scale of an object, relative to its parent. The world is drawn flat:
// the 3D transform is projected onto the screen plane, so a half turn about Y mirrors what it holds.

#include <glm/glm.hpp>

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : m_owner(owner) {}

    const glm::vec3& LocalPosition() const { return m_position; }
    const glm::vec3& LocalEulerAngles() const { return m_euler; }
    const glm::vec3& LocalScale() const { return m_scale; }
    void SetLocalPosition(const glm::vec3& position);
    void SetLocalEulerAngles(const glm::vec3& degrees);
    void SetLocalScale(const glm::vec3& scale);

    /// World position of the origin, and setting it through the parent's inverse.
    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& position);

    /// World Euler angles in degrees (the parents' rotations composed), and setting them.
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    /// The world scale, ignoring the shear that rotated non-uniform parents give.
    glm::vec3 LossyScale() const;

    /// Local to world; rotation applied Z, then X, then Y, as the content expects.
    const glm::mat4& LocalToWorld() const;
    /// The matrix projected onto the screen plane: columns x, y and the translation.
    glm::mat3 LocalToWorld2D() const;
    /// True when the projected transform flips handedness (an odd number of mirrors).
    bool IsMirrored() const;

    GameObject& Owner() const { return m_owner; }
    /// Called by the tree when the parent changes; marks this and every descendant stale.
    void MarkDirty();

private:
    GameObject& m_owner;
    glm::vec3 m_position{0.0f};
    glm::vec3 m_euler{0.0f};
    glm::vec3 m_scale{1.0f};
    mutable glm::mat4 m_world{1.0f};
    mutable bool m_dirty = true;
};

}  // namespace engine
