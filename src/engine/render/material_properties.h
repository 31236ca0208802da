#pragma once
// A small bag of named shader values (floats, integers, colours, vectors), kept in insertion order.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

namespace engine {

enum class PropertyKind : std::uint8_t { Float, Int, Colour, Vector };

struct MaterialProperty {
    std::string name;
    PropertyKind kind = PropertyKind::Float;
    glm::vec4 value{0.0f};  ///< a float or an integer is held in x
};

/// Lookups are linear: a material holds a handful of values, and a scan of them is cheaper than a map
/// and allocates nothing when a value is read or overwritten.
class MaterialProperties {
public:
    void SetFloat(std::string_view name, float value) { Set(name, PropertyKind::Float, {value, 0, 0, 0}); }
    void SetInt(std::string_view name, int value) { Set(name, PropertyKind::Int, {float(value), 0, 0, 0}); }
    void SetColour(std::string_view name, const glm::vec4& value) { Set(name, PropertyKind::Colour, value); }
    void SetVector(std::string_view name, const glm::vec4& value) { Set(name, PropertyKind::Vector, value); }
    /// Sets a value of any kind; one already there changes kind with it.
    void Set(std::string_view name, PropertyKind kind, const glm::vec4& value);

    std::optional<float> Float(std::string_view name) const;
    std::optional<int> Int(std::string_view name) const;
    std::optional<glm::vec4> Colour(std::string_view name) const;
    std::optional<glm::vec4> Vector(std::string_view name) const;
    const MaterialProperty* Find(std::string_view name) const;

    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    bool Remove(std::string_view name);
    bool Empty() const { return m_values.empty(); }
    void Clear() { m_values.clear(); }
    std::span<const MaterialProperty> All() const { return m_values; }

private:
    std::vector<MaterialProperty> m_values;
};

}  // namespace engine
