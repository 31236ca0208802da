// Scenes and contents: a scene loads its contents one at a time, enters its defaults by message and
// is then shown; the main scene switches to the in-game one; unloading takes contents and packages
// with it, except contents that are marked to stay.

#include "app/scenes/scene_manager.h"

#include <gtest/gtest.h>

#include <boost/describe.hpp>

#include "app/app_fixture.h"
#include "app/assets/asset_bundle_loader.h"
#include "app/define.h"
#include "app/scenes/contents_loader.h"
#include "app/scenes/main_scene.h"
#include "app/scenes/none_scene.h"
#include "app/scenes/start_up_sequence.h"
#include "app/settings/preference_store.h"
#include "base/log_capture.h"
#include "engine/platform/preferences.h"
#include "engine/templates/component_registry.h"

namespace Varnholt::scene_test {

std::vector<std::string> g_events;

/// A content that reports its hooks under its class name.
template <class Self>
class Reporting : public IContent {
protected:
    void Note(std::string_view hook) { g_events.push_back(ClassName<Self>() + "." + std::string(hook)); }
    void OnLoadStart() override {
        Note("LoadStart");
        IContent::OnLoadStart();
    }
    void OnLoadComplete() override { Note("LoadComplete"); }
    void OnEnter() override { Note("Enter"); }
    void OnExit() override { Note("Exit"); }
    void OnUnload() override { Note("Unload"); }
};

class DataContent : public Reporting<DataContent> {
    BOOST_DESCRIBE_CLASS(DataContent, (IContent), (), (), ())
};
class HudContent : public Reporting<HudContent> {
    BOOST_DESCRIBE_CLASS(HudContent, (IContent), (), (), ())
};
class PopupContent : public Reporting<PopupContent> {
    BOOST_DESCRIBE_CLASS(PopupContent, (IContent), (), (), ())
};
/// Loads data of its own and reports them ready only when told.
class SlowContent : public Reporting<SlowContent> {
public:
    void Finish() { SetLoadComplete(); }

protected:
    void OnLoadStart() override { Note("LoadStart"); }
    BOOST_DESCRIBE_CLASS(SlowContent, (IContent), (), (), ())
};
VARNHOLT_COMPONENT(DataContent);
VARNHOLT_COMPONENT(HudContent);
VARNHOLT_COMPONENT(PopupContent);
VARNHOLT_COMPONENT(SlowContent);

class ScenesTest : public test::AppFixture {
protected:
    ScenesTest() {
        g_events.clear();
        // The intro has been seen on this device; the boot scene's tests play it.
        PreferenceStore::Install(*app, folder.root / "preferences.db", folder.root / "secret.key");
        PreferenceStore::Of(*app)->Plain().SetInt(Define::FirstLoginKey, 1);
        for (const char* content : {"DataContent", "HudContent", "PopupContent", "SlowContent"})
            WriteContent(content, content == std::string("PopupContent"));
    }

    void WriteContent(const std::string& name, bool dontDestroy) {
        std::string key = engine::AssetStore::PackageKey("Contents/" + name);
        WriteTemplates(key, {{name, fmt::format("<Object name='X'><{} dontDestroy='{}'/></Object>", name,
                                                dontDestroy ? "true" : "false")}});
    }
    void WriteScene(const std::string& name, const std::string& type, const std::string& contents,
                    const std::string& defaults, bool unloadBundle = false) {
        WriteTemplates(engine::AssetStore::PackageKey("Scenes/" + name),
                       {{name, fmt::format("<Object name='Root'><{} sceneName='{}' contentsList='{}' "
                                           "defaultContentList='{}' unloadBundle='{}'/></Object>",
                                           type, name, contents, defaults, unloadBundle ? "true" : "false")}});
    }

    /// The boot object with its scene manager, waking as a template would build it.
    SceneManager& Boot(SceneName start) {
        engine::Application::AwakeHold hold(*app);
        SceneManager& manager = app->CreateObject("Boot").AddComponent<SceneManager>();
        manager.startScene = start;
        return manager;
    }

    /// Frames until the scene is shown, at most `limit`.
    bool ShowUp(SceneName scene, int limit = 20) {
        for (int i = 0; i < limit; ++i) {
            const auto& shown = SceneManager::Instance()->ShowList();
            if (std::find(shown.begin(), shown.end(), scene) != shown.end()) return true;
            Frames(1);
        }
        return false;
    }

