// The local stand-ins of the analytics and attribution services: what a line of the report file holds,
// the attribution key check, and reports that come in a later frame, never inside the call.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/json_value.h"
#include "base/log_capture.h"
#include "engine/core/application.h"
#include "engine/platform/manual_clock.h"
#include "engine/platform/temp_folder.h"
#include "sdk/reporting/local_analytics_service.h"
#include "sdk/reporting/local_attribution_service.h"
#include "sdk/reporting/report_log.h"

namespace Varnholt::local_reporting_services_test {

// Runs the local analytics and attribution services on an application that has a manual clock and
// a report log in a temporary folder. What the services report is read back from the file and
// parsed, so the tests compare JSON members and not raw text. Attribution has an order to keep:
// InitSDK with a well-formed key, then StartSDK, and only then do events reach the file, while the
// conversion report waits for the next frame.
class LocalReportingTest : public ::testing::Test {
protected:
    LocalReportingTest() {
        // No test moves this clock, so the time in a line is known exactly. The half second shows
        // that fractions are kept.
        app.ProvideService<engine::Clock>(std::make_shared<engine::ManualClock>(1700000000.5));
        ReportLog::Install(app, folder / "reports.jsonl");
    }

    // A file that was never created gives an empty list, because the first getline fails at once.
    // A line that doesn't parse fails the test and is left out of the result.
    std::vector<base::JsonValue> Lines() {
        std::vector<base::JsonValue> lines;
        std::ifstream in(folder / "reports.jsonl");
        for (std::string line; std::getline(in, line);) {
            std::optional<base::JsonValue> value = base::JsonValue::Parse(line, "report line");
            EXPECT_TRUE(value) << line;
            if (value) lines.push_back(*value);
        }
        return lines;
    }
    // Gives the member as JSON text, so a string comes back with its quotes. A null member gives
    // "null" and an absent one "<missing>", which keeps the two apart.
    static std::string Member(const base::JsonValue& line, std::string_view key) {
        std::optional<base::JsonReader> member = line.Member(key);
        return member ? member->Dump() : "<missing>";
    }

    // Declared before the application, so the folder outlives it.
    engine::test::TempFolder folder;
    engine::Application app;
};

struct Heard : AttributionListener {
    void onConversionDataSuccess(const std::string& data) override { conversions.push_back(data); }
    std::vector<std::string> conversions;
};

TEST_F(LocalReportingTest, AnAnalyticsEventIsOneLineWithItsParametersInOrder) {
    LocalAnalyticsService analytics(app);
    analytics.LogEvent("log_game_connect", {});
    analytics.SetUserId("member-7");
    // The three values cover no value, text that needs escaping, and empty text, which has to stay
    // "" and not turn into null. The user id set just before applies from this line on; the first
    // line keeps a null user.
    analytics.LogEvent("log_nick",
                       {{"nick_before", std::nullopt}, {"nick_after", "Ael \"the\" Bold"}, {"in_date", ""}});

    std::vector<base::JsonValue> lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(Member(lines[0], "kind"), R"("analytics")");
    EXPECT_EQ(Member(lines[0], "time"), "1700000000.5");
    EXPECT_EQ(Member(lines[0], "user"), "null");
    EXPECT_EQ(Member(lines[1], "event"), R"("log_nick")");
    EXPECT_EQ(Member(lines[1], "user"), R"("member-7")");
    EXPECT_EQ(Member(lines[1], "params"), R"({"nick_before":null,"nick_after":"Ael \"the\" Bold","in_date":""})");
}

TEST_F(LocalReportingTest, AttributionStartsWithAGoodKeyAndReportsInALaterFrame) {
    auto heard = std::make_shared<Heard>();
    LocalAttributionService attribution(app);
    // Sent without a login_type, unlike the event after the start, so the parameters of the one
    // line left show which event was written.
    attribution.SendEvent("af_login", {{"af_login", "af_success"}});
    attribution.InitSDK("VarnholtLocalReport001", "", heard);
    attribution.StartSDK();
    EXPECT_TRUE(heard->conversions.empty()) << "never inside the call";
    // Sent after the start but before any frame: events needn't wait for the conversion report.
    attribution.SendEvent("af_login", {{"af_login", "af_success"}, {"login_type", "google"}});
    app.Frame(1.0 / 60.0);
    EXPECT_EQ(heard->conversions, std::vector<std::string>{R"({"status":"organic"})"});

    std::vector<base::JsonValue> lines = Lines();
    ASSERT_EQ(lines.size(), 1u) << "the event before the start is dropped";
    EXPECT_EQ(Member(lines[0], "kind"), R"("attribution")");
    EXPECT_EQ(Member(lines[0], "params"), R"({"af_login":"af_success","login_type":"google"})");
}

TEST_F(LocalReportingTest, AMalformedKeyLeavesAttributionOff) {
    auto heard = std::make_shared<Heard>();
    LogCapture log;
    // The keys are an empty one, a short one, one of the accepted length of 22 characters but with
    // a "!", and one of 23 characters. The frame in each pass gives a wrongly started service its
    // chance to report.
    for (const char* key : {"", "short", "VarnholtLocalReport00!", "VarnholtLocalReport0011"}) {
        LocalAttributionService attribution(app);
        attribution.InitSDK(key, "", heard);
        attribution.StartSDK();
        attribution.SendEvent("af_ad_shop", {{"af_ad_shop", "af_success"}});
        app.Frame(1.0 / 60.0);
    }
    EXPECT_TRUE(heard->conversions.empty());
    EXPECT_TRUE(Lines().empty());
    // One error for each key, in the order tried, so index 2 belongs to the key with the "!".
    ASSERT_EQ(log.errors.size(), 4u);
    EXPECT_NE(log.errors[2].find("\"VarnholtLocalReport00!\""), std::string::npos) << log.errors[2];
}

TEST_F(LocalReportingTest, AGoneListenerHearsNothing) {
    LocalAttributionService attribution(app);
    auto heard = std::make_shared<Heard>();
    attribution.InitSDK("VarnholtLocalReport001", "", heard);
    attribution.StartSDK();
    // Lets go of the listener between the start and the frame that would bring its report. Nothing
    // is checked afterwards: the test passes if the frame runs to its end.
    heard.reset();
    app.Frame(1.0 / 60.0);
}

}  // namespace Varnholt::local_reporting_services_test
