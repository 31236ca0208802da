// The platform bridge: sign-in reports become the server's player-auth or a check dialog, the consent's
// push choices reach the platform only for a new account, and linking runs one request at a time.

#include "live/game_pot_manager.h"

#include <gtest/gtest.h>

#include "engine/ui/label.h"
#include "live/analytics/third_party_log.h"
#include "live/live_fixture.h"
#include "live/project_notice_content.h"
#include "net/records/server_data.h"

namespace Varnholt {
namespace {

/// Keeps the analytics events by name, with the event's own first parameter as "key=value" (the
/// common block that follows is another test's matter).
class EventNames final : public AnalyticsService {
public:
    // Holds a reference, not a copy: the list is the fixture's own, so a test reads the events
    // straight from there.
    explicit EventNames(std::vector<std::string>& events) : m_events(events) {}
    void SetUserId(const std::string&) override {}
    // Joins the name and the first parameter into one line, such as "log_agree result=1,1,0,1". An
    // event without parameters is kept as its bare name, and a parameter without a value is
    // written as "null".
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override {
        std::string line(name);
        if (!parameters.empty()) line += " " + parameters[0].name + "=" + parameters[0].value.value_or("null");
        m_events.push_back(line);
    }

private:
    std::vector<std::string>& m_events;
};

// Every test here starts with the bridge already initialised, so its calls lists begin with what
// InitGamePot asked of the platform unless the test clears them.
class GamePotManagerTest : public test::LiveFixture {
protected:
    GamePotManagerTest() {
        // The recording service is set before the bridge starts, so that events logged during the
        // start are caught too.
        ThirdPartyLog::SetServiceFactories(
            *app, [this](engine::Application&) { return std::make_unique<EventNames>(events); }, {});
        bridge = GamePotManager::Instance().GetIfAlive();
        // After this call the inherited platform pointer is set, which the tests rely on when they
        // use it without a check.
        bridge->InitGamePot();
    }

    /// The check dialog's text, or nothing while it is hidden.
    std::optional<std::string> CheckDialog() const {
        // Find gives null when no such object exists; Shown takes null as hidden, so a missing
        // dialog and a closed one both end in nullopt before the pointer is used.
        engine::GameObject* dialog = Find("ProjectNoticeContent/CheckDialog");
        if (!Shown(dialog)) return std::nullopt;
        return dialog->Find("Frame/Text")->GetComponent<engine::Label>()->Text();
    }

    /// The analytics events of one kind.
    std::vector<std::string> Events(std::string_view name) const {
        // Matches by prefix because a stored line carries the parameter after the name. A longer
        // event name with the same beginning would match as well.
        std::vector<std::string> found;
        for (const std::string& event : events)
            if (event.starts_with(name)) found.push_back(event);
        return found;
    }

