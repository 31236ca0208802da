// The sign-in chain against a scripted server: known and new players, the missing knight, nicknames,
// failures, the account leave and the daily re-login.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "app/scenes/scene_manager.h"
#include "base/json_value.h"
#include "base/log_capture.h"
#include "net/server_fixture.h"

namespace Varnholt::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Runs the manager's sign-in against canned replies keyed by path, and checks the order of the
// requests, their bodies and bearers, and the events and link calls that follow. A test fills the
// routes, starts one step on the manager and runs frames until the replies have come through. The
// reply is looked up when the request goes out, so its route must be there by then; a path without
// a route stays unanswered and the chain halts there. The player record, token and knight live in
// the fixture's manager and carry over between the requests of a test.
constexpr const char* kPlayer =
    R"({"player_uid":1234,"player_name":"Aster","selected_char_uid":55,"attendance_count":3,"create_at_timestamp":0})";
// Its char_uid 55 equals selected_char_uid in kPlayer, so the two together describe a player whose
// knight exists.
constexpr const char* kKnight = R"({"char_uid":55,"player_uid":1234,"char_level":7})";

// The constructor plays the server and counts what the chain sets off; the tests read the counters
// and lists afterwards. Values in routes and serverTime can be changed in mid-test, as the
// responder reads them anew for a request.
class SignInTest : public ServerFixture {
protected:
    SignInTest() {
        http->responder = [this](const engine::HttpRequest& request) -> std::optional<engine::HttpResult> {
            // The manager sends full addresses; cutting off the base leaves the relative path that
            // is the key in routes.
            auto found = routes.find(request.url.substr(server->ServerURL().size()));
            // No answer is given here, so the request stays open. Tests use this to see that a
            // step was sent without letting it finish.
            if (found == routes.end()) return std::nullopt;
            // The server's clock travels in a header of the reply, which lets a test move the time
            // between two sends.
            return ScriptedHttpClient::Ok(found->second, {{"server_timestamp", serverTime}});
        };
        server->links.memberId = [] { return std::string("member-9"); };
        server->links.sendAuthPlayer = [this] { ++pushChoicesHanded; };
        server->links.sendLoginEvent = [this] { ++loginEvents; };
        app->GetBus().AddListener<Event::SetNoticeMsg>(
            "", *server, [this](const Event::SetNoticeMsg& m) { progress.push_back(m.NoticeStr); });
        app->GetBus().AddListener<Event::CreateNickNameMsg>("", *server,
                                                            [this](const Event::CreateNickNameMsg&) { ++nicknames; });
        app->GetBus().AddListener<Event::LoginResultMsg>("", *server, [this](const Event::LoginResultMsg& m) {
            // A result that reports a failure leaves the counter alone, so signedIn at 0 means no
            // success, not that no message came.
            if (m.IsSuccess) ++signedIn;
        });
    }

    void SignInAs(const char* memberId = "member-9") {
        server->API_Player_AuthRequest({memberId, "platform-token", ""});
    }
    // Pastes player and knight in as raw JSON, so the text null gives a JSON null: the reply for
    // an account without a knight. The wallet holds 50 of currency 101, the amount that tests look
    // for later.
    static std::string Login(const char* player, const char* knight, const char* token = "session-1") {
        return fmt::format(R"({{"player":{},"knight":{},"session_token":"{}","currency_list":[{{"currency_id":101,)"
                           R"("currency_amount":50}}],"shop_product_list":[{{"shop_product_id":1001}}]}})",
                           player, knight, token);
    }
    // Collects first, so it also refreshes the three lists; after a call, bearers.back() belongs
    // to the newest request.
    int Count(std::string_view path) {
        Collect();
        return static_cast<int>(std::count(asked.begin(), asked.end(), path));
    }
    /// What went out so far: paths, bearer headers and bodies, in send order.
    void Collect() {
        // The lists are rebuilt from the client's record, so repeated calls add no duplicates.
        // They stay aligned by index: bodies[1] and bearers[1] belong to asked[1].
        asked.clear();
        bearers.clear();
        bodies.clear();
        for (const ScriptedHttpClient::Sent& sent : http->sent) {
            asked.push_back(sent.request.url.substr(server->ServerURL().size()));
            bearers.push_back(sent.request.headers.Get("Authorization", "(none)"));
            bodies.push_back(sent.request.body);
        }
    }

