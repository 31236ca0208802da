#pragma once
// A keyframe curve: cubic Hermite segments between keys, each key with its own in and out slope.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FieldContext;

struct CurveKey {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;   ///< slope arriving at the key
    float outTangent = 0.0f;  ///< slope leaving it; an infinite slope holds the value until the next key
};

/// What the curve does before its first and after its last key.
enum class CurveWrap : std::uint8_t { Clamp, Loop, PingPong };

class Curve {
public:
    Curve() = default;
    Curve(std::initializer_list<CurveKey> keys);
    explicit Curve(std::vector<CurveKey> keys);

    /// A straight line from (t0, v0) to (t1, v1), and an ease in and out between them.
    static Curve Linear(float t0, float v0, float t1, float v1);
    static Curve EaseInOut(float t0, float v0, float t1, float v1);
    static Curve Constant(float value) { return Curve({{0.0f, value, 0.0f, 0.0f}}); }

    /// Adds a key in time order; a key at an existing time replaces it.
    void AddKey(CurveKey key);
    const std::vector<CurveKey>& Keys() const { return m_keys; }
    bool Empty() const { return m_keys.empty(); }
    /// The time of the last key minus that of the first.
    float Length() const;

    CurveWrap preWrap = CurveWrap::Clamp;
    CurveWrap postWrap = CurveWrap::Clamp;

    /// The value at any time; 0 for a curve without keys.
    float Evaluate(float time) const;

    /// Reads a template field: keys separated by ';', each "time value" or "time value in out"
    /// (numbers apart by spaces or commas; slopes left out are 0, "inf" holds). Empty text: no keys.
    bool ParseTemplateField(std::string_view text, FieldContext& context, std::string& error);

private:
    std::vector<CurveKey> m_keys;
};

}  // namespace engine
