// The boot scene over the built content: start-up settles the display and input, copies the build
// environment and adds the frame readout only for the developers' environments; a missing build
// environment stops start-up with one line that names the package. The intro plays on a device's
// first start only, however it ends.

#include "app/scenes/boot_scene.h"

#include <gtest/gtest.h>

#include "app/debug/frame_checker.h"
#include "app/define.h"
#include "app/login/app_initialize.h"
#include "app/scenes/scene_manager.h"
#include "app/settings/game_setting_manager.h"
#include "app/settings/preference_store.h"
#include "app/singletons/project.h"
#include "base/log.h"
#include "base/log_capture.h"
#include "data/data_fixture.h"
#include "engine/platform/display.h"
#include "engine/platform/preferences.h"
#include "engine/render/batch_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"
#include "net/orv_server_manager.h"
#include "ui/framework/aos_back_btn_manager.h"
#include "ui/framework/ui_manager.h"

namespace Varnholt {
namespace {

// Each test runs the real start-up on an application of its own: Fresh replaces the application,
// the UI and the stores, then Boot builds the scene manager on them, and the test steps frames and
// reads the outcome from the manager, the preferences and the singletons. Fresh has to come before
// Boot, and pointers got from an earlier Boot end with the next Fresh. The content folder can
// differ per call, while the preferences carry over between calls within a test, so calling Fresh
// twice plays a second start on the same device.
class BootSceneTest : public test::DataFixture {
protected:
    /// A fresh application with a UI and its stores, over `content`.
    void Fresh(const std::filesystem::path& content) {
        // The UI was built on a reference to the application, so it goes first; the other way
        // round it would be torn down over a destroyed application.
        ui.reset();
        // Assigning the new application alone would construct it while the old one still lives,
        // since make_unique runs before the assignment frees the old object. The explicit reset
        // keeps the two from overlapping.
        app.reset();
        app = std::make_unique<engine::Application>();
        ui = std::make_unique<engine::UISystem>(*app, renderer);
        OpenStores(content);
    }

    // Returns null and fills `error` when start-up fails. An empty `environment` leaves the choice
    // to the built content, which gives Product, and an empty `serverUrl` leaves the server to the
    // environment.
    SceneManager* Boot(std::optional<BuildEnvironmentEnum> environment, std::string& error,
                       std::string serverUrl = {}) {
        BootOptions options;
        options.serverUrl = std::move(serverUrl);
        options.content = test::BuiltContent();
        options.environment = environment;
        // No scene is asked for, so what a test finds afterwards comes from start-up, the intro
        // and the login phase.
        options.startScene = SceneName::None;
        return BootScene::Build(*app, options, error);
    }

    /// The intro below the manager, unless it is gone or going.
    static engine::GameObject* Intro(SceneManager& manager) {
        // An object already told to go can still be found until it is really removed, so a pending
        // destruction counts as gone here.
        engine::GameObject* intro = manager.Owner().Find("Intro");
        return intro && !intro->DestroyPending() ? intro : nullptr;
    }
    bool LoginPhaseBegun() const { return app->FindComponent<AppInitialize>() != nullptr; }
    // The default of 0 makes a key that was never written read the same as a stored 0: the intro
    // has not been seen.
    int FirstLogin() { return PreferenceStore::Of(*app)->Plain().GetInt(Define::FirstLoginKey, 0); }

