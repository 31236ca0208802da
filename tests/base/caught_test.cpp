// A caught exception's report: an error line that listeners hear, and a count that test harnesses read.

#include <gtest/gtest.h>

#include "base/caught.h"
#include "base/log_capture.h"

namespace {

TEST(Caught, WritesAnErrorLineAndCountsIt) {
    LogCapture log;
    const std::uint64_t before = base::CaughtCount();
    base::Error("an ordinary error");
    EXPECT_EQ(base::CaughtCount(), before) << "an error of its own is no caught exception";
    base::Caught("Update of {} failed: {}", "Root/Knight", "bad index");
    EXPECT_EQ(base::CaughtCount(), before + 1);
    EXPECT_EQ(base::LastCaught(), "Update of Root/Knight failed: bad index");
    EXPECT_EQ(log.errors, (std::vector<std::string>{"an ordinary error", "Update of Root/Knight failed: bad index"}));
}

}  // namespace
