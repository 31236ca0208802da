// A program killed while it writes a preference leaves the old value or the new one, never damage.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/preferences.h"
#include "temp_folder.h"

namespace engine {
namespace {

TEST(PreferencesKillTest, KilledMidWriteLeavesAWrittenValue) {
    test::TempFolder folder;
    const auto file = folder / "preferences.db";
    {
        // Stores a starting value and closes the store before the fork. From then on the fallback
        // of -1 below can only mean that the counter was lost.
        Preferences first(file);
        first.SetInt("counter", 0);
    }
    // Several kills at different moments of the child's writing loop.
    int previous = 0;
    for (int round = 0; round < 5; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Preferences store(file);
            // Continues from the stored value, so the counter grows across rounds. The loop has no
            // exit: only the kill ends the child, which therefore never returns into the test
            // runner.
            for (int value = store.GetInt("counter") + 1;; ++value) {
                store.SetInt("counter", value);
                // Lengths run from 1 to 97: value 96 gives 97 characters and value 97 gives 1. A
                // mix of old and new bytes would show up as something other than 'x'.
                store.SetString("text", std::string(static_cast<std::size_t>(value % 97) + 1, 'x'));
            }
        }
        // Waits 20 ms in the first round and 48 ms in the last.
        usleep(static_cast<useconds_t>(20000 + round * 7000));
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone before the file is opened again.
        waitpid(child, &status, 0);

        Preferences reopened(file);
        int counter = reopened.GetInt("counter", -1);
        EXPECT_GE(counter, 0) << "round " << round;
        std::string text = reopened.GetString("text");
        // An empty text passes too, since the kill may come before the first one is stored.
        EXPECT_EQ(text, std::string(text.size(), 'x'));
        EXPECT_GE(counter, previous) << "a written value went back";
        previous = counter;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
    }
    EXPECT_GT(previous, 0) << "the writer never got a value in";
}

}  // namespace
}  // namespace engine
