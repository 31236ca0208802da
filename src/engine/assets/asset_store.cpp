// The open asset packages of a content folder.

#include "engine/assets/asset_store.h"

#include <fmt/format.h>

namespace engine {

// Keeps at most one open package per normalised name and owns it until it is closed. Open,
// OpenFolder, Find and Close all turn the name into a key first, so different spellings reach the
// same package. OpenResources goes through OpenFolder and shares the same map. Callers get plain
// pointers, which end with Close, CloseAll or the store itself.
AssetStore::AssetStore(std::filesystem::path contentRoot, SDL_Renderer* renderer)
    : m_root(std::move(contentRoot)), m_renderer(renderer) {}

AssetStore::~AssetStore() = default;

// Works on the text of the path alone, without touching the disk: "/a/bin/game" gives
// "/a/content".
std::filesystem::path AssetStore::ContentBesideProgram(const std::filesystem::path& programFile) {
    return (programFile.parent_path() / ".." / "content").lexically_normal();
}

// Only ASCII letters are lowered, whatever the locale: "Scenes\Main" becomes "scenes/main".
std::string AssetStore::PackageKey(std::string_view name) {
    std::string key(name);
    for (char& c : key) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c == '\\') c = '/';
    }
    return key;
}

std::filesystem::path AssetStore::PackageFile(std::string_view name) const {
    return m_root / "AssetBundle" / PackageKey(name);
}

AssetPackage* AssetStore::Open(std::string_view name, std::string& error) {
    std::string key = PackageKey(name);
    if (auto found = m_packages.find(key); found != m_packages.end()) return found->second.get();
    // A name that climbs out of the folder cannot be a package.
    if (key.empty() || key.front() == '/' || key.find("..") != std::string::npos) {
        error = fmt::format("package '{}': not a package name", name);
        return nullptr;
    }
    std::unique_ptr<AssetPackage> package = AssetPackage::Open(PackageFile(key), key, m_renderer, error);
    if (!package) return nullptr;
    // The pointer is taken before ownership moves into the map; the package itself stays at the
    // same address as other packages come and go.
    AssetPackage* opened = package.get();
    m_packages.emplace(std::move(key), std::move(package));
    return opened;
}

AssetPackage* AssetStore::OpenFolder(std::string_view name, const std::filesystem::path& folder, std::string& error) {
    std::string key = PackageKey(name);
    // When the name is already open, `folder` is not looked at, even if it differs from the one
    // opened before.
    if (auto found = m_packages.find(key); found != m_packages.end()) return found->second.get();
    if (key.empty()) {
        error = fmt::format("package '{}': not a package name", name);
        return nullptr;
    }
    std::unique_ptr<AssetPackage> package = AssetPackage::OpenFolder(folder, key, m_renderer, error);
    if (!package) return nullptr;
    AssetPackage* opened = package.get();
    m_packages.emplace(std::move(key), std::move(package));
    return opened;
}

std::string AssetStore::ResourcesName(std::string_view path) { return fmt::format("Resources/{}", path); }

AssetPackage* AssetStore::OpenResources(std::string_view path, std::string& error) {
    // The folder keeps the spelling of the sources; only climbing out of it is refused.
    std::string relative(path);
    if (relative.empty() || relative.front() == '/' || relative.find("..") != std::string::npos) {
        error = fmt::format("resources '{}': not a resource folder name", path);
        return nullptr;
    }
    // The path on disk keeps its case while the key is lowered: "Intro" opens Resources/Intro
    // under the key "resources/intro".
    return OpenFolder(ResourcesName(path), m_root / "Resources" / relative, error);
}

AssetPackage* AssetStore::Find(std::string_view name) const {
    auto found = m_packages.find(PackageKey(name));
    return found == m_packages.end() ? nullptr : found->second.get();
}

void AssetStore::Close(std::string_view name) {
    if (auto found = m_packages.find(PackageKey(name)); found != m_packages.end()) m_packages.erase(found);
}

void AssetStore::CloseAll() { m_packages.clear(); }

// Returns the keys, so the names are in lower case and sorted.
std::vector<std::string> AssetStore::OpenNames() const {
    std::vector<std::string> names;
    for (const auto& [name, package] : m_packages) names.push_back(name);
    return names;
}

}  // namespace engine
