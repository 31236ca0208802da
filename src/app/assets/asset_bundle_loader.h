#pragma once
// The front through which the game loads assets from packages, by package path and asset name:
// at once with a callback, or as a routine that first waits for the loader's start. Package names
// are lower-cased before they reach the registry.
//
//   AssetBundleLoader::Instance()->Load<ObjectTemplate>("ContentResources/GlobalContent", "Popup", onLoaded);
//   engine::Routine load = AssetBundleLoader::LoadAsync<ObjectTemplate>("Scenes/Main", "Main", onLoaded);
//   co_await load;  // named: see the note on co_await temporaries in docs/architecture.md

#include <functional>
#include <string>
#include <string_view>

#include "app/assets/asset_bundle_manager.h"
#include "app/singletons/mono_singleton.h"
#include "engine/core/routine.h"

namespace Varnholt {

class AssetBundleLoader : public MonoSingleton<AssetBundleLoader> {
public:
    template <class T>
    using OnLoaded = std::function<void(const T&)>;

    /// Loads the asset now and hands it to `onComplete` before returning; a missing package or asset
    /// is logged with the frame number and the callback is not called. Needs no start step.
    template <class T>
    void Load(std::string_view package, std::string_view asset, const OnLoaded<T>& onComplete);

    /// The same load once the loader has started (made on first use), checked once a frame; the load
    /// itself happens in one step. Start it under a component, or await it in a routine.
    template <class T>
    static engine::Routine LoadAsync(std::string package, std::string asset, OnLoaded<T> onComplete = {});

    /// Opens the package only; `onComplete` learns whether it is open.
    void LoadOnlyBundle(std::string_view package, const std::function<void(bool)>& onComplete);
    /// One unload request for the package.
    void Unload(std::string_view package);

    /// Set by the start step, after the loader has woken and before its first frame.
    bool initializeComplete = false;

    void Start() override;

private:
    template <class T>
    static void Deliver(const AssetBundleLoadAssetOperation& operation, std::string_view asset,
                        const OnLoaded<T>& onComplete);
    static void ReportMissing(std::string_view asset);
};

template <class T>
void AssetBundleLoader::Load(std::string_view package, std::string_view asset, const OnLoaded<T>& onComplete) {
    auto operation = AssetBundleManager::LoadAsset<T>(engine::AssetStore::PackageKey(package), asset);
    Deliver<T>(*operation, asset, onComplete);
}

template <class T>
engine::Routine AssetBundleLoader::LoadAsync(std::string package, std::string asset, OnLoaded<T> onComplete) {
    engine::Ref<AssetBundleLoader> loader = Instance();
    // Named, not temporary: the compiler mishandles temporaries with captures inside co_await.
    engine::Until started([loader] { return !loader || loader->initializeComplete; });
    co_await started;
    if (!loader) co_return;
    auto operation = AssetBundleManager::LoadAssetAsync<T>(engine::AssetStore::PackageKey(package), asset);
    engine::Until done = operation->Wait();
    co_await done;
    Deliver<T>(*operation, asset, onComplete);
}

template <class T>
void AssetBundleLoader::Deliver(const AssetBundleLoadAssetOperation& operation, std::string_view asset,
                                const OnLoaded<T>& onComplete) {
    const T* loaded = operation.GetAsset<T>();
    if (!loaded) {
        ReportMissing(asset);
        return;
    }
    if (onComplete) onComplete(*loaded);
}

}  // namespace Varnholt
