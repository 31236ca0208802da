// The chart archive the build ships loads whole through the real loaders.

#include <gtest/gtest.h>

#include <unistd.h>

#include "base/zip_archive.h"
#include "data/charts/chart_tables.h"

namespace Varnholt {
namespace {

// Reads each entry of chart.zip into a map from name to text, checks it against the names
// ChartFiles() lists, then passes it to LoadCharts, which fills the rules, the stat bases and the
// tables. The archive is found from the running program's own path, so out/tests/game reads
// out/content/chart.zip whatever the working directory.
std::filesystem::path ContentFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

TEST(ShippedChartsTest, EveryTableLoads) {
    std::string error;
    auto archive = base::ZipArchive::Open(ContentFolder() / "chart.zip", &error);
    ASSERT_TRUE(archive) << error;
    ChartTexts texts;
    for (const std::string& entry : archive->Entries()) {
        auto text = archive->ReadText(entry, &error);
        ASSERT_TRUE(text) << error;
        texts.emplace(entry, *text);
    }
    for (std::string_view file : ChartFiles()) EXPECT_TRUE(texts.contains(file)) << file;
    GameRules rules;
    std::map<StatType, double> statBases;
    ChartLoadResult result = LoadCharts(texts, nullptr, {&rules, &statBases});
    ASSERT_TRUE(result.Ok()) << result.error->what();
    EXPECT_NE(result.tables->Get<SkillLocalChart>(), nullptr);
    EXPECT_EQ(statBases.size(), 47u);
}

}  // namespace
}  // namespace Varnholt
