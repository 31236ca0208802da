// The game's command line: accepted forms, and one clear line for each bad one.

#include <gtest/gtest.h>

#include "app/launch_options.h"

namespace Varnholt {
namespace {

// Hands argument lists to ParseLaunchOptions and checks its result, message and exit code
// together. A good line gives options; a bad one gives none, code 2 and one line of text. Help
// gives no options either but code 0, so a caller has to read the code to tell the two apart.
TEST(LaunchOptionsTest, AcceptsEveryOption) {
    std::string message;
    int code = -1;
    auto options = ParseLaunchOptions({"--server", "http://127.0.0.1:3013", "--data-dir", "/tmp/v", "--environment",
                                       "QA", "--scene", "art-test", "--window", "1920x1080", "--language", "ja"},
                                      message, code);
    ASSERT_TRUE(options) << message;
    EXPECT_EQ(options->serverUrl, "http://127.0.0.1:3013/") << "the paths join straight onto it";
    EXPECT_EQ(options->environment, "QA");
    EXPECT_EQ(options->windowWidth, 1920);
    EXPECT_EQ(options->windowHeight, 1080);
    EXPECT_EQ(options->language, "ja");
}

TEST(LaunchOptionsTest, RefusesBadOptionsWithOneLine) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--environment", "Live"},
             {"--window", "big"},
             {"--window", "10x10"},
             {"--scene", "menu"},
             {"--server", "ftp://host"},
             {"--unknown"},
         }) {
        std::string message;
        // Starts at -1, which is neither of the expected codes, so a parser that left it unset
        // would be caught.
        int code = -1;
        EXPECT_FALSE(ParseLaunchOptions(args, message, code)) << args[0];
        EXPECT_EQ(code, 2) << args[0];
        // The message has no line break even at its end, so whoever prints it adds one.
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        EXPECT_TRUE(message.starts_with("varnholt: ")) << message;
    }
    std::string help;
    int code = -1;
    EXPECT_FALSE(ParseLaunchOptions({"--help"}, help, code));
    EXPECT_EQ(code, 0);
    EXPECT_NE(help.find("--data-dir"), std::string::npos);
}

}  // namespace
}  // namespace Varnholt
