// Unpacking the chart archive: what lands where, and which archives are refused whole.

#include <gtest/gtest.h>

#include <fstream>

#include "base/log_capture.h"
#include "base/zip_archive.h"
#include "data/zip_manager.h"
#include "engine/platform/temp_folder.h"

namespace Varnholt {
namespace {

// Builds small archives in a temporary folder, unpacks them into out/ below it, and checks both
// the files on disk and the reason given for a refusal. Archive keeps the entries in the order
// given, which lets a test place a harmless entry ahead of a bad one, and it reuses one path, so a
// later call replaces the earlier archive. Target ends in a slash because the tests append file
// names to it directly. The extractor's fourth argument decides whether the archive is deleted,
// and with it set a refused archive goes as well.
class ZipManagerTest : public ::testing::Test {
protected:
    std::string Archive(const std::vector<std::pair<std::string, std::string>>& entries) {
        base::ZipWriter writer;
        for (const auto& [name, text] : entries) writer.Add(name, text);
        std::string path = (temp / "charts.zip").string();
        std::string error;
        EXPECT_TRUE(writer.WriteFile(path, &error)) << error;
        return path;
    }
    std::string Target() const { return (temp / "out").string() + "/"; }

    engine::test::TempFolder temp;
};

TEST_F(ZipManagerTest, UnpacksFilesAndFoldersBelowTheTargetAndDeletesTheArchive) {
    std::string zip = Archive({{"Item.json", "[1]"}, {"sub/", ""}, {"sub/Skill.json", "[2]"}, {"notes.txt", "x"}});
    ASSERT_TRUE(ZipManager::UnZipFiles(zip, Target(), "", true));
    EXPECT_FALSE(std::filesystem::exists(zip));
    std::ifstream skill(Target() + "sub/Skill.json");
    std::string text((std::istreambuf_iterator<char>(skill)), {});
    EXPECT_EQ(text, "[2]");
    // The two JSON lists cover only the top folder, so sub/Skill.json is absent as well as
    // notes.txt. GenerateFileList goes into subfolders and takes any file type.
    EXPECT_EQ(ZipManager::GenerateFileList_JustJsonDataName(Target()), std::vector<std::string>{"Item.json"});
    EXPECT_EQ(ZipManager::GenerateFileList_JustJsonDataPath(Target()),
              std::vector<std::string>{Target() + "Item.json"});
    EXPECT_EQ(ZipManager::GenerateFileList(Target()),
              (std::vector<std::string>{Target() + "Item.json", Target() + "notes.txt", Target() + "sub/Skill.json"}));
}

TEST_F(ZipManagerTest, MissingOrEmptyArchive) {
    std::string why;
    EXPECT_FALSE(ZipManager::UnZipFiles((temp / "none.zip").string(), Target(), "", true, &why));
    EXPECT_NE(why.find("none.zip"), std::string::npos) << why;
    // The writer makes no file for no entries, so the bare end record is written by hand.
    std::string zip = (temp / "empty.zip").string();
    // The end record of a zip is 22 bytes: a 4-byte signature and 18 more, here zero, so it counts
    // no entries. The temporary stream closes at the end of the statement, before the archive is
    // opened.
    std::ofstream(zip, std::ios::binary) << std::string("PK\x05\x06", 4) << std::string(18, '\0');
    // An archive without entries counts as success, and with false as the fourth argument it stays
    // on disk.
    EXPECT_TRUE(ZipManager::UnZipFiles(zip, Target(), "", false));
    EXPECT_TRUE(std::filesystem::exists(zip));
}

TEST_F(ZipManagerTest, AnArchiveNamingAPlaceOutsideTheTargetWritesNothing) {
    // A parent step, an absolute path, a parent step hidden behind a folder, and a backslash form.
    // From out/, "a/../../x.json" goes down one and up two, landing beside out/, the same place as
    // "../x.json"; the check on temp / "x.json" looks there.
    for (std::string bad : {"../x.json", "/tmp/varnholt-escape.json", "a/../../x.json", "..\\x.json"}) {
        SCOPED_TRACE(bad);
        LogCapture log;
        // The harmless entry comes first: refusing must happen before anything is written.
        std::string zip = Archive({{"Item.json", "[1]"}, {bad, "evil"}});
        std::string why;
        EXPECT_FALSE(ZipManager::UnZipFiles(zip, Target(), "", true, &why));
        // Refusal deletes the archive too, so the same file is not picked up again.
        EXPECT_FALSE(std::filesystem::exists(zip));
        EXPECT_FALSE(std::filesystem::exists(Target() + "Item.json"));
        EXPECT_FALSE(std::filesystem::exists(temp / "x.json"));
        EXPECT_FALSE(std::filesystem::exists("/tmp/varnholt-escape.json"));
        // The caller reports the failure; the extractor only says why.
        EXPECT_TRUE(log.errors.empty());
        EXPECT_NE(why.find("outside the target"), std::string::npos) << why;
        EXPECT_NE(why.find(zip), std::string::npos) << why;
    }
}

TEST_F(ZipManagerTest, ATruncatedArchiveIsRefused) {
    std::string big(20000, 'a');
    // 7919 % 26 is 15, so the letters advance by 15 each time: a, p, e, t and so on, through all
    // 26 before repeating.
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>('a' + (i * 7919) % 26);
    std::string zip = Archive({{"Item.json", big}, {"Skill.json", big}});
    // A zip keeps its directory at the end, so each of these cuts loses at least part of it, even
    // the one that keeps 98 percent.
    for (double keep : {0.3, 0.6, 0.98}) {
        SCOPED_TRACE(keep);
        // Read again in each pass. Only the shortened copy is handed to the extractor, which
        // deletes it, so the full archive remains for the next cut.
        std::ifstream in(zip, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        in.close();
        std::string cut = (temp / "cut.zip").string();
        std::ofstream(cut, std::ios::binary) << bytes.substr(0, static_cast<std::size_t>(bytes.size() * keep));
        LogCapture log;
        std::string why;
        EXPECT_FALSE(ZipManager::UnZipFiles(cut, Target(), "", true, &why));
        EXPECT_FALSE(std::filesystem::exists(cut));
        EXPECT_TRUE(log.errors.empty());
        // The reason names the archive by its full path, so a caller can report it as it is.
        EXPECT_NE(why.find(cut), std::string::npos) << why;
    }
}

}  // namespace
}  // namespace Varnholt
