// The base of a scene: loads its contents one by one and enters the default ones.

#include "app/scenes/i_scene.h"

#include "app/assets/asset_bundle_manager.h"
#include "app/messages/content_messages.h"
#include "app/scenes/contents_loader.h"
#include "app/sound/sound_manager.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"

namespace Varnholt {

// Takes a scene from its list of contents to a running state: once its own resources are ready,
// Loading awaits the contents in turn through ContentsLoader, sends the enter messages, and then
// calls OnLoadComplete and the caller's callback, in that order. Unload goes the other way and
// ends by destroying the scene's object.
void IScene::LoadAssets(std::vector<std::string> contents, std::function<void()> onComplete) {
    _onLoadComplete = std::move(onComplete);
    StartRoutine(Loading(std::move(contents)));
}

// The list is taken by value so that the coroutine owns it across its waits; a reference could
// outlive the caller's vector.
engine::Routine IScene::Loading(std::vector<std::string> contents) {
    OnLoadStart();
    engine::Until ready([this] { return _resourceLoadComplete; });
    co_await ready;
    engine::Ref<IScene> self(this);
    // Named, not temporary: the compiler mishandles temporaries with captures inside co_await.
    ContentsLoader::OnComplete arrived = [self](engine::GameObject& content) {
        if (self) self->OnContentLoadComplete(content);
    };
    for (const std::string& name : contents) {
        engine::Ref<ContentsLoader> loader = ContentsLoader::Instance();
        // Without a loader the routine stops here: nothing is entered and the completion callback
        // doesn't run.
        if (!loader) co_return;
        engine::Routine load = loader->Load(name, arrived);
        co_await load;
    }
    EnterContents();
    OnLoadComplete();
    if (_onLoadComplete) _onLoadComplete();
}

void IScene::EnterContents() {
    engine::Bus& bus = App().GetBus();
    for (const std::string& name : defaultContentList) bus.Send(name, Contents::Event::EnterContentMsg{});
}

void IScene::Unload() {
    OnUnload();
    if (ContentsLoader::isAlive()) {
        engine::Ref<ContentsLoader> loader = ContentsLoader::Instance();
        // Contents marked dontDestroy stay loaded, as ContentsLoader::Unload passes over them.
        for (const std::string& name : contentsList) loader->Unload(name);
    }
    if (unloadBundle) AssetBundleManager::UnloadSceneLoadedBundles(sceneName);
    if (SoundManager::isAlive()) SoundManager::Instance()->UnloadPlayedClip();
    Owner().Destroy();
}

}  // namespace Varnholt
