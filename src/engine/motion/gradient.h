#pragma once
// A colour gradient over 0..1, with separate colour and alpha keys.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

class FieldContext;

struct GradientColourKey {
    float time = 0.0f;
    glm::vec3 colour{1.0f};
};

struct GradientAlphaKey {
    float time = 0.0f;
    float alpha = 1.0f;
};

/// Blend mixes neighbouring keys; Fixed shows each key's value up to and including its time.
enum class GradientMode : std::uint8_t { Blend, Fixed };

class Gradient {
public:
    /// Opaque white throughout.
    Gradient() = default;
    Gradient(std::vector<GradientColourKey> colours, std::vector<GradientAlphaKey> alphas,
             GradientMode mode = GradientMode::Blend);
    /// From one colour to another, alpha included.
    static Gradient Between(glm::vec4 start, glm::vec4 end);

    void SetKeys(std::vector<GradientColourKey> colours, std::vector<GradientAlphaKey> alphas);
    const std::vector<GradientColourKey>& ColourKeys() const { return m_colours; }
    const std::vector<GradientAlphaKey>& AlphaKeys() const { return m_alphas; }

    GradientMode mode = GradientMode::Blend;

    /// The colour at `time`, clamped to 0..1.
    glm::vec4 Evaluate(float time) const;

    /// Reads a template field: stops "#RRGGBB[AA]@time" apart by spaces or commas, each giving a colour
    /// key and an alpha key (alpha 1 when left out), times from 0 to 1; a leading "fixed" steps in
    /// place of blending. One stop without a time is a constant colour; empty text is opaque white.
    bool ParseTemplateField(std::string_view text, FieldContext& context, std::string& error);

private:
    std::vector<GradientColourKey> m_colours;
    std::vector<GradientAlphaKey> m_alphas;
};

}  // namespace engine
