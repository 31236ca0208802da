/*
 * Gives motion code sine, cosine, arctangent, absolute value and distance. Sin folds the angle
 * into one turn and interpolates between neighbouring whole-degree entries of the table; Cos is
 * the same path shifted by a quarter turn. Sin and Cos take degrees, whereas Atan2 returns
 * radians, so a result must be converted before it is fed back.
 */
#include "app/util/math_datas.h"

#include <cmath>

namespace Varnholt {

// Written out as literals, so that no maths library plays a part. Sixteen entries near a quarter turn
// are one unit of the last place smaller than plain cutting gives; motion curves rely on these values.
const std::array<float, 360> MathDatas::sinLookUpTable{
    0.0f,     0.0174f,  0.0348f,  0.0523f,  0.0697f,  0.0871f,  0.1045f,  0.1218f,  0.1391f,  0.1564f,   // 0
    0.1736f,  0.1908f,  0.2079f,  0.2249f,  0.2419f,  0.2588f,  0.2756f,  0.2923f,  0.309f,   0.3255f,   // 10
    0.342f,   0.3583f,  0.3746f,  0.3907f,  0.4067f,  0.4226f,  0.4383f,  0.4539f,  0.4694f,  0.4848f,   // 20
    0.5f,     0.515f,   0.5299f,  0.5446f,  0.5591f,  0.5735f,  0.5877f,  0.6018f,  0.6156f,  0.6293f,   // 30
    0.6427f,  0.656f,   0.6691f,  0.6819f,  0.6946f,  0.7071f,  0.7193f,  0.7313f,  0.7431f,  0.7547f,   // 40
    0.766f,   0.7771f,  0.788f,   0.7986f,  0.809f,   0.8191f,  0.829f,   0.8386f,  0.848f,   0.8571f,   // 50
    0.866f,   0.8746f,  0.8829f,  0.891f,   0.8987f,  0.9062f,  0.9135f,  0.9205f,  0.9271f,  0.9335f,   // 60
    0.9396f,  0.9455f,  0.951f,   0.9563f,  0.9612f,  0.9659f,  0.9702f,  0.9743f,  0.9781f,  0.9816f,   // 70
    0.9848f,  0.9876f,  0.9902f,  0.9924f,  0.9945f,  0.996f,   0.9975f,  0.9985f,  0.9993f,  0.9998f,   // 80
    1.0f,     0.9998f,  0.9993f,  0.9985f,  0.9975f,  0.996f,   0.9945f,  0.9924f,  0.9902f,  0.9876f,   // 90
    0.9848f,  0.9816f,  0.9781f,  0.9743f,  0.9702f,  0.9659f,  0.9612f,  0.9563f,  0.951f,   0.9455f,   // 100
    0.9396f,  0.9335f,  0.9271f,  0.9205f,  0.9135f,  0.9062f,  0.8987f,  0.891f,   0.8829f,  0.8746f,   // 110
    0.866f,   0.8571f,  0.848f,   0.8386f,  0.829f,   0.8191f,  0.809f,   0.7986f,  0.788f,   0.7771f,   // 120
    0.766f,   0.7547f,  0.7431f,  0.7313f,  0.7193f,  0.7071f,  0.6946f,  0.6819f,  0.6691f,  0.656f,    // 130
    0.6427f,  0.6293f,  0.6156f,  0.6018f,  0.5877f,  0.5735f,  0.5591f,  0.5446f,  0.5299f,  0.515f,    // 140
    0.5f,     0.4848f,  0.4694f,  0.4539f,  0.4383f,  0.4226f,  0.4067f,  0.3907f,  0.3746f,  0.3583f,   // 150
    0.342f,   0.3255f,  0.309f,   0.2923f,  0.2756f,  0.2588f,  0.2419f,  0.2249f,  0.2079f,  0.1908f,   // 160
    0.1736f,  0.1564f,  0.1391f,  0.1218f,  0.1045f,  0.0871f,  0.0697f,  0.0523f,  0.0348f,  0.0174f,   // 170
    0.0f,     -0.0174f, -0.0348f, -0.0523f, -0.0697f, -0.0871f, -0.1045f, -0.1218f, -0.1391f, -0.1564f,  // 180
    -0.1736f, -0.1908f, -0.2079f, -0.2249f, -0.2419f, -0.2588f, -0.2756f, -0.2923f, -0.309f,  -0.3255f,  // 190
    -0.342f,  -0.3583f, -0.3746f, -0.3907f, -0.4067f, -0.4226f, -0.4383f, -0.4539f, -0.4694f, -0.4848f,  // 200
    -0.5f,    -0.515f,  -0.5299f, -0.5446f, -0.5591f, -0.5735f, -0.5877f, -0.6018f, -0.6156f, -0.6293f,  // 210
    -0.6427f, -0.656f,  -0.6691f, -0.6819f, -0.6946f, -0.7071f, -0.7193f, -0.7313f, -0.7431f, -0.7547f,  // 220
    -0.766f,  -0.7771f, -0.788f,  -0.7986f, -0.809f,  -0.8191f, -0.829f,  -0.8386f, -0.848f,  -0.8571f,  // 230
    -0.866f,  -0.8746f, -0.8829f, -0.891f,  -0.8987f, -0.9062f, -0.9135f, -0.9205f, -0.9271f, -0.9335f,  // 240
    -0.9396f, -0.9455f, -0.951f,  -0.9563f, -0.9612f, -0.9659f, -0.9702f, -0.9743f, -0.9781f, -0.9816f,  // 250
    -0.9848f, -0.9876f, -0.9902f, -0.9924f, -0.9945f, -0.996f,  -0.9975f, -0.9985f, -0.9993f, -0.9998f,  // 260
    -1.0f,    -0.9998f, -0.9993f, -0.9985f, -0.9975f, -0.996f,  -0.9945f, -0.9924f, -0.9902f, -0.9876f,  // 270
    -0.9848f, -0.9816f, -0.9781f, -0.9743f, -0.9702f, -0.9659f, -0.9612f, -0.9563f, -0.951f,  -0.9455f,  // 280
    -0.9396f, -0.9335f, -0.9271f, -0.9205f, -0.9135f, -0.9062f, -0.8987f, -0.891f,  -0.8829f, -0.8746f,  // 290
    -0.866f,  -0.8571f, -0.848f,  -0.8386f, -0.829f,  -0.8191f, -0.809f,  -0.7986f, -0.788f,  -0.7771f,  // 300
    -0.766f,  -0.7547f, -0.7431f, -0.7313f, -0.7193f, -0.7071f, -0.6946f, -0.6819f, -0.6691f, -0.656f,   // 310
    -0.6427f, -0.6293f, -0.6156f, -0.6018f, -0.5877f, -0.5735f, -0.5591f, -0.5446f, -0.5299f, -0.515f,   // 320
    -0.5f,    -0.4848f, -0.4694f, -0.4539f, -0.4383f, -0.4226f, -0.4067f, -0.3907f, -0.3746f, -0.3583f,  // 330
    -0.342f,  -0.3255f, -0.309f,  -0.2923f, -0.2756f, -0.2588f, -0.2419f, -0.2249f, -0.2079f, -0.1908f,  // 340
    -0.1736f, -0.1564f, -0.1391f, -0.1218f, -0.1045f, -0.0871f, -0.0697f, -0.0523f, -0.0348f, -0.0174f,  // 350
};

float MathDatas::Sin(float angle) {
    // NaN and infinity must leave here, since the table index below comes from a cast to int.
    if (!std::isfinite(angle)) return NAN;
    // trunc and fmod are exact operations, so this stays the same on every library.
    float a = angle - 360.0f * std::trunc(angle * 0.0027777778f);
    // The truncation above goes toward zero, so negative angles stay negative until lifted: -30
    // becomes 330.
    if (a < 0) a += 360.0f;
    if (!(a >= 0.0f && a <= 360.0f)) {
        // Angles so large that the product above lost its precision.
        a = std::fmod(a, 360.0f);
        // fmod keeps the sign of its first argument, so the lift is needed a second time.
        if (a < 0) a += 360.0f;
    }
    float whole = std::trunc(a);
    float f = a - whole;
    int i = static_cast<int>(whole);
    // The table has no entry 360, so the last degree runs toward 0 instead, which also keeps index
    // + 1 inside the array: 359.5 gives -0.0174 + 0.0087 = -0.0087.
    if (i >= 359) return sinLookUpTable[359] - f * sinLookUpTable[359];
    auto index = static_cast<std::size_t>(i);
    // For 30.5 the index is 30 and f is 0.5, giving 0.5 + 0.5 * (0.515 - 0.5) = 0.5075.
    return sinLookUpTable[index] + f * (sinLookUpTable[index + 1] - sinLookUpTable[index]);
}

// Cos(60) reads entry 150 and gives 0.5. A NaN or infinite angle gives NaN through Sin.
float MathDatas::Cos(float angle) { return Sin(angle + 90.0f); }

float MathDatas::Atan2(float y, float x) {
    // A vertical direction is settled first, because the quotient below divides by x.
    if (x == 0.0f) {
        if (y > 0.0f) return 1.57f;
        if (y == 0.0f) return 0.0f;
        return -1.5707964f;
    }
    float z = y / x;
    // Shallow slopes use the approximation directly: y = 1, x = 2 gives z = 0.5 and 0.5 / 1.07,
    // about 0.467.
    if (-1.0f < z && z < 1.0f) {
        float r = z / (1.0f + 0.28f * z * z);
        // The quotient cannot tell opposite directions apart, so the left half plane is moved by
        // half a turn toward the sign of y: y = 1, x = -2 gives -0.467 + 3.142, about 2.674. With
        // y = 0 the result is PI.
        if (x < 0.0f) r += y >= 0.0f ? PI : -PI;
        return r;
    }
    // Steep slopes use the identity atan(z) = half PI - atan(1 / z), for z > 0, with the same
    // approximation: y = 2, x = 1 gives 1.571 - 2 / 4.28, about 1.104. For y > 0 this also fits
    // negative z, so only the sign of y needs a correction: y = -2, x = 1 gives 2.038 - 3.142,
    // about -1.104.
    float r = 1.5707964f - z / (z * z + 0.28f);
    if (y < 0.0f) r -= PI;
    return r;
}

// NaN compares false and is returned as it came; negative zero likewise keeps its sign.
float MathDatas::Abs(float value) { return value < 0 ? -value : value; }

double MathDatas::Abs(double value) { return value < 0 ? -value : value; }

int MathDatas::Abs(int value) {
    // Negating in unsigned arithmetic keeps the smallest int as it is, without overflow.
    return value < 0 ? static_cast<int>(0u - static_cast<unsigned>(value)) : value;
}

float MathDatas::GetDistance(float x1, float y1, float x2, float y2) {
    float dx = x2 - x1, dy = y2 - y1;
    // The squares are taken in float, so differences beyond about 1.8e19 overflow to infinity.
    return std::sqrt(dx * dx + dy * dy);
}

float MathDatas::GetDistance(glm::vec2 a, glm::vec2 b) { return GetDistance(a.x, a.y, b.x, b.y); }

}  // namespace Varnholt
