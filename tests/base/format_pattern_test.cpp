/*
 * Checks how numbers become text, first through single format strings and then through patterns
 * with numbered items that carry such formats. The tables run the same two entry points over many
 * inputs, with the expected text beside each. Bad formats and patterns do not throw: the text
 * comes back unchanged and one error line is logged, which the log capture in each round counts.
 */
#include "base/format_pattern.h"

#include "base/number_format.h"
#include "log_capture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

// The value keeps the type it was written with, since rounding depends on it: 0.1f and 0.1 are cut
// to different numbers of digits.
struct NumberCase {
    base::Number value;
    const char* format;
    const char* expected;
};

TEST(NumberFormat, RoundsToTypeDigitsThenHalfAwayFromZero) {
    // Rounding takes two steps. A double is first brought to 15 significant digits and a float to
    // 7, then the wanted decimals are rounded with halves away from zero. This is why 1.005,
    // stored slightly below its written value, gives 1.01 and not 1.00.
    const NumberCase cases[] = {
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {3.5, "0", "4"},
        {0.125, "0.00", "0.13"},
        {-0.125, "F2", "-0.13"},
        {1.005, "0.00", "1.01"},  // 1.00499999999999989… is 1.005 after the 15-digit step
        {1.005, "F2", "1.01"},
        {2.675, "N2", "2.68"},
        {0.1f, "G", "0.1"},
        {0.1f, "F9", "0.100000000"},  // the float's 7 digits, not its binary tail
        {0.1, "F20", "0.10000000000000000000"},
        {1234.5f, "#,0", "1,235"},
        {0.49999999999999994, "0", "1"},  // 0.500000000000000 after the 15-digit step
        {999.9996, "0.###", "1000"},
        {-0.001, "0.00", "0.00"},  // no sign on a value that rounds to zero
        {0.0005, "0.###", "0.001"},
        {9.995, "F2", "10.00"},
    };
    for (const NumberCase& c : cases)
        EXPECT_EQ(base::ToString(c.value, c.format), c.expected) << c.format << " " << c.expected;
}

TEST(NumberFormat, StandardAndCustomFormats) {
    // Rounding comes before grouping: 999999.6 / 1000 is 999.9996, which becomes 1000.000 and only
    // then gets its comma. The smallest 64-bit integer is included because its magnitude does not
    // fit the signed type, so simply negating it would overflow. A '#' prints no digit for a zero,
    // so 0.4 with "#" gives empty text.
    const NumberCase cases[] = {
        {1234.0, "N3", "1,234.000"},
        {1234567.891, "N3", "1,234,567.891"},
        {999999.6 / 1000, "N3", "1,000.000"},
        {-1234.5678, "N1", "-1,234.6"},
        {1234.5, "N0", "1,235"},
        {12.34, "N", "12.34"},
        {16.66, "F1", "16.7"},
        {60.0, "F1", "60.0"},
        {12.5f, "F4", "12.5000"},
        {1234567, "#,0", "1,234,567"},
        {-1234567, "#,0", "-1,234,567"},
        {std::numeric_limits<std::int64_t>::min(), "#,0", "-9,223,372,036,854,775,808"},
        {std::numeric_limits<std::uint64_t>::max(), "N0", "18,446,744,073,709,551,615"},
        {1e21, "#,0", "1,000,000,000,000,000,000,000"},
        {12.5, "0.###", "12.5"},
        {0.0, "0.###", "0"},
        {7, "0.00", "7.00"},
        {0.25, "0.#0", "0.25"},
        {0.2, "0.#0", "0.20"},
        {0.1234, "0.##0", "0.123"},
        {0.1, "0.##0", "0.100"},
        {2.45, "0.0", "2.5"},
        {2.45, " 0.0", " 2.5"},
        {5, "00", "05"},
        {0.5, "#", "1"},
        {0.4, "#", ""},
        {0.5, ".00", ".50"},
        {1.5, ".00", "1.50"},
        {1234567, "#,0,", "1,235"},  // a comma before the end divides by a thousand
        {0.256, "0.0%", "25.6%"},
        {3, "0 'pts'", "3 pts"},
        {42, "D5", "00042"},
        {-42, "d", "-42"},
        {0.1 + 0.2, "", "0.3"},
        {1e20, "", "1E+20"},
        {1.5e-7, "", "1.5E-07"},
        {123456789012345678.0, "", "1.23456789012346E+17"},
        {1.0 / 3, "G3", "0.333"},
        {std::numeric_limits<double>::quiet_NaN(), "N3", "NaN"},
        {-std::numeric_limits<double>::infinity(), "0.0", "-Infinity"},
    };
    for (const NumberCase& c : cases)
        EXPECT_EQ(base::ToString(c.value, c.format), c.expected) << c.format << " " << c.expected;
}

