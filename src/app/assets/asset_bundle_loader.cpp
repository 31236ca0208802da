// The front through which the game loads assets from packages.

#include "app/assets/asset_bundle_loader.h"

namespace Varnholt {

// Routines made by LoadAsync wait on this flag, so it is set last, once the registry has done its
// own set-up.
void AssetBundleLoader::Start() {
    AssetBundleManager::Initialize();
    initializeComplete = true;
}

// The callback hears of failure too, as false, and runs before this returns; Load calls back on
// success only.
void AssetBundleLoader::LoadOnlyBundle(std::string_view package, const std::function<void(bool)>& onComplete) {
    bool open = AssetBundleManager::LoadOnlyBundle(engine::AssetStore::PackageKey(package));
    if (onComplete) onComplete(open);
}

void AssetBundleLoader::Unload(std::string_view package) {
    AssetBundleManager::UnloadAssetBundle(engine::AssetStore::PackageKey(package));
}

void AssetBundleLoader::ReportMissing(std::string_view asset) {
    base::Error("{} isn't loaded successfully at frame {}", asset, engine::Application::Current().GetTime().frameCount);
}

}  // namespace Varnholt
