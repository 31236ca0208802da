#pragma once
// Distances, directions and comparisons of vectors, in single precision. "On the ground" means with
// the vertical (y) component set to 0.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Varnholt {

namespace Vector3Extensions {

/// Length of lineDirection × (point − linePoint); the direction is expected to be of unit length.
float DistanceToLine(const glm::vec3& point, const glm::vec3& linePoint, const glm::vec3& lineDirection);
float SqrDistanceToLine(const glm::vec3& point, const glm::vec3& linePoint, const glm::vec3& lineDirection);
float DistanceOnGround(const glm::vec3& origin, const glm::vec3& target);
float SqrDistanceOnGround(const glm::vec3& origin, const glm::vec3& target);
/// The unit vector from origin to target; zero when the two (nearly) coincide.
glm::vec3 Direction(const glm::vec3& origin, const glm::vec3& target);
glm::vec3 DirectionOnGround(const glm::vec3& origin, const glm::vec3& target);
/// The dot product of the two directions: the cosine of their angle when both are of unit length.
float AngleToRad(const glm::vec3& myDir, const glm::vec3& targetDir);
float AngleAcosToRad(const glm::vec3& myDir, const glm::vec3& targetDir);
float AngleAcosToDeg(const glm::vec3& myDir, const glm::vec3& targetDir);
/// Every component differs by at most the tolerance.
bool AlmostEqual(const glm::vec3& origin, const glm::vec3& target, float tolerance);

/// A unit vector, or zero for a vector too short to have a direction.
glm::vec3 Normalized(const glm::vec3& v);

}  // namespace Vector3Extensions

namespace FloatExtensions {

inline glm::vec3 ToVector3(float v) { return glm::vec3(v); }
inline glm::vec2 ToVector2(float v) { return glm::vec2(v); }
bool AlmostEqual(float origin, float target, float tolerance);

}  // namespace FloatExtensions

}  // namespace Varnholt
