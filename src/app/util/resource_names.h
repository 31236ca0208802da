#pragma once
// Names of sprites, resources and files as the loaders look them up.

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"

namespace engine {
class Object;
}

namespace Varnholt::Util {

/// The sprite name with its first number piece (between '_') replaced by "{0}", into which a variation
/// number is put later: "Morvaine_03_Body" gives "Morvaine_{0}_Body". A name with no such piece is
/// returned as it is.
std::string GetSpriteVariationName(std::string_view spriteName);

/// The object's name, or "" for none; the path arguments play no part in the result.
std::string GetResourceBundleTag(const engine::Object* object);
std::string GetResourcePath(const engine::Object* object, std::string_view path);
std::string GetResourceFullPath(const engine::Object* object, std::string_view path);

/// The sprite of that name from the package at `path` (an atlas sprite, found across the package's
/// atlases); nothing, logged by the loader, when the package or the sprite is missing.
std::optional<engine::Sprite> GetSpriteOnAssetBundle(std::string_view path, std::string_view imageName);

/// The file name without folders and extension.
std::string GetFileTitle(std::string_view path);

/// True for the same path, or for two files of equal length and bytes. A file that cannot be read
/// raises the file system's error.
bool FileCompare(const std::string& file1, const std::string& file2);

}  // namespace Varnholt::Util
