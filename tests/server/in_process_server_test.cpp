// The in-process server as the scenario driver uses it: whole addresses, the caller's clock, a folder of
// its own that goes with it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <fmt/format.h>

#include "server/in_process_server.h"
#include "server_fixture.h"

namespace server::test {
namespace {

// Drives one server object through full web addresses without opening a socket, then checks the
// clock's day arithmetic by itself. The first test holds the time in a local variable that the
// server reads through a callback, so moving the variable moves the server's time. It finds the
// server's folder on disk, restarts the server over it, and expects the folder to vanish with the
// object.
TEST(InProcessServer, AnswersWholeAddressesOnTheCallersClock) {
    double now = 1767225600.0;
    std::filesystem::path content =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
    std::filesystem::path folder;
    {
        InProcessServer game(content, {[&] { return now; }, [](double) { return 0; }}, 1, false);
        ServerReply root = game.Answer("GET", "http://127.0.0.1:3013/", "", "");
        EXPECT_EQ(root.status, 200);
        EXPECT_EQ(root.body, "{}");
        // The clock callback captures this variable by reference, so the sign-in must be stamped
        // 1767225600 + 259200 = 1767484800.
        now += 86400 * 3;
        ServerReply signIn = game.Answer("POST", "http://127.0.0.1:3013/sdk/v1/sign-in", "",
                                         R"({"provider":9,"secret":"in-process-secret-001"})");
        EXPECT_EQ(Int(Body(signIn), "error_code"), 0);
        EXPECT_EQ(signIn.Header("server_timestamp"), fmt::format("{}", static_cast<std::int64_t>(now)));
        ServerReply address = game.Answer("POST", "http://127.0.0.1:5555/admin/v1/cdn-address-get", "", "{}");
        EXPECT_EQ(Text(Body(address), "cdn_address"), "http://127.0.0.1:5555/charts/chart.zip");
        // The folder's name carries this process's id, so a folder left by another process isn't
        // taken for this one.
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::temp_directory_path()))
            if (entry.path().filename().string().starts_with(fmt::format("varnholt-in-process-server-{}-", ::getpid())))
                folder = entry.path();
        ASSERT_FALSE(folder.empty());
        EXPECT_TRUE(std::filesystem::exists(folder / "server.db"));

        // A restart keeps the folder and what it holds: the same device signs in as the same member.
        game.Restart();
        ServerReply again = game.Answer("POST", "http://127.0.0.1:3013/sdk/v1/sign-in", "",
                                        R"({"provider":9,"secret":"in-process-secret-001"})");
        EXPECT_EQ(Text(Body(again), "member_id"), Text(Body(signIn), "member_id"));
        EXPECT_EQ(game.DataFolder(), folder);
    }
    EXPECT_FALSE(std::filesystem::exists(folder));
}

// Each offset is in seconds east of UTC. At 14:00 UTC and nine hours ahead it is 23:00, so the day
// began at 15:00 UTC the day before, kDay - 32400. One hour later it is exactly midnight, which
// already belongs to the new day.
TEST(ServerClockDays, ADayStartsAtTheHostsMidnight) {
    struct Case {
        double now;
        int offset;
        double start;
    };
    constexpr double kDay = 1767225600.0;  // 2026-01-01 00:00 UTC
    for (const Case& c :
         {Case{kDay + 1, 0, kDay}, Case{kDay - 1, 0, kDay - 86400}, Case{kDay + 14 * 3600, 9 * 3600, kDay - 9 * 3600},
          Case{kDay + 15 * 3600, 9 * 3600, kDay + 15 * 3600},
          Case{kDay + 3 * 3600, -5 * 3600, kDay - 86400 + 5 * 3600}}) {
        ManualServerClock clock(c.now, c.offset);
        EXPECT_EQ(clock.DayStart(c.now), c.start) << c.now << " " << c.offset;
        EXPECT_EQ(clock.NextDayStart(c.now), c.start + 86400) << c.now << " " << c.offset;
    }
}

}  // namespace
}  // namespace server::test
