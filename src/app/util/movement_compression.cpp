/*
 * Packs a position and a yaw into one 64-bit value and restores them approximately. Each number is
 * divided into fixed steps, cut to 16 bits and placed by PackField16; unpacking multiplies back.
 * Both directions must share the same constants and field offsets, or old packs decode to other
 * poses.
 */
#include "app/util/movement_compression.h"

#include "app/util/bit_pack.h"
#include "app/util/rotation_extensions.h"

#include <cmath>

namespace Varnholt {

namespace {

// Cut toward zero and keep the low 16 bits; a value beyond any integer gives 0 instead of an undefined cast.
std::uint16_t Low16(float quotient) {
    float whole = std::trunc(quotient);
    // The limit lies just below 2^63, and the negated test also sends NaN to 0.
    if (!(std::abs(whole) < 9.2e18f)) return 0;
    // Going through a signed integer makes negatives wrap: -1 becomes 65535.
    return static_cast<std::uint16_t>(static_cast<std::uint64_t>(static_cast<std::int64_t>(whole)));
}

unsigned FieldOffset(int byteIndex, unsigned extra) { return (8u * static_cast<unsigned>(byteIndex) + extra) & 56u; }

}  // namespace

std::uint16_t Util::CompressCoordinate(float value) {
    // 0 becomes 50 / 0.001526, cut to 32765, and decompresses to about -0.0006; the loss stays
    // around one step.
    return Low16((value - CoordinateMinValue) / CoordinatePrecision);
}

float Util::DecompressCoordinate(std::uint16_t value) {
    return CoordinatePrecision * static_cast<float>(value) + CoordinateMinValue;
}

// Negative angles come back as nearly the same heading: -90 is stored as 49155 and decompresses to
// about 270.06.
std::uint16_t Util::CompressRotationEulerAngle(float angle) { return Low16(angle / RotationEulerAnglePrecision); }

float Util::DecompressRotationEulerAngle(std::uint16_t value) {
    return RotationEulerAnglePrecision * static_cast<float>(value);
}

std::int64_t Util::PackToLongWithCompression(std::int64_t pack, int byteIndex, const glm::vec3& position) {
    pack = PackField16(pack, FieldOffset(byteIndex, 0), CompressCoordinate(position.x));
    pack = PackField16(pack, FieldOffset(byteIndex, 16), CompressCoordinate(position.y));
    return PackField16(pack, FieldOffset(byteIndex, 32), CompressCoordinate(position.z));
}

glm::vec3 Util::UnpackToVectorWithDecompression(std::int64_t pack, int byteIndex) {
    return {DecompressCoordinate(UnpackField16(pack, FieldOffset(byteIndex, 0))),
            DecompressCoordinate(UnpackField16(pack, FieldOffset(byteIndex, 16))),
            DecompressCoordinate(UnpackField16(pack, FieldOffset(byteIndex, 32)))};
}

std::int64_t Util::ConvertStandUpMovementToLongBytePack(const glm::vec3& position, const glm::quat& rotation) {
    std::int64_t pack = PackToLongWithCompression(0, 0, position);
    // Byte index 0 put the position in the low 48 bits, leaving these 16 free. Only yaw is stored;
    // any tilt is lost.
    return PackField16(pack, 48, CompressRotationEulerAngle(RotationToEulerAngleY(rotation)));
}

glm::vec3 Util::UnpackStandUpMovementToPos(std::int64_t pack) { return UnpackToVectorWithDecompression(pack, 0); }

glm::quat Util::UnpackStandUpMovementToRot(std::int64_t pack) {
    return EulerAngleYToRotation(DecompressRotationEulerAngle(UnpackField16(pack, 48)));
}

}  // namespace Varnholt
