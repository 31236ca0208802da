// Big-number and amount texts: the letter per thousand at its boundaries, rounding, signs and odd values.

#include <gtest/gtest.h>

#include <limits>

#include "app/util/number_text.h"

namespace Varnholt {
namespace {

TEST(NumberTextTest, AlphabetNumber) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"},
        {999, "999"},
        {12.5, "12.5"},
        {999.9996, "1000"},  // three decimals round up past the letter's boundary, with no letter
        {0.0005, "0.001"},
        {1000, "1.000A"},
        {1234, "1.234A"},
        {999999.6, "1,000.000A"},  // the quotient rounds to 1,000 but keeps the smaller letter
        {1e6, "1.000B"},
        {1234567, "1.235B"},
        {1e9, "1.000C"},
        {1e78, "1.000Z"},
        {1e81, "1,000.000Z"},  // no letter beyond Z
        {-0.5, "-0.5"},
        {-1500, "-1.500A"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
    };
    for (const Case& c : cases) EXPECT_EQ(Util::GetAlphabetNumber(c.value), c.text) << c.value;
}

TEST(NumberTextTest, IconAmountTextByKind) {
    struct Case {
        int kind;
        double amount;
        const char* text;
    };
    const Case cases[] = {
        {4, 1234.5, "1,235"},       // gem: whole number with groups
        {6, 1234567, "1,234,567"},  // mileage
        {24, 2.5, "3"},             // the first equipment kind, halves away from zero
        {40, 999999, "999,999"},    // the last ally kind
        {5, 1234.5, "1.235A"},      // gold uses letters
        {23, 1234.5, "1.235A"},     // just below the equipment kinds
        {41, 1234.5, "1.235A"},     // just above the ally kinds
        {0, 12.25, "12.25"},
    };
    for (const Case& c : cases) EXPECT_EQ(Util::GetIconAmountText(c.kind, c.amount), c.text) << c.kind;
}

}  // namespace
}  // namespace Varnholt
