// Preferences survive a reopen, and a damaged store is kept aside while defaults are served.

#include "engine/platform/preferences.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "base/log.h"
#include "engine/platform/temp_folder.h"

namespace engine {
namespace {

std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path().filename());
    // Directory order is unspecified. Sorting puts "preferences.db" ahead of the longer names that
    // begin with it, so tests can rely on the index.
    std::sort(files.begin(), files.end());
    return files;
}

TEST(PreferencesTest, ABatchIsStoredWholeOrNotAtAll) {
    test::TempFolder folder;
    std::filesystem::path file = folder / "preferences.db";
    {
        Preferences prefs(file);
        prefs.SetString("a", "old a");
        prefs.SetString("b", "old b");
        // The exception comes after two changes were made in the batch. Write catches it and
        // returns false, and both the new "a" and the deletion of "b" are undone.
        EXPECT_FALSE(prefs.Write([](Preferences::Batch& batch) {
            batch.SetString("a", "new a");
            batch.DeleteKey("b");
            throw std::runtime_error("the third value could not be made");
        }));
        EXPECT_EQ(prefs.GetString("a"), "old a");
        EXPECT_TRUE(prefs.HasKey("b"));
        EXPECT_TRUE(prefs.Write([](Preferences::Batch& batch) {
            batch.SetString("a", "new a");
            batch.DeleteKey("b");
            batch.SetInt("c", 3);
        }));
    }
    // Opened afresh, so these values come from the file and not from the object that wrote them.
    Preferences prefs(file);
    EXPECT_EQ(prefs.GetString("a"), "new a");
    EXPECT_FALSE(prefs.HasKey("b"));
    EXPECT_EQ(prefs.GetInt("c"), 3);
}

TEST(PreferencesTest, ValuesSurviveReopenAndDeletes) {
    test::TempFolder folder;
    std::filesystem::path file = folder / "preferences.db";
    {
        Preferences prefs(file);
        prefs.SetInt("level", 42);
        prefs.SetInt("gold", -7);
        prefs.SetFloat("volume", 0.35f);
        prefs.SetString("name", "Aster \xe2\x98\x85");
        prefs.SetString("gone", "x");
        prefs.SetInt("level", 43);  // overwrite
        prefs.DeleteKey("gone");
        // Deleting a key that doesn't exist must leave the other values alone.
        prefs.DeleteKey("never-set");
    }
    {
        Preferences prefs(file);
        EXPECT_EQ(prefs.GetInt("level"), 43);
        EXPECT_EQ(prefs.GetInt("gold"), -7);
        EXPECT_EQ(prefs.GetFloat("volume"), 0.35f);
        EXPECT_EQ(prefs.GetString("name"), "Aster \xe2\x98\x85");
        EXPECT_FALSE(prefs.HasKey("gone"));
        EXPECT_EQ(prefs.GetString("gone", "fallback"), "fallback");
        // A key of another type reads as the fallback.
        EXPECT_EQ(prefs.GetInt("name", 5), 5);
        EXPECT_EQ(prefs.GetString("level", "none"), "none");
        EXPECT_EQ(prefs.GetFloat("missing", 1.5f), 1.5f);
        prefs.Save();
        // No Save follows, so the reopen below shows that the clearing reaches the file without
        // one.
        prefs.DeleteAll();
        EXPECT_FALSE(prefs.HasKey("level"));
    }
    Preferences prefs(file);
    EXPECT_FALSE(prefs.HasKey("level"));
    EXPECT_FALSE(prefs.HasKey("name"));
}

// One way to ruin a store. The name becomes part of the test name, so it must be unique and hold
// only letters, digits or underscores.
struct Damage {
    const char* name;
    void (*spoil)(const std::filesystem::path& file);
};

// Truncates first, so nothing of the former store is left, not even its header.
void WriteGarbage(const std::filesystem::path& file) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "this is not a database at all, just some text";
}

// Keeps the header, so the file still claims to be a database, and scribbles over the pages behind it.
void CorruptPages(const std::filesystem::path& file) {
    // Opening for both reading and writing keeps the existing content; opening for output alone
    // would empty the file.
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    // Bytes 0 to 99 stay and the 4000 bytes from 100 to 4099 are overwritten.
    out.seekp(100);
    std::string noise(4000, '\xA5');
    out.write(noise.data(), static_cast<std::streamsize>(noise.size()));
}

class DamagedPreferencesTest : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedPreferencesTest, IsSetAsideAndDefaultsAreServed) {
    test::TempFolder folder;
    std::filesystem::path file = folder / "preferences.db";
    {
        Preferences prefs(file);
        // Fifty values of 100 characters make 5000 characters of text, so the store has real
        // content for the damage to hit.
        for (int i = 0; i < 50; ++i) prefs.SetString(fmt::format("key{}", i), std::string(100, 'v'));
    }
    GetParam().spoil(file);
    // Measured after the damage and before the reopen, to show later that the file set aside is
    // this one, whole.
    std::uintmax_t damagedSize = std::filesystem::file_size(file);

    std::vector<std::string> warnings;
    // The sink refers to the local list, so it is removed before the first assertion that could
    // leave the test early. Other log levels are ignored.
    int sink = base::AddLogSink([&](base::LogLevel level, std::string_view text) {
        if (level == base::LogLevel::Warning) warnings.emplace_back(text);
    });
    {
        Preferences prefs(file);
        EXPECT_FALSE(prefs.HasKey("key1"));
        EXPECT_EQ(prefs.GetInt("key1", 9), 9);
        // The store that replaces the damaged one must also take writes; the last line of the test
        // reopens it to check.
        prefs.SetInt("fresh", 1);
    }
    base::RemoveLogSink(sink);

    // Stops the test here on a wrong count, because the next line reads the first entry.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("damaged"), std::string::npos) << warnings[0];
    std::vector<std::filesystem::path> files = FilesIn(folder.Path());
    // Exactly the new store and the damaged copy: any other file left in the folder would fail
    // this.
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0], "preferences.db");
    EXPECT_TRUE(files[1].string().starts_with("preferences.db.damaged-")) << files[1];
    EXPECT_EQ(std::filesystem::file_size(folder / files[1].string()), damagedSize);
    EXPECT_EQ(Preferences(file).GetInt("fresh"), 1);
}

// Each kind of damage runs as its own test, named after the field in its parameter.
INSTANTIATE_TEST_SUITE_P(Kinds, DamagedPreferencesTest,
                         ::testing::Values(Damage{"NotADatabase", WriteGarbage}, Damage{"CorruptPages", CorruptPages}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PreferencesTest, SecondDamageNeverOverwritesTheFirst) {
    test::TempFolder folder;
    std::filesystem::path file = folder / "preferences.db";
    WriteGarbage(file);
    { Preferences prefs(file); }
    // Ruins the replacement store, so a second file has to be set aside next to the first.
    WriteGarbage(file);
    { Preferences prefs(file); }
    // The current store and two damaged copies. Two would mean that the second copy took the name
    // of the first.
    EXPECT_EQ(FilesIn(folder.Path()).size(), 3u);
}

}  // namespace
}  // namespace engine
