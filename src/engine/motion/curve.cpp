// Hermite evaluation of keyframe curves.

#include "engine/motion/curve.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/templates/field_parser.h"

namespace engine {

// Keeps keys sorted by time with no two at the same time, and evaluates the cubic between
// neighbours. The constructors, and through them the factories and the template parser, add keys
// by AddKey, which upholds that order. Evaluate depends on it for its binary search and for
// dividing by the gap between two keys. Times outside the keys are first brought back into range
// by Wrap.
Curve::Curve(std::initializer_list<CurveKey> keys) : Curve(std::vector<CurveKey>(keys)) {}

// The keys may come in any order; of several at one time, the last given wins.
Curve::Curve(std::vector<CurveKey> keys) {
    for (const CurveKey& key : keys) AddKey(key);
}

// With both slopes equal to the chord's, the cubic becomes a straight line: (0, 0) to (2, 6) gives
// slope 3 and the value 3 at time 1. If t0 equals t1, the second key replaces the first and the
// curve is constant at v1.
Curve Curve::Linear(float t0, float v0, float t1, float v1) {
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return Curve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

// Flat slopes at both ends: from (0, 0) to (1, 1), time 0.25 gives about 0.156 rather than 0.25.
Curve Curve::EaseInOut(float t0, float v0, float t1, float v1) { return Curve({{t0, v0, 0, 0}, {t1, v1, 0, 0}}); }

void Curve::AddKey(CurveKey key) {
    // A NaN time would break the sorted order, so keys without a finite time are silently dropped.
    if (!std::isfinite(key.time)) return;
    auto place = std::lower_bound(m_keys.begin(), m_keys.end(), key.time,
                                  [](const CurveKey& k, float time) { return k.time < time; });
    if (place != m_keys.end() && place->time == key.time)
        *place = key;
    else
        m_keys.insert(place, key);
}

float Curve::Length() const { return m_keys.empty() ? 0.0f : m_keys.back().time - m_keys.front().time; }

namespace {

float Wrap(float time, float start, float length, CurveWrap wrap) {
    if (length <= 0.0f) return start;
    float offset = time - start;
    switch (wrap) {
        case CurveWrap::Clamp: return std::clamp(time, start, start + length);
        // Rounding down also wraps times before the start. With start 1 and length 4, time 6.5
        // becomes 2.5 and time -0.5 becomes 3.5.
        case CurveWrap::Loop: return start + (offset - length * std::floor(offset / length));
        case CurveWrap::PingPong: {
            // One period is there and back, twice the length. With start 0 and length 2, time 3
            // lies 3 into a period of 4 and mirrors to 1; time -1 also gives 1.
            float span = offset - 2.0f * length * std::floor(offset / (2.0f * length));
            return start + (span <= length ? span : 2.0f * length - span);
        }
    }
    return time;
}

}  // namespace

float Curve::Evaluate(float time) const {
    if (m_keys.empty()) return 0.0f;
    if (m_keys.size() == 1 || !std::isfinite(time)) return m_keys.front().value;
    const float start = m_keys.front().time;
    const float end = m_keys.back().time;
    if (time < start) time = Wrap(time, start, end - start, preWrap);
    if (time > end) time = Wrap(time, start, end - start, postWrap);
    // Past these two checks the time lies strictly between the first and last key, so the search
    // below finds a later key and there is one before it.
    if (time <= start) return m_keys.front().value;
    if (time >= end) return m_keys.back().value;

    auto next =
        std::upper_bound(m_keys.begin(), m_keys.end(), time, [](float t, const CurveKey& k) { return t < k.time; });
    const CurveKey& b = *next;
    const CurveKey& a = *(next - 1);
    // A non-finite slope on either side of the segment holds a's value; the jump comes exactly at
    // b's time, where b starts the next segment.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    float span = b.time - a.time;
    float s = (time - a.time) / span;
    float s2 = s * s;
    float s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    // Slopes are per unit of time while s runs from 0 to 1, so they are scaled by the segment's
    // span.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

namespace {

// A slope may be infinite, which holds the value; anything else must be a finite number.
bool ParseSlope(std::string_view text, float& out, std::string& error) {
    if (text == "inf" || text == "+inf" || text == "-inf") {
        out = text.front() == '-' ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
        return true;
    }
    return field::ParseFloats(text, &out, 1, error);
}

}  // namespace

// Builds the keys aside and assigns them only at the end, so the curve is unchanged when this
// returns false.
bool Curve::ParseTemplateField(std::string_view text, FieldContext&, std::string& error) {
    std::vector<CurveKey> keys;
    std::size_t start = 0;
    // Runs one past the end so that the last key needs no ';' after it. Empty pieces are skipped,
    // which allows a trailing ';'.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != ';') continue;
        std::string_view part = field::Trim(text.substr(start, i - start));
        start = i + 1;
        if (part.empty()) continue;
        std::vector<std::string_view> numbers;
        std::size_t from = 0;
        for (std::size_t j = 0; j <= part.size(); ++j) {
            if (j < part.size() && part[j] != ' ' && part[j] != ',' && part[j] != '\t') continue;
            if (j > from) numbers.push_back(part.substr(from, j - from));
            from = j + 1;
        }
        if (numbers.size() != 2 && numbers.size() != 4) {
            error = fmt::format("curve key '{}' should be 'time value' or 'time value in out'", part);
            return false;
        }
        CurveKey key;
        if (!field::ParseFloats(numbers[0], &key.time, 1, error) ||
            !field::ParseFloats(numbers[1], &key.value, 1, error))
            return false;
        if (numbers.size() == 4 &&
            (!ParseSlope(numbers[2], key.inTangent, error) || !ParseSlope(numbers[3], key.outTangent, error)))
            return false;
        // Checked here because AddKey would quietly reorder or replace such a key instead of
        // reporting it.
        if (!keys.empty() && key.time <= keys.back().time) {
            error = fmt::format("curve key '{}' is not later than the one before", part);
            return false;
        }
        keys.push_back(key);
    }
    Curve parsed(std::move(keys));
    // The text holds no wrap modes, so those already set are carried over.
    parsed.preWrap = preWrap;
    parsed.postWrap = postWrap;
    *this = std::move(parsed);
    return true;
}

}  // namespace engine
