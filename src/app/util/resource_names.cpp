/*
 * Turns names and paths into the keys by which sprites and resources are found, and checks whether
 * two files hold the same data. The helpers are stateless and can be called in any order. Resource
 * lookups go by the object's name alone, so different paths for one object give the same result.
 */
#include "app/util/resource_names.h"

#include "app/assets/asset_bundle_loader.h"
#include "base/parse_number.h"
#include "engine/core/object.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace Varnholt {

std::string Util::GetSpriteVariationName(std::string_view spriteName) {
    std::string result;
    bool replaced = false;
    std::size_t start = 0;
    // The last piece has no '_' after it, so the exit test comes after the piece is appended;
    // testing in the loop head would lose it.
    while (true) {
        std::size_t end = spriteName.find('_', start);
        std::string_view piece = spriteName.substr(start, end == std::string_view::npos ? end : end - start);
        if (start > 0) result += '_';
        // Only the first numeric piece becomes the slot: "A_03_07" gives "A_{0}_07".
        if (!replaced && base::ParseInt(piece)) {
            result += "{0}";
            replaced = true;
        } else {
            result += piece;
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return result;
}

std::string Util::GetResourceBundleTag(const engine::Object* object) { return object ? object->Name() : ""; }

std::string Util::GetResourcePath(const engine::Object* object, std::string_view /*path*/) {
    return GetResourceBundleTag(object);
}

std::string Util::GetResourceFullPath(const engine::Object* object, std::string_view /*path*/) {
    return GetResourceBundleTag(object);
}

std::optional<engine::Sprite> Util::GetSpriteOnAssetBundle(std::string_view path, std::string_view imageName) {
    std::optional<engine::Sprite> found;
    // The callback writes to a local by reference, so it must run before Load returns; if it never
    // runs, the result stays empty.
    AssetBundleLoader::Instance()->Load<engine::Sprite>(path, imageName,
                                                        [&found](const engine::Sprite& sprite) { found = sprite; });
    return found;
}

// Only the last extension goes: "ui/icon.tar.gz" gives "icon.tar".
std::string Util::GetFileTitle(std::string_view path) { return std::filesystem::path(path).stem().string(); }

bool Util::FileCompare(const std::string& file1, const std::string& file2) {
    // Equal path strings are answered before any file is opened.
    if (file1 == file2) return true;
    auto open = [](const std::string& name) {
        std::ifstream stream(name, std::ios::binary);
        if (!stream)
            throw std::filesystem::filesystem_error("cannot open", name, std::make_error_code(std::errc::io_error));
        return stream;
    };
    std::ifstream a = open(file1);
    std::ifstream b = open(file2);
    // Differing sizes settle the answer without reading the contents.
    if (std::filesystem::file_size(file1) != std::filesystem::file_size(file2)) return false;
    std::istreambuf_iterator<char> ia(a), ib(b), end;
    for (; ia != end && ib != end; ++ia, ++ib)
        if (*ia != *ib) return false;
    return ia == end && ib == end;
}

}  // namespace Varnholt
