// Nicknames with a prohibited word are refused whatever their case or character width.

#include <gtest/gtest.h>

#include "base/log_capture.h"
#include "data/data_fixture.h"
#include "data/prohibited_word_checker.h"

namespace Varnholt {
namespace {

using ProhibitedWordCheckerTest = test::AppFixture;

// Folding has to happen on both sides: the listed "Admin" must catch a full-width nickname, and
// the full-width word in the list must catch a plain "gm".
TEST_F(ProhibitedWordCheckerTest, CaseAndWidthDoNotMatter) {
    ProhibitedWordChecker& checker = app->CreateObject("Checker").AddComponent<ProhibitedWordChecker>();
    LogCapture log;
    checker.AddWords(R"([{"ForbiddenWord": "Admin"}, {"ForbiddenWord": "운영자"}, {"Other": 1},
                        {"ForbiddenWord": "ＧＭ"}])",
                     "words");
    // A bad row costs one error and is skipped. The row after it still counts, which the "gm" case
    // proves.
    EXPECT_EQ(log.errors.size(), 1u);  // the row without a word
    struct Case {
        std::string name;
        bool passes;
    };
    // CheckProhibitedWord returns true when the name may be used. Words match anywhere inside a
    // name, not only as a whole.
    for (const Case& c : std::vector<Case>{{"Knight", true},
                                           {"admin", false},
                                           {"ADMIN", false},
                                           {"xXAdMiNXx", false},   // inside a longer word
                                           {"ＡＤＭＩＮ", false},  // full-width letters
                                           {"ａｄｍｉｎ", false},
                                           {"gm", false},  // a full-width word in the file
                                           {"Hero", true},
                                           {"나는운영자다", false},
                                           {"", true}})
        EXPECT_EQ(checker.CheckProhibitedWord(c.name), c.passes) << c.name;
}

TEST_F(ProhibitedWordCheckerTest, EmptyWordsAndEmptyLists) {
    ProhibitedWordChecker& none = app->CreateObject("None").AddComponent<ProhibitedWordChecker>();
    none.AddWords("[]", "words");
    EXPECT_TRUE(none.CheckProhibitedWord("anything"));
    // Added to the same checker, this row turns the answer for the same text from accepted to
    // refused, so it is kept as a word and not dropped.
    none.AddWords(R"([{"ForbiddenWord": ""}])", "words");
    EXPECT_FALSE(none.CheckProhibitedWord("anything"));
}

}  // namespace
}  // namespace Varnholt