    GamePotManager* bridge = nullptr;
    std::vector<std::string> events;
};

TEST_F(GamePotManagerTest, StartsThePlatformOnceWithoutItsOwnConsentDialog) {
    ASSERT_NE(platform, nullptr);
    // The constructor has already started the platform; this second call must add nothing to the
    // two entries expected below.
    bridge->InitGamePot();
    EXPECT_EQ(platform->calls, (std::vector<std::string>{"initialise", "auto agree off"}));
    // The fake's last login type starts as None, which is what makes a login necessary; with
    // Google remembered the answer turns to false.
    EXPECT_TRUE(bridge->CheckNeedLogin());
    platform->last = PlatformLoginType::Google;
    EXPECT_FALSE(bridge->CheckNeedLogin());
    EXPECT_EQ(bridge->GetLastLoginType(), PlatformLoginType::Google);
    bridge->PlayLogin(PlatformLoginType::Google);
    EXPECT_EQ(bridge->MyLoginType, PlatformLoginType::Google);
    // The fake writes the provider as its enum number, so Google shows up as 1.
    EXPECT_EQ(platform->calls.back(), "login 1");
}

TEST_F(GamePotManagerTest, ASignInSendsPlayerAuthWithTheMemberAndToken) {
    EXPECT_EQ(bridge->GetMemberID(), "");
    // The test speaks for the platform here: the report goes to the listener the bridge
    // registered. The member id is there as soon as the report returns, while the request is
    // looked for after a frame.
    platform->Heard().onLoginSuccess({"member-7", "token-7", "Guest"});
    EXPECT_EQ(bridge->GetMemberID(), "member-7");
    EXPECT_EQ(server->links.memberId(), "member-7");
    Frames(1);
    ASSERT_FALSE(http->sent.empty());
    EXPECT_TRUE(http->sent[0].request.url.ends_with("api/v1/player-auth"));
    EXPECT_NE(http->sent[0].request.body.find("\"member-7\""), std::string::npos);
    EXPECT_NE(http->sent[0].request.body.find("\"token-7\""), std::string::npos);
}

TEST_F(GamePotManagerTest, SignInFailuresShowTheirTextInTheCheckDialog) {
    struct Case {
        const char* name;
        PlatformError error;
        std::string shown;
    };
    // The refusal text decides what is shown. A known key alone is replaced by its local string, a
    // "case,date,Notice_BanAccount" triple fills the sentence of that case, and other text appears
    // unchanged.
    const std::vector<Case> cases{
        {"no network", {PlatformErrorCode::kNetworkError, "socket closed"}, Text("LogIn_Network_Desc")},
        {"another code", {PlatformErrorCode::kRefused, "The provider said no"}, "The provider said no"},
        {"barred", {PlatformErrorCode::kRefused, "Notice_BanAccount"}, Text("Notice_BanAccount")},
        {"barred for a case, until a date",
         {PlatformErrorCode::kRefused, "Case_Profanity,2031-05-01,Notice_BanAccount"},
         "Suspended until 2031-05-01 for abusive language."},
        {"barred for a case without a date",
         {PlatformErrorCode::kRefused, "Notice_BanAccount Case_Profanity"},
         "Notice_BanAccount Case_Profanity"},
        // Text from outside is only ever an argument or a checked pattern: braces show as they are.
        {"a pattern from outside",
         {PlatformErrorCode::kRefused, "Case_Profanity,{0}{1},Notice_BanAccount"},
         "Suspended until {0}{1} for abusive language."},
        {"a broken pattern from outside",
         {PlatformErrorCode::kRefused, "Notice_BanAccount {9:#,"},
         "Notice_BanAccount {9:#,"},
    };
    int failures = 0;
    bridge->onLoginFailed = [&failures] { ++failures; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The dialog is not closed between cases, so each report also has to replace the text of
        // the one before.
        platform->Heard().onLoginFailure(c.error);
        EXPECT_EQ(CheckDialog(), c.shown);
    }
    // The callback fires for barred accounts too, so it counts all seven cases, unlike the
    // analytics event below.
    EXPECT_EQ(failures, static_cast<int>(cases.size()));
    // The first two cases are reported; the other five carry Notice_BanAccount somewhere in their
    // text and are left out.
    EXPECT_EQ(Events("log_login_fail").size(), 2u) << "a barred account is no failure to report";
}

TEST_F(GamePotManagerTest, ACancelledSignInAsksForTheProvidersAgain) {
    int cancels = 0;
    bridge->onLoginCancelled = [&cancels] { ++cancels; };
    platform->Heard().onLoginCancel();
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(CheckDialog());
}

TEST_F(GamePotManagerTest, MaintenanceShowsItsTimesThroughTheCheckedFormatter) {
    // The two numbers are seconds since 1970, so 3600 reads as 01:00:00. The message may be a
    // string key, as here, or a pattern of its own, as in the next report; one with an unclosed
    // brace is shown as it came.
    platform->Heard().onMainternance({"Notice_Maintenance_Desc", 0, 3600});
    EXPECT_EQ(CheckDialog(), "The realm is under maintenance.\nFrom 1970-01-01 00:00:00 to 1970-01-01 01:00:00");
    platform->Heard().onMainternance({"From {0} to {1}", 0, 3600});
    EXPECT_EQ(CheckDialog(), "From 1970-01-01 00:00:00 to 1970-01-01 01:00:00");
    platform->Heard().onMainternance({"Broken {0", 0, 3600});
    EXPECT_EQ(CheckDialog(), "Broken {0");
}

TEST_F(GamePotManagerTest, ThePushChoicesOfTheConsentReachThePlatformOnlyForANewAccount) {
    server->links.sendAuthPlayer();
    // The fake sets known in its three-argument SetPushStatus alone, so false proves that this
    // call was not made.
    EXPECT_FALSE(platform->known) << "no consent screen, nothing to hand on";
    EXPECT_TRUE(Events("log_agree").empty());
    // The choices are held by the bridge until the next sendAuthPlayer, which passes them on in
    // the same order: off, on, on becomes "011".
    bridge->SetPushInfo(false, true, true);
    server->links.sendAuthPlayer();
    EXPECT_EQ(platform->calls.back(), "push status 011");
    EXPECT_EQ(Events("log_agree"), (std::vector<std::string>{"log_agree result=1,1,0,1"}));
}

TEST_F(GamePotManagerTest, AdvertisingPushFollowsPushAndNightPush) {
    struct Case {
        PlatformPushStatus before;
        std::optional<bool> setTo;
    };
    // The fields are push, night push and advertising push. Advertising should be on when either
    // of the first two is: {false, false, true} turns it off, {false, true, false} turns it on,
    // and a state that already agrees causes no call.
    const std::vector<Case> cases{{{false, false, true}, false},
                                  {{true, false, false}, true},
                                  {{false, true, false}, true},
                                  {{true, true, true}, std::nullopt},
                                  {{false, false, false}, std::nullopt}};
    for (const Case& c : cases) {
        platform->push = c.before;
        // Without this the fake answers GetPushStatus with nullopt, and the bridge would have no
        // state to compare.
        platform->known = true;
        platform->calls.clear();
        bridge->RefredshAdPushState();
        if (c.setTo)
            EXPECT_EQ(platform->calls, (std::vector<std::string>{*c.setTo ? "ad on" : "ad off"}));
        else
            EXPECT_TRUE(platform->calls.empty());
    }
}

TEST_F(GamePotManagerTest, ADeletedAccountLeavesTheGameAndQuits) {
    PlayerInfo_ServerData player;
    player.player_uid = 12;
    server->SetPlayerInfoData(player);
    bridge->DeleteMember();
    EXPECT_EQ(platform->calls.back(), "delete");
    // Deletion takes two steps: DeleteMember just asks the platform, and the server is told to let
    // the player leave once the platform reports success.
    platform->Heard().onDeleteMemberSuccess();
    Frames(1);
    ASSERT_FALSE(http->sent.empty());
    EXPECT_TRUE(http->sent.back().request.url.ends_with("api/v1/player-leave"));
    EXPECT_NE(http->sent.back().request.body.find("\"status\":11"), std::string::npos);
    EXPECT_TRUE(CheckDialog()) << "the countdown of the forced quit";
    EXPECT_EQ(backKey->Count(), 0u) << "which the back key cannot close";
}

TEST_F(GamePotManagerTest, LinkingRunsOneRequestAndSkipsALinkedProvider) {
    std::vector<PlatformLinkingResult> first, second;
    // Each callback records into a list, so a result that arrives twice or at the wrong request
    // would show.
    bridge->createLinking(PlatformLoginType::Google, [&first](PlatformLinkingResult r) { first.push_back(r); });
    bridge->createLinking(PlatformLoginType::Facebook, [&second](PlatformLinkingResult r) { second.push_back(r); });
    EXPECT_EQ(platform->calls.back(), "link 1");
    // The cancel ends the first request and frees the bridge for another. The Facebook request
    // made meanwhile was dropped, not queued.
    platform->Heard().onCreateLinkingCancel();
    EXPECT_EQ(first, (std::vector<PlatformLinkingResult>{PlatformLinkingResult::Cancelled}));
    EXPECT_TRUE(second.empty()) << "the second request was ignored and never hears";

    platform->linked = {PlatformLoginType::Guest, PlatformLoginType::Google};
    EXPECT_EQ(bridge->GetLinkType(), platform->linked);
    platform->calls.clear();
    // Google is in the linked list by now, so the platform is not asked, and the bridge stays free
    // for the Facebook request that follows.
    bridge->createLinking(PlatformLoginType::Google, [&second](PlatformLinkingResult r) { second.push_back(r); });
    EXPECT_TRUE(platform->calls.empty());
    bridge->createLinking(PlatformLoginType::Facebook, [&second](PlatformLinkingResult r) { second.push_back(r); });
    platform->Heard().onCreateLinkingSuccess({});
    // Exactly one result: neither the ignored request nor the skipped one left anything in this
    // list.
    EXPECT_EQ(second, (std::vector<PlatformLinkingResult>{PlatformLinkingResult::Success}));
}

}  // namespace
}  // namespace Varnholt
