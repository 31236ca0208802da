// Encrypted values are unreadable in the raw store, round-trip, and sit under a key only the user can read.

#include "engine/platform/encrypted_preferences.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "engine/platform/preferences.h"
#include "engine/platform/temp_folder.h"

namespace engine {
namespace {

// Both iterators read raw stream buffer characters, so no byte is skipped. A file that can't be
// opened gives an empty string, not an error.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

unsigned Mode(const std::filesystem::path& file) {
    // Zeroed first, so a failed stat gives mode 0 and the 0600 comparison fails instead of reading
    // leftover memory.
    struct stat info {};
    ::stat(file.c_str(), &info);
    // Drops the file type bits: a regular file with mode 0100600 comes back as 0600.
    return info.st_mode & 07777;
}

// The folder is declared first because both paths are built from it. Stores opened in a test body
// are locals, so they close before the folder is removed.
class EncryptedPreferencesTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    std::filesystem::path storeFile = folder / "preferences.db";
    std::filesystem::path keyFile = folder / "secret.key";
    const std::string secret = "token-5f2c9a-very-secret";
};

TEST_F(EncryptedPreferencesTest, ValuesRoundTripAndAreNotInTheRawStore) {
    {
        Preferences store(storeFile);
        EncryptedPreferences secure(store, keyFile);
        secure.SetString("session", secret);
        secure.SetString("other", secret);
        EXPECT_EQ(secure.GetString("session"), secret);
        // Each value has its own nonce, so equal values don't look alike.
        EXPECT_NE(store.GetString("session"), store.GetString("other"));
        EXPECT_EQ(store.GetString("session").find(secret), std::string::npos);
        // Saved, and then closed by the end of the scope, so the bytes read next come from a
        // finished file.
        store.Save();
    }
    std::string raw = ReadFile(storeFile);
    EXPECT_NE(raw.find("session"), std::string::npos);  // the key name is stored as it is
    EXPECT_EQ(raw.find(secret), std::string::npos);
    EXPECT_EQ(Mode(keyFile), 0600u);
    EXPECT_EQ(std::filesystem::file_size(keyFile), EncryptedPreferences::kKeySize);

    // A second pair of objects has to take the key from the file, which shows that nothing
    // depended on memory of the first pair.
    Preferences store(storeFile);
    EncryptedPreferences secure(store, keyFile);
    EXPECT_EQ(secure.GetString("session"), secret);
    EXPECT_TRUE(secure.HasKey("other"));
    EXPECT_EQ(secure.GetString("missing", "none"), "none");
}

TEST_F(EncryptedPreferencesTest, TamperedOrMovedValueReadsAsAbsent) {
    Preferences store(storeFile);
    {
        EncryptedPreferences secure(store, keyFile);
        secure.SetString("a", secret);
    }
    std::string sealed = store.GetString("a");
    store.SetString("b", sealed);  // copied to another key
    std::string flipped = sealed;
    // The replacement always differs from the old character: 'A' becomes 'B' and anything else
    // becomes 'A'. Writing one fixed letter could leave the value unchanged.
    flipped[flipped.size() / 2] = flipped[flipped.size() / 2] == 'A' ? 'B' : 'A';
    store.SetString("c", flipped);
    store.SetString("d", "not base64 at all!");

    EncryptedPreferences secure(store, keyFile);
    EXPECT_EQ(secure.GetString("a"), secret);
    // All three must look like missing keys: "b" holds a value that opens under "a" but not under
    // its own name, "c" has one altered character and "d" can't be decoded.
    for (const char* key : {"b", "c", "d"}) {
        EXPECT_EQ(secure.GetString(key, "absent"), "absent") << key;
        EXPECT_FALSE(secure.HasKey(key)) << key;
    }
}

TEST_F(EncryptedPreferencesTest, BadKeyFileIsSetAsideAndReplaced) {
    Preferences store(storeFile);
    { EncryptedPreferences(store, keyFile).SetString("a", secret); }
    // Read while the old key is still in place, because opening the store again below replaces it.
    std::string oldKey = ReadFile(keyFile);
    ::chmod(keyFile.c_str(), 0644);

    // The key bytes are intact here; mode 0644 alone is enough to have the file rejected.
    EncryptedPreferences secure(store, keyFile);
    EXPECT_EQ(Mode(keyFile), 0600u);
    EXPECT_NE(ReadFile(keyFile), oldKey);
    EXPECT_EQ(secure.GetString("a", "lost"), "lost");  // sealed under the old key

    // The end of the set-aside name isn't fixed, so the file is found by its prefix. It must still
    // hold the old key bytes, and there must be exactly one.
    int asideCount = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        if (entry.path().filename().string().starts_with("secret.key.rejected-")) {
            ++asideCount;
            EXPECT_EQ(ReadFile(entry.path()), oldKey);
        }
    }
    EXPECT_EQ(asideCount, 1);
}

}  // namespace
}  // namespace engine
