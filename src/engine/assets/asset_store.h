#pragma once
// The open asset packages of a content folder. A package name is a path ("Scenes/Main") and is
// looked up in lower case, as the file `<content>/AssetBundle/scenes/main`. A folder of loose files
// (the built-in resources) can be opened as a package too.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_package.h"

struct SDL_Renderer;

namespace engine {

class AssetStore {
public:
    explicit AssetStore(std::filesystem::path contentRoot, SDL_Renderer* renderer = nullptr);
    ~AssetStore();
    AssetStore(const AssetStore&) = delete;
    AssetStore& operator=(const AssetStore&) = delete;

    /// The content folder of an installed game: `<folder of the program>/../content`.
    static std::filesystem::path ContentBesideProgram(const std::filesystem::path& programFile);
    /// A package name as its file is named: lower case, '\' turned to '/'.
    static std::string PackageKey(std::string_view name);

    const std::filesystem::path& ContentRoot() const { return m_root; }
    std::filesystem::path PackageFile(std::string_view name) const;
    /// Used for packages opened from now on.
    void SetRenderer(SDL_Renderer* renderer) { m_renderer = renderer; }

    /// Opens a package, or returns it when it is open already. On failure returns null and sets
    /// `error` to a message that names the package; nothing is recorded then.
    AssetPackage* Open(std::string_view name, std::string& error);
    /// Opens the loose files below `folder` as the package `name`, or returns the package open under
    /// that name already. Found as any package is, by asset name, atlas, sprite and XML.
    AssetPackage* OpenFolder(std::string_view name, const std::filesystem::path& folder, std::string& error);
    /// The built-in resources `<content>/Resources/<path>` ("Intro"), opened as the package
    /// "Resources/<path>" (so "Resources/Intro:Intro" names a template there).
    AssetPackage* OpenResources(std::string_view path, std::string& error);
    static std::string ResourcesName(std::string_view path);

    /// The package if it is open.
    AssetPackage* Find(std::string_view name) const;
    bool IsOpen(std::string_view name) const { return Find(name) != nullptr; }
    /// Closes a package; what was loaded from it lives on. A name that is not open is ignored.
    void Close(std::string_view name);
    void CloseAll();
    std::vector<std::string> OpenNames() const;

private:
    std::filesystem::path m_root;
    SDL_Renderer* m_renderer = nullptr;
    std::map<std::string, std::unique_ptr<AssetPackage>, std::less<>> m_packages;
};

}  // namespace engine
