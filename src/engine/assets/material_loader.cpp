// Reads materials that the game keeps as assets: a JSON description in a package, found by name.
#include "engine/assets/material_loader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "base/json_value.h"
#include "engine/assets/asset_package.h"
#include "engine/templates/field_parser.h"

namespace engine {
namespace {

/// One property's value into the bag; false with `error` set when it is of no known shape.
bool ReadProperty(std::string_view key, const base::JsonReader& value, MaterialLook look, Material& material,
                  std::string& error) {
    // Each accepted kind returns from its own branch, so a boolean, null, an object or an array of
    // one or five items falls through to the error at the end. `error` gets only the bare reason
    // here; Parse puts the asset and the property name in front.
    if (value.IsNumber()) {
        double number = 0;
        value.Read(number);
        // A name the look has no default for is not refused: it goes in as a float.
        const MaterialProperty* known = Material::Defaults(look).Find(key);
        if (known && known->kind == PropertyKind::Int) {
            // Integers are stored as a float in the first component. The bound is the largest
            // float below 2^31, so the stored value still fits a 32-bit int when cast back. Halves
            // round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
            material.Properties().Set(key, PropertyKind::Int,
                                      {float(std::llround(std::clamp(number, -2147483520.0, 2147483520.0))), 0, 0, 0});
        } else {
            material.SetFloat(key, float(number));
        }
        return true;
    }
    if (value.IsString()) {
        std::string text;
        value.Read(text);
        glm::vec4 colour{1.0f};
        if (!field::ParseColour(text, colour, error)) return false;
        material.SetColour(key, colour);
        return true;
    }
    if (value.IsArray() && value.Size() >= 2 && value.Size() <= 4) {
        // Components the array leaves out stay zero, so [1, 2] is stored as (1, 2, 0, 0).
        glm::vec4 v{0.0f};
        for (std::size_t i = 0; i < value.Size(); ++i) {
            double number = 0;
            // One bad element refuses the whole vector; the material is touched only after the
            // loop has read them all.
            if (!value.At(i).IsNumber() || !value.At(i).Read(number)) {
                error = "a vector holds only numbers";
                return false;
            }
            v[int(i)] = float(number);
        }
        material.SetVector(key, v);
        return true;
    }
    error = "not a number, a colour or two to four numbers";
    return false;
}

}  // namespace

std::shared_ptr<Material> MaterialLoader::Load(AssetPackage& package, std::string_view name, std::string& error) {
    AssetBytes bytes = package.Bytes(name, error);
    if (!bytes) return nullptr;
    // The view does not own the text, so `bytes` has to stay in scope until Parse returns.
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    // This becomes the prefix of Parse's messages, as in "package 'ui', asset 'glow': property
    // '_Size': a vector holds only numbers".
    const std::string what = fmt::format("package '{}', asset '{}'", package.Name(), name);
    return Parse(name, text, what, error);
}

std::shared_ptr<Material> MaterialLoader::Parse(std::string_view name, std::string_view json, std::string_view what,
                                                std::string& error) {
    std::string reason;
    std::optional<base::JsonValue> document = base::JsonValue::Parse(json, what, &reason);
    if (!document) {
        // The parser was given `what` itself, so its reason is passed on without a second prefix.
        error = reason;
        return nullptr;
    }
    const base::JsonReader root = document->Reader();
    std::string lookName;
    std::optional<base::JsonReader> lookNode = root.Member("look");
    // A root that is no object, a missing look and a look that can't be read as a string all end
    // in the same message.
    if (!root.IsObject() || !lookNode || !lookNode->Read(lookName)) {
        error = fmt::format("{}: a material needs a \"look\" name", what);
        return nullptr;
    }
    std::optional<MaterialLook> look = Material::LookNamed(lookName);
    if (!look) {
        // The names in the message are written out by hand, so a new look has to be added here as
        // well.
        error = fmt::format("{}: unknown look '{}' (Default, Additive, Flat or Slice)", what, lookName);
        return nullptr;
    }
    auto material = std::make_shared<Material>(std::string(name), *look);
    std::optional<base::JsonReader> properties = root.Member("properties");
    // Without a properties object the material is complete as constructed from its look.
    if (!properties) return material;
    if (!properties->IsObject()) {
        error = fmt::format("{}: \"properties\" is not an object", what);
        return nullptr;
    }
    std::string fault;
    properties->ForEachMember([&](std::string_view key, base::JsonReader value) {
        std::string why;
        // The callback can't end the walk, so once a fault is set the remaining members are passed
        // over and the first fault is the one reported. The partly filled material is then
        // dropped, not returned.
        if (fault.empty() && !ReadProperty(key, value, *look, *material, why))
            fault = fmt::format("{}: property '{}': {}", what, key, why);
    });
    if (!fault.empty()) {
        error = fault;
        return nullptr;
    }
    return material;
}

}  // namespace engine
