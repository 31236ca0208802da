/*
 * Puts a live application under a test and lets the test alone move it on. The HTTP client and
 * clock go in as services, and the client is polled in the Results phase, so scripted replies
 * travel through frames that Frames or Seconds step. Send collects parsed replies, while the
 * server manager's links record quits and dialogs.
 */
#pragma once
// A fresh application with a scripted HTTP client, a hand-moved clock and the server client alive.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/json_record.h"
#include "data/local_string_manager.h"
#include "data/string_local_chart.h"
#include "data/table_manager.h"
#include "engine/core/application.h"
#include "engine/platform/manual_clock.h"
#include "net/orv_server_manager.h"
#include "net/scripted_http_client.h"

namespace Varnholt::test {

/// A reply record as every endpoint's begins, with one value of its own.
struct TestResponse {
    int error_code = 0;
    std::string error_message;
    std::string game_message;
    std::string value;
};
// Lists the fields by name for code that walks the struct; a field added above must be added here
// too, or that code will not see it.
BOOST_DESCRIBE_STRUCT(TestResponse, (), (error_code, error_message, game_message, value))

class ServerFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;
    static constexpr const char* kStrings =
        R"([{"LocalstringID":"Notice_Kick_Countdown","ko":"{0}","en":"{0}","ja":"{0}","zhcht":"{0}","pt":"{0}"}])";

    // app is built by its member initialiser before this body runs, so the Instance() calls below
    // already have an application.
    ServerFixture() {
        app->ProvideService<engine::HttpClient>(http);
        app->ProvideService<engine::Clock>(clock);
        app->AddSystem(engine::Phase::Results, [this] { http->Poll(); });
        auto strings = std::make_shared<StringLocalChart>();
        strings->SetLocalData_Json(kStrings, "test strings");
        TableManager::Instance()->Register(strings);
        LocalStringManager::Instance();
        server = OrvServerManager::Instance().GetIfAlive();
        server->links.quitGame = [this] { ++quits; };
        server->links.showCheckDialog = [this](const std::string& text, bool) { checkDialogs.push_back(text); };
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) app->Frame(kFrame);
    }
    // Adding 0.5 before the cut rounds to the nearest frame: 15.9 s gives 954.5 and so 954 frames,
    // even if the product lands a hair low.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

    /// Sends a request whose replies are collected in `replies`.
    void Send(const std::string& body, const std::string& path = "api/v1/test") {
        server->SendWebRequest<TestResponse>(server->Url(path), body,
                                             [this](TestResponse reply) { replies.push_back(reply); });
    }

    std::unique_ptr<engine::Application> app = std::make_unique<engine::Application>();
    std::shared_ptr<ScriptedHttpClient> http = std::make_shared<ScriptedHttpClient>();
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>(1'700'000'000.0);
    // Borrowed from the manager's own instance; the fixture does not delete it.
    OrvServerManager* server = nullptr;
    std::vector<TestResponse> replies;
    std::vector<std::string> checkDialogs;
    int quits = 0;
};

}  // namespace Varnholt::test
