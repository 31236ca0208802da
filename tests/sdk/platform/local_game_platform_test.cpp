// The test platform signs in against the game's server with one kept secret per provider, and reports
// only in a later frame.

#include "sdk/platform/local_game_platform.h"

#include <gtest/gtest.h>

#include "base/json_reader.h"
#include "base/json_value.h"
#include "engine/core/application.h"
#include "engine/platform/encrypted_preferences.h"
#include "engine/platform/preferences.h"
#include "engine/platform/temp_folder.h"
#include "net/scripted_http_client.h"

namespace Varnholt {
namespace {

using test::ScriptedHttpClient;

// Signs in, links and deletes accounts on the test platform, with a small scripted server that
// remembers which member each secret belongs to. Heard records every callback in order and keeps
// the last user, error and notice. Calls on the platform send a request or queue a report, and
// Frames then delivers replies and reports. The preferences and the secrets outlive the platform
// object, so building a new one with Make acts as a restart of the game.
struct Heard : GamePlatformListener {
    std::vector<std::string> events;
    PlatformUser user;
    PlatformError error;
    void onLoginSuccess(const PlatformUser& signedIn) override {
        user = signedIn;
        events.push_back("login");
    }
    void onLoginCancel() override { events.push_back("cancel"); }
    void onLoginFailure(const PlatformError& failure) override {
        error = failure;
        events.push_back("failure");
    }
    void onDeleteMemberSuccess() override { events.push_back("deleted"); }
    void onCreateLinkingSuccess(const PlatformUser&) override { events.push_back("linked"); }
    void onCreateLinkingFailure(const PlatformError&) override { events.push_back("link failed"); }
    void onPushSuccess() override { events.push_back("push"); }
    void onWebviewClose() override { events.push_back("webview closed"); }
    void onMainternance(const PlatformAppStatus& notice) override {
        status = notice;
        events.push_back("maintenance");
    }
    void onNeedUpdate(const PlatformAppStatus&) override { events.push_back("update"); }
    PlatformAppStatus status;
};

class LocalGamePlatformTest : public ::testing::Test {
protected:
    LocalGamePlatformTest() {
        // Polls for replies within the frame, so a request is answered only when a test steps the
        // application.
        app->AddSystem(engine::Phase::Results, [this] { http.Poll(); });
        Make();
    }

    void Make() {
        // The old platform goes before its successor is made, so there are never two attached to
        // the same application.
        platform.reset();
        LocalPlatformSetup setup;
        setup.http = &http;
        setup.store = &secrets;
        setup.serverAddress = [] { return std::string("http://127.0.0.1:3013/"); };
        // Left unset, the platform signs in without asking, which keeps the other tests free of
        // button presses.
        if (withSheets) setup.showSheet = [this](PlatformTestSheet sheet) { sheets.push_back(std::move(sheet)); };
        platform = std::make_unique<LocalGamePlatform>(*app, std::move(setup));
        platform->Initialize();
        // The listener belongs to the fixture, so events recorded before a restart stay in the
        // list.
        platform->SetListener(heard);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) app->Frame(1.0 / 60.0);
    }

    /// The server's answer: the member of a secret, as the real one keeps it.
    std::optional<engine::HttpResult> Answer(const engine::HttpRequest& request) {
        requests.push_back(request);
        std::optional<base::JsonValue> body = base::JsonValue::Parse(request.body);
        std::string secret;
        std::string linkToken;
        if (body) body->Member("secret")->Read(secret);
        // A sign-in carries only a secret; a token besides it marks a link request.
        if (std::optional<base::JsonReader> link = body ? body->Member("token") : std::nullopt) link->Read(linkToken);
        // The lookup adds an empty entry for a new secret, and the reference lets the code below
        // fill it in.
        std::string& member = members[secret];
        if (!linkToken.empty()) {
            // A link joins a new secret to the token's member; a secret of another member is refused.
            std::string linked = linkToken.substr(2);
            if (!member.empty() && member != linked)
                return engine::HttpResult{engine::HttpOutcome::Response, 403, {}, "{}", {}};
            member = linked;
        }
        // The new entry is already counted, so the first secret gets member-1 and the second
        // member-2.
        if (member.empty()) member = "member-" + std::to_string(members.size());
        return ScriptedHttpClient::Ok(R"({"member_id":")" + member + R"(","token":"t-)" + member + R"("})");
    }

