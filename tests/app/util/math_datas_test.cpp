// The table sine, the fast arctangent and the small number helpers.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "app/util/math_datas.h"

namespace Varnholt {
namespace {

using namespace MathDatas;

// The sine of 1 degree is 0.01745, cut to 0.0174 where rounding would give 0.0175. Some entries
// are one unit lower than a plain cut: 65 degrees holds 0.9062 although the sine is 0.90631.
// Filling the table from std::sin would therefore fail here.
TEST(MathDatasTest, TableIsCutToFourDecimals) {
    const std::pair<int, float> entries[] = {
        {0, 0.0f},       {1, 0.0174f},    {30, 0.5f},     {60, 0.866f},    {90, 1.0f},    {181, -0.0174f},
        {270, -1.0f},    {65, 0.9062f},   {115, 0.9062f}, {83, 0.9924f},   {85, 0.996f},  {87, 0.9985f},
        {245, -0.9062f}, {263, -0.9924f}, {275, -0.996f}, {273, -0.9985f}, {64, 0.8987f}, {66, 0.9135f},
    };
    for (auto [degree, value] : entries) EXPECT_EQ(sinLookUpTable[static_cast<std::size_t>(degree)], value) << degree;
    for (std::size_t k = 0; k < 180; ++k) EXPECT_EQ(sinLookUpTable[k + 180], -sinLookUpTable[k]) << k;
}

TEST(MathDatasTest, SinAndCos) {
    EXPECT_FLOAT_EQ(Sin(-30), -0.5f);  // folded to 330
    // Between the last entry and the first: half of entry 359 plus half of entry 0, which is zero.
    EXPECT_FLOAT_EQ(Sin(359.5f), sinLookUpTable[359] / 2);
    EXPECT_FLOAT_EQ(Sin(360), 0.0f);
    EXPECT_FLOAT_EQ(Sin(720 + 30), 0.5f);
    EXPECT_FLOAT_EQ(Sin(0.5f), 0.0087f);
    EXPECT_FLOAT_EQ(Sin(30.25f), 0.5f + 0.25f * (sinLookUpTable[31] - 0.5f));
    EXPECT_FLOAT_EQ(Cos(0), 1.0f);
    EXPECT_FLOAT_EQ(Cos(180), -1.0f);
    EXPECT_FLOAT_EQ(Cos(-90), 0.0f);
    EXPECT_TRUE(std::isnan(Sin(NAN)));
    // Too large for an int, so the angle itself means little and only the range of the result is
    // checked.
    float huge = Sin(1e30f);
    EXPECT_TRUE(huge >= -1 && huge <= 1);
}

TEST(MathDatasTest, Atan2) {
    EXPECT_FLOAT_EQ(Atan2(0, -1), 3.1415927f);
    // At a ratio of 1 the formula for steep angles applies: 1.5707964 - 1 / 1.28 = 0.7895464. The
    // one for flat angles would give 0.78125.
    EXPECT_FLOAT_EQ(Atan2(1, 1), 0.7895464f);
    EXPECT_FLOAT_EQ(Atan2(1, 0), 1.57f);
    EXPECT_FLOAT_EQ(Atan2(-1, 0), -1.5707964f);
    EXPECT_EQ(Atan2(0, 0), 0.0f);
    EXPECT_FLOAT_EQ(Atan2(0.5f, 1), 0.5f / (1 + 0.28f * 0.25f));
    EXPECT_FLOAT_EQ(Atan2(-0.5f, -1), 0.5f / (1 + 0.28f * 0.25f) - 3.1415927f);
    // The ratio is -2, so the steep formula gives 1.5707964 + 2 / 4.28, about 2.038. As y is
    // negative, pi is taken off, leaving about -1.104.
    EXPECT_FLOAT_EQ(Atan2(-2, 1), 1.5707964f + 2 / (4 + 0.28f) - 3.1415927f);
    for (float angle = -3.0f; angle < 3.1f; angle += 0.25f)
        EXPECT_NEAR(Atan2(std::sin(angle), std::cos(angle)), angle, 0.005f) << angle;
}

TEST(MathDatasTest, AbsAndDistance) {
    EXPECT_EQ(Abs(-3), 3);
    // INT_MIN has no positive counterpart in an int, so it comes back unchanged and callers can
    // still receive a negative number.
    EXPECT_EQ(Abs(INT_MIN), INT_MIN);
    EXPECT_EQ(Abs(-2.5f), 2.5f);
    EXPECT_EQ(Abs(-2.5), 2.5);
    EXPECT_FLOAT_EQ(GetDistance(1, 1, 4, 5), 5.0f);
    EXPECT_FLOAT_EQ(GetDistance(glm::vec2(-1, 0), glm::vec2(2, 4)), 5.0f);
}

}  // namespace
}  // namespace Varnholt
