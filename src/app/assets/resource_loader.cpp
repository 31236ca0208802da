// The front for the game's built-in resources.

#include "app/assets/resource_loader.h"

#include <algorithm>

#include "engine/assets/asset_store.h"

namespace Varnholt {

engine::AssetPackage* ResourceLoader::OpenFolderOf(std::string_view name, std::string& asset, std::string& error) {
    engine::AssetStore* store = App().FindService<engine::AssetStore>();
    if (!store) {
        error = "no asset store is installed";
        return nullptr;
    }
    // The last slash divides the name: "Intro/Intro" gives folder "Intro" and asset "Intro",
    // "A/B/C" gives "A/B" and "C", and a name without a slash is looked up in the empty folder.
    std::size_t slash = name.rfind('/');
    std::string_view folder = slash == std::string_view::npos ? std::string_view() : name.substr(0, slash);
    asset = std::string(slash == std::string_view::npos ? name : name.substr(slash + 1));
    engine::AssetPackage* package = store->OpenResources(folder, error);
    // Each folder is noted once, under the package's own name, because that is the name UnloadAll
    // passes to Close.
    if (package && std::find(m_openFolders.begin(), m_openFolders.end(), package->Name()) == m_openFolders.end())
        m_openFolders.push_back(package->Name());
    return package;
}

float ResourceLoader::GetProgress(std::string_view name) const { return loadedResources.contains(name) ? 1.0f : 0.0f; }

void ResourceLoader::Unload(std::string_view /*name*/) {}

void ResourceLoader::UnloadAll() {
    // Load callbacks receive references into this map, and those end here; a receiver that needs
    // the value longer must have copied it.
    loadedResources.clear();
    if (engine::AssetStore* store = App().FindService<engine::AssetStore>())
        for (const std::string& folder : m_openFolders) store->Close(folder);
    m_openFolders.clear();
}

}  // namespace Varnholt
