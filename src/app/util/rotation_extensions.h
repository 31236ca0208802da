#pragma once
// Rotations as quaternions, and the yaw (turn about the vertical axis) that battle actors face by.
// Forward is +z; Euler angles apply Z, then X, then Y, as the object transforms do.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Varnholt {

namespace QuaternionExtensions {

/// The angle between the rotations, in degrees, is at most the tolerance.
bool AlmostEqual(const glm::quat& origin, const glm::quat& target, float tolerance);
/// The rotation of Euler angles in degrees.
glm::quat FromEulerAngles(const glm::vec3& degrees);

}  // namespace QuaternionExtensions

namespace Util {

/// The yaw in degrees, in [0, 360), of a rotation that looks along the direction; 0 when it has no
/// horizontal part.
float DirToEulerAngleY(const glm::vec3& direction);
/// The forward axis turned by the yaw.
glm::vec3 EulerAngleYToDir(float angleY);
float RotationToEulerAngleY(const glm::quat& rotation);
glm::quat EulerAngleYToRotation(float angleY);

}  // namespace Util

}  // namespace Varnholt
