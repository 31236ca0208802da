// Sprite variation names, sprites by package and name, file titles and comparisons, and the general
// nickname check.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/assets/asset_bundle_manager.h"
#include "app/util/nickname_check.h"
#include "app/util/resource_names.h"
#include "base/log_capture.h"
#include "engine/assets/asset_store.h"
#include "engine/core/application.h"
#include "engine/host/program_folder.h"
#include "engine/platform/temp_folder.h"

namespace Varnholt {
namespace {

// The bundle manager is installed on the application before the first lookup. The lookup's result
// is checked twice: the optional must hold a value, and the sprite inside it must also test true.
TEST(ResourceNamesTest, SpritesComeFromTheirPackageByName) {
    engine::Application app;
    AssetBundleManager::Install(app, engine::AssetStore::ContentBesideProgram(engine::ProgramFolder() / "game-tests"));
    std::optional<engine::Sprite> tab = Util::GetSpriteOnAssetBundle("ContentResources/GlobalContent", "Tab_Selected");
    ASSERT_TRUE(tab);
    EXPECT_TRUE(*tab);
    // Capturing starts only after the successful lookup, so the two errors counted below belong to
    // the two failures: an unknown sprite in a known package, then a known sprite name in an
    // unknown package.
    LogCapture log;
    EXPECT_FALSE(Util::GetSpriteOnAssetBundle("ContentResources/GlobalContent", "No_Such_Sprite"));
    EXPECT_FALSE(Util::GetSpriteOnAssetBundle("No/Package", "Tab_Selected"));
    EXPECT_EQ(log.errors.size(), 2u);
}

TEST(ResourceNamesTest, SpriteVariationName) {
    struct Case {
        const char* name;
        const char* variation;
    };
    // Names are split at underscores and the first piece that reads as a whole number becomes {0}.
    // "Hero__-1_" splits into "Hero", "", "-1" and "", and joining them again keeps both
    // underscores after "Hero" and the one at the end.
    const Case cases[] = {
        {"Morvaine_03_Body", "Morvaine_{0}_Body"},
        {"A_1_2", "A_{0}_2"},  // only the first number piece
        {"12_Arm", "{0}_Arm"},
        {"Hero_Body", "Hero_Body"},
        {"Hero__-1_", "Hero__{0}_"},  // empty pieces kept; a signed piece is a number
        {"Hero_1a", "Hero_1a"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Util::GetSpriteVariationName(c.name), c.variation) << c.name;
}

TEST(ResourceNamesTest, FileTitleAndCompare) {
    EXPECT_EQ(Util::GetFileTitle("charts/Item.json"), "Item");
    EXPECT_EQ(Util::GetFileTitle("Item"), "Item");
    EXPECT_EQ(Util::GetResourceBundleTag(nullptr), "");

    // A folder of its own, since other test runs may share the machine's temporary folder.
    engine::test::TempFolder folder;
    const std::filesystem::path& dir = folder.Path();
    // With an empty path the files below would land in the working directory, so the test stops
    // here.
    ASSERT_FALSE(dir.empty());
    // The stream is a temporary that closes at the end of its statement, so the bytes are on disk
    // before the path is returned and compared.
    auto write = [&](const char* name, const char* bytes) {
        std::ofstream(dir / name, std::ios::binary) << bytes;
        return (dir / name).string();
    };
    // "abce" has the same length as "abcd" and differs in its last byte, while "abc" is a prefix
    // of it. A comparison of lengths alone, or of the shared bytes alone, would miss one of the
    // two.
    std::string a = write("a", "abcd"), same = write("b", "abcd"), other = write("c", "abce"),
                shorter = write("d", "abc");
    EXPECT_TRUE(Util::FileCompare(a, a));
    EXPECT_TRUE(Util::FileCompare(a, same));
    EXPECT_FALSE(Util::FileCompare(a, other));
    EXPECT_FALSE(Util::FileCompare(a, shorter));
    EXPECT_ANY_THROW(Util::FileCompare(a, (dir / "missing").string()));
}

TEST(ResourceNamesTest, NicknameCheck) {
    std::string message;
    // Cleared before each check, so a message left by an earlier bad name cannot satisfy a later
    // expectation.
    auto check = [&](const char* name) {
        message.clear();
        return Util::CheckNickName(name, [&](const std::string& text) { message = text; });
    };
    EXPECT_TRUE(check("abc"));
    EXPECT_TRUE(message.empty());
    EXPECT_TRUE(check("\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80"));  // three Hangul syllables are three characters
    // Two characters are too few and 26 too many, and a space is refused at any length. With the
    // accepted names of 3 and 25 characters this fixes both limits.
    for (const char* bad : {"", "ab", "a bc", "abcdefghijklmnopqrstuvwxyz"}) {
        EXPECT_FALSE(check(bad)) << bad;
        EXPECT_FALSE(message.empty()) << bad;
    }
    EXPECT_TRUE(check("abcdefghijklmnopqrstuvwxy"));  // 25
}

}  // namespace
}  // namespace Varnholt
