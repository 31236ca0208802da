#pragma once
// Positions and yaw squeezed into 16 bits each, so that a standing actor's pose fits one 64-bit value.

#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Varnholt::Util {

constexpr float CoordinateMinValue = -50.0f;
constexpr float CoordinatePrecision = 0.001526f;
constexpr float RotationEulerAnglePrecision = 0.005494f;

/// (value + 50) ÷ 0.001526, cut toward zero, low 16 bits: −50 to about +50 survive; others wrap.
std::uint16_t CompressCoordinate(float value);
float DecompressCoordinate(std::uint16_t value);
/// angle ÷ 0.005494, cut toward zero, low 16 bits.
std::uint16_t CompressRotationEulerAngle(float angle);
float DecompressRotationEulerAngle(std::uint16_t value);

/// x, y and z in 16-bit fields at bit offsets (8 × byteIndex) AND 56, and 16 and 32 above it (each AND 56).
std::int64_t PackToLongWithCompression(std::int64_t pack, int byteIndex, const glm::vec3& position);
glm::vec3 UnpackToVectorWithDecompression(std::int64_t pack, int byteIndex);

/// Position in bits 0 to 47, the rotation's yaw in bits 48 to 63.
std::int64_t ConvertStandUpMovementToLongBytePack(const glm::vec3& position, const glm::quat& rotation);
glm::vec3 UnpackStandUpMovementToPos(std::int64_t pack);
/// The turn about the vertical axis by the packed yaw.
glm::quat UnpackStandUpMovementToRot(std::int64_t pack);

}  // namespace Varnholt::Util
