// The server clock: replies set it and frames move it on, the daily reset at the device's next local
// midnight, the run's start time and the last on-line time.

#include <gtest/gtest.h>

#include <filesystem>

#include "app/settings/preference_store.h"
#include "base/log_capture.h"
#include "engine/platform/encrypted_preferences.h"
#include "net/server_fixture.h"

namespace Varnholt::test {
namespace {

constexpr double k14Utc = 1768053600;  // 2026-01-10 14:00 UTC, 23:00 at UTC+9
constexpr double k15Utc = 1768057200;  // 2026-01-10 15:00 UTC, midnight at UTC+9
// One day, 86400 seconds, after k15Utc.
constexpr double kNextDay15Utc = 1768143600;
constexpr int kUtcPlus9 = 9 * 3600;

// The fixture fixes the zone at UTC+9 and records each daily reset. Tests answer requests with
// chosen time headers, run frames, and read the clock, the next reset time and the play times from
// the server object.
class ClockTest : public ServerFixture {
protected:
    ClockTest() {
        // Without a fixed offset the next local midnight would depend on the zone of the machine
        // running the tests.
        clock->SetUtcOffset(kUtcPlus9);
        // Records two values for each reset: the time passed to the handler, and the reset time
        // the server object holds while the handler runs.
        server->OnRefreshInitServer.Add(*server, [this](double passed) {
            resets.push_back(passed);
            resetSeenDuring.push_back(server->Server_DailyInit_TimeStamp());
        });
    }
    /// One reply with a callback whose headers carry these times.
    void Reply(engine::HttpHeaders headers, std::string body = "{}") {
        // A request has to be open before it can be answered. The newest one is answered, and no
        // frame is run here, so a test can place several replies within one frame.
        Send("{}");
        http->Answer(http->sent.size() - 1, ScriptedHttpClient::Ok(std::move(body), std::move(headers)));
    }
    // Both headers carry the same time, written with one decimal. That keeps the half and tenth
    // seconds the tests use; anything finer would be rounded away.
    static engine::HttpHeaders At(double serverTime) {
        return {{"server_timestamp", fmt::format("{:.1f}", serverTime)},
                {"server_utc_timestamp", fmt::format("{:.1f}", serverTime)}};
    }

