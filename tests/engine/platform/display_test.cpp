// Display settings: the frame rate refuses values that aren't one, and the language is lower case.

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/platform/display.h"

namespace engine {
namespace {

TEST(DisplayTest, FrameRateAndLanguage) {
    Application app;
    DisplaySettings& display = DisplaySettings::Of(app);
    EXPECT_EQ(display.TargetFrameRate(), -1);
    display.SetTargetFrameRate(30);
    EXPECT_EQ(display.TargetFrameRate(), 30);
    int sink = base::AddLogSink([](base::LogLevel, std::string_view) {});
    display.SetTargetFrameRate(0);
    base::RemoveLogSink(sink);
    EXPECT_EQ(display.TargetFrameRate(), -1);
    std::string language = SystemLanguage();
    EXPECT_FALSE(language.empty());
    EXPECT_TRUE(std::none_of(language.begin(), language.end(), [](char c) { return std::isupper(c); }));
}

}  // namespace
}  // namespace engine
