// The package front: packages opened once and closed by the first unload request, queued under the
// scene that was current, routine loads that wait for the loader's start, and the errors of a
// missing package or asset; and the built-in resources.

#include "app/assets/asset_bundle_loader.h"

#include <gtest/gtest.h>

#include "app/app_fixture.h"
#include "app/assets/resource_loader.h"
#include "app/scenes/scene_manager.h"
#include "base/log_capture.h"

namespace Varnholt::test {
namespace {

using engine::ObjectTemplate;
using engine::test::PackageFolder;

// Drives the bundle loader, the bundle manager and the resource loader against real packages in a
// temporary folder, and checks the outcome in the application's asset store. The constructor
// writes three packages before each test, so a body only picks the current scene and loads.
// LoadNow tells whether the callback ran, while Store() tells which packages are open. The current
// scene matters because an opened package is queued under it, and a scene unload works through
// that queue.
class AssetBundleLoaderTest : public AppFixture {
protected:
    // The keys are written in lower case while the tests ask for "UI/Common" or "Tables/Items", so
    // the loads also show that the case of a package name makes no difference.
    AssetBundleLoaderTest() {
        WriteTemplates("ui/common", {{"Row", "<Object name='Row'/>"}, {"Panel", "<Object name='Panel'/>"}});
        WriteTemplates("ui/extra", {{"Badge", "<Object name='Badge'/>"}});
        folder.Write("tables/items", {{"Items.json", PackageFolder::Bytes("[]")}});
    }

    /// Loads at once and says whether the callback ran.
    template <class T = ObjectTemplate>
    bool LoadNow(std::string_view package, std::string_view asset) {
        // The callback has to run before Load returns: it captures this local by reference, and
        // the flag is read on the next line.
        bool loaded = false;
        AssetBundleLoader::Instance()->Load<T>(package, asset, [&](const T&) { loaded = true; });
        return loaded;
    }

