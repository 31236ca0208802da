/*
 * Pins down the seeded generator: one test fixes its exact output for a seed, one checks the
 * bounds over 2000 rounds of draws, and one covers ranges that hold no value. Every draw moves the
 * generator's state on, so the order of calls is part of what the fixed numbers check.
 */
#include "base/random.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <set>
#include <vector>

namespace {

TEST(SeededRandom, GivesTheSameSequenceEverywhere) {
    // Fixed numbers, so that a change of algorithm or platform shows.
    base::SeededRandom random(12345);
    std::vector<std::uint32_t> bits;
    for (int i = 0; i < 3; ++i) bits.push_back(random.NextBits());
    base::SeededRandom again(12345);
    for (std::uint32_t expected : bits) EXPECT_EQ(again.NextBits(), expected);
    EXPECT_EQ(bits, (std::vector<std::uint32_t>{2314518269u, 2498321016u, 2055377852u}));
    std::vector<int> ranged;
    // These draws go on from the state the three NextBits calls left; a draw added above would
    // change these numbers.
    for (int i = 0; i < 5; ++i) ranged.push_back(random.Range(0, 100));
    EXPECT_EQ(ranged, (std::vector<int>{60, 36, 62, 85, 95}));
    base::SeededRandom other(12346);
    EXPECT_NE(other.NextBits(), bits[0]);
}

TEST(SeededRandom, StaysInsideRanges) {
    base::SeededRandom random(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int value = random.Range(-3, 4);
        ASSERT_GE(value, -3);
        ASSERT_LT(value, 4);
        seen.insert(value);
        float f = random.Range(0.5f, 2.0f);
        ASSERT_GE(f, 0.5f);
        ASSERT_LE(f, 2.0f);
        float v = random.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        // This span is 2^32 - 1, too wide for an int, so plain int subtraction would overflow.
        int wide = random.Range(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
        float huge = random.Range(-FLT_MAX, FLT_MAX);
        ASSERT_TRUE(huge >= -FLT_MAX && huge <= FLT_MAX);
    }
    // The int maximum is excluded: -3 to 3 makes seven values.
    EXPECT_EQ(seen.size(), 7u);
}

TEST(SeededRandom, EmptyRangesGiveTheMinimum) {
    base::SeededRandom random(1);
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, -5), 5);
    EXPECT_EQ(random.Range(INT_MAX, INT_MIN), INT_MAX);
    EXPECT_EQ(random.Range(2.0f, 2.0f), 2.0f);
    EXPECT_EQ(random.Range(3.0f, 1.0f), 3.0f);
    EXPECT_EQ(random.Range(0, 1), 0);
}

}  // namespace
