// Bit fields by byte index, and positions and yaw compressed into 16 bits each.

#include <gtest/gtest.h>

#include "app/util/bit_pack.h"
#include "app/util/movement_compression.h"
#include "app/util/rotation_extensions.h"

namespace Varnholt {
namespace {

using namespace Util;

TEST(BitPackTest, FieldsReplaceOnlyTheirBits) {
    std::int32_t pack = PackToInt(std::int32_t{-1}, 1, std::uint8_t{0x12});
    EXPECT_EQ(static_cast<std::uint32_t>(pack), 0xffff12ffu);
    EXPECT_EQ(UnpackToByte(pack, 1), 0x12);
    EXPECT_EQ(UnpackToByte(pack, 5), 0x12);  // the index counts modulo 4
    EXPECT_EQ(UnpackToSByte(PackToInt(0, 2, std::int8_t{-3}), 2), -3);
    EXPECT_EQ(UnpackToShort(PackToInt(0, 0, std::int16_t{-300}), 0), -300);
    std::int32_t top = PackToInt(0, 3, std::uint16_t{0xabcd});  // only the low byte fits at the top
    EXPECT_EQ(static_cast<std::uint32_t>(top), 0xcd000000u);
    EXPECT_EQ(UnpackToUShort(top, 3), 0xffcd);              // and the shift brings the sign bits in
    EXPECT_EQ(UnpackToShort(std::int32_t{-65536}, 2), -1);  // the shift keeps the sign

    std::int16_t small = PackToShort(0, 1, std::uint8_t{0xff});
    EXPECT_EQ(small, static_cast<std::int16_t>(0xff00));
    EXPECT_EQ(UnpackToByte(small, 2), 0xff);  // sign bits shifted in
    EXPECT_EQ(PackToShort(0, 2, std::uint8_t{0xff}), 0);

    std::int64_t wide = PackToLong(0, 6, std::uint16_t{0xbeef});
    EXPECT_EQ(UnpackToUShort(wide, 6), 0xbeef);
    EXPECT_EQ(UnpackToShort(PackToLong(0, 2, std::int16_t{-2}), 2), -2);
    EXPECT_EQ(UnpackToByte(PackToLong(wide, 7, std::uint8_t{1}), 6), 0xef);
}

TEST(MovementCompressionTest, Coordinates) {
    struct Case {
        float value;
        std::uint16_t packed;
    };
    const Case cases[] = {{-50, 0}, {0, 32765}, {50, 65530}, {50.01f, 1}, {-50.01f, 65530}};
    for (const Case& c : cases) EXPECT_EQ(CompressCoordinate(c.value), c.packed) << c.value;
    EXPECT_NEAR(DecompressCoordinate(32765), -0.0006f, 2e-5f);
    EXPECT_NEAR(DecompressCoordinate(65530), 49.99878f, 1e-4f);
    EXPECT_EQ(CompressCoordinate(NAN), 0);
    EXPECT_EQ(CompressRotationEulerAngle(90), 16381);
    EXPECT_NEAR(DecompressRotationEulerAngle(16381), 89.99722f, 1e-4f);
}

TEST(MovementCompressionTest, StandUpPoseRoundTrips) {
    glm::vec3 position(12.5f, -3.25f, 40);
    std::int64_t pack = ConvertStandUpMovementToLongBytePack(position, EulerAngleYToRotation(120));
    glm::vec3 back = UnpackStandUpMovementToPos(pack);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(back[i], position[i], CoordinatePrecision) << i;
    EXPECT_NEAR(RotationToEulerAngleY(UnpackStandUpMovementToRot(pack)), 120, 0.01f);
    EXPECT_EQ(UnpackField16(pack, 48), CompressRotationEulerAngle(RotationToEulerAngleY(EulerAngleYToRotation(120))));

    // The three fields wrap around the 64 bits from a high byte index.
    std::int64_t shifted = PackToLongWithCompression(0, 4, position);
    glm::vec3 again = UnpackToVectorWithDecompression(shifted, 4);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(again[i], position[i], CoordinatePrecision) << i;
    EXPECT_EQ(UnpackField16(shifted, 0), CompressCoordinate(position.z));
}

}  // namespace
}  // namespace Varnholt
