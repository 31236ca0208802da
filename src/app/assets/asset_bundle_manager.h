#pragma once
// The registry of open asset packages behind the package loader: opens them in the application's
// asset store, counts unload requests, and remembers which packages were opened while each scene was
// the current one, so that a scene can close them when it unloads. Its state belongs to the running
// application.

#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/assets/asset_bundle_load_operation.h"
#include "app/assets/asset_object.h"
#include "app/assets/loaded_asset_bundle.h"
#include "app/scenes/scene_name.h"
#include "base/log.h"
#include "engine/assets/asset_store.h"
#include "engine/core/application.h"

struct SDL_Renderer;

namespace Varnholt {

class AssetBundleManager {
public:
    /// Makes the asset store of a content folder, gives it to the application and installs the
    /// template loader over it.
    static engine::AssetStore& Install(engine::Application& app, std::filesystem::path contentRoot,
                                       SDL_Renderer* renderer = nullptr);

    /// Sets the registry up once; the argument names a manifest the packages do not have.
    static void Initialize(std::string_view manifest = {});
    static bool initializeComplete();

    /// Opens a package (names in lower case, as the loader hands them over), or returns it when open.
    /// Null when it cannot be opened; nothing is recorded then.
    static engine::AssetPackage* LoadAssetBundle(std::string_view name);
    /// Opens the package only; true when it is open.
    static bool LoadOnlyBundle(std::string_view name);

    /// The asset as a T from the package, opened if need be; nothing when either is missing.
    template <class T>
    static std::optional<T> GetAsset(std::string_view package, std::string_view asset);
    /// The same as an operation, finished from the start.
    template <class T>
    static std::unique_ptr<AssetBundleLoadAssetOperation> LoadAsset(std::string_view package, std::string_view asset);
    template <class T>
    static std::unique_ptr<AssetBundleLoadAssetOperation> LoadAssetAsync(std::string_view package,
                                                                         std::string_view asset) {
        return LoadAsset<T>(package, asset);
    }

    static const LoadedAssetBundle* GetLoadedAssetBundle(std::string_view name);

    /// One unload request: the package closes when its count reaches 0. What was loaded lives on.
    static void UnloadAssetBundle(std::string_view name);
    /// One unload request for every package opened while the scene was current, in opening order.
    static void UnloadSceneLoadedBundles(SceneName scene);
    static void UnloadAll();

    /// The packages opened while the scene was current and not yet handed to its unload.
    static std::vector<std::string> SceneLoadedBundles(SceneName scene);

    /// The state of one application.
    struct State {
        explicit State(engine::Application& app) : app(app) {}
        engine::Application& app;
        bool initializeComplete = false;
        std::map<std::string, LoadedAssetBundle, std::less<>> m_LoadedAssetBundles;
        std::map<SceneName, std::deque<std::string>> m_LoadedAssetBundleNamesAtScene;
    };

private:
    static State& Current();
    static engine::AssetStore* Store(State& state);
};

template <class T>
std::optional<T> AssetBundleManager::GetAsset(std::string_view package, std::string_view asset) {
    engine::AssetPackage* open = LoadAssetBundle(package);
    if (!open) return std::nullopt;
    std::string error;
    std::optional<T> read = ReadAsset<T>(*open, asset, error);
    if (!read) base::Warn("{}", error);
    return read;
}

template <class T>
std::unique_ptr<AssetBundleLoadAssetOperation> AssetBundleManager::LoadAsset(std::string_view package,
                                                                             std::string_view asset) {
    std::optional<T> read = GetAsset<T>(package, asset);
    std::optional<AssetObject> held;
    if (read) held = AssetObject(std::move(*read));
    return std::make_unique<AssetBundleLoadAssetOperationSimulation>(std::move(held));
}

}  // namespace Varnholt
