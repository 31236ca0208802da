// One open asset package: a zip file whose entries are found by name alone.

#include "engine/assets/asset_package.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include "base/json_value.h"

#include "base/log.h"

namespace engine {

namespace {

// Turns a zip archive or a folder tree into assets that are looked up by bare name. Open and
// OpenFolder both pass each entry path to Index, which files it under its stem in one of two maps,
// atlas descriptions apart from everything else. Lookups find the path there and fetch the data
// through Read, the one place that tells zip from folder. Bytes, atlases and XML are then cached
// as shared pointers to const data, so callers can hold them longer than the package. Of the
// failures, only those of atlases are remembered.
constexpr std::string_view kAtlasSuffix = ".atlas.json";

bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

}  // namespace

// An engaged `zip` makes this a zip package, and nullopt makes it a folder package rooted at
// `folder`. The maps start empty; the two open functions fill them afterwards.
AssetPackage::AssetPackage(std::optional<base::ZipArchive> zip, std::filesystem::path folder, std::string name,
                           SDL_Renderer* renderer)
    : m_name(std::move(name)), m_renderer(renderer), m_zip(std::move(zip)), m_folder(std::move(folder)) {}

AssetPackage::~AssetPackage() = default;

std::unique_ptr<AssetPackage> AssetPackage::Open(const std::filesystem::path& file, std::string_view name,
                                                 SDL_Renderer* renderer, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = fmt::format("package '{}': no package file at {}", name, file.string());
        return nullptr;
    }
    std::string reason;
    std::optional<base::ZipArchive> zip = base::ZipArchive::Open(file, &reason);
    if (!zip) {
        error = fmt::format("package '{}': not a readable package ({})", name, reason);
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it. Indexing follows
    // construction because Index needs the package's maps and its name for warnings.
    std::unique_ptr<AssetPackage> package(new AssetPackage(std::move(*zip), {}, std::string(name), renderer));
    // Entries are indexed in the order the archive lists them, so that order decides which of two
    // equal names wins.
    for (const std::string& entry : package->m_zip->Entries()) package->Index(entry);
    return package;
}

std::unique_ptr<AssetPackage> AssetPackage::OpenFolder(const std::filesystem::path& folder, std::string_view name,
                                                       SDL_Renderer* renderer, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        error = fmt::format("package '{}': no folder at {}", name, folder.string());
        return nullptr;
    }
    // Sorted, so that which of two files of the same name wins does not depend on the file system.
    std::vector<std::string> entries;
    // The error_code forms keep a failing folder from throwing. Paths are stored relative to the
    // folder with '/' separators on every platform, as Index splits on '/'.
    for (auto walk = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && walk != std::filesystem::recursive_directory_iterator(); walk.increment(ec))
        if (walk->is_regular_file(ec)) entries.push_back(walk->path().lexically_relative(folder).generic_string());
    // A walk that ends on an error gives no package at all, rather than one that silently lacks
    // the entries not reached.
    if (ec) {
        error = fmt::format("package '{}': the folder {} cannot be read ({})", name, folder.string(), ec.message());
        return nullptr;
    }
    std::sort(entries.begin(), entries.end());
    std::unique_ptr<AssetPackage> package(new AssetPackage(std::nullopt, folder, std::string(name), renderer));
    for (const std::string& entry : entries) package->Index(entry);
    return package;
}

// The key is the file name without folders and last extension: "ui/hero.png" gives "hero",
// "ui/a.b.png" gives "a.b". For "ui/hero.atlas.json" the whole suffix goes, so the atlas is "hero"
// too; the separate maps let it stand beside its picture without a clash.
void AssetPackage::Index(std::string_view path) {
    if (path.empty() || path.back() == '/') return;  // a folder
    // Without a '/', rfind returns npos and adding 1 wraps to 0, so the whole path is the file
    // name.
    std::string_view file = path.substr(path.rfind('/') + 1);
    bool atlas = EndsWith(file, kAtlasSuffix);
    std::string_view stem = atlas ? file.substr(0, file.size() - kAtlasSuffix.size())
                                  : file.substr(0, std::min(file.rfind('.'), file.size()));
    // A name that is only an extension, such as ".cache", leaves no stem and is not indexed.
    if (stem.empty()) return;
    auto& index = atlas ? m_atlasEntries : m_entries;
    // try_emplace leaves an existing entry alone, so `where` points at the earlier path for the
    // warning.
    auto [where, added] = index.try_emplace(std::string(stem), std::string(path));
    if (!added)
        base::Warn("package '{}': '{}' and '{}' share the name '{}'; the first is used", m_name, where->second, path,
                   stem);
}