    std::map<std::string, std::string> routes;
    std::string serverTime = "1768053600";  // 2026-01-10 14:00 UTC
    std::vector<std::string> asked, bearers, bodies, progress;
    int pushChoicesHanded = 0, loginEvents = 0, nicknames = 0, signedIn = 0;
};

TEST_F(SignInTest, AKnownPlayerAuthenticatesAndLogsInThenEveryRequestCarriesTheToken) {
    routes["api/v1/player-auth"] = fmt::format(R"({{"is_new":false,"player":{}}})", kPlayer);
    routes["api/v1/login"] = Login(kPlayer, kKnight);
    SignInAs();
    // An answer is delivered on a frame after its send, and the login goes out only once the
    // authentication has been answered, so one frame would not do.
    Frames(3);
    Collect();
    EXPECT_THAT(asked, ElementsAre("api/v1/player-auth", "api/v1/login"));
    EXPECT_THAT(bearers, ElementsAre("(none)", "(none)")) << "neither carries a bearer";
    EXPECT_EQ(bodies[0], R"({"member_id":"member-9","token":"platform-token","is_cheat":false})");
    EXPECT_EQ(bodies[1], R"({"player_uid":1234,"refresh_token":""})");
    EXPECT_EQ(signedIn, 1);
    EXPECT_EQ(nicknames, 0);
    EXPECT_EQ(loginEvents, 1);
    // ElementsAre fixes number and order, so a repeated step fails as well; the empty text must
    // come last, after the completion key.
    EXPECT_THAT(progress,
                ElementsAre("LogIn_Loading_LoginAuthenticationStarts", "LogIn_Loading_LoginAuthenticationCompleted",
                            "LogIn_Loading_LoginStart", "LogIn_Loading_LoginCompletion", ""));
    // The value is stored with its prefix, ready for the header. The login that fetched the token
    // went out before it was known.
    EXPECT_EQ(server->m_postHeader_Authorization_Value, "Bearer session-1");
    ASSERT_EQ(server->currency_list.size(), 1u) << "the snapshot is kept";
    EXPECT_EQ(server->currency_list[0].currency_amount, 50);
    EXPECT_EQ(server->shop_product_list.size(), 1u);
    ASSERT_TRUE(server->knight);
    EXPECT_EQ(server->knight->char_level, 7);
    EXPECT_EQ(server->PlayerUID_Str, "1234");
    // The last digit of the uid, in seconds, staggers the daily re-login: 4 for 1234, and 7 for
    // the 1237 used further down.
    EXPECT_EQ(server->Player10RotationAddSecond, 4);
    // A timestamp of 0 is printed as the Unix epoch and not treated as missing.
    EXPECT_EQ(server->CreateAtTime(), "1970-01-01 00:00:00");
    EXPECT_EQ(server->GetPlayerName(), "Aster");
    Send("{}");
    EXPECT_EQ(http->sent.back().request.headers.Get("Authorization"), "Bearer session-1");
}