    std::size_t IndexOf(std::string_view event) const {
        auto found = std::find(g_events.begin(), g_events.end(), event);
        return static_cast<std::size_t>(found - g_events.begin());
    }
};

TEST_F(ScenesTest, MainLoadsItsContentsOneByOneEntersItsDefaultsAndSwitchesToInGame) {
    WriteScene("Main", "MainScene", "DataContent,PopupContent", "DataContent,PopupContent");
    WriteScene("InGame", "NoneScene", "PopupContent,HudContent", "HudContent");
    SceneManager& manager = Boot(SceneName::Main);
    ASSERT_TRUE(ShowUp(SceneName::InGame));

    // One content at a time, and entering only once all of a scene's contents are in.
    EXPECT_LT(IndexOf("DataContent.LoadComplete"), IndexOf("PopupContent.LoadStart"));
    EXPECT_LT(IndexOf("PopupContent.LoadComplete"), IndexOf("DataContent.Enter"));
    EXPECT_LT(IndexOf("DataContent.Enter"), IndexOf("PopupContent.Enter"));
    EXPECT_LT(IndexOf("PopupContent.Enter"), IndexOf("HudContent.LoadStart"));
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "PopupContent.LoadStart"), 1);  // loaded once
    EXPECT_LT(IndexOf("HudContent.LoadComplete"), IndexOf("HudContent.Enter"));

    // Asked for before Main was shown, InGame unloaded nothing: both stay, InGame on top.
    EXPECT_EQ(manager.ShowList(), (std::list<SceneName>{SceneName::InGame, SceneName::Main}));
    EXPECT_EQ(manager.Owner().Child(0).Name(), "InGame");
    EXPECT_EQ(manager.Owner().Child(1).Name(), "Main");
    EXPECT_NE(manager.GetScript<MainScene>(), nullptr);
    EXPECT_EQ(manager.GetScript<NoneScene>(), nullptr);  // no scene is named None
    EXPECT_NE(manager.GetScript<NoneScene>(SceneName::InGame), nullptr);
    EXPECT_TRUE(manager.ScenesInSettings().empty());
    EXPECT_FALSE(manager.Load(SceneName::InGame, false));

    ContentsLoader& contents = *ContentsLoader::Instance();
    EXPECT_TRUE(contents.IsActiveContent<HudContent>());
    EXPECT_FALSE(contents.IsActiveContent<SlowContent>());  // not loaded
    EXPECT_EQ(contents.Find("HudContent")->Owner().Parent(), &contents.Owner());
}

TEST_F(ScenesTest, AContentIsNeverCompleteInTheFrameItStartsAndAnEarlySecondCallerWaitsForTheFirst) {
    engine::GameObject& host = app->CreateObject("Host");
    auto& owner = host.AddComponent<engine::Component>();
    ContentsLoader& contents = *ContentsLoader::Instance();
    std::vector<std::string> answered;
    // Both asked for before the package loader has started, so the template is not in yet.
    owner.StartRoutine(contents.Load("HudContent", [&](engine::GameObject&) { answered.push_back("first"); }));
    owner.StartRoutine(contents.Load("HudContent", [&](engine::GameObject&) { answered.push_back("second"); }));
    EXPECT_TRUE(contents.IsLoading("HudContent"));
    Frames(1);  // the loader starts, the template arrives, the content begins to load
    EXPECT_NE(contents.Find("HudContent"), nullptr);
    EXPECT_TRUE(answered.empty());
    Frames(1);
    // The waiter was queued when it asked; the first caller's answer joins the queue with the template.
    EXPECT_EQ(answered, (std::vector<std::string>{"second", "first"}));
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "HudContent.LoadStart"), 1);
    Frames(1);
    EXPECT_FALSE(contents.IsLoading("HudContent"));
    // Loaded: answered at once.
    owner.StartRoutine(contents.Load("HudContent", [&](engine::GameObject&) { answered.push_back("third"); }));
    EXPECT_EQ(answered.back(), "third");
}

TEST_F(ScenesTest, EnteringTwiceWarnsAndLeavingAnInactiveContentStillRunsItsExit) {
    WriteScene("InGame", "NoneScene", "HudContent", "");
    Boot(SceneName::InGame);
    ASSERT_TRUE(ShowUp(SceneName::InGame));
    IContent::RequestContentExit<HudContent>();
    IContent::RequestContentEnter<HudContent>();
    IContent::RequestContentEnter<HudContent>();
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "HudContent.Exit"), 1);
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "HudContent.Enter"), 1);
    EXPECT_TRUE(ContentsLoader::Instance()->IsActiveContent<HudContent>());
}