    // Declared first and so destroyed last: the preference file and the secret key both live in
    // this folder.
    engine::test::TempFolder folder;
    engine::Preferences store{folder / "preferences.db"};
    engine::EncryptedPreferences secrets{store, folder / "secret.key"};
    std::unique_ptr<engine::Application> app = std::make_unique<engine::Application>();
    ScriptedHttpClient http;
    std::shared_ptr<Heard> heard = std::make_shared<Heard>();
    std::unique_ptr<LocalGamePlatform> platform;
    std::vector<PlatformTestSheet> sheets;
    std::vector<engine::HttpRequest> requests;
    std::map<std::string, std::string> members;
    bool withSheets = false;
};

TEST_F(LocalGamePlatformTest, SignsInWithAKeptSecretAndReportsInALaterFrame) {
    http.responder = [this](const engine::HttpRequest& request) { return Answer(request); };
    EXPECT_EQ(platform->GetLastLoginType(), PlatformLoginType::None);
    platform->Login(PlatformLoginType::Guest);
    EXPECT_TRUE(heard->events.empty()) << "nothing is reported inside the call";
    // The frames carry the request's reply in and then the report out to the listener.
    Frames(2);
    ASSERT_EQ(heard->events, (std::vector<std::string>{"login"}));
    EXPECT_EQ(heard->user.memberId, "member-1");
    EXPECT_EQ(heard->user.token, "t-member-1");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].url, "http://127.0.0.1:3013/sdk/v1/sign-in");
    std::optional<base::JsonValue> body = base::JsonValue::Parse(requests[0].body);
    ASSERT_TRUE(body);
    std::int64_t provider = 0;
    std::string secret;
    EXPECT_TRUE(body->Member("provider")->Read(provider));
    EXPECT_TRUE(body->Member("secret")->Read(secret));
    EXPECT_EQ(provider, 9);
    // The platform makes up the secret itself: 64 characters, and the same text that it keeps
    // under the provider's key.
    EXPECT_EQ(secret.size(), 64u);
    EXPECT_EQ(secrets.GetString(LocalGamePlatform::SecretKey(PlatformLoginType::Guest)), secret);

    // The next start remembers the provider and signs in as the same member.
    Make();
    EXPECT_EQ(platform->GetLastLoginType(), PlatformLoginType::Guest);
    platform->Login(PlatformLoginType::Guest);
    Frames(2);
    EXPECT_EQ(heard->user.memberId, "member-1");
    // A fresh secret would have added a second entry on the server, so one entry proves that the
    // kept one was sent again.
    EXPECT_EQ(members.size(), 1u);
}