    const engine::AssetStore& Store() { return *app->FindService<engine::AssetStore>(); }
    // Sets the field directly, so no scene is really entered or left and no unload runs on the
    // change.
    void SetCurrentScene(SceneName scene) { SceneManager::Instance()->nowScene = scene; }
};

TEST_F(AssetBundleLoaderTest, AnUnloadClosesAPackageThatTwoCallersShareAndTheNextLoadReopensIt) {
    SetCurrentScene(SceneName::Main);
    ASSERT_TRUE(LoadNow("UI/Common", "Row"));
    ASSERT_TRUE(LoadNow("ui/common", "Panel"));  // one package whatever the case
    EXPECT_EQ(Store().OpenNames(), std::vector<std::string>{"ui/common"});
    // Two loads from one package leave the count at 1, not 2, which is why the single Unload below
    // is enough to close it.
    EXPECT_EQ(AssetBundleManager::GetLoadedAssetBundle("UI/COMMON")->m_ReferencedCount, 1);

    AssetBundleLoader::Instance()->Unload("UI/Common");
    EXPECT_FALSE(Store().IsOpen("ui/common"));
    EXPECT_EQ(AssetBundleManager::GetLoadedAssetBundle("ui/common"), nullptr);

    // The scene changes before the reload, so the package ends up in two queues: the entry under
    // Main outlives the Unload, and the reopening adds one under InGame.
    SetCurrentScene(SceneName::InGame);
    ASSERT_TRUE(LoadNow("UI/Common", "Panel"));
    EXPECT_EQ(AssetBundleManager::GetLoadedAssetBundle("ui/common")->m_ReferencedCount, 1);
    EXPECT_EQ(AssetBundleManager::SceneLoadedBundles(SceneName::Main), std::vector<std::string>{"ui/common"});
    EXPECT_EQ(AssetBundleManager::SceneLoadedBundles(SceneName::InGame), std::vector<std::string>{"ui/common"});
}

TEST_F(AssetBundleLoaderTest, ASceneUnloadClosesWhatWasOpenedWhileItWasCurrent) {
    SetCurrentScene(SceneName::Main);
    LoadNow("UI/Common", "Row");
    LoadNow<engine::AssetBytes>("Tables/Items", "Items");
    SetCurrentScene(SceneName::InGame);
    LoadNow("UI/Extra", "Badge");
    AssetBundleLoader::Instance()->Unload("Tables/Items");  // closed some other way: skipped later

    // Both packages stay open here: ui/common was opened under Main and ui/extra under InGame, and
    // neither is queued under None.
    AssetBundleManager::UnloadSceneLoadedBundles(SceneName::None);  // no queue: nothing happens
    EXPECT_EQ(Store().OpenNames(), (std::vector<std::string>{"ui/common", "ui/extra"}));
    AssetBundleManager::UnloadSceneLoadedBundles(SceneName::Main);
    // Main's queue held ui/common and tables/items; the first is closed, the second was closed
    // already, and ui/extra stays because it belongs to InGame.
    EXPECT_EQ(Store().OpenNames(), std::vector<std::string>{"ui/extra"});
    EXPECT_TRUE(AssetBundleManager::SceneLoadedBundles(SceneName::Main).empty());

    AssetBundleManager::UnloadAll();
    EXPECT_TRUE(Store().OpenNames().empty());
}

TEST_F(AssetBundleLoaderTest, ARoutineLoadWaitsForTheLoadersStartStep) {
    engine::GameObject& owner = app->CreateObject("Owner");
    auto& host = owner.AddComponent<engine::Component>();
    std::string loaded;
    // StartRoutine runs the routine up to its first wait, so the loader exists at once but its
    // start step hasn't run; the callback comes only with the next frame.
    host.StartRoutine(AssetBundleLoader::LoadAsync<ObjectTemplate>(
        "UI/Common", "Row", [&](const ObjectTemplate& description) { loaded = description.Name(); }));
    EXPECT_TRUE(AssetBundleLoader::isAlive());
    EXPECT_FALSE(AssetBundleLoader::Instance()->initializeComplete);
    EXPECT_EQ(loaded, "");
    Frames(1);
    EXPECT_EQ(loaded, "Row");

    // Once started, the load costs no frame.
    loaded.clear();
    host.StartRoutine(AssetBundleLoader::LoadAsync<ObjectTemplate>(
        "UI/Extra", "Badge", [&](const ObjectTemplate& description) { loaded = description.Name(); }));
    EXPECT_EQ(loaded, "Badge");
}

TEST_F(AssetBundleLoaderTest, AMissingPackageOrAssetIsLoggedWithTheFrameAndNoCallback) {
    // Three frames run first so that the logged frame number is 3, which a constant or an unset
    // counter wouldn't give.
    Frames(3);
    struct Case {
        const char* package;
        const char* asset;
    };
    // The first case has the package but not the asset, the second lacks the package itself. Both
    // log the same line, which names the asset and not the package.
    for (Case missing : {Case{"UI/Common", "Nothing"}, Case{"UI/Nowhere", "Row"}}) {
        LogCapture log;
        EXPECT_FALSE(LoadNow(missing.package, missing.asset));
        ASSERT_EQ(log.errors.size(), 1u) << missing.package;
        EXPECT_EQ(log.errors[0], fmt::format("{} isn't loaded successfully at frame 3", missing.asset));
    }
    EXPECT_FALSE(AssetBundleManager::GetLoadedAssetBundle("ui/nowhere"));
    // Starts as true so that false can come only from the callback: unlike Load, LoadOnlyBundle
    // calls back on failure too.
    bool opened = true;
    AssetBundleLoader::Instance()->LoadOnlyBundle("UI/Nowhere", [&](bool open) { opened = open; });
    EXPECT_FALSE(opened);
}

TEST_F(AssetBundleLoaderTest, BuiltInResourcesStayLoadedUntilUnloadAll) {
    // The file lies under Resources/Intro, but the load below asks for "Intro/Intro": the folder
    // below Resources, then the asset name without its extension.
    folder.WriteLoose("Resources/Intro", {{"Intro.xml", PackageFolder::Bytes("<Object name='Intro'/>")}});
    engine::Ref<ResourceLoader> resources = ResourceLoader::Instance();
    std::string loaded;
    resources->Load<ObjectTemplate>("Intro/Intro", [&](const ObjectTemplate& t) { loaded = t.Name(); });
    EXPECT_EQ(loaded, "Intro");
    EXPECT_EQ(resources->GetProgress("Intro/Intro"), 1.0f);

    // Unloading one resource leaves its progress at 1; only UnloadAll takes it to 0 and leaves no
    // package open in the store.
    resources->Unload("Intro/Intro");
    EXPECT_EQ(resources->GetProgress("Intro/Intro"), 1.0f);
    resources->UnloadAll();
    EXPECT_EQ(resources->GetProgress("Intro/Intro"), 0.0f);
    EXPECT_TRUE(Store().OpenNames().empty());

    LogCapture log;
    bool called = false;
    // Nothing was written under this path, so the load fails with one error that gives the whole
    // path.
    resources->Load<ObjectTemplate>("AppInitialize/AppInitializeUI", [&](const ObjectTemplate&) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_EQ(log.errors, std::vector<std::string>{"loaded resource is null. Name: AppInitialize/AppInitializeUI"});
}

}  // namespace
}  // namespace Varnholt::test
