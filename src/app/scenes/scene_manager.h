#pragma once
// The root manager of the boot scene: runs start-up, then loads the start scene, and keeps every
// loaded scene under its own object, the one most recently brought to the top first.

#include <functional>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "app/scenes/class_name.h"
#include "app/scenes/i_scene.h"
#include "app/scenes/scene_name.h"
#include "app/singletons/mono_singleton.h"
#include "base/enum_names.h"
#include "data/build_environment_select_asset.h"
#include "engine/templates/object_template.h"

namespace Varnholt {

class SceneManager : public MonoSingleton<SceneManager> {
public:
    /// Loads `startScene`, unless it is None or loaded already.
    void LoadStartScene();
    /// Switches to a scene, first unloading the shown ones when `unload` is set. False when the scene
    /// is the one most recently asked for already.
    bool Load(SceneName scene, bool unload);
    /// Unloads a loaded scene with its contents and its package.
    void Unload(SceneName scene);
    /// Unloads the shown scenes; scenes still loading stay.
    void UnloadAll();
    void Show(SceneName scene) { BringToTop(scene); }
    /// Puts a loaded scene first in the show list and first among the manager's children.
    void BringToTop(SceneName scene);

    engine::GameObject* GetRoot(SceneName scene) const;
    /// The scene component T of the scene named after T without "Scene" (MainScene: Main).
    template <class T>
    T* GetScript() const;
    template <class T>
    T* GetScript(SceneName scene) const {
        engine::GameObject* root = GetRoot(scene);
        return root ? root->GetComponent<T>() : nullptr;
    }

    /// The shown scenes, the top one first.
    const std::list<SceneName>& ShowList() const { return _showList; }
    /// Scenes whose contents are still loading.
    std::vector<engine::GameObject*> ScenesInSettings() const;

    /// The scene loaded when start-up is done (boot scene data).
    SceneName startScene = SceneName::None;
    /// The scene most recently asked for.
    SceneName nowScene = SceneName::None;
    /// The build environment, copied from the build environment table at start-up; without the
    /// table it stays Product, so no developer aid appears.
    BuildEnvironmentEnum BuildElement = BuildEnvironmentEnum::Product;
    /// Set when the login phase has ended.
    bool completeAppInit = false;
    /// The on-screen log viewer (boot scene data, may be absent); shown at start-up in Develop and QA.
    engine::Ref<engine::GameObject> LogViewr;
    /// Set from a pause of the application until the next resume.
    bool bPaused = false;
    /// The pattern of characters that a nickname may not hold (boot scene data; empty unless it sets one).
    std::string SpacialCharRegex;

    /// The quit step: the engine runs it when the game quits, and a forced quit calls it.
    void QuitGame();
    /// Starts the game afresh (after a platform sign-out). False, logged, when the program could not
    /// be started again; on success it does not return.
    bool OnApplicationRestart();
    /// Opens the game's store page.
    void GoStore();
    /// Opens the community invite link.
    void GoDiscode();
    /// The store page of the game: the store's web page for the game's package identifier, since a
    /// desktop opens only web addresses.
    static std::string StoreAddress();

    /// The platform calls behind restart and the two links; tests and played scenarios put their own.
    std::function<bool()> restartProgram;
    std::function<bool(std::string_view)> openAddress;

    void OnApplicationPause(bool pause) override;
    void OnApplicationQuit() override;

    /// Developer overrides of the server port and base address (scene data), which the server
    /// client reads when it comes alive.
    bool UseCustomServer = false;
    std::string CustomServerVer;
    bool UseCustomServerURL = false;
    std::string CustomServerURL;

    /// The start-up routine: the intro on the device's first start, the login phase when one is
    /// plugged in, then the start scene.
    engine::Routine InitializeApp();
    /// Plays the built-in intro until it ends or is skipped, then marks it seen ("FirstLogin" 1),
    /// also when it could not be loaded.
    engine::Routine PlayIntro();

protected:
    void Init() override;
    void Release() override;

private:
    void LoadRoot(SceneName scene, bool unload);
    void OnSceneTemplate(SceneName scene, const engine::ObjectTemplate& description);
    void SetUp(engine::GameObject& root);

    std::vector<engine::Ref<engine::GameObject>> _inSettingsScenes;
    std::map<SceneName, engine::Ref<engine::GameObject>> _scenes;
    std::list<SceneName> _showList;
    bool m_introSkipped = false;

    BOOST_DESCRIBE_CLASS(SceneManager, (),
                         (startScene, LogViewr, SpacialCharRegex, UseCustomServer, CustomServerVer, UseCustomServerURL,
                          CustomServerURL),
                         (), ())
};

template <class T>
T* SceneManager::GetScript() const {
    std::string name = ClassName<T>();
    constexpr std::string_view kSuffix = "Scene";
    if (name.ends_with(kSuffix)) name.resize(name.size() - kSuffix.size());
    std::optional<SceneName> scene = base::ParseEnum<SceneName>(name);
    return scene ? GetScript<T>(*scene) : nullptr;
}

}  // namespace Varnholt