TEST_F(LocalGamePlatformTest, FailuresSayWhetherTheNetworkOrTheServerRefused) {
    struct Case {
        const char* name;
        engine::HttpResult answer;
        int code;
        const char* message;
    };
    // Three ways to fail, each with its own code: no answer at all, an answer that refuses, and a
    // successful answer without the member id. A refusal passes on the server's own message, while
    // the last case gets a text from the platform.
    const std::vector<Case> cases{
        {"no connection", ScriptedHttpClient::Refused(), PlatformErrorCode::kNetworkError, "refused"},
        {"refused with a message",
         {engine::HttpOutcome::Response, 403, {}, R"({"error_message":"Notice_BanAccount"})", {}},
         PlatformErrorCode::kRefused,
         "Notice_BanAccount"},
        {"a reply without member", ScriptedHttpClient::Ok(R"({"token":"x"})"), PlatformErrorCode::kServerNetworkError,
         "the sign-in reply has no member_id and token"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard->events.clear();
        http.responder = [&](const engine::HttpRequest&) { return c.answer; };
        platform->Login(PlatformLoginType::Google);
        Frames(2);
        ASSERT_EQ(heard->events, (std::vector<std::string>{"failure"}));
        EXPECT_EQ(heard->error.code, c.code);
        EXPECT_EQ(heard->error.message, c.message);
        EXPECT_EQ(platform->GetLastLoginType(), PlatformLoginType::None) << "a failed sign-in is not remembered";
    }
    heard->events.clear();
    // None names no provider to sign in with. It is still reported as a failure rather than
    // dropped, so a waiting caller gets an answer.
    platform->Login(PlatformLoginType::None);
    Frames(1);
    EXPECT_EQ(heard->events, (std::vector<std::string>{"failure"}));
}

TEST_F(LocalGamePlatformTest, TheSignInReplyMayCloseTheServiceWithANotice) {
    std::string answer = R"({"maintenance":{"message":"Notice_Maintenance_Desc","start_time":100,"end_time":200}})";
    // The answer is captured by reference, so changing the string below changes the next reply.
    http.responder = [&answer](const engine::HttpRequest&) { return ScriptedHttpClient::Ok(answer); };
    platform->Login(PlatformLoginType::Guest);
    Frames(2);
    // Both notices arrive in a successful reply that has no member id. They must be looked for
    // before the missing id is treated as a failure, or the player would see an error instead.
    EXPECT_EQ(heard->events, (std::vector<std::string>{"maintenance"})) << "the notice, and no failure besides";
    EXPECT_EQ(heard->status.message, "Notice_Maintenance_Desc");
    EXPECT_EQ(heard->status.startTime, 100);
    EXPECT_EQ(heard->status.endTime, 200);
    answer = R"({"need_update":true})";
    platform->Login(PlatformLoginType::Guest);
    Frames(2);
    EXPECT_EQ(heard->events.back(), "update");
    // A sign-in stopped by a notice isn't remembered as the last login either.
    EXPECT_EQ(platform->GetLastLoginType(), PlatformLoginType::None);
}

TEST_F(LocalGamePlatformTest, AFirstSignInAsksOnATestSheetAndMayBeCancelled) {
    withSheets = true;
    // The sheet function is handed over when the platform is built, so the flag takes effect only
    // with a new one.
    Make();
    http.responder = [this](const engine::HttpRequest& request) { return Answer(request); };
    platform->Login(PlatformLoginType::Facebook);
    // The sheet appears within the call, without a frame; only the outcome waits for one.
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0].titleKey, "Platform_Test_SignIn_Title");
    EXPECT_EQ(sheets[0].body, "Facebook");
    ASSERT_EQ(sheets[0].buttons.size(), 2u);
    // The second button cancels and the first goes on. Cancelling happens before any request, so
    // the server never learns of the attempt.
    sheets[0].buttons[1].action();
    Frames(2);
    EXPECT_EQ(heard->events, (std::vector<std::string>{"cancel"}));
    EXPECT_TRUE(requests.empty());

    platform->Login(PlatformLoginType::Facebook);
    // The cancelled attempt kept no secret, so the provider counts as new and the player is asked
    // again.
    ASSERT_EQ(sheets.size(), 2u);
    sheets[1].buttons[0].action();
    Frames(2);
    EXPECT_EQ(heard->events, (std::vector<std::string>{"cancel", "login"}));

    // Once the device has a secret for the provider, no sheet is shown again.
    platform->Login(PlatformLoginType::Facebook);
    EXPECT_EQ(sheets.size(), 2u);
}