TEST_F(SignInTest, ANewPlayerGetsAnAccountAndKnightThenLogsInWithTheirTokenAndPicksAName) {
    const char* unnamed = R"({"player_uid":21,"player_name":"","selected_char_uid":8})";
    routes["api/v1/player-auth"] = R"({"is_new":true})";
    // The creation and the login hand out different tokens, fresh and fresh-2, so the bearer of
    // the login shows which reply it came from.
    routes["api/v1/player-knight-create"] =
        fmt::format(R"({{"player":{},"knight":{},"session_token":"fresh"}})", unnamed, R"({"char_uid":8})");
    routes["api/v1/login"] = Login(unnamed, R"({"char_uid":8})", "fresh-2");
    SignInAs();
    Frames(5);
    Collect();
    EXPECT_THAT(asked, ElementsAre("api/v1/player-auth", "api/v1/player-knight-create"));
    EXPECT_EQ(bodies[1], R"({"member_id":"member-9","is_cheat":false})");
    EXPECT_EQ(bearers[1], "(none)");
    EXPECT_EQ(pushChoicesHanded, 1) << "the knight exists: the push choices go to the platform";
    // With the five frames before, this is about 0.48 s after the start, still short of the wait;
    // the next 0.2 s go past it.
    Seconds(0.4);
    EXPECT_EQ(Count("api/v1/login"), 0) << "the login waits half a second";
    Seconds(0.2);
    ASSERT_EQ(Count("api/v1/login"), 1);
    EXPECT_EQ(bearers.back(), "Bearer fresh") << "the login after creation carries the new token";
    Frames(2);
    // The login reply has an empty player_name. That leads to the nickname step and holds the
    // success message back until a name is set.
    EXPECT_EQ(nicknames, 1);
    EXPECT_EQ(signedIn, 0);
    EXPECT_THAT(progress, ::testing::Contains("LogIn_Loading_MakingKnight"));
    EXPECT_THAT(progress, ::testing::Contains("LogIn_Loading_CompletionKnight"));

    // The reply of the naming request is built by hand and given straight to the completion step,
    // which stores the record and reports the sign-in.
    PlayerSetNameResponse named;
    named.player = PlayerInfo_ServerData{};
    named.player->player_uid = 21;
    named.player->player_name = "Brin";
    server->CompletePlayerNickName(named);
    EXPECT_EQ(signedIn, 1);
    EXPECT_EQ(server->GetPlayerName(), "Brin");
    // Gives a wrongly started login time to show up.
    Frames(3);
    EXPECT_EQ(Count("api/v1/login"), 1) << "no second login after the name";
}

TEST_F(SignInTest, AKnownPlayerWhoseRecordDidNotComeIsTreatedAsNew) {
    // Without a record there is no uid to log in with, so is_new being false isn't enough to go
    // on. The creation has no route, so the chain ends there.
    routes["api/v1/player-auth"] = R"({"is_new":false})";
    SignInAs();
    Frames(3);
    Collect();
    EXPECT_THAT(asked, ElementsAre("api/v1/player-auth", "api/v1/player-knight-create"));
}

TEST_F(SignInTest, ALoginWithoutAKnightStartsOneAccountCreationAtATime) {
    routes["api/v1/login"] = Login(kPlayer, "null");
    // The login is called directly and skips the authentication, which would have supplied the
    // record.
    server->SetPlayerInfoData(*base::FromJson<PlayerInfo_ServerData>(kPlayer));
    server->API_Login_Request();
    // Both logins are in flight together and both come back without a knight. The creation started
    // by the first reply has no route, so it is still open when the second is handled.
    server->API_Login_Request();
    Frames(3);
    EXPECT_EQ(Count("api/v1/login"), 2);
    EXPECT_EQ(Count("api/v1/player-knight-create"), 1) << "the second reply finds the creation running";
    EXPECT_EQ(signedIn, 0);
}

TEST_F(SignInTest, AFailedStepShowsTheServersMessageAndStops) {
    LogCapture log;
    std::vector<std::pair<std::string, bool>> dialogs;
    server->links.showCheckDialog = [&](const std::string& text, bool back) { dialogs.emplace_back(text, back); };
    for (const char* path : {"api/v1/player-auth", "api/v1/login"}) {
        routes.clear();
        // The client's record is emptied as well, so asked.back() can't be a request of the pass
        // before.
        http->sent.clear();
        dialogs.clear();
        // The good authentication reply is set first. The next line overwrites it when the
        // authentication is the step to fail, and otherwise adds the failing login behind it.
        routes["api/v1/player-auth"] = fmt::format(R"({{"is_new":false,"player":{}}})", kPlayer);
        routes[path] = R"({"error_code":7,"error_message":"account suspended"})";
        SignInAs();
        Frames(4);
        Collect();
        EXPECT_EQ(asked.back(), path) << "nothing follows a failed " << path;
        EXPECT_THAT(dialogs, ElementsAre(std::pair<std::string, bool>{"account suspended", true})) << path;
        EXPECT_EQ(signedIn, 0);
    }
    // Two passes, with the server's text logged once in each.
    EXPECT_EQ(std::count_if(log.errors.begin(), log.errors.end(),
                            [](const std::string& e) { return e.find("account suspended") != e.npos; }),
              2);
}

