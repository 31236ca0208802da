#pragma once
// A random source that hands out the bits it is given, in order, repeating the last; so a test picks
// where each draw falls: 0 gives the low end of a range, 0xFFFFFFFF the high end.

#include <cstdint>
#include <vector>

#include "base/random.h"

class FixedRandom final : public base::Random {
public:
    explicit FixedRandom(std::vector<std::uint32_t> bits) : m_bits(std::move(bits)) {}
    std::uint32_t NextBits() override {
        ++draws;
        if (m_next < m_bits.size()) return m_bits[m_next++];
        return m_bits.empty() ? 0 : m_bits.back();
    }
    static constexpr std::uint32_t kLow = 0;
    static constexpr std::uint32_t kHigh = 0xFFFFFFFFu;
    int draws = 0;

private:
    std::vector<std::uint32_t> m_bits;
    std::size_t m_next = 0;
};