TEST_F(LocalGamePlatformTest, LinkingJoinsAProviderKeptOverRestartsAndARefusalKeepsAnOlderSecret) {
    http.responder = [this](const engine::HttpRequest& request) { return Answer(request); };
    using enum PlatformLoginType;
    // Google's secret is the first the server sees and becomes member-1; Guest below becomes
    // member-2.
    platform->Login(Google);
    Frames(2);
    std::string google = secrets.GetString(LocalGamePlatform::SecretKey(Google));
    // Logging out leaves the kept secrets alone, which is why Google can still reach member-1 at
    // the end.
    platform->Logout({});
    platform->Login(Guest);
    Frames(2);
    ASSERT_EQ(heard->user.memberId, "member-2");

    // Google's secret belongs to the first member: the link is refused, and that secret stays, or the
    // first account could never be reached again.
    platform->CreateLinking(Google);
    Frames(2);
    EXPECT_EQ(heard->events.back(), "link failed");
    EXPECT_EQ(requests.back().url, "http://127.0.0.1:3013/sdk/v1/link");
    EXPECT_EQ(secrets.GetString(LocalGamePlatform::SecretKey(Google)), google);

    // Facebook has no secret yet, so a new one is sent with the token of member-2 and the server
    // joins it to that member.
    platform->CreateLinking(Facebook);
    Frames(2);
    EXPECT_EQ(heard->events.back(), "linked");
    // The provider signed in with comes first, followed by the linked one.
    EXPECT_EQ(platform->GetLinkedList(), (std::vector<PlatformLoginType>{Guest, Facebook}));

    // The next start of the same member keeps the list; a sign-in as another member starts afresh.
    Make();
    platform->Login(Guest);
    Frames(2);
    EXPECT_EQ(platform->GetLinkedList(), (std::vector<PlatformLoginType>{Guest, Facebook}));
    // Google's older secret still leads to member-1, which shows that the refused link did no
    // harm. The list of member-2 must not carry over to it.
    platform->Login(Google);
    Frames(2);
    EXPECT_EQ(heard->user.memberId, "member-1");
    EXPECT_EQ(platform->GetLinkedList(), (std::vector<PlatformLoginType>{Google}));
}

TEST_F(LocalGamePlatformTest, PushFlagsAreUnknownUntilSetAndDeletionForgetsTheAccount) {
    // Before anything is set there is no status at all, which differs from a status with its flags
    // off.
    EXPECT_FALSE(platform->GetPushStatus());
    platform->SetPushStatus(false, true, true);
    ASSERT_TRUE(platform->GetPushStatus());
    EXPECT_FALSE(platform->GetPushStatus()->enable);
    EXPECT_TRUE(platform->GetPushStatus()->night);
    EXPECT_TRUE(platform->GetPushStatus()->ad);
    platform->SetPushStatus(true);
    // The change is stored at once, but its report waits for the next frame, and one report
    // arrives after the two calls.
    EXPECT_TRUE(heard->events.empty());
    Frames(1);
    EXPECT_EQ(heard->events, (std::vector<std::string>{"push"}));
    EXPECT_TRUE(platform->GetPushStatus()->enable);

    http.responder = [this](const engine::HttpRequest& request) { return Answer(request); };
    platform->Login(PlatformLoginType::Guest);
    Frames(2);
    // Deletion has to forget both the last provider and the secret. With the secret kept, the next
    // guest sign-in would lead back to the deleted member.
    platform->DeleteMember();
    Frames(1);
    EXPECT_EQ(heard->events.back(), "deleted");
    EXPECT_EQ(platform->GetLastLoginType(), PlatformLoginType::None);
    EXPECT_FALSE(secrets.HasKey(LocalGamePlatform::SecretKey(PlatformLoginType::Guest)));
    platform->Login(PlatformLoginType::Guest);
    Frames(2);
    // The new guest sends a new secret, the second one the server has seen, and so becomes
    // member-2.
    EXPECT_EQ(heard->user.memberId, "member-2") << "a deleted account is not reached again";
}

}  // namespace
}  // namespace Varnholt
