// The data folder is made on demand and held by one program at a time.

#include "engine/platform/data_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <optional>

#include "engine/platform/desktop_folder.h"
#include "engine/platform/temp_folder.h"

namespace engine {
namespace {

// Opens data folders below a temporary folder to check that missing parents are made, that a
// second holder is refused and that failures name the path. The last test points the home and XDG
// variables at a temporary home and checks which default and desktop folders follow from them.
TEST(DataFolderTest, CreatesFolderAndRefusesSecondLockUntilReleased) {
    test::TempFolder temp;
    std::filesystem::path path = temp / "nested/varnholt";
    std::string error;
    std::unique_ptr<DataFolder> first = DataFolder::Open(path, error);
    ASSERT_TRUE(first) << error;
    EXPECT_TRUE(std::filesystem::is_directory(path));

    // The lock also holds against a second open within the same process.
    std::unique_ptr<DataFolder> second = DataFolder::Open(path, error);
    EXPECT_FALSE(second);
    EXPECT_NE(error.find("in use by another running Varnholt"), std::string::npos) << error;

    // Destroying the object is what releases the lock.
    first.reset();
    EXPECT_TRUE(DataFolder::Open(path, error)) << error;
}

TEST(DataFolderTest, RefusesAFolderThatCannotBeMade) {
    test::TempFolder temp;
    std::filesystem::path blocker = temp / "file";
    // The unnamed stream closes at the end of the statement, leaving a plain file, and no folder
    // can be made below a file.
    std::ofstream(blocker) << "x";
    std::string error;
    EXPECT_FALSE(DataFolder::Open(blocker / "varnholt", error));
    EXPECT_NE(error.find(blocker.string()), std::string::npos) << error;
}

// Puts an environment variable back as it was when the test ends.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : m_name(name) {
        // Copied before the variable is changed, since the pointer from getenv may not outlive
        // that.
        if (const char* old = std::getenv(name)) m_old = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (m_old) {
            ::setenv(m_name, m_old->c_str(), 1);
        } else {
            ::unsetenv(m_name);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive this object; string literals do.
    const char* m_name;
    // Empty when the variable wasn't set, in which case the destructor unsets it again.
    std::optional<std::string> m_old;
};

TEST(DataFolderTest, DefaultAndDesktopFollowTheXdgSettings) {
    test::TempFolder home;
    ScopedEnv homeEnv("HOME", home.Path().string());
    ScopedEnv configEnv("XDG_CONFIG_HOME", (home / ".config").string());
    ScopedEnv desktopEnv("XDG_DESKTOP_DIR", "");
    {
        ScopedEnv dataEnv("XDG_DATA_HOME", "/somewhere/data");
        EXPECT_EQ(DataFolder::DefaultPath(), std::filesystem::path("/somewhere/data/varnholt"));
    }
    ScopedEnv dataEnv("XDG_DATA_HOME", "");
    EXPECT_EQ(DataFolder::DefaultPath(), home / ".local/share/varnholt");

    std::filesystem::path fallback = home / "data";
    // The temporary home has no Desktop folder yet, so the fallback is returned.
    EXPECT_EQ(DesktopFolder(fallback), fallback);
    std::filesystem::create_directories(home / "Desktop");
    EXPECT_EQ(DesktopFolder(fallback), home / "Desktop");
    std::filesystem::create_directories(home / ".config");
    std::filesystem::create_directories(home / "Schreibtisch");
    // The configured folder wins over the existing Desktop, and $HOME in the entry is replaced by
    // the home path.
    std::ofstream(home / ".config/user-dirs.dirs")
        << "# written by the desktop\nXDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n";
    EXPECT_EQ(DesktopFolder(fallback), home / "Schreibtisch");
}

}  // namespace
}  // namespace engine