bool AssetPackage::Contains(std::string_view asset) const {
    return m_entries.contains(asset) || m_atlasEntries.contains(asset);
}

std::vector<std::string> AssetPackage::AssetNames() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : m_entries) names.push_back(name);
    for (const auto& [name, entry] : m_atlasEntries)
        if (!m_entries.contains(name)) names.push_back(name);
    // The atlas names were appended after the others, so the joined list needs sorting again.
    std::sort(names.begin(), names.end());
    return names;
}

// Looks at m_entries only, so ".json" does not list atlas descriptions. The map's order already
// sorts the names, and the comparison is case-sensitive.
std::vector<std::string> AssetPackage::AssetNames(std::string_view extension) const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : m_entries)
        if (EndsWith(entry, extension) && entry.size() > extension.size()) names.push_back(name);
    return names;
}

std::vector<std::string> AssetPackage::AtlasNames() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : m_atlasEntries) names.push_back(name);
    return names;
}

std::string AssetPackage::Fault(std::string_view asset, std::string_view what) const {
    return fmt::format("package '{}', asset '{}': {}", m_name, asset, what);
}

std::optional<std::vector<std::byte>> AssetPackage::Read(const Entry& entry, std::string_view asset,
                                                         std::string& error) {
    if (!m_zip) {
        std::ifstream in(m_folder / entry, std::ios::binary);
        std::vector<char> data;
        if (in.is_open()) data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (!in.is_open() || in.bad()) {
            error = Fault(asset, fmt::format("'{}' cannot be read", (m_folder / entry).string()));
            return std::nullopt;
        }
        std::vector<std::byte> bytes(data.size());
        std::memcpy(bytes.data(), data.data(), data.size());
        return bytes;
    }
    std::string reason;
    std::optional<std::vector<std::byte>> bytes = m_zip->Read(entry, &reason);
    if (!bytes) error = Fault(asset, reason);
    return bytes;
}

// An ordinary file wins over an atlas description: with hero.png and hero.atlas.json, "hero" gives
// the PNG bytes, and the JSON comes back only when no other file has that name. A failed read is
// not cached, so the next call tries again.
AssetBytes AssetPackage::Bytes(std::string_view asset, std::string& error) {
    if (auto cached = m_bytes.find(asset); cached != m_bytes.end()) return cached->second;
    const Entry* entry = nullptr;
    if (auto found = m_entries.find(asset); found != m_entries.end())
        entry = &found->second;
    else if (auto atlas = m_atlasEntries.find(asset); atlas != m_atlasEntries.end())
        entry = &atlas->second;
    if (!entry) {
        error = Fault(asset, "no such asset");
        return nullptr;
    }
    std::optional<std::vector<std::byte>> bytes = Read(*entry, asset, error);
    if (!bytes) return nullptr;
    auto shared = std::make_shared<const std::vector<std::byte>>(std::move(*bytes));
    m_bytes.emplace(std::string(asset), shared);
    return shared;
}

