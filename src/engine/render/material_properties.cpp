// A small bag of named shader values (floats, integers, colours, vectors), kept in insertion order.
#include "engine/render/material_properties.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

void MaterialProperties::Set(std::string_view name, PropertyKind kind, const glm::vec4& value) {
    for (MaterialProperty& p : m_values) {
        if (p.name == name) {
            p.kind = kind;
            p.value = value;
            return;
        }
    }
    m_values.push_back({std::string(name), kind, value});
}

const MaterialProperty* MaterialProperties::Find(std::string_view name) const {
    for (const MaterialProperty& p : m_values)
        if (p.name == name) return &p;
    return nullptr;
}

std::optional<float> MaterialProperties::Float(std::string_view name) const {
    const MaterialProperty* p = Find(name);
    if (!p) return std::nullopt;
    return p->value.x;
}

std::optional<int> MaterialProperties::Int(std::string_view name) const {
    const MaterialProperty* p = Find(name);
    if (!p) return std::nullopt;
    // Saturates: a float out of the integer range or NaN never becomes undefined behaviour.
    const float x = p->value.x;
    if (!std::isfinite(x)) return 0;
    constexpr float kMax = 2147483520.0f;  // the largest float below 2^31
    return int(std::lround(std::clamp(x, -kMax, kMax)));
}

std::optional<glm::vec4> MaterialProperties::Colour(std::string_view name) const {
    const MaterialProperty* p = Find(name);
    if (!p) return std::nullopt;
    return p->value;
}

std::optional<glm::vec4> MaterialProperties::Vector(std::string_view name) const { return Colour(name); }

bool MaterialProperties::Remove(std::string_view name) {
    return std::erase_if(m_values, [name](const MaterialProperty& p) { return p.name == name; }) > 0;
}

}  // namespace engine
