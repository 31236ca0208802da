#pragma once
// One open asset package: a zip file, or a folder of loose files, whose entries are found by name alone
// (the file name without folders or extension), with the decoded assets cached for as long as the
// package stays open.

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/zip_archive.h"
#include "engine/assets/xml_asset.h"
#include "engine/render/atlas.h"
#include "engine/render/sprite.h"

struct SDL_Renderer;

namespace engine {

using AssetBytes = std::shared_ptr<const std::vector<std::byte>>;

class AssetPackage {
public:
    /// Opens the zip file `file` as the package `name` (used in messages). `renderer` may be null
    /// (drawing off): atlases then keep only their sizes. On failure returns null and sets `error`.
    static std::unique_ptr<AssetPackage> Open(const std::filesystem::path& file, std::string_view name,
                                              SDL_Renderer* renderer, std::string& error);
    /// Opens the files below `folder` (at any depth) as the package `name`, found the same ways.
    static std::unique_ptr<AssetPackage> OpenFolder(const std::filesystem::path& folder, std::string_view name,
                                                    SDL_Renderer* renderer, std::string& error);
    ~AssetPackage();
    AssetPackage(const AssetPackage&) = delete;
    AssetPackage& operator=(const AssetPackage&) = delete;

    const std::string& Name() const { return m_name; }
    bool Contains(std::string_view asset) const;
    /// Every asset name, sorted; an atlas appears once, under its atlas name.
    std::vector<std::string> AssetNames() const;
    /// The names of the assets whose file has this extension (".xml"), sorted.
    std::vector<std::string> AssetNames(std::string_view extension) const;
    std::vector<std::string> AtlasNames() const;

    // Each lookup returns null (or nothing) on failure and sets `error` to a message that names the
    // package and the asset. Results are cached, and stay valid after the package is closed.

    /// The raw bytes of an asset: sounds, tables, anything.
    AssetBytes Bytes(std::string_view asset, std::string& error);
    /// An atlas from `<atlas>.atlas.json` and the texture it names.
    std::shared_ptr<const Atlas> GetAtlas(std::string_view atlas, std::string& error);
    /// A sprite by name, searched through every atlas of the package.
    std::optional<Sprite> FindSprite(std::string_view sprite, std::string& error);
    /// An XML asset (a template or a theme), parsed once.
    std::shared_ptr<const XmlAsset> Xml(std::string_view asset, std::string& error);

private:
    /// An entry's path inside the zip.
    using Entry = std::string;

    AssetPackage(std::optional<base::ZipArchive> zip, std::filesystem::path folder, std::string name,
                 SDL_Renderer* renderer);
    /// Indexes an entry path (inside the zip, or below the folder) by its asset name.
    void Index(std::string_view path);
    std::optional<std::vector<std::byte>> Read(const Entry& entry, std::string_view asset, std::string& error);
    std::string Fault(std::string_view asset, std::string_view what) const;

    std::string m_name;
    SDL_Renderer* m_renderer = nullptr;
    std::optional<base::ZipArchive> m_zip;
    std::filesystem::path m_folder;  ///< when the package is loose files
    std::map<std::string, Entry, std::less<>> m_entries;
    std::map<std::string, Entry, std::less<>> m_atlasEntries;
    std::map<std::string, AssetBytes, std::less<>> m_bytes;
    std::map<std::string, std::shared_ptr<const Atlas>, std::less<>> m_atlases;
    std::map<std::string, std::string, std::less<>> m_atlasFailures;
    std::map<std::string, std::shared_ptr<const XmlAsset>, std::less<>> m_xml;
};

}  // namespace engine
