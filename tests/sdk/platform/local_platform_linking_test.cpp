// The test platform links a second provider against the real server rules, answered in-process, so that
// its request and the server's route agree.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/application.h"
#include "engine/host/program_folder.h"
#include "engine/platform/encrypted_preferences.h"
#include "engine/platform/in_process_http_client.h"
#include "engine/platform/preferences.h"
#include "engine/platform/temp_folder.h"
#include "sdk/platform/local_game_platform.h"
#include "server/in_process_server.h"

namespace Varnholt {
namespace {

// Takes one member through a guest login, a Google link, a restart and a refused link, with the
// server's answers given in the same process. The platform's requests go to an HTTP client whose
// handler is Forward, and the client is polled by a system of the application, so every call on
// the platform is followed by some frames before its outcome is read. One LinkHeard listens to
// each platform in turn: it lists the callbacks in order but keeps just the latest user and error.
// Two preference stores play two devices, while the server and its members stay the same
// throughout.
struct LinkHeard : GamePlatformListener {
    std::vector<std::string> events;
    PlatformUser user;
    PlatformError error;
    void onLoginSuccess(const PlatformUser& signedIn) override {
        user = signedIn;
        events.push_back("login");
    }
    void onLoginFailure(const PlatformError& failure) override {
        error = failure;
        events.push_back("login failure");
    }
    void onCreateLinkingSuccess(const PlatformUser& linked) override {
        user = linked;
        events.push_back("linked");
    }
    void onCreateLinkingFailure(const PlatformError& failure) override {
        error = failure;
        events.push_back("link failure");
    }
};

// The outcome is Response whatever the status, so a refusal by the server reaches the platform as
// an answered request with a status and a body, not as a failed connection.
engine::HttpResult Forward(server::InProcessServer& game, const engine::HttpRequest& request) {
    server::ServerReply reply =
        game.Answer(request.method, request.url, request.headers.Get("Authorization"), request.body);
    engine::HttpResult result;
    result.outcome = engine::HttpOutcome::Response;
    result.status = reply.status;
    result.body = std::move(reply.body);
    return result;
}

TEST(LocalPlatformLinking, ASecondProviderJoinsTheSignedInMemberOnTheServer) {
    server::InProcessServer game(engine::ProgramFolder().parent_path() / "content",
                                 {[] { return 1767225600.0; }, [](double) { return 0; }}, 1, false);
    // The handler holds a reference to the server, so the server is declared first and is
    // destroyed after the client.
    engine::InProcessHttpClient http([&game](const engine::HttpRequest& request) { return Forward(game, request); });
    engine::test::TempFolder folder;
    engine::Preferences store{folder / "preferences.db"};
    engine::EncryptedPreferences secrets{store, folder / "secret.key"};
    engine::Application app;
    app.AddSystem(engine::Phase::Results, [&http] { http.Poll(); });
    auto heard = std::make_shared<LinkHeard>();
    // Each call builds a platform on the same application, client, secrets and listener. A second
    // call therefore acts as a restart of the same device: what carries over is what the secrets
    // and the server hold.
    auto make = [&] {
        LocalPlatformSetup setup;
        setup.http = &http;
        setup.store = &secrets;
        setup.serverAddress = [] { return std::string("http://127.0.0.1:3013/"); };
        auto platform = std::make_unique<LocalGamePlatform>(app, std::move(setup));
        platform->Initialize();
        platform->SetListener(heard);
        return platform;
    };
    // A login or a link has to reach its callback within these three frames, or the checks after
    // it fail.
    auto frames = [&app] {
        for (int i = 0; i < 3; ++i) app.Frame(1.0 / 60.0);
    };

    std::unique_ptr<LocalGamePlatform> platform = make();
    platform->Login(PlatformLoginType::Guest);
    frames();
    ASSERT_EQ(heard->events, (std::vector<std::string>{"login"})) << heard->error.message;
    // Copied, because the next successful callback overwrites the listener's user.
    const std::string member = heard->user.memberId;
    ASSERT_FALSE(member.empty());

    platform->CreateLinking(PlatformLoginType::Google);
    frames();
    ASSERT_EQ(heard->events, (std::vector<std::string>{"login", "linked"})) << heard->error.message;
    EXPECT_EQ(heard->user.memberId, member);
    EXPECT_EQ(platform->GetLinkedList(),
              (std::vector<PlatformLoginType>{PlatformLoginType::Guest, PlatformLoginType::Google}));

    // On the next start the linked provider alone reaches the same member.
    platform = make();
    platform->Login(PlatformLoginType::Google);
    frames();
    // The last event before this login was "linked", so a "login" at the end can only be the new
    // one.
    ASSERT_EQ(heard->events.back(), "login") << heard->error.message;
    EXPECT_EQ(heard->user.memberId, member);

    // A second device's member can't take this device's Google secret: the server refuses the link, and
    // the secret still reaches its own member.
    engine::test::TempFolder otherFolder;
    engine::Preferences otherStore{otherFolder / "preferences.db"};
    engine::EncryptedPreferences otherSecrets{otherStore, otherFolder / "secret.key"};
    // The secret is read through one store and written through the other, since each has its own
    // key file.
    otherSecrets.SetString(LocalGamePlatform::SecretKey(PlatformLoginType::Google),
                           secrets.GetString(LocalGamePlatform::SecretKey(PlatformLoginType::Google)));
    platform.reset();
    {
        LocalPlatformSetup setup;
        setup.http = &http;
        setup.store = &otherSecrets;
        setup.serverAddress = [] { return std::string("http://127.0.0.1:3013/"); };
        platform = std::make_unique<LocalGamePlatform>(app, std::move(setup));
        platform->Initialize();
        platform->SetListener(heard);
    }
    platform->Login(PlatformLoginType::Guest);
    frames();
    ASSERT_EQ(heard->events.back(), "login") << heard->error.message;
    // The event list already ended in "login" before this guest login, so the changed member id is
    // what shows that a new login arrived.
    EXPECT_NE(heard->user.memberId, member);
    platform->CreateLinking(PlatformLoginType::Google);
    frames();
    EXPECT_EQ(heard->events.back(), "link failure");
    EXPECT_EQ(platform->GetLinkedList(), (std::vector<PlatformLoginType>{PlatformLoginType::Guest}));
    platform->Login(PlatformLoginType::Google);
    frames();
    ASSERT_EQ(heard->events.back(), "login") << heard->error.message;
    // The listener last held the second device's guest, so this match comes from the login just
    // made.
    EXPECT_EQ(heard->user.memberId, member);
}

}  // namespace
}  // namespace Varnholt