    // Declared before `ui` because members are destroyed in reverse order: the UI goes while the
    // renderer it was given still exists, and the base fixture's application outlives both.
    engine::BatchRenderer renderer{nullptr};
    std::unique_ptr<engine::UISystem> ui;
};

// Walks a first start to the intro's natural end, then starts again over the same preferences to
// show that the stored value suppresses the intro.
TEST_F(BootSceneTest, TheIntroPlaysToItsEndOnTheFirstStartOnly) {
    Fresh(test::BuiltContent());
    LogCapture log;
    std::string error;
    SceneManager* manager = Boot(std::nullopt, error);
    ASSERT_NE(manager, nullptr) << error;
    ASSERT_NE(Intro(*manager), nullptr);
    // While it plays, the intro holds one entry on the back key's stack; the count falls to 0
    // again when it ends.
    EXPECT_EQ(AOSBackBtnManager::Instance()->Count(), 1u);
    // At sixty frames a second this is 300 frames, or five seconds, one short of the intro's
    // length. The 60 frames further down bring the total to 360 and so reach the end.
    Frames(60 * 5);
    EXPECT_NE(Intro(*manager), nullptr) << "the intro runs six seconds";
    // The value is written when the intro ends, not when it begins, so a start broken off at this
    // point would still count as a first one.
    EXPECT_EQ(FirstLogin(), 0);
    Frames(60);
    EXPECT_EQ(Intro(*manager), nullptr);
    EXPECT_EQ(AOSBackBtnManager::Instance()->Count(), 0u);
    EXPECT_EQ(FirstLogin(), 1);
    // The login phase follows the intro; start-up is done only when the player touches to start.
    EXPECT_TRUE(LoginPhaseBegun());
    EXPECT_FALSE(manager->completeAppInit);
    // Calling front() on an empty list would be undefined, but the streamed message is evaluated
    // only when the check has failed, and then there is an error to show.
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();

    Fresh(test::BuiltContent());
    manager = Boot(std::nullopt, error);
    ASSERT_NE(manager, nullptr) << error;
    EXPECT_EQ(Intro(*manager), nullptr);
    EXPECT_TRUE(LoginPhaseBegun()) << "no intro, so the login phase begins at once";
    EXPECT_EQ(AOSBackBtnManager::Instance()->Count(), 0u);
}

// Both ways out must leave the same state behind, so one body runs for each and the messages say
// which one failed.
TEST_F(BootSceneTest, ASkipByButtonOrBackKeyEndsTheIntroOnTheNextFrame) {
    for (bool button : {true, false}) {
        Fresh(test::BuiltContent());
        // The first round ended its intro and stored 1. Without this reset the second round would
        // have no intro to skip.
        PreferenceStore::Of(*app)->Plain().SetInt(Define::FirstLoginKey, 0);
        std::string error;
        SceneManager* manager = Boot(std::nullopt, error);
        ASSERT_NE(manager, nullptr) << error;
        // Half a second in, far from the six-second end, so the intro's going can be put down to
        // the skip.
        Frames(30);
        engine::GameObject* intro = Intro(*manager);
        ASSERT_NE(intro, nullptr);
        if (button) {
            auto* skip = intro->Find("Skip")->GetComponent<engine::Button>();
            ASSERT_NE(skip, nullptr);
            skip->onClick.Invoke();
        } else {
            // Nothing is addressed to the intro here: the key runs what the intro itself put on
            // the stack.
            ui->BackKey().Invoke();
        }
        // The stack entry goes within the skip call itself, before a frame has run, while the
        // object and the stored value are checked one frame later. A second press in between
        // therefore finds no entry of the intro.
        EXPECT_EQ(AOSBackBtnManager::Instance()->Count(), 0u) << (button ? "button" : "back key");
        Frames(1);
        EXPECT_EQ(Intro(*manager), nullptr) << (button ? "button" : "back key");
        EXPECT_EQ(FirstLogin(), 1);
        EXPECT_TRUE(LoginPhaseBegun());
        // Nothing of the intro is left on the stack for a later back key.
        EXPECT_EQ(AOSBackBtnManager::Instance()->Count(), 0u);
    }
}

TEST_F(BootSceneTest, AMissingIntroIsLoggedAndStillCountsAsSeen) {
    // The shipped tables, the theme and the login phase's resources, without the intro.
    std::filesystem::path built = test::BuiltContent();
    // Without options, copy takes the files directly in the folder and no subfolders. The
    // resources below have nested folders to keep, hence their recursive option.
    std::filesystem::copy(built / "LocalChart", folder.root / "LocalChart");
    for (const char* package : {"tables/buildenvironmentselect", "contentresources/globalcontent"}) {
        // The package names contain a slash and copy does not create missing parent folders, so
        // each parent is made first.
        std::filesystem::create_directories((folder.root / "AssetBundle" / package).parent_path());
        std::filesystem::copy(built / "AssetBundle" / package, folder.root / "AssetBundle" / package);
    }
    std::filesystem::create_directories(folder.root / "Resources");
    for (const char* resource : {"AppInitialize", "ProjectNotice", "Platform"})
        std::filesystem::copy(built / "Resources" / resource, folder.root / "Resources" / resource,
                              std::filesystem::copy_options::recursive);
    Fresh(folder.root);
    // The options are filled in by hand because Boot would point them at the full built content,
    // which has the intro.
    BootOptions options;
    options.content = folder.root;
    options.startScene = SceneName::None;
    LogCapture log;
    std::string error;
    SceneManager* manager = BootScene::Build(*app, options, error);
    ASSERT_NE(manager, nullptr) << error;
    // Comparing the whole list also guards the copied set above: any other resource found missing
    // would add a second error and fail here.
    EXPECT_EQ(log.errors, std::vector<std::string>{"loaded resource is null. Name: Intro/Intro"});
    // Start-up treats the absent intro like one that has ended, so the value is stored and the
    // next start goes straight to the login phase.
    EXPECT_EQ(FirstLogin(), 1);
    EXPECT_TRUE(LoginPhaseBegun());
    EXPECT_EQ(AOSBackBtnManager::Instance()->Count(), 0u);
}

TEST_F(BootSceneTest, StartUpSettlesTheDisplayAndCopiesTheEnvironment) {
    Fresh(test::BuiltContent());
    engine::DisplaySettings& display = engine::DisplaySettings::Of(*app);
    // The frame rate and multi-touch are first set to the opposite of what is expected, so the
    // checks below can't pass on values that start-up left alone.
    display.SetTargetFrameRate(60);
    display.SetMultiTouch(true);
    std::vector<std::string> warnings;
    // A sink of its own gathers the warnings; the capture below is read for errors. It holds
    // `warnings` by reference and so must not outlive this test body.
    int sink = base::AddLogSink([&](base::LogLevel level, std::string_view text) {
        if (level == base::LogLevel::Warning) warnings.emplace_back(text);
    });
    LogCapture log;
    std::string error;
    SceneManager* manager = Boot(BuildEnvironmentEnum::QA, error);
    // Removed before the first ASSERT, which returns from the test on failure and would leave the
    // sink writing to a destroyed list.
    base::RemoveLogSink(sink);
    ASSERT_NE(manager, nullptr) << error;
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    ASSERT_FALSE(warnings.empty());
    // The language line has to be the very first warning of start-up; what follows it is left
    // open.
    EXPECT_EQ(warnings.front(), "SystemLanguage : " + engine::SystemLanguage());
    EXPECT_EQ(display.TargetFrameRate(), -1);
    EXPECT_FALSE(display.MultiTouch());
    EXPECT_FALSE(display.ScreenMaySleep());
    EXPECT_EQ(manager->BuildElement, BuildEnvironmentEnum::QA);
    EXPECT_TRUE(UIManager::isAlive());
    EXPECT_FALSE(app->QuitRequested());

    // The back key reaches the stack from the first frame on.
    int ran = 0;
    AOSBackBtnManager::Instance()->EnterBackBtnAction([&ran] { ++ran; });
    ui->BackKey().Invoke();
    EXPECT_EQ(ran, 1);
}

// Product is asked for in both cases, so the difference comes from the run's own address alone:
// when given it wins over the environment's, when empty the environment's is used.
TEST_F(BootSceneTest, TheServerClientUsesTheRunsServerOrElseTheEnvironments) {
    struct Case {
        std::string serverUrl;
        std::string login;
    };
    // The given address ends in a slash and the API path follows it with just one slash between
    // them, so the join must not double it.
    for (const Case& c : {Case{"http://127.0.0.1:40123/", "http://127.0.0.1:40123/api/v1/login"},
                          Case{"", "http://127.0.0.1:3013/api/v1/login"}}) {
        Fresh(test::BuiltContent());
        std::string error;
        ASSERT_NE(Boot(BuildEnvironmentEnum::Product, error, c.serverUrl), nullptr) << error;
        EXPECT_EQ(OrvServerManager::Instance()->Url(OrvServer_Define::API_Login), c.login) << c.serverUrl;
    }
}

// One flag per case decides both tools. The last case names no environment and must come out as
// Product, without either.
TEST_F(BootSceneTest, OnlyTheDevelopersEnvironmentsShowTheFrameReadoutAndTheLogViewer) {
    struct Case {
        std::optional<BuildEnvironmentEnum> environment;
        BuildEnvironmentEnum copied;
        bool readout;
    };
    for (const Case& c : std::vector<Case>{{BuildEnvironmentEnum::Develop, BuildEnvironmentEnum::Develop, true},
                                           {BuildEnvironmentEnum::QA, BuildEnvironmentEnum::QA, true},
                                           {BuildEnvironmentEnum::Stage, BuildEnvironmentEnum::Stage, false},
                                           {std::nullopt, BuildEnvironmentEnum::Product, false}}) {
        Fresh(test::BuiltContent());
        std::string error;
        SceneManager* manager = Boot(c.environment, error);
        ASSERT_NE(manager, nullptr) << error;
        EXPECT_EQ(manager->BuildElement, c.copied);
        auto* checker = manager->Owner().GetComponent<FrameChecker>();
        EXPECT_EQ(checker != nullptr, c.readout) << base::EnumName(c.copied);
        if (checker) {
            // The manager's object is no UI object: the readout shows in a strip over the screen.
            for (int i = 0; i < 3; ++i) app->Frame(1.0 / 60.0);
            engine::Label* readout = checker->Readout();
            ASSERT_NE(readout, nullptr) << base::EnumName(c.copied);
            EXPECT_TRUE(readout->Owner().ActiveInHierarchy());
            EXPECT_EQ(readout->Text(), checker->text);
            // The figures change from run to run, so only the fixed part of the text is looked
            // for.
            EXPECT_NE(readout->Text().find("ms ("), std::string::npos) << readout->Text();
            // 720 times 0.04 is 28.8, and the size is 28: the fraction is dropped, not rounded up
            // to 29.
            EXPECT_EQ(readout->Style().size, 28.0f) << "four hundredths of a screen 720 high";
            engine::Canvas* canvas = readout->Owner().GetComponentInParent<engine::Canvas>();
            ASSERT_NE(canvas, nullptr);
            EXPECT_GT(canvas->sortOrder, 900) << "over the intro too";
        }
        // Unlike the frame readout, which is not added at all elsewhere, the viewer's object
        // exists in every environment and is merely inactive outside the developers' ones.
        engine::GameObject* viewer = manager->LogViewr.GetIfAlive();
        ASSERT_NE(viewer, nullptr);
        EXPECT_EQ(viewer->ActiveInHierarchy(), c.readout) << base::EnumName(c.copied);
    }
}

TEST_F(BootSceneTest, TheLogViewerShowsTheLastErrors) {
    Fresh(test::BuiltContent());
    std::string error;
    SceneManager* manager = Boot(BuildEnvironmentEnum::Develop, error);
    ASSERT_NE(manager, nullptr) << error;
    LogCapture quiet;
    base::Warn("not an error");
    base::Error("the <#FF0000FF>first</color> fault");
    auto* label = manager->LogViewr->GetComponent<engine::Label>();
    ASSERT_NE(label, nullptr);
    // The exact text shows three things: the warning is left out, each error is led by a line
    // break and its level, and colour tags inside a message pass through unchanged.
    EXPECT_EQ(label->Text(), "\n [Error] : the <#FF0000FF>first</color> fault");
    EXPECT_EQ(label->Style().size, 10.0f);
    EXPECT_EQ(label->Style().colour, glm::vec4(0, 1, 0, 1));
    engine::Canvas* canvas = label->Owner().GetComponentInParent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_GT(canvas->sortOrder, 900) << "over the intro too";
    EXPECT_LT(canvas->sortOrder, FrameChecker::kSortOrder) << "under the frame readout";
}

// The raw flags can be set in any environment; it is the getters that combine them with the
// environment, so callers have to ask the getters.
TEST_F(BootSceneTest, CheatsHoldOnlyOutsideProduct) {
    for (auto [environment, allowed] :
         {std::pair{BuildEnvironmentEnum::Develop, true}, std::pair{BuildEnvironmentEnum::QA, true},
          std::pair{BuildEnvironmentEnum::Stage, true}, std::pair{BuildEnvironmentEnum::Product, false}}) {
        Fresh(test::BuiltContent());
        std::string error;
        ASSERT_NE(Boot(environment, error), nullptr) << error;
        // Fetched anew in each round, since Fresh has replaced the application. The check that
        // follows also shows that no flag carries over from the round before.
        engine::Ref<GameSettingManager> settings = GameSettingManager::Instance();
        EXPECT_FALSE(settings->Cheat_NoDamage() || settings->Cheat_OnPunch()) << "off until toggled";
        settings->cheat_NoDamage = true;
        EXPECT_EQ(settings->Cheat_NoDamage(), allowed) << base::EnumName(environment);
        EXPECT_FALSE(settings->Cheat_OnPunch()) << "each flag stands alone";
        settings->cheat_onePunch = true;
        EXPECT_EQ(settings->Cheat_OnPunch(), allowed) << base::EnumName(environment);
    }
    // A game whose scene manager has not started counts as Product.
    Fresh(test::BuiltContent());
    // Boot is left out on purpose after this Fresh, so no environment has been copied when the
    // getters are asked.
    engine::Ref<GameSettingManager> settings = GameSettingManager::Instance();
    settings->cheat_NoDamage = settings->cheat_onePunch = true;
    EXPECT_FALSE(settings->Cheat_NoDamage() || settings->Cheat_OnPunch());
}

TEST_F(BootSceneTest, PauseQuitRestartAndTheLinksGoThroughThePlatform) {
    Fresh(test::BuiltContent());
    std::string error;
    SceneManager* manager = Boot(std::nullopt, error);
    ASSERT_NE(manager, nullptr) << error;

    manager->OnApplicationPause(false);
    EXPECT_FALSE(manager->bPaused) << "a resume with no pause before it does nothing";
    // From here the pause comes through the application instead of a direct call, which shows that
    // the manager is told of it.
    app->SetPaused(true);
    EXPECT_TRUE(manager->bPaused);
    app->SetPaused(false);
    EXPECT_FALSE(manager->bPaused);

    std::vector<std::string> opened;
    // Captured by reference, so flipping it later makes the same handler report failure.
    bool opens = true;
    manager->openAddress = [&](std::string_view address) {
        // Stored as a string of its own, because the view need not stay valid after the call.
        opened.emplace_back(address);
        return opens;
    };
    manager->GoStore();
    manager->GoDiscode();
    EXPECT_EQ(opened, (std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.varnholt.idle",
                                                std::string(Project::communityLink)}));
    LogCapture log;
    opens = false;
    manager->GoStore();
    EXPECT_EQ(log.errors.size(), 1u) << "a link that can't be opened is said";