    std::vector<double> resets, resetSeenDuring;
};

TEST_F(ClockTest, TheFirstReplySetsTheClockTheStartTimeAndTheNextLocalMidnight) {
    EXPECT_EQ(server->Server_DailyInit_TimeStamp(), 0);
    Frames(30);
    // 30 frames at 60 a second make half a second.
    EXPECT_NEAR(server->Server_TimeStamp(), 0.5, 1e-9) << "before any reply the clock counts from 0";
    Reply(At(k14Utc));
    Frames(1);
    // Exact equality holds after a frame has run: the frame that takes in the reply does not add
    // its own time on top.
    EXPECT_EQ(server->Server_TimeStamp(), k14Utc);
    EXPECT_EQ(server->Server_Utc_TimeStamp(), k14Utc);
    EXPECT_EQ(server->ApplicationStartTime, k14Utc);
    EXPECT_EQ(server->LastOnLineTime, -1) << "no last on-line time was ever stored";
    EXPECT_EQ(server->Server_DailyInit_TimeStamp(), k15Utc) << "23:00 local: midnight is an hour away";
    EXPECT_EQ(server->DailyStartTime(), k14Utc);
    server->SetServer_Init_TimeStamp(k15Utc);
    EXPECT_EQ(server->Server_DailyInit_TimeStamp(), kNextDay15Utc) << "at midnight itself the next one is a day on";
    Frames(60);
    EXPECT_NEAR(server->Server_TimeStamp(), k14Utc + 1.0, 1e-6);
    // The next reset time was moved by hand above, and that alone does not count as a reset.
    EXPECT_TRUE(resets.empty());
}

TEST_F(ClockTest, TheZonesOffsetAtMidnightDecidesAcrossAChangeOfDaylightSavingTime) {
    // Central European time: an hour ahead of UTC, two from 2026-03-29 01:00 UTC on.
    struct SummerTimeClock final : engine::Clock {
        double Now() const override { return 0; }
        double Steady() const override { return 0; }
        // The offset depends on the moment asked about, as in a real zone. 1774746000 is
        // 2026-03-29 01:00 UTC.
        int UtcOffsetSeconds(double now) const override { return now < 1774746000 ? 3600 : 7200; }
    };
    app->ProvideService<engine::Clock>(std::make_shared<SummerTimeClock>());
    server->SetServer_Init_TimeStamp(1774740600);  // 2026-03-29 00:30 local, still winter time
    // Midnight at two hours ahead is 22:00 UTC. Using the offset of the starting moment, one hour,
    // would give 1774825200, an hour too late.
    EXPECT_EQ(server->Server_DailyInit_TimeStamp(), 1774821600) << "the next midnight is 22:00 UTC, in summer time";
}

TEST_F(ClockTest, TheResetFiresOnceWhenAReplyPassesMidnightStrictly) {
    Reply(At(k14Utc));
    Frames(1);
    Reply(At(k15Utc));
    Frames(1);
    EXPECT_TRUE(resets.empty()) << "a time equal to the reset time is not past it";
    // This reply and the next are both past midnight and are taken in by the same frame. The first
    // moves the reset time on a day, so the second is no longer past it.
    Reply(At(k15Utc + 0.5));
    Reply(At(k15Utc + 0.6));
    Frames(1);
    ASSERT_EQ(resets.size(), 1u) << "two replies of one frame past midnight reset once";
    // Handlers are given the reset time that was passed, not the time of the reply, which was half
    // a second later.
    EXPECT_EQ(resets[0], k15Utc);
    EXPECT_EQ(resetSeenDuring[0], k15Utc) << "handlers still see the old reset time";
    EXPECT_EQ(server->Server_DailyInit_TimeStamp(), kNextDay15Utc);
    EXPECT_EQ(replies.size(), 4u);
}

TEST_F(ClockTest, TheResetRunsBeforeTheReplysOwnHandler) {
    Reply(At(k14Utc));
    Frames(1);
    // 99 can be neither result, so the check below also fails if the handler never runs.
    std::size_t resetsWhenHandled = 99;
    // Notes how many resets had been recorded when the reply reached its handler. 0 would mean the
    // handler ran on the old day's state.
    server->SendWebRequest<TestResponse>(server->Url("api/v1/test"), "{}",
                                         [&](TestResponse) { resetsWhenHandled = resets.size(); });
    http->Answer(http->sent.size() - 1, ScriptedHttpClient::Ok("{}", At(k15Utc + 1)));
    Frames(1);
    EXPECT_EQ(resetsWhenHandled, 1u);
}

TEST_F(ClockTest, AMissingOrUnreadableTimeLeavesTheClockAloneAndTheReplyIsDelivered) {
    Reply(At(k14Utc));
    Frames(1);
    // No header, a word, and "nan", which common number parsers accept as a number and which
    // therefore needs a case of its own.
    for (engine::HttpHeaders headers : {engine::HttpHeaders{}, engine::HttpHeaders{{"server_timestamp", "soon"}},
                                        engine::HttpHeaders{{"server_timestamp", "nan"}}}) {
        const double before = server->Server_TimeStamp();
        Reply(headers, R"({"value":"kept"})");
        Frames(1);
        EXPECT_NEAR(server->Server_TimeStamp(), before + 1.0 / 60.0, 1e-6) << "only the frame moved it";
        EXPECT_EQ(replies.back().value, "kept");
    }
    Reply(At(k14Utc + 60));
    Frames(1);
    EXPECT_TRUE(resets.empty()) << "no reset from a clock that fell back to 0";
}

TEST_F(ClockTest, PlayTimeGrowsByTheFrameTimeAlone) {
    Reply(At(k14Utc));
    Frames(1);
    server->SetDailyPlayTime(0.0);
    server->SetRepeatPlayTime(10.0);
    // The five replies move the server time on by 4 seconds in all. The play times must still grow
    // by just the 60 frames, one second.
    for (int i = 0; i < 5; ++i) Reply(At(k14Utc + i));
    Frames(60);
    EXPECT_NEAR(server->DailyPlayTime(), 1.0, 1e-9) << "replies add no time of their own";
    EXPECT_NEAR(server->RepeatPlayTime(), 11.0, 1e-9);
}

TEST_F(ClockTest, TheLastOnLineTimeIsReadAtTheFirstReplyAndStoredOnceAsked) {
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "net_clock_prefs";
    // Clears what an earlier run of the test may have left, so that the value read below is the
    // one written here.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    PreferenceStore::Install(*app, folder / "preferences.db", folder / "secret.key");
    // Must be written before the first reply, because that is when the last on-line time is read.
    PreferenceStore::Of(*app)->Encrypted().SetString("SaveLastOnLineTime", "1768000000");
    Reply(At(k14Utc));
    Frames(1);
    EXPECT_EQ(server->LastOnLineTime, 1768000000);
    EXPECT_TRUE(server->SavedApplicationStartTime);
    EXPECT_EQ(PreferenceStore::Of(*app)->Encrypted().GetString("SaveLastOnLineTime"), "1768000000")
        << "nothing is stored until the battle side asks";
    // Stands in for the battle side's request. The next reply then stores its own time, k14Utc +
    // 30, with one decimal.
    server->m_saveLastOnLineTime = true;
    Reply(At(k14Utc + 30));
    Frames(1);
    EXPECT_EQ(PreferenceStore::Of(*app)->Encrypted().GetString("SaveLastOnLineTime"), "1768053630.0");
    EXPECT_EQ(server->ApplicationStartTime, k14Utc) << "the start time is the run's first reply";
}

TEST_F(ClockTest, TheTimeProbeSetsOnlyTheServerTime) {
    std::optional<ServerJustGet> got;
    server->CheckTimeStamp([&](ServerJustGet reply) { got = reply; });
    ASSERT_EQ(http->sent.size(), 1u);
    EXPECT_EQ(http->sent[0].request.method, "GET");
    EXPECT_EQ(http->sent[0].request.url, "http://127.0.0.1:3013/");
    EXPECT_EQ(http->sent[0].request.headers.Get("Content-Type"), "application/json; charset=utf-8");
    // The reply carries both time headers, as an ordinary one does. Even so, the probe sets
    // neither the start time nor the next reset time, which stays 0.
    http->Answer(0, ScriptedHttpClient::Ok("{}", At(k14Utc)));
    Frames(1);
    EXPECT_TRUE(got.has_value());
    EXPECT_EQ(server->Server_TimeStamp(), k14Utc);
    EXPECT_FALSE(server->SavedApplicationStartTime);
    EXPECT_EQ(server->Server_DailyInit_TimeStamp(), 0);
}

}  // namespace
}  // namespace Varnholt::test