TEST(NumberFormat, BadFormatIsLoggedAndReturned) {
    for (const char* format : {"Q3", "D2x'", "0;0", "abc", "X"}) {
        LogCapture log;
        EXPECT_EQ(base::ToString(1.5, format), format);
        // An assertion and not an expectation, because the next line reads the first error and
        // must not run on an empty list.
        ASSERT_EQ(log.errors.size(), 1u) << format;
        EXPECT_NE(log.errors[0].find(format), std::string::npos);
    }
    LogCapture log;
    // The same format works for the whole number 42 in the table above. Here it is the type of the
    // value that makes it fail.
    EXPECT_EQ(base::ToString(1.5, "D2"), "D2");  // whole-number format for a fraction
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST(FormatPattern, FillsItems) {
    struct Case {
        std::string text;
        const char* expected;
    };
    const std::string name = "Rurik";
    // Text outside the items is copied as it stands, so the percent sign in "{0:0.0}%" does not
    // scale the value, while one inside a format multiplies by 100. Everything after the colon
    // belongs to the format, including a blank: "{0 : 0.0}" gives " 2.3". A positive width pads on
    // the left and a negative one on the right. Doubled braces stand for one brace, and a number
    // format has no effect on a text argument.
    const Case cases[] = {
        {base::FormatPattern("{0} / {1}", 3, 10), "3 / 10"},
        {base::FormatPattern("{1}{0}{1}", "a", name), "RurikaRurik"},
        {base::FormatPattern("x{0} {1}", 2, "Gem"), "x2 Gem"},
        {base::FormatPattern("{0:#,0}", 1234567.4), "1,234,567"},
        {base::FormatPattern("{0:0}s", 12.5f), "13s"},
        {base::FormatPattern("{0:F4}%", 0.12345f), "0.1235%"},
        {base::FormatPattern("{0:0.#0}%", 1.5), "1.50%"},
        {base::FormatPattern("{0:0.##0}%", 0.25), "0.250%"},
        {base::FormatPattern("{0:0.0}%", 12.25), "12.3%"},
        {base::FormatPattern("{0:0.00}", 3), "3.00"},
        {base::FormatPattern("{0:0.###}", 999.9996), "1000"},
        {base::FormatPattern("{0 : 0.0}", 2.25), " 2.3"},
        {base::FormatPattern("-{0}", "1.500A"), "-1.500A"},
        {base::FormatPattern("{0:N3}A", 1.2345), "1.235A"},
        {base::FormatPattern("{0:N0} and {0:F1}", 2.45), "2 and 2.5"},
        {base::FormatPattern("<#{0}>{1}</color>{2}", "FF0000FF", "Lv", 3), "<#FF0000FF>Lv</color>3"},
        {base::FormatPattern("{{{0}}}", 7), "{7}"},
        {base::FormatPattern("[{0,4}|{0,-4}]", 7), "[   7|7   ]"},
        {base::FormatPattern("{0:N3}", "text"), "text"},
        {base::FormatPattern("{0} {1}", true, 0.1f), "True 0.1"},
        {base::FormatPattern("no items"), "no items"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST(FormatPattern, BadPatternIsLoggedAndReturned) {
    // Two arguments are passed, so "{2}" is out of range. "{0}}" and "{{0}" each leave a single
    // closing brace without a partner. The huge width must be refused and not turned into two
    // billion blanks. Even where a valid item comes before the fault, the result is the untouched
    // pattern, never a half-filled one.
    for (const char* pattern :
         {"{0", "0}", "{0}}", "{}", "{2}", "{a}", "{0:Z9}", "{0,x}", "{0 x}", "{{0}", "{0{1}}", "{0,2000000000}"}) {
        LogCapture log;
        EXPECT_EQ(base::FormatPattern(pattern, 1, 2), pattern);
        ASSERT_EQ(log.errors.size(), 1u) << pattern;
        EXPECT_NE(log.errors[0].find(pattern), std::string::npos) << log.errors[0];
    }
}

}  // namespace