// An empty token is not the same as no token: the stored value is then the prefix and a space,
// which is not empty, so the header is still sent.
TEST_F(SignInTest, ATokenlessReplyStillSendsTheBearerHeader) {
    server->SetAuthorizationToken("");
    EXPECT_EQ(server->m_postHeader_Authorization_Value, "Bearer ");
    Send("{}");
    EXPECT_EQ(http->sent.back().request.headers.Get("Authorization", "(none)"), "Bearer ");
}

TEST_F(SignInTest, RequestsAreMarkedAsCheatsOutsideProductBuilds) {
    engine::GameObject& boot = app->CreateObject("Boot");
    SceneManager* scenes = nullptr;
    {
        engine::Application::AwakeHold hold(*app);
        scenes = &boot.AddComponent<SceneManager>();
    }
    for (auto [environment, cheat] : {std::pair{BuildEnvironmentEnum::Develop, true},
                                      {BuildEnvironmentEnum::QA, true},
                                      {BuildEnvironmentEnum::Stage, true},
                                      {BuildEnvironmentEnum::Product, false}}) {
        // Changed on the live component, so IsCheatState has to look at the current environment on
        // each call and not at one remembered from start-up.
        scenes->BuildElement = environment;
        EXPECT_EQ(server->IsCheatState(), cheat) << static_cast<int>(environment);
    }
}

// A selected_char_uid of 0 marks the player as having no knight. Asking for the knight's data then
// creates one, reloads the player to learn the selected uid, queries that knight and closes with a
// login.
TEST_F(SignInTest, APlayerWithoutAKnightGoesThroughCreationAndTheQueriesToALogin) {
    const char* knightless = R"({"player_uid":31,"player_name":"Cy","selected_char_uid":0})";
    const char* withKnight = R"({"player_uid":31,"player_name":"Cy","selected_char_uid":4})";
    routes["api/v1/knight-create"] = R"({"knight":{"char_uid":4}})";
    routes["api/v1/player-get-all"] = fmt::format(R"({{"player":{},"skill_list":[{{"skill_id":10001}}]}})", withKnight);
    routes["api/v1/knight-get-all"] = R"({"knight":{"char_uid":4,"char_level":2},"knight_stat_list":[{"stat_id":1}]})";
    routes["api/v1/login"] = Login(withKnight, R"({"char_uid":4})");
    server->SetPlayerInfoData(*base::FromJson<PlayerInfo_ServerData>(knightless));
    bool calledBack = false;
    server->API_Knight_Get_AllRequest([&](KnightGetAllResponse) { calledBack = true; });
    Frames(6);
    Collect();
    EXPECT_THAT(asked,
                ElementsAre("api/v1/knight-create", "api/v1/player-get-all", "api/v1/knight-get-all", "api/v1/login"));
    // The 4 comes from the reloaded player record; the one set at the start still had 0.
    EXPECT_EQ(bodies[2], R"({"player_uid":31,"char_uid":4})");
    EXPECT_FALSE(calledBack) << "the caller's callback is not called on this way";
    EXPECT_EQ(signedIn, 1);
}

// The reloaded player still has selected_char_uid 0, the very condition that started the creation.
// The chain must stop with one error here, or it would create knights in a loop; ten frames leave
// room for further rounds to show.
TEST_F(SignInTest, AKnightCreateThatLeavesNoSelectedKnightIsNotRepeated) {
    LogCapture log;
    const char* knightless = R"({"player_uid":31,"player_name":"Cy","selected_char_uid":0})";
    routes["api/v1/knight-create"] = R"({"knight":{"char_uid":4}})";
    routes["api/v1/player-get-all"] = fmt::format(R"({{"player":{}}})", knightless);
    server->SetPlayerInfoData(*base::FromJson<PlayerInfo_ServerData>(knightless));
    server->API_Knight_Get_AllRequest();
    Frames(10);
    Collect();
    EXPECT_THAT(asked, ElementsAre("api/v1/knight-create", "api/v1/player-get-all"));
    EXPECT_EQ(std::count_if(log.errors.begin(), log.errors.end(),
                            [](const std::string& e) { return e.find("no selected knight") != e.npos; }),
              1);
    EXPECT_EQ(signedIn, 0);
}

