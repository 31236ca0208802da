#pragma once
// Reads materials that the game keeps as assets: a JSON description in a package, found by name.
//
//   {"look": "Flat", "properties": {"_Color": "#ffffffff", "_GlowRange": 0, "_LightDir": [1, 0, 0, 0]}}
//
// `look` names a MaterialLook. A number is a float (an integer when the look's default of that name is
// one), "#RRGGBB[AA]" a colour and two to four numbers a vector; values left out keep the look's defaults.

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/material.h"

namespace engine {

class AssetPackage;

class MaterialLoader {
public:
    /// The material of that name from the package; null with `error` naming package and asset.
    static std::shared_ptr<Material> Load(AssetPackage& package, std::string_view name, std::string& error);
    /// The same from the description's text; `what` names it in errors.
    static std::shared_ptr<Material> Parse(std::string_view name, std::string_view json, std::string_view what,
                                           std::string& error);
};

}  // namespace engine
