/*
 * Converts between directions, yaw angles and quaternions, with degrees at the interface and
 * radians only inside the maths calls. Yaw 0 faces +z and 90 faces +x, and both conversion
 * directions rely on that same convention.
 */
#include "app/util/rotation_extensions.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace Varnholt {

namespace {

constexpr float kRadToDeg = 57.29578f;
constexpr glm::vec3 kUp{0, 1, 0};
constexpr glm::vec3 kForward{0, 0, 1};

}  // namespace

bool QuaternionExtensions::AlmostEqual(const glm::quat& origin, const glm::quat& target, float tolerance) {
    float dot = glm::dot(origin, target);
    // The absolute value is taken because q and -q are the same rotation, and the cap at 1 keeps
    // rounding from giving acos an invalid input. Above the 0.999999 cutoff, angles up to about
    // 0.16 degrees count as zero.
    float angle = dot > 0.999999f ? 0.0f : 2.0f * std::acos(std::min(std::abs(dot), 1.0f)) * kRadToDeg;
    return angle <= tolerance;
}

glm::quat QuaternionExtensions::FromEulerAngles(const glm::vec3& degrees) {
    glm::quat x = glm::angleAxis(glm::radians(degrees.x), glm::vec3(1, 0, 0));
    glm::quat y = glm::angleAxis(glm::radians(degrees.y), kUp);
    glm::quat z = glm::angleAxis(glm::radians(degrees.z), glm::vec3(0, 0, 1));
    return y * x * z;
}

float Util::DirToEulerAngleY(const glm::vec3& direction) {
    if (direction.x == 0.0f && direction.z == 0.0f) return 0.0f;
    float yaw = std::atan2(direction.x, direction.z) * kRadToDeg;
    if (yaw < 0.0f) yaw += 360.0f;
    // Adding 360 to a tiny negative yaw can round to exactly 360, which is folded back to 0.
    return yaw >= 360.0f ? 0.0f : yaw;
}

glm::vec3 Util::EulerAngleYToDir(float angleY) { return EulerAngleYToRotation(angleY) * kForward; }

float Util::RotationToEulerAngleY(const glm::quat& rotation) { return DirToEulerAngleY(rotation * kForward); }

glm::quat Util::EulerAngleYToRotation(float angleY) { return glm::angleAxis(glm::radians(angleY), kUp); }

}  // namespace Varnholt
