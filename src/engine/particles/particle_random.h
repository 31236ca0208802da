#pragma once
// The random source particles draw from, so that a test or a played scenario gets the same effect
// every time. A small seeded generator is the default.

#include <cstdint>

namespace engine {

class ParticleRandom {
public:
    virtual ~ParticleRandom() = default;
    /// A number in [min, max].
    virtual float Range(float min, float max) = 0;
};

/// A fixed sequence from a seed (xorshift), the same on every platform.
class SeededParticleRandom final : public ParticleRandom {
public:
    explicit SeededParticleRandom(std::uint32_t seed = 0x9E3779B9u) : m_state(seed ? seed : 1u) {}
    float Range(float min, float max) override {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        float unit = static_cast<float>(m_state >> 8) * (1.0f / 16777215.0f);
        return min + (max - min) * unit;
    }

private:
    std::uint32_t m_state;
};

}  // namespace engine