TEST_F(ScenesTest, UnloadingTakesContentsAndPackagesButAContentMarkedToStayKeepsListening) {
    folder.Write("art/props", {{"Prop.txt", engine::test::PackageFolder::Bytes("x")}});
    WriteScene("InGame", "NoneScene", "HudContent,PopupContent", "", true);
    SceneManager& manager = Boot(SceneName::InGame);
    ASSERT_TRUE(ShowUp(SceneName::InGame));
    AssetBundleLoader::Instance()->LoadOnlyBundle("Art/Props", {});  // opened while InGame is current
    engine::AssetStore& store = *app->FindService<engine::AssetStore>();
    ASSERT_TRUE(store.IsOpen("art/props"));

    manager.UnloadAll();
    Frames(1);
    EXPECT_EQ(manager.GetRoot(SceneName::InGame), nullptr);
    EXPECT_TRUE(manager.ShowList().empty());
    // Every package opened while the scene was current closes, the kept content's too: what was
    // loaded from it lives on.
    EXPECT_TRUE(store.OpenNames().empty());
    ContentsLoader& contents = *ContentsLoader::Instance();
    EXPECT_EQ(contents.Find("HudContent"), nullptr);
    ASSERT_NE(contents.Find("PopupContent"), nullptr);

    g_events.clear();
    IContent::RequestContentEnter<PopupContent>();
    EXPECT_EQ(g_events, std::vector<std::string>{"PopupContent.Enter"});

    // A later scene that lists it gets it back at once.
    engine::GameObject& holder = app->CreateObject("Holder");
    std::vector<std::string> got;
    holder.AddComponent<engine::Component>().StartRoutine(
        contents.Load("PopupContent", [&](engine::GameObject& content) { got.push_back(content.Name()); }));
    EXPECT_EQ(got, std::vector<std::string>{"PopupContent"});
}

TEST_F(ScenesTest, UnloadAllLeavesAStillLoadingSceneAlone) {
    WriteScene("InGame", "NoneScene", "SlowContent", "SlowContent");
    SceneManager& manager = Boot(SceneName::InGame);
    Frames(5);
    ASSERT_NE(manager.GetRoot(SceneName::InGame), nullptr);
    EXPECT_EQ(manager.ScenesInSettings().size(), 1u);
    manager.UnloadAll();
    Frames(1);
    EXPECT_NE(manager.GetRoot(SceneName::InGame), nullptr);

    static_cast<SlowContent*>(ContentsLoader::Instance()->Find("SlowContent"))->Finish();
    ASSERT_TRUE(ShowUp(SceneName::InGame));
    EXPECT_TRUE(ContentsLoader::Instance()->IsActiveContent<SlowContent>());
}

TEST_F(ScenesTest, ASceneWithNothingToLoadIsDoneInsideLoadAssets) {
    engine::GameObject& root = app->CreateObject("Bare");
    NoneScene& scene = root.AddComponent<NoneScene>();
    bool done = false;
    scene.LoadAssets({}, [&] { done = true; });
    EXPECT_TRUE(done);
}

TEST_F(ScenesTest, AMissingContentStopsTheScenesLoadWithTheLoadersError) {
    WriteScene("InGame", "NoneScene", "GoneContent,HudContent", "HudContent");
    LogCapture log;
    SceneManager& manager = Boot(SceneName::InGame);
    Frames(10);
    EXPECT_EQ(log.errors, std::vector<std::string>{"GoneContent isn't loaded successfully at frame 1"});
    EXPECT_TRUE(manager.ShowList().empty());
    EXPECT_EQ(IndexOf("HudContent.LoadStart"), g_events.size());
}

TEST_F(ScenesTest, AFailedStartUpCheckStopsStartUpAndAsksToQuit) {
    WriteScene("InGame", "NoneScene", "", "");
    StartUpSequence::Of(*app).AddCheck("build environment", [](std::string& error) {
        error = "BuildEnvironment isn't loaded successfully at frame 0";
        return false;
    });
    LogCapture log;
    SceneManager& manager = Boot(SceneName::InGame);
    Frames(3);
    EXPECT_TRUE(app->QuitRequested());
    EXPECT_EQ(manager.GetRoot(SceneName::InGame), nullptr);
    EXPECT_EQ(StartUpSequence::Of(*app).Failure(),
              "start-up stopped at the build environment: BuildEnvironment isn't loaded successfully at frame 0");
    EXPECT_EQ(log.errors.size(), 1u);
}

}  // namespace Varnholt::scene_test
