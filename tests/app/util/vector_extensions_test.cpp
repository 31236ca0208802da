// Vector, rotation and yaw helpers.

#include <gtest/gtest.h>

#include "app/util/rotation_extensions.h"
#include "app/util/vector_extensions.h"

namespace Varnholt {
namespace {

TEST(VectorExtensionsTest, GroundDistancesAndDirections) {
    using namespace Vector3Extensions;
    // The offset is (3, -7, 4). Without the height it has length 5, which gives the squared length
    // 25 and the direction (0.6, 0, 0.8).
    glm::vec3 origin(1, 5, 1), target(4, -2, 5);
    EXPECT_FLOAT_EQ(DistanceOnGround(origin, target), 5.0f);
    EXPECT_FLOAT_EQ(SqrDistanceOnGround(origin, target), 25.0f);
    glm::vec3 ground = DirectionOnGround(origin, target);
    EXPECT_TRUE(AlmostEqual(ground, glm::vec3(0.6f, 0, 0.8f), 1e-6f));
    EXPECT_EQ(Direction(origin, origin), glm::vec3(0.0f));  // no direction between one point and itself
    // The points differ only in height, so nothing is left on the ground to normalize and the
    // result is zero.
    EXPECT_EQ(DirectionOnGround(origin, glm::vec3(1, 9, 1)), glm::vec3(0.0f));
    // The line is the x axis, so the point's x of 3 drops out and its y of 4 is the distance. In
    // the squared case below, 4 and 2 give 16 + 4 = 20.
    EXPECT_FLOAT_EQ(DistanceToLine(glm::vec3(3, 4, 0), glm::vec3(0, 0, 0), glm::vec3(1, 0, 0)), 4.0f);
    EXPECT_FLOAT_EQ(SqrDistanceToLine(glm::vec3(3, 4, 2), glm::vec3(0, 0, 0), glm::vec3(1, 0, 0)), 20.0f);
    EXPECT_FLOAT_EQ(AngleAcosToDeg(glm::vec3(1, 0, 0), glm::vec3(0, 0, 1)), 90.0f);
    EXPECT_FALSE(AlmostEqual(glm::vec3(0), glm::vec3(0, 0, 0.2f), 0.1f));
    // The tolerance is inclusive: a difference of exactly 0.5 still counts as equal.
    EXPECT_TRUE(FloatExtensions::AlmostEqual(1.0f, 1.5f, 0.5f));
}

TEST(VectorExtensionsTest, YawRoundTrips) {
    // Yaw is 0 along +z and grows towards +x. Results stay non-negative, so -x gives 270 and not
    // -90. Height is ignored, and a purely vertical direction gives 0.
    EXPECT_FLOAT_EQ(Util::DirToEulerAngleY(glm::vec3(0, 0, 1)), 0.0f);
    EXPECT_FLOAT_EQ(Util::DirToEulerAngleY(glm::vec3(1, 0, 0)), 90.0f);
    EXPECT_FLOAT_EQ(Util::DirToEulerAngleY(glm::vec3(-1, 3, 0)), 270.0f);
    EXPECT_EQ(Util::DirToEulerAngleY(glm::vec3(0, 1, 0)), 0.0f);
    EXPECT_TRUE(Vector3Extensions::AlmostEqual(Util::EulerAngleYToDir(90), glm::vec3(1, 0, 0), 1e-6f));
    for (float yaw : {0.0f, 45.0f, 135.0f, 225.0f, 359.0f})
        EXPECT_NEAR(Util::RotationToEulerAngleY(Util::EulerAngleYToRotation(yaw)), yaw, 1e-3f) << yaw;
}

TEST(VectorExtensionsTest, RotationsAlmostEqual) {
    using QuaternionExtensions::AlmostEqual;
    glm::quat a = Util::EulerAngleYToRotation(10);
    EXPECT_TRUE(AlmostEqual(a, a, 0));
    // The tolerance is an angle in degrees. The rotations are 2 degrees apart, so 2.01 accepts
    // them, with a little room for float error, and 1.9 does not.
    EXPECT_TRUE(AlmostEqual(a, Util::EulerAngleYToRotation(12), 2.01f));
    EXPECT_FALSE(AlmostEqual(a, Util::EulerAngleYToRotation(12), 1.9f));
    EXPECT_TRUE(AlmostEqual(a, -a, 0.01f));  // the same rotation, the other sign
}

}  // namespace
}  // namespace Varnholt
