#include "base/random.h"

#include <cmath>

namespace base {

int Random::Range(int min, int maxExclusive) {
    if (min >= maxExclusive) return min;
    // The span may exceed int's range, so work in 64 bits; rejection keeps every value equally likely.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
    std::uint64_t bits = NextBits();
    while (bits >= limit) bits = NextBits();
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(bits % span));
}

float Random::Range(float min, float maxInclusive) {
    if (!(min < maxInclusive)) return min;
    // Weighting both ends cannot overflow, even across the whole float range.
    float t = Value();
    float value = min * (1 - t) + maxInclusive * t;
    if (!std::isfinite(value)) return min;
    return std::fmax(min, std::fmin(value, maxInclusive));
}

float Random::Value() {
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 reaches both 0 and 1.
    return static_cast<float>(NextBits() >> 8) / static_cast<float>((1u << 24) - 1);
}

namespace {

std::uint64_t SplitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint32_t RotateLeft(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

}  // namespace

SeededRandom::SeededRandom(std::uint64_t seed) {
    std::uint64_t a = SplitMix(seed);
    std::uint64_t b = SplitMix(seed);
    m_state[0] = static_cast<std::uint32_t>(a);
    m_state[1] = static_cast<std::uint32_t>(a >> 32);
    m_state[2] = static_cast<std::uint32_t>(b);
    m_state[3] = static_cast<std::uint32_t>(b >> 32);
}

std::uint32_t SeededRandom::NextBits() {
    std::uint32_t result = RotateLeft(m_state[1] * 5, 7) * 9;
    std::uint32_t t = m_state[1] << 9;
    m_state[2] ^= m_state[0];
    m_state[3] ^= m_state[1];
    m_state[1] ^= m_state[2];
    m_state[0] ^= m_state[3];
    m_state[2] ^= t;
    m_state[3] = RotateLeft(m_state[3], 11);
    return result;
}

}  // namespace base
