// The registry of open asset packages behind the package loader.

#include "app/assets/asset_bundle_manager.h"

#include "app/scenes/scene_manager.h"
#include "engine/templates/template_loader.h"

namespace Varnholt {

engine::AssetStore& AssetBundleManager::Install(engine::Application& app, std::filesystem::path contentRoot,
                                                SDL_Renderer* renderer) {
    auto store = std::make_shared<engine::AssetStore>(std::move(contentRoot), renderer);
    // The reference is taken while the local pointer still holds the store. Moving the pointer
    // hands over ownership but leaves the object where it is, so the reference also serves the
    // template loader and the caller.
    engine::AssetStore& installed = *store;
    app.ProvideService(std::move(store));
    // Provided after the store, the loader is freed before it.
    engine::TemplateLoader::Install(app, installed);
    return installed;
}

AssetBundleManager::State& AssetBundleManager::Current() { return engine::Application::Current().Service<State>(); }

engine::AssetStore* AssetBundleManager::Store(State& state) {
    engine::AssetStore* store = state.app.FindService<engine::AssetStore>();
    if (!store) base::Error("no asset store is installed; packages can't be opened");
    return store;
}

// This is a flag and nothing more: opening a package does not check it, which is why a plain Load
// works without the start step.
void AssetBundleManager::Initialize(std::string_view /*manifest*/) { Current().initializeComplete = true; }

bool AssetBundleManager::initializeComplete() { return Current().initializeComplete; }

// Asking again for an open package returns it without raising its count or queueing it for the
// current scene. Two loads therefore still leave the count at 1, and the package stays with the
// scene that first opened it.
engine::AssetPackage* AssetBundleManager::LoadAssetBundle(std::string_view name) {
    State& state = Current();
    engine::AssetStore* store = Store(state);
    if (!store) return nullptr;
    // The record, the store and the scene queues all use this normalized key, so every lookup has
    // to go through PackageKey as well.
    std::string key = engine::AssetStore::PackageKey(name);
    if (state.m_LoadedAssetBundles.contains(key)) {
        if (engine::AssetPackage* open = store->Find(key)) return open;
        // Closed behind the registry's back: open it again under the same record.
        state.m_LoadedAssetBundles.erase(key);
    }
    std::string error;
    engine::AssetPackage* opened = store->Open(key, error);
    if (!opened) {
        base::Warn("{}", error);
        return nullptr;
    }
    state.m_LoadedAssetBundles.emplace(key, LoadedAssetBundle{key, 1});
    // Without a living scene manager the package is filed under None; the check comes first so
    // that asking for the scene does not call Instance() on a manager that is not there.
    SceneName current = SceneManager::isAlive() ? SceneManager::Instance()->nowScene : SceneName::None;
    // Unloading does not take a name out of this queue, so a package opened, closed and reopened
    // in one scene is listed twice. The first request then closes it and the second finds no
    // record.
    state.m_LoadedAssetBundleNamesAtScene[current].push_back(key);
    return opened;
}

bool AssetBundleManager::LoadOnlyBundle(std::string_view name) { return LoadAssetBundle(name) != nullptr; }

// The pointer leads into the registry's map: opening other packages leaves it valid, but it
// dangles once this package's record is erased.
const LoadedAssetBundle* AssetBundleManager::GetLoadedAssetBundle(std::string_view name) {
    State& state = Current();
    auto found = state.m_LoadedAssetBundles.find(engine::AssetStore::PackageKey(name));
    return found == state.m_LoadedAssetBundles.end() ? nullptr : &found->second;
}

void AssetBundleManager::UnloadAssetBundle(std::string_view name) {
    State& state = Current();
    auto found = state.m_LoadedAssetBundles.find(engine::AssetStore::PackageKey(name));
    if (found == state.m_LoadedAssetBundles.end()) return;
    if (--found->second.m_ReferencedCount > 0) return;
    // The key passed to Close lives in the record, so the record is erased only afterwards.
    // Without a store the record is dropped all the same.
    if (engine::AssetStore* store = Store(state)) store->Close(found->second.m_AssetBundle);
    state.m_LoadedAssetBundles.erase(found);
}

void AssetBundleManager::UnloadSceneLoadedBundles(SceneName scene) {
    State& state = Current();
    auto queue = state.m_LoadedAssetBundleNamesAtScene.find(scene);
    if (queue == state.m_LoadedAssetBundleNamesAtScene.end()) return;
    // The names are taken out before any unloading, and the entry stays behind empty, so a second
    // call for the same scene sends no further requests.
    std::deque<std::string> names = std::move(queue->second);
    queue->second.clear();
    for (const std::string& name : names) UnloadAssetBundle(name);
}

void AssetBundleManager::UnloadAll() {
    // Unloading erases from the map, which would break a loop running over it, so the names are
    // copied first.
    std::vector<std::string> names;
    for (const auto& [name, bundle] : Current().m_LoadedAssetBundles) names.push_back(name);
    for (const std::string& name : names) UnloadAssetBundle(name);
}

std::vector<std::string> AssetBundleManager::SceneLoadedBundles(SceneName scene) {
    State& state = Current();
    auto queue = state.m_LoadedAssetBundleNamesAtScene.find(scene);
    if (queue == state.m_LoadedAssetBundleNamesAtScene.end()) return {};
    return {queue->second.begin(), queue->second.end()};
}

}  // namespace Varnholt