TEST_F(SignInTest, TheAccountLeaveGoesOutBeforeTheQuitAndItsReplyIsDropped) {
    // The reply names its player differently, so a delivered reply would be seen in GetPlayerName.
    routes["api/v1/player-leave"] = R"({"player":{"player_uid":1234,"player_name":"gone"}})";
    server->SetPlayerInfoData(*base::FromJson<PlayerInfo_ServerData>(kPlayer));
    server->API_Player_LeaveRequest();
    // The order matters: a request made after the quit has begun isn't sent, so the leave has to
    // come first.
    server->PlayForceRelease();
    Frames(3);
    Collect();
    ASSERT_THAT(asked, ElementsAre("api/v1/player-leave"));
    EXPECT_EQ(bodies[0], R"({"player_uid":1234,"status":11,"is_cheat":false})");
    EXPECT_EQ(server->GetPlayerName(), "Aster") << "the player record is not replaced";
}

TEST_F(SignInTest, ASuccessReplyWithoutAPlayerKeepsTheOldRecord) {
    LogCapture log;
    server->SetPlayerInfoData(*base::FromJson<PlayerInfo_ServerData>(kPlayer));
    // These default-made responses report no error yet carry no player. Each of the two handlers
    // must log that and leave the record alone, or name and uid would be lost.
    server->API_Player_LeaveResponse(PlayerLeaveResponse{});
    server->CompletePlayerNickName(PlayerSetNameResponse{});
    EXPECT_EQ(server->GetPlayerName(), "Aster");
    EXPECT_EQ(server->GetPlayerUid(), 1234);
    EXPECT_EQ(std::count_if(log.errors.begin(), log.errors.end(),
                            [](const std::string& e) { return e.find("without a player") != e.npos; }),
              2);
}

TEST_F(SignInTest, TheDailyReLoginComesAfterTheUidsStaggerAndRefreshesTokenAndWallet) {
    const char* player = R"({"player_uid":1237,"player_name":"Dee","selected_char_uid":5,"attendance_count":9})";
    std::vector<int> attendance;
    double walletGold = 0;
    // Catches what the re-login passes on: the wallet and the attendance count, which is 9 in the
    // player record above.
    server->links.applyReLogin = [&](const std::vector<PlayerCurrencyInfo_ServerData>& currencies,
                                     const std::vector<ItemResponseInfo_ServerData>&, int count) {
        attendance.push_back(count);
        walletGold = currencies.at(0).currency_amount;
    };
    server->SetPlayerInfoData(*base::FromJson<PlayerInfo_ServerData>(player));
    server->knight = KnightInfo_ServerData{};
    // Level 40 differs from the level 1 in the login reply, so an overwritten knight would be
    // noticed.
    server->knight->char_level = 40;
    routes["api/v1/test"] = "{}";
    routes["api/v1/login"] = Login(player, R"({"char_uid":5,"char_level":1})", "next-day");
    Send("{}");  // the first reply sets the reset time: the next midnight, UTC here
    Frames(1);
    // From 14:00 to midnight are 36000 s: 1768053600 + 36000 = 1768089600, and one more second is
    // past the reset.
    serverTime = "1768089601";  // a second past it
    Send("{}");
    Frames(1);
    // Counted before the wait, so the checks below measure only the logins added during it.
    const std::size_t loginsBefore = static_cast<std::size_t>(Count("api/v1/login"));
    // One frame has already passed, so this ends at about 6.92 s, just under the stagger; the 1.1
    // s after it lead past 8 s.
    Seconds(6.9);
    EXPECT_EQ(Count("api/v1/login"), static_cast<int>(loginsBefore)) << "not before 7 s for a uid ending in 7";
    Seconds(1.1);
    ASSERT_EQ(Count("api/v1/login"), static_cast<int>(loginsBefore) + 1);
    Frames(1);
    EXPECT_EQ(server->m_postHeader_Authorization_Value, "Bearer next-day");
    EXPECT_THAT(attendance, ElementsAre(9));
    EXPECT_EQ(walletGold, 50);
    EXPECT_EQ(server->knight->char_level, 40) << "the knight stays as it was";
    EXPECT_EQ(signedIn, 0) << "the re-login sends no message";
    EXPECT_TRUE(progress.empty()) << "and shows no progress";
}

}  // namespace
}  // namespace Varnholt::test
