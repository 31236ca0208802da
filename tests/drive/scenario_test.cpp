// Reading scenario files: words, quotes, comments and includes.

#include <gtest/gtest.h>

#include <fstream>

#include "drive/scenario.h"
#include "engine/platform/temp_folder.h"

namespace Varnholt::Drive {
namespace {

TEST(ScenarioTest, SplitsWordsWithQuotes) {
    struct Case {
        std::string line;
        std::vector<std::string> words;
    };
    // Covers words split at runs of spaces, quotes that keep spaces, escaped quotes within quotes,
    // a trailing carriage return that is dropped, and empty quotes that still make a word.
    for (const Case& c : std::vector<Case>{
             {"tap Menu/Gacha", {"tap", "Menu/Gacha"}},
             {"expect Title \"Hello, world\"", {"expect", "Title", "Hello, world"}},
             {"type \"say \\\"hi\\\"\"", {"type", "say \"hi\""}},
             {"  wait   2.5\r", {"wait", "2.5"}},
             {"expect Empty \"\"", {"expect", "Empty", ""}},
         })
        EXPECT_EQ(SplitWords(c.line), c.words) << c.line;
    // A quote left open gives no result at all, rather than the words read so far.
    EXPECT_FALSE(SplitWords("expect A \"open"));
}

TEST(ScenarioTest, FollowsIncludesAndNamesLines) {
    // A folder of its own, since other test runs may share the machine's temporary folder.
    engine::test::TempFolder folder;
    const std::filesystem::path& dir = folder.Path();
    ASSERT_FALSE(dir.empty());
    std::filesystem::create_directories(dir / "shared");
    std::ofstream(dir / "main.play") << "# a comment\n\ntap Start\ninclude shared/steps.play\nshot end.png\n";
    std::ofstream(dir / "shared" / "steps.play") << "wait 1\n";
    std::string error;
    auto scenario = ReadScenario(dir / "main.play", error);
    ASSERT_TRUE(scenario) << error;
    // The commands are tap, wait and shot. The include is replaced by the contents of its file and
    // is no command itself.
    ASSERT_EQ(scenario->commands.size(), 3u);
    EXPECT_EQ(scenario->commands[0].line, 3);
    EXPECT_EQ(scenario->commands[1].name, "wait");
    EXPECT_NE(scenario->commands[1].Where().find("steps.play:1"), std::string::npos);

    std::ofstream(dir / "loop.play") << "include loop.play\n";
    // A file that includes itself must end in an error, since following it would never finish.
    EXPECT_FALSE(ReadScenario(dir / "loop.play", error));
    EXPECT_NE(error.find("includes itself"), std::string::npos);
}

}  // namespace
}  // namespace Varnholt::Drive