    int restarts = 0;
    bool restarted = false;
    // Replaces the real restart, which would end the test run, and lets each call's outcome be
    // chosen.
    manager->restartProgram = [&] {
        ++restarts;
        return restarted;
    };
    EXPECT_FALSE(manager->OnApplicationRestart());
    // The capture is still the one from the failed link: one error from there plus one from the
    // failed restart makes two.
    EXPECT_EQ(log.errors.size(), 2u);
    restarted = true;
    EXPECT_TRUE(manager->OnApplicationRestart());
    EXPECT_EQ(restarts, 2);

    // Still false after a successful restart, so restarting does not itself ask to quit; QuitGame
    // does.
    EXPECT_FALSE(app->QuitRequested());
    manager->QuitGame();
    EXPECT_TRUE(app->QuitRequested());
}

TEST_F(BootSceneTest, AMissingBuildEnvironmentEndsStartUpWithALineNamingIt) {
    // The strings ship, the environments do not.
    folder.WriteLoose("LocalChart", {{"DeviceLocalString.json",
                                      engine::test::PackageFolder::Bytes(R"([{"LocalstringID":"A","ko":"a","en":"a",)"
                                                                         R"("ja":"a","zhcht":"a","pt":"a"}])")}});
    Fresh(folder.root);
    BootOptions options;
    options.content = folder.root;
    options.startScene = SceneName::None;
    LogCapture log;
    std::string error;
    EXPECT_EQ(BootScene::Build(*app, options, error), nullptr);
    EXPECT_TRUE(app->QuitRequested());
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    EXPECT_NE(error.find("build environment"), std::string::npos) << error;
    EXPECT_NE(error.find("Tables/BuildEnvironmentSelect"), std::string::npos) << error;
    // Build returned null, so the manager is reached through its instance. With no environment
    // read, the developers' readout must not have been added.
    EXPECT_EQ(SceneManager::Instance()->Owner().GetComponent<FrameChecker>(), nullptr);
}

}  // namespace
}  // namespace Varnholt
