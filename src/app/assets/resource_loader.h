#pragma once
// The front for the game's built-in resources (the intro, the login screen): loose files below the
// content folder's Resources, named "Folder/Asset" ("Intro/Intro"), loaded at once and kept until
// UnloadAll.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "app/assets/asset_object.h"
#include "app/singletons/mono_singleton.h"

namespace Varnholt {

struct LoadedResource {
    AssetObject m_Resource;
};

class ResourceLoader : public MonoSingleton<ResourceLoader> {
public:
    template <class T>
    using OnLoaded = std::function<void(const T&)>;

    /// Hands the resource to `onComplete` (which may be empty), loading it on first use. A resource
    /// that cannot be loaded is logged and the callback is not called.
    template <class T>
    void Load(std::string_view name, const OnLoaded<T>& onComplete = {});

    /// 1 once the resource is loaded, else 0: loads finish within the call that asks for them.
    float GetProgress(std::string_view name) const;
    /// Resources stay loaded; only UnloadAll lets them go.
    void Unload(std::string_view name);
    /// Forgets every loaded resource and closes their folders.
    void UnloadAll();

private:
    /// The folder package of a resource name and the asset in it; null when the folder can't be opened.
    engine::AssetPackage* OpenFolderOf(std::string_view name, std::string& asset, std::string& error);

    std::map<std::string, LoadedResource, std::less<>> loadedResources;
    std::vector<std::string> m_openFolders;
};

template <class T>
void ResourceLoader::Load(std::string_view name, const OnLoaded<T>& onComplete) {
    if (auto found = loadedResources.find(name); found != loadedResources.end()) {
        const T* held = std::get_if<T>(&found->second.m_Resource);
        if (!held) {
            base::Error("Resource already loaded but actual data is null. Name: {}", name);
            return;
        }
        if (onComplete) onComplete(*held);
        return;
    }
    std::string asset, error;
    engine::AssetPackage* folder = OpenFolderOf(name, asset, error);
    std::optional<T> read = folder ? ReadAsset<T>(*folder, asset, error) : std::nullopt;
    if (!read) {
        base::Warn("{}", error);
        base::Error("loaded resource is null. Name: {}", name);
        return;
    }
    auto [entry, added] = loadedResources.emplace(std::string(name), LoadedResource{AssetObject(std::move(*read))});
    if (onComplete) onComplete(std::get<T>(entry->second.m_Resource));
}

}  // namespace Varnholt
