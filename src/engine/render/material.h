#pragma once
// A named look for world sprites with its property bag: shared by every renderer that holds it,
// cloned into an instance when one renderer needs values of its own.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <boost/describe/enum.hpp>
#include <glm/vec4.hpp>

#include "engine/render/batch_renderer.h"
#include "engine/render/material_properties.h"

namespace engine {

/// How a material draws. Every look reads `_Color` (multiplied with the renderer's colour).
enum class MaterialLook : std::uint8_t {
    Default,   ///< ordinary transparency
    Additive,  ///< light: colours add up
    Flat,      ///< the sprite's silhouette in `_Color` (hit flashes, a figure drawn in one colour)
    Slice,     ///< ordinary, with the top `_SliceRange` (0..1) of the sprite cut away (a figure sinking out)
};
BOOST_DESCRIBE_ENUM(MaterialLook, Default, Additive, Flat, Slice)

/// Names of the properties that the looks read or that the game's sprite shaders carry.
namespace material {
inline constexpr std::string_view kColour = "_Color";
inline constexpr std::string_view kSliceRange = "_SliceRange";
}  // namespace material

class Material {
public:
    /// A material of the look, holding the look's defaults.
    Material(std::string name, MaterialLook look);

    /// The properties every material of the look starts with.
    static const MaterialProperties& Defaults(MaterialLook look);
    /// The look of a name ("Flat"), or nothing.
    static std::optional<MaterialLook> LookNamed(std::string_view name);

    const std::string& Name() const { return m_name; }
    MaterialLook Look() const { return m_look; }
    BlendMode Blend() const;

    /// An instance with this material's look and current values, for one renderer to change.
    std::shared_ptr<Material> Clone() const;
    /// A new material of the same look with the look's defaults, not this one's values.
    std::shared_ptr<Material> Fresh() const;

    MaterialProperties& Properties() { return m_properties; }
    const MaterialProperties& Properties() const { return m_properties; }
    void SetFloat(std::string_view name, float value) { m_properties.SetFloat(name, value); }
    void SetInt(std::string_view name, int value) { m_properties.SetInt(name, value); }
    void SetColour(std::string_view name, const glm::vec4& value) { m_properties.SetColour(name, value); }
    void SetVector(std::string_view name, const glm::vec4& value) { m_properties.SetVector(name, value); }
    /// A value, or `fallback` when the material has none of that name.
    float GetFloat(std::string_view name, float fallback = 0) const;
    int GetInt(std::string_view name, int fallback = 0) const;
    glm::vec4 GetColour(std::string_view name, const glm::vec4& fallback = glm::vec4{1.0f}) const;
    glm::vec4 GetVector(std::string_view name, const glm::vec4& fallback = glm::vec4{0.0f}) const;

private:
    std::string m_name;
    MaterialLook m_look;
    MaterialProperties m_properties;
};

}  // namespace engine
