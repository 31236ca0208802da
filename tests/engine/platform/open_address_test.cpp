// Web addresses reach the opener as one argument, untouched by any shell; other schemes never do.

#include "engine/platform/open_address.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/platform/temp_folder.h"

namespace engine {
namespace {

TEST(OpenAddressTest, PassesWebAddressesDirectlyAndRefusesOthers) {
    test::TempFolder folder;
    std::filesystem::path opener = folder / "xdg-open";
    std::filesystem::path record = folder / "opened";
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > \"" << record.string() << ".part\"\nmv \""
                          << record.string() << ".part\" \"" << record.string() << "\"\n";
    ::chmod(opener.c_str(), 0700);
    std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (folder.Path().string() + ":" + oldPath).c_str(), 1);

    // Covers other schemes, a missing host, a space or newline inside the address, and a leading
    // dash that a program could read as an option.
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.com/", "http://",
                                "https://example.com/a b", "-https://example.com/", "https://x/\n"}) {
        EXPECT_FALSE(OpenAddress(refused)) << refused;
    }
    // The upper-case scheme must be accepted. If a shell saw this text, "touch${IFS}x" would run
    // as a command and $(id) would be replaced.
    const std::string address = "HTTPS://example.com/shop?item=1;touch${IFS}x&next=$(id)'\"";
    // Kept in a variable so that PATH is restored before the assertion, which leaves the test at
    // once on failure.
    bool started = OpenAddress(address);
    ::setenv("PATH", oldPath.c_str(), 1);
    ASSERT_TRUE(started);

    // The opener runs as a separate process, so its record may appear later; five seconds bounds
    // the wait.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!std::filesystem::exists(record) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    std::ifstream in(record);
    std::string seen{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(seen, "1|" + address + "|");
    EXPECT_FALSE(std::filesystem::exists(folder / "x"));
}

}  // namespace
}  // namespace engine
