#pragma once
// What an asset of a package is, once loaded: a template, raw bytes (sounds, tables), an atlas, a
// sprite or an XML file. A loader asks for one of these kinds by type.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/assets/asset_package.h"
#include "engine/templates/object_template.h"

namespace Varnholt {

using AtlasAsset = std::shared_ptr<const engine::Atlas>;
using XmlFile = std::shared_ptr<const engine::XmlAsset>;

using AssetObject = std::variant<engine::ObjectTemplate, engine::AssetBytes, AtlasAsset, engine::Sprite, XmlFile>;

/// Reads the asset `name` of an open package as a T; nothing, with `error` set, when it fails.
template <class T>
std::optional<T> ReadAsset(engine::AssetPackage& package, std::string_view name, std::string& error);

template <>
inline std::optional<engine::ObjectTemplate> ReadAsset(engine::AssetPackage& package, std::string_view name,
                                                       std::string& error) {
    XmlFile file = package.Xml(name, error);
    if (!file) return std::nullopt;
    return engine::ObjectTemplate(package.Name(), std::string(name), false, std::move(file));
}

template <>
inline std::optional<engine::AssetBytes> ReadAsset(engine::AssetPackage& package, std::string_view name,
                                                   std::string& error) {
    engine::AssetBytes bytes = package.Bytes(name, error);
    if (!bytes) return std::nullopt;
    return bytes;
}

template <>
inline std::optional<AtlasAsset> ReadAsset(engine::AssetPackage& package, std::string_view name, std::string& error) {
    AtlasAsset atlas = package.GetAtlas(name, error);
    if (!atlas) return std::nullopt;
    return atlas;
}

template <>
inline std::optional<engine::Sprite> ReadAsset(engine::AssetPackage& package, std::string_view name,
                                               std::string& error) {
    return package.FindSprite(name, error);
}

template <>
inline std::optional<XmlFile> ReadAsset(engine::AssetPackage& package, std::string_view name, std::string& error) {
    XmlFile file = package.Xml(name, error);
    if (!file) return std::nullopt;
    return file;
}

}  // namespace Varnholt
