// The forced quit's countdown and update notice, the start-up address and the masked request logs.

#include <gtest/gtest.h>

#include <cstring>

#include "app/scenes/scene_manager.h"
#include "base/log_capture.h"
#include "data/build_environment_select_asset.h"
#include "data/table_manager.h"
#include "net/request_log_text.h"
#include "net/server_address.h"
#include "net/server_fixture.h"

namespace Varnholt::test {
namespace {

// Steps a forced quit frame by frame and checks which dialogs and quit calls come out of it, then
// looks at the base address the manager ends up with and at the log text made from request bodies.
// The quit tests share the fixture's manager, its list of dialogs and its quit counter. The
// address tests build an application of their own, because address and overrides have to be in
// place before the scene manager starts.
class ForcedQuitTest : public ServerFixture {};

TEST_F(ForcedQuitTest, TheKickCountsDownFromFiveOneSecondApartThenQuits) {
    std::vector<int> shownAt;
    int frame = 0;
    // frame is captured by reference, so a dialog is stamped with the frame that is running when
    // it appears.
    server->links.showCheckDialog = [&](const std::string& text, bool enableBack) {
        EXPECT_FALSE(enableBack) << "the back key can't close a forced quit";
        checkDialogs.push_back(text);
        shownAt.push_back(frame);
    };
    server->PlayForceRelease();
    int quitAt = -1;
    // Seven seconds at 60 frames a second bound the loop: a quit that doesn't come ends in a
    // failed check with quitAt still -1, not in a hang.
    for (frame = 1; frame <= 7 * 60 && quitAt < 0; ++frame) {
        Frames(1);
        if (quits) quitAt = frame;
    }
    EXPECT_EQ(checkDialogs, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
    ASSERT_EQ(shownAt.size(), 5u);
    // The third number, i = 2, belongs at frame 120; two frames either way pass.
    for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(shownAt[i], 60 * i, 2) << i;
    EXPECT_NEAR(quitAt, 5 * 60, 2);
    server->PlayForceRelease();
    // Six seconds are longer than a whole countdown, so a restarted one would raise quits to 2.
    Seconds(6);
    EXPECT_EQ(quits, 1) << "a second trigger does nothing";
}

TEST_F(ForcedQuitTest, ANeedUpdateNoticeQuitsAfterFiveSecondsAndAKickAfterItChangesNothing) {
    int updateDialogs = 0;
    server->links.showNeedUpdateDialog = [&](bool enableBack) {
        EXPECT_FALSE(enableBack);
        ++updateDialogs;
    };
    server->PlayForceRelease_Update();
    // The first trigger decides what is shown: the kick adds no countdown dialog.
    server->PlayForceRelease();
    Seconds(4.9);
    EXPECT_EQ(quits, 0);
    Seconds(0.2);
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(updateDialogs, 1);
    EXPECT_TRUE(checkDialogs.empty());
}

TEST_F(ForcedQuitTest, WithoutAQuitStepTheApplicationIsAskedToQuit) {
    // With this link empty the quit falls back to the application, so its flag is checked instead
    // of the fixture's counter.
    server->links.quitGame = nullptr;
    server->PlayForceRelease();
    Seconds(5.1);
    EXPECT_TRUE(app->QuitRequested());
}

// Custom address and custom port are independent: the second case keeps the environment's host and
// changes just the port to 4100. The last address has neither a {0} nor a closing slash, so the
// port goes unused and the join supplies the slash.
TEST(ServerAddressTest, TheEnvironmentsAddressAndTheDevelopersOverridesMakeTheBase) {
    struct Case {
        const char* url;
        const char* port;
        bool customUrl, customPort;
        const char* expected;
    } cases[] = {
        {"http://127.0.0.1:{0}/", "3013", false, false, "http://127.0.0.1:3013/api/v1/login"},
        {"http://127.0.0.1:{0}/", "3013", false, true, "http://127.0.0.1:4100/api/v1/login"},
        {"http://127.0.0.1:{0}/", "3013", true, true, "http://10.0.0.2:4100/api/v1/login"},
        {"http://example.test", "3013", false, false, "http://example.test/api/v1/login"},
    };
    for (const Case& c : cases) {
        engine::Application app;
        ServerAddress::Of(app).ServerURL = c.url;
        ServerAddress::Of(app).ServerPort = c.port;
        engine::GameObject& boot = app.CreateObject("Boot");
        {
            // The hold's scope ends after the overrides are set, so the component starts with them
            // in place.
            engine::Application::AwakeHold hold(app);
            SceneManager& scenes = boot.AddComponent<SceneManager>();
            scenes.UseCustomServerURL = c.customUrl;
            scenes.CustomServerURL = "http://10.0.0.2:{0}/";
            scenes.UseCustomServer = c.customPort;
            scenes.CustomServerVer = "4100";
        }
        EXPECT_EQ(OrvServerManager::Instance()->Url(OrvServer_Define::API_Login), c.expected) << c.url;
    }
}

TEST(ServerAddressTest, TheSceneManagerCopiesTheSelectedEnvironmentsAddress) {
    engine::Application app;
    std::string text = R"({"BuildElement": "QA", "Environments": {)";
    // The host and port follow from the name, so a wrong pick would show: QA has two letters and
    // gets port 2000. The doubled braces around 0 leave a plain {0} in the JSON for the port.
    for (const char* name : {"Develop", "QA", "Stage", "Product"})
        text += fmt::format(R"({}"{}": {{"ServerURL": "http://{}.test:{{0}}/", "ServerPort": "{}",
            "GameChat_Project_ID": "p", "GameChat_ChatChannel": "c", "GameChat_SystemChannel": "s",
            "GameChat_NoticeChannel": "n", "GameChat_AdminChannel": "a"}})",
                            name == std::string_view("Develop") ? "" : ",", name, name, std::strlen(name) * 1000);
    std::string error;
    std::optional<BuildEnvironmentSelectAsset> parsed = BuildEnvironmentSelectAsset::Parse(text + "}}", error);
    ASSERT_TRUE(parsed) << error;
    // The asset has to be registered before the component is created, since nothing after that
    // hands it over.
    TableManager::Instance()->Register(std::make_shared<BuildEnvironmentSelectAsset>(std::move(*parsed)));
    app.CreateObject("Boot").AddComponent<SceneManager>();
    EXPECT_EQ(SceneManager::Instance()->BuildElement, BuildEnvironmentEnum::QA);
    EXPECT_EQ(OrvServerManager::Instance()->ServerURL(), "http://QA.test:2000/");
}

