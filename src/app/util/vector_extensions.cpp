/*
 * Does the vector arithmetic for distances, directions, angles and tolerance checks. Ground
 * variants flatten the offset between the points before measuring it, so height affects neither
 * length nor direction. Nothing here keeps state.
 */
#include "app/util/vector_extensions.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace Varnholt {

namespace {

constexpr float kRadToDeg = 57.29578f;

glm::vec3 OnGround(glm::vec3 v) {
    v.y = 0;
    return v;
}

}  // namespace

glm::vec3 Vector3Extensions::Normalized(const glm::vec3& v) {
    float length = glm::length(v);
    // The cutoff avoids dividing by zero or by a length too small to give a reliable direction;
    // callers must expect a zero vector.
    return length > 1e-5f ? v / length : glm::vec3(0.0f);
}

// The cross product's length is the offset's length times the sine of its angle to the line, which
// is the perpendicular distance for a unit direction. With direction (1, 0, 0) and offset (3, 4,
// 0) it is 4; a direction of length 2 would give 8. The line runs endlessly both ways.
float Vector3Extensions::DistanceToLine(const glm::vec3& point, const glm::vec3& linePoint,
                                        const glm::vec3& lineDirection) {
    return glm::length(glm::cross(lineDirection, point - linePoint));
}

float Vector3Extensions::SqrDistanceToLine(const glm::vec3& point, const glm::vec3& linePoint,
                                           const glm::vec3& lineDirection) {
    glm::vec3 c = glm::cross(lineDirection, point - linePoint);
    return glm::dot(c, c);
}

float Vector3Extensions::DistanceOnGround(const glm::vec3& origin, const glm::vec3& target) {
    return glm::length(OnGround(target - origin));
}

float Vector3Extensions::SqrDistanceOnGround(const glm::vec3& origin, const glm::vec3& target) {
    glm::vec3 d = OnGround(target - origin);
    return glm::dot(d, d);
}

glm::vec3 Vector3Extensions::Direction(const glm::vec3& origin, const glm::vec3& target) {
    return Normalized(target - origin);
}

glm::vec3 Vector3Extensions::DirectionOnGround(const glm::vec3& origin, const glm::vec3& target) {
    // Flattening comes before normalizing, so the result has full length: an offset of (3, 10, 4)
    // gives (0.6, 0, 0.8). A target straight above gives zero.
    return Normalized(OnGround(target - origin));
}

float Vector3Extensions::AngleToRad(const glm::vec3& myDir, const glm::vec3& targetDir) {
    return glm::dot(myDir, targetDir);
}

// Takes the dot product as a cosine, so both inputs need unit length. The angle is unsigned and
// doesn't tell left from right.
float Vector3Extensions::AngleAcosToRad(const glm::vec3& myDir, const glm::vec3& targetDir) {
    return std::acos(AngleToRad(myDir, targetDir));
}

float Vector3Extensions::AngleAcosToDeg(const glm::vec3& myDir, const glm::vec3& targetDir) {
    return AngleAcosToRad(myDir, targetDir) * kRadToDeg;
}

// Checks each axis separately: with tolerance 1, a difference of (1, 1, 1) passes although its
// length is about 1.73.
bool Vector3Extensions::AlmostEqual(const glm::vec3& origin, const glm::vec3& target, float tolerance) {
    return FloatExtensions::AlmostEqual(origin.x, target.x, tolerance) &&
           FloatExtensions::AlmostEqual(origin.y, target.y, tolerance) &&
           FloatExtensions::AlmostEqual(origin.z, target.z, tolerance);
}

bool FloatExtensions::AlmostEqual(float origin, float target, float tolerance) {
    // The limit itself counts as equal, and a NaN on either side makes the result false.
    return std::abs(origin - target) <= tolerance;
}

}  // namespace Varnholt
