#pragma once
// Random numbers behind an interface, so that tests and played scenarios can fix the sequence.

#include <cstdint>

namespace base {

class Random {
public:
    virtual ~Random() = default;

    /// A whole number in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    /// A number in [min, maxInclusive]; min when the range is empty.
    float Range(float min, float maxInclusive);
    /// A number in [0, 1].
    float Value();

    /// 32 uniformly random bits; everything above is built on these.
    virtual std::uint32_t NextBits() = 0;
};

/// A seeded source that gives the same sequence on every platform and library (xoshiro128**).
class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint64_t seed);
    std::uint32_t NextBits() override;

private:
    std::uint32_t m_state[4];
};

}  // namespace base
