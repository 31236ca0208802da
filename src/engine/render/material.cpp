// A named look for world sprites with its property bag.
#include "engine/render/material.h"

#include <boost/describe/enum_from_string.hpp>

#include <array>

namespace engine {
namespace {

/// The sprite shaders' properties and their starting values. The lighting and glow values are carried
/// for the game's own passes; the looks read only `_Color` and `_SliceRange`.
MaterialProperties MakeDefaults(MaterialLook look) {
    MaterialProperties p;
    p.SetColour(material::kColour, glm::vec4{1.0f});
    // 0 cuts nothing away, so a new Slice material shows the whole sprite.
    if (look == MaterialLook::Slice) p.SetFloat(material::kSliceRange, 0);
    if (look == MaterialLook::Flat || look == MaterialLook::Slice) {
        p.SetFloat("_GlowRange", 0);
        p.SetFloat("_GlowPower", 0);
        p.SetInt("_UseEffect", 0);
        p.SetVector("_LightDir", glm::vec4{0.0f});
        p.SetColour("_SpecCol", glm::vec4{1.0f});
        p.SetFloat("_SpecPow", 0);
        p.SetColour("_ShadowCol", glm::vec4{0.0f, 0.0f, 0.0f, 1.0f});
        p.SetFloat("_ShadowPow", 0);
    }
    return p;
}

}  // namespace

// The defaults are copied, so changing this material's properties leaves the shared set untouched.
Material::Material(std::string name, MaterialLook look)
    : m_name(std::move(name)), m_look(look), m_properties(Defaults(look)) {}

const MaterialProperties& Material::Defaults(MaterialLook look) {
    // Built once, on first use. The order must follow MaterialLook's enumerators, because the
    // look's value is the index: Slice is 3. A new look needs an entry here, or it falls back to
    // Default's set.
    static const std::array<MaterialProperties, 4> defaults = {
        MakeDefaults(MaterialLook::Default), MakeDefaults(MaterialLook::Additive), MakeDefaults(MaterialLook::Flat),
        MakeDefaults(MaterialLook::Slice)};
    const auto index = std::size_t(look);
    return index < defaults.size() ? defaults[index] : defaults[0];
}

std::optional<MaterialLook> Material::LookNamed(std::string_view name) {
    // The name is copied into a string because a string_view need not end in a zero, which the
    // C-string lookup needs. Case matters: "flat" finds nothing.
    MaterialLook look{};
    if (boost::describe::enum_from_string(std::string(name).c_str(), look)) return look;
    return std::nullopt;
}

BlendMode Material::Blend() const {
    switch (m_look) {
        case MaterialLook::Additive: return BlendMode::Additive;
        case MaterialLook::Flat: return BlendMode::Flat;
        case MaterialLook::Default:
        case MaterialLook::Slice: break;
    }
    return BlendMode::Alpha;
}

// Copies name, look and values; later changes to either material do not reach the other.
std::shared_ptr<Material> Material::Clone() const { return std::make_shared<Material>(*this); }

std::shared_ptr<Material> Material::Fresh() const { return std::make_shared<Material>(m_name, m_look); }

// The fallback serves only for a missing name, not for another kind: asking for a colour as a
// float gives its red component.
float Material::GetFloat(std::string_view name, float fallback) const {
    return m_properties.Float(name).value_or(fallback);
}

// A stored float is rounded, so 2.6 reads as 3, and NaN reads as 0 rather than as the fallback.
int Material::GetInt(std::string_view name, int fallback) const { return m_properties.Int(name).value_or(fallback); }

// A value stored as the float 0.5 comes back as (0.5, 0, 0, 0).
glm::vec4 Material::GetColour(std::string_view name, const glm::vec4& fallback) const {
    return m_properties.Colour(name).value_or(fallback);
}

glm::vec4 Material::GetVector(std::string_view name, const glm::vec4& fallback) const {
    return m_properties.Vector(name).value_or(fallback);
}

}  // namespace engine
