// The shared growth arithmetic: rounding halves to even, single precision, saturating casts and prices.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "player/rules/growth_math.h"
#include "player/rules/growth_prices.h"

using namespace Varnholt;

// Only exact halves go to the even neighbour; 2.4999999 and 2.5000001 round the ordinary way. A
// result of negative zero would also pass for -0.4, since it compares equal to 0.
TEST(GrowthMath, RoundsHalvesToTheEvenNeighbour) {
    struct Case {
        double value;
        double rounded;
    };
    for (Case c :
         {Case{2.5, 2}, Case{3.5, 4}, Case{0.5, 0}, Case{1.5, 2}, Case{-2.5, -2}, Case{-3.5, -4}, Case{12.5, 12},
          Case{2.4999999, 2}, Case{2.5000001, 3}, Case{17.499999701976776, 17}, Case{7, 7}, Case{-0.4, 0}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(RoundHalfEven(c.value), c.rounded);
    }
    EXPECT_EQ(RoundHalfEven(std::numeric_limits<double>::infinity()), std::numeric_limits<double>::infinity());
    // NaN never compares equal, even to itself, so it has to be tested with isnan.
    EXPECT_TRUE(std::isnan(RoundHalfEven(std::nan(""))));
}

TEST(GrowthMath, SinglePrecisionSaturatesOutsideTheFloatRange) {
    // The percentage passes through a float before widening, so 70 becomes about 0.699999988
    // rather than 0.7. That small shortfall can decide which way a price rounds.
    EXPECT_EQ(PercentThroughFloat(70), static_cast<double>(0.7f));
    EXPECT_NE(PercentThroughFloat(70), 0.7);
    // Converting a finite double beyond the float range is undefined in C++, so the value is held
    // at the largest float of the same sign.
    EXPECT_EQ(ThroughFloat(1e300), static_cast<double>(std::numeric_limits<float>::max()));
    EXPECT_EQ(ThroughFloat(-1e300), -static_cast<double>(std::numeric_limits<float>::max()));
    EXPECT_TRUE(std::isnan(ThroughFloat(std::nan(""))));
}

// A plain cast to a 32-bit integer is undefined for NaN, infinity and values out of range; here
// they become 0 or the nearest limit, while fractions are simply cut, so -2.7 gives -2.
TEST(GrowthMath, WholeNumberCastsCutTowardZeroAndSaturate) {
    struct Case {
        double value;
        std::int32_t cut;
    };
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    for (Case c : {Case{2.7, 2}, Case{-2.7, -2}, Case{1e12, kMax}, Case{-1e12, kMin}, Case{std::nan(""), 0},
                   Case{std::numeric_limits<double>::infinity(), kMax}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(SaturateToInt32(c.value), c.cut);
    }
    EXPECT_EQ(SaturatingAdd(kMax, 1), kMax);
    EXPECT_EQ(SaturatingSub(kMin, 1), kMin);
    // Negating the smallest value gives 2147483648, one more than the largest int32, so even a
    // subtraction from zero needs the limit.
    EXPECT_EQ(SaturatingSub(0, kMin), kMax);
}

namespace {
CharTrainingData TrainingRow(double perLevel) {
    CharTrainingData row;
    row.CostItemCountPerLv = perLevel;
    return row;
}
}  // namespace

// Each level's price is rounded by itself. Level 2 at one half costs 7.5, which goes to 8, while
// level 4 costs 12.5, which goes to 12.
TEST(GrowthPrices, TrainingPricesLevelByLevelRoundEachLevelHalfToEven) {
    CharTrainingData row = TrainingRow(5);
    double half = PercentThroughFloat(50);
    double seventy = PercentThroughFloat(70);
    struct Case {
        int level;
        double factor;
        double price;
    };
    // 5 x (level + 1) x factor: 2.5, 5, 7.5, 10, 12.5, 15 at one half; 25 x 0.699999988 is 17.4999997.
    for (Case c : {Case{0, half, 2}, Case{1, half, 5}, Case{2, half, 8}, Case{3, half, 10}, Case{4, half, 12},
                   Case{5, half, 15}, Case{4, seventy, 17}, Case{4, PercentThroughFloat(100), 25}, Case{0, 0, 0}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(TrainingLevelPrice(&row, c.level, c.factor), c.price);
    }
    // With no row the price is the largest double whatever the factor is. Multiplying it would go
    // wrong at both ends: a factor of 0 would make the level free and 2 would give infinity.
    for (double factor : {1.0, 0.0, 2.0})
        EXPECT_EQ(TrainingLevelPrice(nullptr, 0, factor), std::numeric_limits<double>::max()) << factor;
    // The last level still prices in double rather than overflowing its number.
    EXPECT_EQ(TrainingLevelPrice(&row, std::numeric_limits<int>::max(), 1), 5 * 2147483648.0);
}

TEST(GrowthPrices, ATrainingCountIsTheSumOfItsSingleLevels) {
    CharTrainingData row = TrainingRow(5);
    double half = PercentThroughFloat(50);
    // One request for several levels costs what the same levels bought one at a time cost, which is
    // not the rounded price of the whole: from level 4, 12 + 15 = 27, where 12.5 + 15 would round to 28.
    EXPECT_EQ(TrainingTotalPrice(&row, 4, 2, half), 27);
    EXPECT_EQ(TrainingTotalPrice(&row, 0, 4, half), 2 + 5 + 8 + 10);
    EXPECT_EQ(TrainingTotalPrice(&row, 0, 0, half), 0);
    // A negative count costs nothing; it must never come out as a negative price, which would be a
    // refund.
    EXPECT_EQ(TrainingTotalPrice(&row, 3, -2, half), 0);
    for (int count : {1, 7, 1000, 4321}) {
        SCOPED_TRACE(count);
        double single = 0;
        // The expected sum is built level by level from TrainingLevelPrice, so any shortcut in the
        // total has to agree with it exactly at small and large counts alike. Whole prices of this
        // size add up in double without error.
        for (int level = 10; level < 10 + count; ++level) single += TrainingLevelPrice(&row, level, half);
        EXPECT_EQ(TrainingTotalPrice(&row, 10, count, half), single);
    }
    // At a factor of one every level is whole, so thousands of them sum in closed form.
    EXPECT_EQ(TrainingTotalPrice(&row, 0, 4000, PercentThroughFloat(100)), 5.0 * 4000 * 4001 / 2);
}

TEST(GrowthPrices, EnhanceIsFlatAndTheRerollPriceFollowsTheLockedSlots) {
    CharEnhanceData enhance;
    enhance.CostItemCount = 3;
    EXPECT_EQ(EnhanceLevelPrice(&enhance), 3);
    // A missing enhance row falls back to a price of 1, unlike a missing training row, which is
    // priced out of reach.
    EXPECT_EQ(EnhanceLevelPrice(nullptr), 1);
    EXPECT_EQ(EnhanceTotalPrice(&enhance, 2500), 7500);
    EXPECT_EQ(EnhanceTotalPrice(&enhance, 0), 0);

    std::vector<CharPromoAbilityData> rows(3);
    for (int i = 0; i < 3; ++i) rows[static_cast<std::size_t>(i)].LockSlotCount = i;
    // The result points at an element of the caller's list, so it holds only while that list lives
    // and is not resized.
    EXPECT_EQ(PromoAbilityRerollPrice(rows, 0), &rows[0]);
    EXPECT_EQ(PromoAbilityRerollPrice(rows, 2), &rows[2]);
    // A lock count with no row, a negative count and an empty list all give null, so callers must
    // check before reading a price.
    EXPECT_EQ(PromoAbilityRerollPrice(rows, 3), nullptr);
    EXPECT_EQ(PromoAbilityRerollPrice(rows, -1), nullptr);
    EXPECT_EQ(PromoAbilityRerollPrice({}, 0), nullptr);
}
