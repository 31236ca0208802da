// The root manager of the boot scene: start-up, then the scenes and their order.

#include "app/scenes/scene_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/assets/asset_bundle_loader.h"
#include "app/assets/resource_loader.h"
#include "app/debug/frame_checker.h"
#include "app/define.h"
#include "app/scenes/start_up_sequence.h"
#include "app/settings/preference_store.h"
#include "app/singletons/project.h"
#include "data/table_manager.h"
#include "engine/motion/clip_player.h"
#include "engine/platform/display.h"
#include "engine/platform/open_address.h"
#include "engine/platform/restart.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_loader.h"
#include "live/chat/game_chat_manager.h"
#include "live/quest/quest_manager.h"
#include "net/server_address.h"
#include "ui/framework/aos_back_btn_manager.h"
#include "ui/framework/intro_direction_view.h"

namespace Varnholt {

// Carries the game from start-up to its scenes. Init runs the start-up checks, takes the server
// address from the environment table and goes through InitializeApp, with intro and login, to the
// start scene. A scene request then passes through LoadRoot, OnSceneTemplate and SetUp, and
// BringToTop shows the scene when its contents are in. _scenes holds the built roots,
// _inSettingsScenes those still loading and _showList the shown ones, front first; nowScene is the
// scene last asked for, which may not be shown yet.
VARNHOLT_COMPONENT(SceneManager);

namespace {
std::string PackageOf(std::string_view scene) { return fmt::format("Scenes/{}", scene); }

constexpr std::string_view kIntroResource = "Intro/Intro";
constexpr std::string_view kIntroClip = "Intro";
// The intro counts as over a little before its last frame, as its player would report it.
constexpr float kIntroEnd = 0.99f;
}  // namespace

void SceneManager::Init() {
    base::Warn("SystemLanguage : {}", engine::SystemLanguage());
    engine::DisplaySettings& display = engine::DisplaySettings::Of(App());
    display.SetScreenMaySleep(false);
    display.SetTargetFrameRate(-1);  // the option manager sets the real rate when it wakes
    display.SetMultiTouch(false);
    _inSettingsScenes.clear();
    _scenes.clear();
    _showList.clear();
    AOSBackBtnManager::Instance()->Initialize();
    StartUpSequence& startUp = StartUpSequence::Of(App());
    // A failed check ends start-up here, before the environment is read or a scene is asked for.
    if (!startUp.RunChecks()) {
        App().RequestQuit();
        return;
    }
    // Without the table, BuildElement and the server address keep the values they had.
    if (TableManager::isAlive())
        if (engine::Ref<TableManager> tables = TableManager::Instance();
            tables->HasTable<BuildEnvironmentSelectAsset>()) {
            const BuildEnvironmentSelectAsset& environments = *tables->GetTableClass<BuildEnvironmentSelectAsset>();
            BuildElement = environments.BuildElement;
            const BuildEnvironmentData& selected = environments.GetEnvironmentData();
            ServerAddress& address = ServerAddress::Of(App());
            address.ServerURL = selected.ServerURL;
            address.ServerPort = selected.ServerPort;
        }
    if (BuildElement == BuildEnvironmentEnum::Develop || BuildElement == BuildEnvironmentEnum::QA) {
        if (!Owner().GetComponent<FrameChecker>()) Owner().AddComponent<FrameChecker>();
        if (engine::GameObject* viewer = LogViewr.GetIfAlive()) viewer->SetActive(true);
    }
    // Once intro and login are behind it, a further Init goes straight to the start scene.
    if (completeAppInit)
        LoadStartScene();
    else
        StartRoutine(InitializeApp());
}

engine::Routine SceneManager::InitializeApp() {
    // A missing key reads as 0 and counts as a first run. PlayIntro writes 1 at its end, so a run
    // that stops during the intro doesn't get as far as marking it seen.
    if (PreferenceStore::GetInt(Define::FirstLoginKey, 0) == 0) {
        engine::Routine intro = PlayIntro();
        co_await intro;
    }
    if (const StartUpSequence::LoginPhase& login = StartUpSequence::Of(App()).GetLoginPhase()) {
        engine::Routine phase = login();
        co_await phase;
    }
    base::Log("End InitializeApp");
    completeAppInit = true;
    LoadStartScene();
}

engine::Routine SceneManager::PlayIntro() {
    m_introSkipped = false;
    engine::Ref<engine::GameObject> intro;
    engine::ClipPlayer* player = nullptr;
    engine::TemplateLoader* templates = engine::TemplateLoader::Of(App());
    if (!templates)
        base::Error("no template loader is installed; the intro can't be built");
    else
        ResourceLoader::Instance()->Load<engine::ObjectTemplate>(
            kIntroResource, [&](const engine::ObjectTemplate& description) {
                intro = engine::Ref<engine::GameObject>(templates->Instantiate(description, &Owner()));
            });
    if (engine::GameObject* built = intro.GetIfAlive()) {
        // From here a null player means there is nothing to wait for: the loop is passed over, and
        // whatever was built is destroyed below.
        player = built->GetComponent<engine::ClipPlayer>();
        if (!player || !player->Play(kIntroClip, false)) {
            base::Error("the intro {} has no clip {} to play", kIntroResource, kIntroClip);
            player = nullptr;
        }
        if (IntroDirectionView* view = built->GetComponent<IntroDirectionView>()) {
            engine::Ref<SceneManager> self(this);
            view->SetSkipCallback([self] {
                if (SceneManager* manager = self.GetIfAlive()) manager->m_introSkipped = true;
            });
        } else {
            player = nullptr;  // nothing could take its back-key entry off again
            base::Error("the intro {} has no IntroDirectionView", kIntroResource);
        }
    }
    if (player) {
        engine::Ref<engine::ClipPlayer> playing(player);
        // The clip is looked up afresh each frame through a weak reference, as it may vanish
        // between frames. The length test comes before the division. With a clip of 10 seconds,
        // the wait ends at 9.9 seconds, or sooner on a skip or a stop.
        auto running = [this, playing] {
            const engine::ClipPlayer* clip = playing.GetIfAlive();
            if (!clip || m_introSkipped || !clip->Current() || clip->Current()->length <= 0.0f) return false;
            return clip->IsPlaying() && clip->Time() / clip->Current()->length < kIntroEnd;
        };
        while (running()) {
            engine::NextFrame next;
            co_await next;
        }
        // A skip has taken the view's back-key entry off already; a natural end takes back only the view's own.
        if (engine::GameObject* built = intro.GetIfAlive())
            if (IntroDirectionView* view = built->GetComponent<IntroDirectionView>()) view->ReleaseBackKey();
    }
    if (engine::GameObject* built = intro.GetIfAlive()) built->Destroy();
    // Reached also when the intro was skipped or could not be built, so the next start doesn't try
    // it again.
    PreferenceStore::SetInt(Define::FirstLoginKey, 1);
}

void SceneManager::Release() { UnloadAll(); }

void SceneManager::OnApplicationPause(bool pause) {
    if (pause) {
        bPaused = true;
        // Minutes played are not lost if the game is not resumed.
        if (QuestManager::isAlive()) QuestManager::Instance()->ForceSavePlayTime();
        return;
    }
    // A resume with no pause before it has nothing to catch up on.
    if (!bPaused) return;
    bPaused = false;
    // An operator's command may have come while the game was away.
    if (GameChatManager::isAlive()) GameChatManager::Instance()->CheckAdminChat();
}

void SceneManager::OnApplicationQuit() {
    if (QuestManager::isAlive()) QuestManager::Instance()->ForceSavePlayTime();
    QuitGame();
}

void SceneManager::QuitGame() { App().RequestQuit(); }

bool SceneManager::OnApplicationRestart() {
    base::Log("the game starts afresh");
    // A restartProgram that is set takes the place of the engine's restart. On false the program
    // keeps running, and the caller has to carry on.
    bool restarted = restartProgram ? restartProgram() : engine::Restart();
    if (!restarted) base::Error("the game could not be started afresh; it goes on as it is");
    return restarted;
}

std::string SceneManager::StoreAddress() {
    return fmt::format("https://play.google.com/store/apps/details?id={}", Project::packageIdentifier);
}

void SceneManager::GoStore() {
    std::string address = StoreAddress();
    // An openAddress that is set replaces the engine's call; either one returns false on failure,
    // which is what gets logged.
    if (openAddress ? !openAddress(address) : !engine::OpenAddress(address))
        base::Error("the store page {} could not be opened", address);
}

void SceneManager::GoDiscode() {
    if (openAddress ? !openAddress(Project::communityLink) : !engine::OpenAddress(Project::communityLink))
        base::Error("the community page {} could not be opened", Project::communityLink);
}

void SceneManager::LoadStartScene() {
    if (startScene == SceneName::None) return;
    // Recorded even when the root already exists, so that a later Load of the same scene is
    // refused.
    nowScene = startScene;
    if (GetRoot(startScene)) return;
    LoadRoot(startScene, false);
}

bool SceneManager::Load(SceneName scene, bool unload) {
    // nowScene changes when a request is accepted, not when the scene appears, so asking again for
    // a scene that is still loading also returns false.
    if (scene == nowScene) return false;
    LoadRoot(scene, unload);
    return true;
}

void SceneManager::LoadRoot(SceneName scene, bool unload) {
    // Comes before the lookup below, so a shown scene that is asked for again is built anew
    // instead of being found on its way out.
    if (unload) UnloadAll();
    nowScene = scene;
    if (engine::GameObject* root = GetRoot(scene)) {
        SetUp(*root);
        return;
    }
    // The enumerator's name serves as both package and template name: SceneName::InGame gives
    // package "Scenes/InGame" and template "InGame".
    std::string name(base::EnumName(scene));
    engine::Ref<SceneManager> self(this);
    StartRoutine(AssetBundleLoader::LoadAsync<engine::ObjectTemplate>(
        PackageOf(name), name, [self, scene](const engine::ObjectTemplate& description) {
            if (self) self->OnSceneTemplate(scene, description);
        }));
}

void SceneManager::OnSceneTemplate(SceneName asked, const engine::ObjectTemplate& description) {
    engine::TemplateLoader* templates = engine::TemplateLoader::Of(App());
    if (!templates) {
        base::Error("no template loader is installed; scene {} can't be built", base::EnumName(asked));
        return;
    }
    IScene* scene = templates->InstantiateAs<IScene>(description, &Owner());
    if (!scene) return;
    engine::GameObject& root = scene->Owner();
    // The root is named and registered after the scene's own sceneName; `asked` serves the error
    // message alone. Unload later derives the package path from this object name.
    root.SetName(base::EnumName(scene->sceneName));
    _scenes[scene->sceneName] = engine::Ref<engine::GameObject>(root);
    SetUp(root);
}

void SceneManager::SetUp(engine::GameObject& root) {
    IScene* scene = root.GetComponent<IScene>();
    if (!scene) return;
    engine::Ref<engine::GameObject> held(root);
    // Listed before LoadAssets, which may finish inside the call: the callback's erase must find
    // the entry already there. The search keeps a scene that is set up again from being listed
    // twice.
    if (std::find(_inSettingsScenes.begin(), _inSettingsScenes.end(), held) == _inSettingsScenes.end())
        _inSettingsScenes.push_back(held);
    root.SetActive(true);
    engine::Ref<SceneManager> self(this);
    SceneName name = scene->sceneName;
    scene->LoadAssets(scene->contentsList, [self, name, held] {
        if (!self) return;
        // Runs after the scene's OnLoadComplete, so a scene change asked for there happens while
        // this scene is not yet in _showList.
        self->BringToTop(name);
        std::erase(self->_inSettingsScenes, held);
    });
}

void SceneManager::Unload(SceneName scene) {
    engine::GameObject* root = GetRoot(scene);
    if (!root) return;
    // Taken before the root is destroyed, since the package path is built from its name.
    std::string package = PackageOf(root->Name());
    if (IScene* script = root->GetComponent<IScene>())
        script->Unload();
    else
        root->Destroy();
    // Dropped by hand, because destroying the root doesn't remove its entries here.
    _scenes.erase(scene);
    _showList.remove(scene);
    if (AssetBundleLoader::isAlive()) AssetBundleLoader::Instance()->Unload(package);
}

// Works from _showList, so scenes that are loaded but not yet shown are left alone.
void SceneManager::UnloadAll() {
    // Taken off first, so that a scene whose root went some other way cannot stall the loop.
    while (!_showList.empty()) {
        SceneName first = _showList.front();
        _showList.pop_front();
        Unload(first);
    }
}

void SceneManager::BringToTop(SceneName scene) {
    engine::GameObject* root = GetRoot(scene);
    if (!root) {
        base::Warn("scene {} is not loaded and can't be shown", base::EnumName(scene));
        return;
    }
    // Removing first keeps a scene from appearing twice: with Main shown, InGame gives InGame,
    // Main; bringing Main up again gives Main, InGame. The sibling index follows the same order,
    // front first.
    _showList.remove(scene);
    _showList.push_front(scene);
    root->SetSiblingIndex(0);
}

engine::GameObject* SceneManager::GetRoot(SceneName scene) const {
    auto found = _scenes.find(scene);
    if (found == _scenes.end()) return nullptr;
    engine::GameObject* root = found->second.GetIfAlive();
    // A root already marked for destruction may still be alive, but counts as gone, so a scene
    // unloaded and asked for again is not set up on a dying object.
    return root && !root->DestroyPending() ? root : nullptr;
}

std::vector<engine::GameObject*> SceneManager::ScenesInSettings() const {
    std::vector<engine::GameObject*> scenes;
    // Entries whose root has since been destroyed are left out, so the result holds no null
    // pointers.
    for (const auto& root : _inSettingsScenes)
        if (engine::GameObject* live = root.GetIfAlive()) scenes.push_back(live);
    return scenes;
}

}  // namespace Varnholt