// Both outcomes are kept. FindSprite walks the atlases on each call, and without m_atlasFailures
// it would read and parse a broken atlas every time. A failure therefore stays for the life of the
// package.
std::shared_ptr<const Atlas> AssetPackage::GetAtlas(std::string_view atlas, std::string& error) {
    if (auto cached = m_atlases.find(atlas); cached != m_atlases.end()) return cached->second;
    if (auto failed = m_atlasFailures.find(atlas); failed != m_atlasFailures.end()) {
        error = failed->second;
        return nullptr;
    }
    // Takes the message by value because some callers pass `error` itself, which is assigned here.
    auto fail = [&](std::string message) -> std::shared_ptr<const Atlas> {
        m_atlasFailures.emplace(std::string(atlas), message);
        error = std::move(message);
        return nullptr;
    };
    auto entry = m_atlasEntries.find(atlas);
    if (entry == m_atlasEntries.end()) return fail(Fault(atlas, "no such atlas"));
    std::optional<std::vector<std::byte>> description = Read(entry->second, atlas, error);
    // Read's message already names package and asset, so it is passed on as it is; bare reasons
    // from the parser and the atlas loader are wrapped by Fault.
    if (!description) return fail(error);
    std::string json(reinterpret_cast<const char*>(description->data()), description->size());

    // The description names its texture; without that, the PNG of the same name.
    std::string texture(atlas);
    std::string reason;
    std::optional<base::JsonValue> parsed = base::JsonValue::Parse(json, entry->second, &reason);
    if (!parsed || !parsed->Reader().IsObject())
        return fail(Fault(atlas, parsed ? fmt::format("'{}' is not a JSON object", entry->second) : reason));
    std::string file;
    if (std::optional<base::JsonReader> named = parsed->Member("texture"); named && named->Read(file)) {
        // Reduces the named path to a key of m_entries: "Textures/hero.png" becomes "hero.png",
        // then "hero". The folder is dropped, so the texture is found wherever it lies in the
        // package.
        file = file.substr(file.rfind('/') == std::string::npos ? 0 : file.rfind('/') + 1);
        texture = file.substr(0, std::min(file.rfind('.'), file.size()));
    }
    auto picture = m_entries.find(texture);
    if (picture == m_entries.end()) return fail(Fault(atlas, fmt::format("its texture '{}' is missing", texture)));
    // Read is called directly, so the PNG bytes are not left in m_bytes once the atlas is built.
    std::optional<std::vector<std::byte>> png = Read(picture->second, texture, error);
    if (!png) return fail(error);

    std::unique_ptr<Atlas> loaded = Atlas::Load(m_renderer, fmt::format("{}/{}", m_name, atlas), json, *png, reason);
    if (!loaded) return fail(Fault(atlas, reason));
    std::shared_ptr<const Atlas> shared = std::move(loaded);
    m_atlases.emplace(std::string(atlas), shared);
    return shared;
}

// Atlases are tried in name order and loaded on the way; the first with the sprite wins, and later
// ones stay unloaded. A broken atlas does not stop the search. Its reason is reported only if no
// atlas has the sprite, as in "no atlas has this sprite; package 'ui', asset 'hero': ...".
std::optional<Sprite> AssetPackage::FindSprite(std::string_view sprite, std::string& error) {
    std::string failures;
    for (const auto& [name, entry] : m_atlasEntries) {
        std::string reason;
        std::shared_ptr<const Atlas> atlas = GetAtlas(name, reason);
        if (!atlas) {
            failures += fmt::format("; {}", reason);
            continue;
        }
        if (const Sprite* found = atlas->Find(sprite)) return *found;
    }
    error = Fault(sprite, "no atlas has this sprite" + failures);
    return std::nullopt;
}

// Searches ordinary entries only and does not check the extension, so any such file is handed to
// the parser. Failures are not cached, and a later call reads the file again.
std::shared_ptr<const XmlAsset> AssetPackage::Xml(std::string_view asset, std::string& error) {
    if (auto cached = m_xml.find(asset); cached != m_xml.end()) return cached->second;
    auto entry = m_entries.find(asset);
    if (entry == m_entries.end()) {
        error = Fault(asset, "no such asset");
        return nullptr;
    }
    std::optional<std::vector<std::byte>> bytes = Read(entry->second, asset, error);
    if (!bytes) return nullptr;
    std::string text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    std::string reason;
    std::shared_ptr<const XmlAsset> parsed =
        XmlAsset::Parse(fmt::format("{}/{}", m_name, entry->second), std::move(text), reason);
    if (!parsed) {
        error = Fault(asset, reason);
        return nullptr;
    }
    m_xml.emplace(std::string(asset), parsed);
    return parsed;
}

}  // namespace engine
