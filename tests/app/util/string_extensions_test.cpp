// Text to number conversions: group commas, blanks, signs, bad text and the unchecked digit reader.

#include <gtest/gtest.h>

#include "app/util/string_extensions.h"

namespace Varnholt {
namespace {

using namespace StringExtensions;

TEST(StringExtensionsTest, ToIntAndToLong) {
    struct Case {
        const char* text;
        int value;
    };
    // Blanks around the number are dropped, then the whole rest must be a number that fits. Any
    // failure gives 0, so a caller cannot tell bad text from a real zero. 2147483648 is one above
    // the largest int and gives 0 instead of wrapping.
    const Case cases[] = {
        {"42", 42},
        {" -7 ", -7},
        {"+3", 3},
        {"12a", 0},
        {"", 0},
        {"1.5", 0},
        {"1,000", 0},  // a whole number allows no group commas
        {"2147483647", 2147483647},
        {"2147483648", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(ToInt(c.text), c.value) << c.text;
    EXPECT_EQ(ToLong("9223372036854775807"), 9223372036854775807LL);
    EXPECT_EQ(ToLong("x"), 0);
}

TEST(StringExtensionsTest, ToFloatAndToDoubleAcceptGroupCommas) {
    struct Case {
        const char* text;
        double value;
    };
    // Commas are dropped before parsing, so "1,234,567" reads as 1234567, and an exponent is
    // allowed: -2.5e3 is -2500.
    const Case cases[] = {
        {"1,234.5", 1234.5}, {"1,234,567", 1234567}, {" -2.5e3 ", -2500}, {"0.25", 0.25}, {".5", 0.5},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(ToFloat(c.text), static_cast<float>(c.value)) << c.text;
        EXPECT_DOUBLE_EQ(ToDouble(c.text), c.value) << c.text;
    }
}

TEST(StringExtensionsTest, BadNumbers) {
    for (const char* text : {"", "abc", "1.2.3", ",", "12a", "--1"}) {
        EXPECT_EQ(ToFloat(text), 0.0f) << text;
        EXPECT_THROW(ToDouble(text), FormatError) << text;
    }
}

TEST(StringExtensionsTest, FastStringToIntDoesNoChecks) {
    EXPECT_EQ(FastStringToInt("1234"), 1234);
    EXPECT_EQ(FastStringToInt(""), 0);
    // Each character adds its code minus '0' to ten times the result so far. 'a' is 97 and '0' is
    // 48, so it counts as 49 and the result is 169. The minus sign below counts as -3, which makes
    // "-1" come out as -29.
    EXPECT_EQ(FastStringToInt("12a"), 12 * 10 + 49);
    EXPECT_EQ(FastStringToInt("-1"), ('-' - '0') * 10 + 1);
    EXPECT_EQ(FastStringToInt("99999999999"), static_cast<int>(99999999999LL & 0xffffffff));  // wraps, no overflow
}

TEST(StringExtensionsTest, ToBool) {
    EXPECT_TRUE(ToBool("true"));
    EXPECT_TRUE(ToBool(" TRUE\t"));
    EXPECT_TRUE(ToBool("True"));
    EXPECT_FALSE(ToBool("1"));
    EXPECT_FALSE(ToBool("yes"));
    EXPECT_FALSE(ToBool("truee"));
    EXPECT_FALSE(ToBool(""));
}

TEST(StringExtensionsTest, RewardListSkipsEmptyPieces) {
    // The 9 shows that values are appended to what the list already holds. The empty piece is
    // skipped, but the unreadable "x" still adds a 0.
    std::vector<int> list{9};
    Util::ConvertRewardArrStringInList_int("[3,,5,x]", list);
    EXPECT_EQ(list, (std::vector<int>{9, 3, 5, 0}));
    list.clear();
    Util::ConvertRewardArrStringInList_int("[]", list);
    EXPECT_TRUE(list.empty());
}

}  // namespace
}  // namespace Varnholt