// Masking goes by key, also inside nested objects and arrays, and replaces the whole value: a
// token that is an object becomes the string of asterisks. A value that merely reads token stays.
// A body that doesn't parse can't be masked by key, so just its length is logged, 16 bytes for the
// cut one here.
TEST(RequestLogTextTest, CredentialsAreMaskedAndTheRestStays) {
    struct Case {
        const char* body;
        const char* logged;
    } cases[] = {
        {R"({"member_id":"m1","token":"t0k","is_cheat":false})",
         R"({"member_id":"m1","token":"***","is_cheat":false})"},
        {R"({"battle_token":"b","retry_count":0})", R"({"battle_token":"***","retry_count":0})"},
        {R"({"player_uid":3,"inner":{"purchase_transation_token":"p"}})",
         R"({"player_uid":3,"inner":{"purchase_transation_token":"***"}})"},
        {R"({"list":[{"battle_token":"b","n":1.5},[{"token":"t"}]]})",
         R"({"list":[{"battle_token":"***","n":1.5},[{"token":"***"}]]})"},
        {R"({"token":{"inner":"t"}})", R"({"token":"***"})"},
        {R"({"player_name":"token"})", R"({"player_name":"token"})"},
        {R"({"token":"cut sh)", "(a body of 16 bytes that is not JSON)"},
    };
    for (const Case& c : cases) EXPECT_EQ(RequestLogText(c.body), c.logged) << c.body;
}

}  // namespace
}  // namespace Varnholt::test
