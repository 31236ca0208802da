#pragma once
// A colour gradient over 0..1, with separate colour and alpha keys.

#include <cstdint>
#include <initializer_list>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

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

private:
    std::vector<GradientColourKey> m_colours;
    std::vector<GradientAlphaKey> m_alphas;
};

}  // namespace engine
