// Restarting runs the same program file again with the same arguments.

#include "engine/platform/restart.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "engine/platform/temp_folder.h"

namespace engine {
namespace {

constexpr const char* kProbe = "VARNHOLT_RESTART_PROBE";

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// In the restarted run, before any test: note the arguments it got and stop.
const bool kProbed = [] {
    if (const char* record = std::getenv(kProbe)) {
        std::ofstream(record, std::ios::binary) << ReadFile("/proc/self/cmdline");
        ::_exit(0);
    }
    return false;
}();

TEST(RestartTest, RunsTheSameProgramWithTheSameArguments) {
    ASSERT_FALSE(kProbed);
    test::TempFolder folder;
    std::filesystem::path record = folder / "arguments";
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::setenv(kProbe, record.c_str(), 1);
        Restart();
        ::_exit(3);  // only if the restart failed
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadFile(record), ReadFile("/proc/self/cmdline"));
}

}  // namespace
}  // namespace engine
