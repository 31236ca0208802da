// The easing formulas.

#include "engine/motion/ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Evaluate returns the exact end values itself, then picks a formula for the times between. Most
// families are written once as an "in" curve, from which Out and InOut derive the other two forms.
// Sine has direct formulas for those, and bounce starts from its "out" form instead.
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
// InOut halves the curve it is given. The larger constant makes up for that, so the in-out form
// dips about 0.1 below 0, as the plain "in" form does.
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas that meet at 1. The first rises from 0 to n / (d * d) = 1 at t = 1/d; the others
// dip to 0.75, 0.9375 and 0.984375 and return to 1. The constants depend on each other: changing
// one alone opens gaps at the joins.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// An "in" curve mirrored into its "out" and "in-out" forms.
template <class In>
float Out(In in, float t) {
    // Turns the curve half round its centre: for a square, t = 0.25 gives 1 - 0.75 * 0.75 =
    // 0.4375.
    return 1.0f - in(1.0f - t);
}
template <class In>
float InOut(In in, float t) {
    // Two half-size copies that meet at 0.5, provided in(1) is 1. For a square, 0.25 gives 0.125
    // and 0.75 gives 0.875.
    return t < 0.5f ? in(2.0f * t) * 0.5f : 1.0f - in(2.0f - 2.0f * t) * 0.5f;
}

float Power(float t, int power) {
    float r = 1.0f;
    for (int i = 0; i < power; ++i) r *= t;
    return r;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    auto sine = [](float x) { return 1.0f - std::cos(x * kPi * 0.5f); };
    auto quad = [](float x) { return Power(x, 2); };
    auto cubic = [](float x) { return Power(x, 3); };
    auto quart = [](float x) { return Power(x, 4); };
    auto quint = [](float x) { return Power(x, 5); };
    // The power alone would give 1/1024 at 0, so 0 is handled apart.
    auto expo = [](float x) { return x <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (x - 1.0f)); };
    // Rounding may push the difference just below 0, where the root would be NaN.
    auto circ = [](float x) { return 1.0f - std::sqrt(std::max(0.0f, 1.0f - x * x)); };
    // Negative while x is below kBack / (kBack + 1), about 0.63, and exactly 1 at x = 1.
    auto back = [](float x) { return x * x * ((kBack + 1.0f) * x - kBack); };
    auto elastic = [](float x) {
        if (x <= 0.0f || x >= 1.0f) return x <= 0.0f ? 0.0f : 1.0f;
        // A sine of period 0.3 whose swing grows towards the end. At x = 1 its phase is minus a
        // quarter turn, so the negated product arrives at 1.
        return -std::pow(2.0f, 10.0f * (x - 1.0f)) * std::sin((x - 1.075f) * (2.0f * kPi) / 0.3f);
    };
    auto bounce = [](float x) { return 1.0f - OutBounce(1.0f - x); };
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return sine(t);
        // What Out(sine, t) comes to, without the double subtraction.
        case Ease::OutSine: return std::sin(t * kPi * 0.5f);
        case Ease::InOutSine: return 0.5f * (1.0f - std::cos(kPi * t));
        case Ease::InQuad: return quad(t);
        case Ease::OutQuad: return Out(quad, t);
        case Ease::InOutQuad: return InOut(quad, t);
        case Ease::InCubic: return cubic(t);
        case Ease::OutCubic: return Out(cubic, t);
        case Ease::InOutCubic: return InOut(cubic, t);
        case Ease::InQuart: return quart(t);
        case Ease::OutQuart: return Out(quart, t);
        case Ease::InOutQuart: return InOut(quart, t);
        case Ease::InQuint: return quint(t);
        case Ease::OutQuint: return Out(quint, t);
        case Ease::InOutQuint: return InOut(quint, t);
        case Ease::InExpo: return expo(t);
        case Ease::OutExpo: return Out(expo, t);
        case Ease::InOutExpo: return InOut(expo, t);
        case Ease::InCirc: return circ(t);
        case Ease::OutCirc: return Out(circ, t);
        case Ease::InOutCirc: return InOut(circ, t);
        case Ease::InBack: return back(t);
        case Ease::OutBack: return Out(back, t);
        case Ease::InOutBack: {
            auto backInOut = [](float x) { return x * x * ((kBackInOut + 1.0f) * x - kBackInOut); };
            return InOut(backInOut, t);
        }
        case Ease::InElastic: return elastic(t);
        case Ease::OutElastic: return Out(elastic, t);
        case Ease::InOutElastic: return InOut(elastic, t);
        case Ease::InBounce: return bounce(t);
        // Already the base form; `bounce` is its mirror, and Out would only mirror it back.
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return InOut(bounce, t);
    }
    // Reached only by a value that is not one of the enumerators; it is treated as linear.
    return t;
}

}  // namespace engine
