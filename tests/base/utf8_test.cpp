#include "base/utf8.h"

#include <gtest/gtest.h>

namespace {

// "a", "é" (2 bytes), "한" (3 bytes), "😀" (4 bytes, two UTF-16 units), "b"
const std::string kMixed =
    "a\xC3\xA9\xED\x95\x9C\xF0\x9F\x98\x80"
    "b";

TEST(Utf8, CountsAndCutsInUtf16Units) {
    EXPECT_EQ(base::Utf16Length(""), 0u);
    EXPECT_EQ(base::Utf16Length(kMixed), 6u);
    struct Cut {
        std::size_t units;
        std::string expected;
    };
    const Cut cuts[] = {
        {0, ""},
        {1, "a"},
        {3, "a\xC3\xA9\xED\x95\x9C"},
        {4, "a\xC3\xA9\xED\x95\x9C"},  // half of the surrogate pair does not fit
        {5, "a\xC3\xA9\xED\x95\x9C\xF0\x9F\x98\x80"},
        {6, kMixed},
        {100, kMixed},
    };
    for (const Cut& cut : cuts) EXPECT_EQ(base::CutToUtf16(kMixed, cut.units), cut.expected) << cut.units;
}

TEST(Utf8, ValidatesAndSurvivesBadBytes) {
    EXPECT_TRUE(base::IsValidUtf8(kMixed));
    for (std::string bad : {std::string("\xC3"),
                            std::string("a\xFF"
                                        "b"),
                            std::string("\xED\xA0\x80"), std::string("\xF0\x9F\x98")})
        EXPECT_FALSE(base::IsValidUtf8(bad)) << bad;
    // A bad byte is one replacement character, so lengths and cuts still make progress.
    EXPECT_EQ(base::Utf16Length("a\xFF"
                                "b"),
              3u);
    EXPECT_EQ(base::CutToUtf16("a\xFF"
                               "b",
                               2),
              "a\xFF");
    std::u32string decoded;
    for (char32_t c : base::CodePoints("a\xFF\xF0\x9F\x98\x80")) decoded += c;
    EXPECT_EQ(decoded, U"a\uFFFD\U0001F600");
}

TEST(Utf8, IteratesAndEncodesCodePoints) {
    std::u32string decoded;
    std::string encoded;
    for (char32_t c : base::CodePoints(kMixed)) {
        decoded += c;
        base::AppendUtf8(encoded, c);
    }
    EXPECT_EQ(decoded, U"a\u00E9\uD55C\U0001F600b");
    EXPECT_EQ(encoded, kMixed);
}

TEST(Utf8, LowersAndFoldsCase) {
    EXPECT_EQ(base::ToLowerUtf8("AbC \xC3\x89T\xC3\x89 \xCE\xA3"), "abc \xC3\xA9t\xC3\xA9 \xCF\x83");
    // Folding also matches the sharp s with "ss" and full-width letters with plain ones.
    EXPECT_EQ(base::CaseFoldUtf8("Stra\xC3\x9F"
                                 "e"),
              "strasse");
    EXPECT_EQ(base::CaseFoldUtf8("\xEF\xBC\xA1\xEF\xBC\xA2"), "ab");
    EXPECT_EQ(base::CaseFoldUtf8("E\xCC\x81"), "\xC3\xA9");  // composed, so both spellings compare equal
}

}  // namespace
