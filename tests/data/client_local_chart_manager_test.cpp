// The chart cache: texts survive a restart, a byte-order mark is dropped, and a new archive replaces the
// old one whole or not at all.

#include <gtest/gtest.h>

#include "base/log_capture.h"
#include "data/client_local_chart_manager.h"
#include "data/data_fixture.h"

namespace Varnholt {
namespace {

using ClientLocalChartManagerTest = test::DataFixture;

TEST_F(ClientLocalChartManagerTest, AnArchiveSurvivesARestart) {
    std::string error;
    // Each text is cached under the bare file name, so the charts/ folder is no part of the key
    // used to read it back.
    ASSERT_TRUE(ClientLocalChartManager::SaveArchive(
        {WriteFile("charts/Item.json", "\xEF\xBB\xBF[{\"ItemID\": 1}]"), WriteFile("charts/Skill.json", "[]")}, "7",
        error))
        << error;
    // Reopening also renews the preferences and encrypted pointers, so the checks below read what
    // reached the disk.
    OpenStores(folder.root);
    EXPECT_EQ(ClientLocalChartManager::GetLocalChartData("Item.json"), "[{\"ItemID\": 1}]");
    EXPECT_EQ(ClientLocalChartManager::GetLocalChartData("Skill.json"), "[]");
    EXPECT_EQ(ClientLocalChartManager::GetLocalChartData("Never.json"), "");
    EXPECT_EQ(encrypted->GetString(ClientLocalChartManager::kChartVersionKey), "7");
    // What lies on disk is sealed.
    EXPECT_EQ(preferences->GetString("Item.json").find("ItemID"), std::string::npos);

    // The version is stored as well, but must not turn up as a third text.
    ChartTexts texts = ClientLocalChartManager::CachedTexts();
    EXPECT_EQ(texts.size(), 2u);
    EXPECT_TRUE(texts.contains("Item.json"));
}

TEST_F(ClientLocalChartManagerTest, SingleSaveKeepsTheLatestTextAndReturnsItWithoutBlanks) {
    std::filesystem::path file = WriteFile("Item.json", "[ 1 ]");
    ClientLocalChartManager::SaveLocalChartData("Item.json", file);
    WriteFile("Item.json", "[ {\"a\":\n 2} ]");
    // The returned text has its whitespace removed, while the cache keeps the file's text as it
    // was read, line break included.
    EXPECT_EQ(ClientLocalChartManager::SaveLocalChartData("Item.json", file), "[{\"a\":2}]");
    EXPECT_EQ(ClientLocalChartManager::GetLocalChartData("Item.json"), "[ {\"a\":\n 2} ]");
    // Unicode spaces and a byte-order mark inside go too; other characters stay whole.
    WriteFile("Item.json", "[\xC2\xA0\"\xE3\x80\x80\xEF\xBB\xBF\xE2\x80\xA8\xEB\xB0\x98\"]");
    // Four characters go: U+00A0, U+3000, U+FEFF and U+2028. The three bytes left form one
    // character, so blanks have to be matched as whole sequences and not byte by byte.
    EXPECT_EQ(ClientLocalChartManager::SaveLocalChartData("Item.json", file), "[\"\xEB\xB0\x98\"]");
    // An unreadable file throws here, whereas SaveArchive returns false and fills in the error.
    EXPECT_THROW(ClientLocalChartManager::SaveLocalChartData("Gone.json", data / "gone.json"), std::runtime_error);
}

TEST_F(ClientLocalChartManagerTest, AFailureMidwayLeavesTheOldCacheWhole) {
    std::string error;
    ASSERT_TRUE(ClientLocalChartManager::SaveArchive(
        {WriteFile("old/Item.json", "old item"), WriteFile("old/Skill.json", "old skill")}, "1", error));

    // The second file can't be read: the first one's new text must not be stored either.
    std::vector<std::filesystem::path> files = {WriteFile("new/Item.json", "new item"), data / "new/Missing.json",
                                                WriteFile("new/Skill.json", "new skill")};
    {
        LogCapture log;
        EXPECT_FALSE(ClientLocalChartManager::SaveArchive(files, "2", error));
        EXPECT_NE(error.find("Missing.json"), std::string::npos) << error;
    }
    // The first pass reads the stores still open and the second reads them reopened from disk, so
    // a partial change would show in either place. The version has to stay "1" as well, or the old
    // texts would pass for the new archive.
    for (bool restarted : {false, true}) {
        SCOPED_TRACE(restarted);
        if (restarted) OpenStores(folder.root);
        EXPECT_EQ(ClientLocalChartManager::GetLocalChartData("Item.json"), "old item");
        EXPECT_EQ(ClientLocalChartManager::GetLocalChartData("Skill.json"), "old skill");
        EXPECT_EQ(encrypted->GetString(ClientLocalChartManager::kChartVersionKey), "1");
    }
}

TEST_F(ClientLocalChartManagerTest, ShippedTablesComeFromTheContentsLocalChartFolder) {
    // ReadJsonData looks in the content folder and not in the cache, so nothing is saved first.
    folder.WriteLoose("LocalChart", {{"ProhibitedWord.json", engine::test::PackageFolder::Bytes("[]")}});
    EXPECT_EQ(ClientLocalChartManager::ReadJsonData("ProhibitedWord.json"), "[]");
    LogCapture log;
    // An absent table gives an empty text and one logged error, with no exception.
    EXPECT_EQ(ClientLocalChartManager::ReadJsonData("Missing.json"), "");
    EXPECT_EQ(log.errors.size(), 1u);
}

}  // namespace
}  // namespace Varnholt
