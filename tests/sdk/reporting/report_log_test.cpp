// The report file: bounded by its limit across rotations, one well-formed JSON object a line, and a
// file that can't be written or a line too long dropped without harm.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "base/json_value.h"
#include "engine/platform/temp_folder.h"
#include "sdk/reporting/report_log.h"

namespace Varnholt::report_log_test {

// Appends lines to a ReportLog with a small limit and reads back its current file and the older
// one that rotation leaves. The limit counts each line's break and whatever the file already held,
// and a line that can't be kept makes Append return false.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(ReportLogTest, RotationKeepsBothFilesWithinTheLimitAndEveryLineWhole) {
    engine::test::TempFolder folder;
    ReportLog log(folder / "reports.jsonl", 1000);
    // With its line break a line takes 54 to 56 bytes, about 11,000 in all, so the log rotates
    // many times. At 56 bytes, 17 lines make 952 bytes and an 18th would pass 1000.
    for (int i = 0; i < 200; ++i)
        ASSERT_TRUE(log.Append(R"({"kind":"analytics","event":"log_game_connect","n":)" + std::to_string(i) + "}"));

    ASSERT_TRUE(std::filesystem::exists(log.OlderFile()));
    EXPECT_LE(std::filesystem::file_size(log.File()), 1000u);
    EXPECT_LE(std::filesystem::file_size(log.OlderFile()), 1000u);
    std::vector<std::string> older = Lines(log.OlderFile());
    std::vector<std::string> current = Lines(log.File());
    ASSERT_FALSE(current.empty());
    for (const auto* lines : {&older, &current})
        for (const std::string& line : *lines) EXPECT_TRUE(base::JsonValue::Parse(line, "report line")) << line;
    EXPECT_NE(current.back().find(R"("n":199)"), std::string::npos) << "the newest line is in the current file";
    // If the current file holds 17 lines, they are 183 to 199, so the older file must end with 199
    // - 17 = 182. The closing brace keeps a longer number from matching.
    EXPECT_NE(older.back().find(R"("n":)" + std::to_string(199 - static_cast<int>(current.size())) + "}"),
              std::string::npos)
        << "the older file ends where the current one begins";
}

TEST(ReportLogTest, AFileLeftByAnEarlierRunCountsTowardsTheLimit) {
    engine::test::TempFolder folder;
    // The temporary stream closes at the end of this statement, so all 96 bytes are on disk before
    // the log opens. The next line needs 8 more, and 104 is over 100, so it goes to a new file.
    std::ofstream(folder / "reports.jsonl") << std::string(95, 'x') << '\n';
    ReportLog log(folder / "reports.jsonl", 100);
    ASSERT_TRUE(log.Append(R"({"n":1})"));
    EXPECT_EQ(Lines(log.File()), std::vector<std::string>{R"({"n":1})"});
    EXPECT_EQ(Lines(log.OlderFile()).size(), 1u);
}

TEST(ReportLogTest, TooLongLinesAndUnwritableFilesAreDropped) {
    engine::test::TempFolder folder;
    ReportLog log(folder / "reports.jsonl", 16);
    EXPECT_FALSE(log.Append(std::string(16, 'x'))) << "with its line break it would pass the limit alone";
    // 15 characters and the line break make exactly 16, which the limit still allows. The refusal
    // before it leaves the log usable.
    EXPECT_TRUE(log.Append(std::string(15, 'x')));

    ReportLog nowhere(folder / "missing" / "reports.jsonl", 1000);
    EXPECT_FALSE(nowhere.Append("{}"));
    EXPECT_FALSE(nowhere.Append("{}"));
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}

}  // namespace Varnholt::report_log_test
