#pragma once
// Everything that shapes a particle effect, filled from the effect's template: a particle system's
// `settings` are a described record, so `settings.shape.kind="Cone"` and `<settings.bursts><Item .../>`.

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "base/random.h"
#include "engine/motion/curve.h"
#include "engine/motion/gradient.h"
#include "engine/render/batch_renderer.h"
#include "engine/render/sprite.h"

namespace engine {

class FieldContext;

/// A number that is constant or drawn between two bounds for each particle.
struct RandomRange {
    float min = 0.0f;
    float max = 0.0f;
    RandomRange() = default;
    RandomRange(float value) : min(value), max(value) {}
    RandomRange(float low, float high) : min(low), max(high) {}
    float Draw(base::Random& random) const;
    /// "5" for a constant, "1 5" (or "1, 5") for a range.
    bool ParseTemplateField(std::string_view text, FieldContext& context, std::string& error);
};

/// A colour that is constant or mixed at random between two.
struct RandomColour {
    glm::vec4 min{1.0f};
    glm::vec4 max{1.0f};
    RandomColour() = default;
    RandomColour(glm::vec4 colour) : min(colour), max(colour) {}
    RandomColour(glm::vec4 low, glm::vec4 high) : min(low), max(high) {}
    glm::vec4 Draw(base::Random& random) const;
    /// "#RRGGBBAA" for a constant, "#RRGGBBAA #RRGGBBAA" for a range (or four numbers, or eight).
    bool ParseTemplateField(std::string_view text, FieldContext& context, std::string& error);
};

/// `count` particles at `time` seconds into each cycle of the system, repeated `cycles` times
/// `interval` seconds apart.
struct ParticleBurst {
    float time = 0.0f;
    int count = 1;
    int cycles = 1;
    float interval = 0.01f;
};
BOOST_DESCRIBE_STRUCT(ParticleBurst, (), (time, count, cycles, interval))

enum class ParticleShapeKind : std::uint8_t { Point, Circle, Box, Cone };
BOOST_DESCRIBE_ENUM(ParticleShapeKind, Point, Circle, Box, Cone)

/// Where particles are born and which way they go. Angles in degrees, 0 along +x, counter-clockwise.
struct ParticleShape {
    ParticleShapeKind kind = ParticleShapeKind::Point;
    float radius = 0.0f;      ///< circle and cone base
    bool fromEdge = false;    ///< circle: born on the rim only
    float arc = 360.0f;       ///< circle: the part of the circle used, from angle 0
    glm::vec2 size{1.0f};     ///< box
    float angle = 25.0f;      ///< cone: half the opening
    float direction = 90.0f;  ///< cone and box: the way particles go (up by default)
};
BOOST_DESCRIBE_STRUCT(ParticleShape, (), (kind, radius, fromEdge, arc, size, angle, direction))

enum class ParticleSpace : std::uint8_t { Local, World };
BOOST_DESCRIBE_ENUM(ParticleSpace, Local, World)

/// A frame animation from sprites of one atlas, run once (or `cycles` times) over each lifetime.
struct ParticleSheet {
    std::vector<Sprite> frames;
    float cycles = 1.0f;
};
BOOST_DESCRIBE_STRUCT(ParticleSheet, (), (frames, cycles))

struct ParticleSettings {
    float duration = 5.0f;
    bool looping = true;
    bool prewarm = false;  ///< a looping system starts as if it had run one whole cycle
    bool playOnAwake = true;
    RandomRange startDelay{0.0f};
    RandomRange startLifetime{5.0f};
    RandomRange startSpeed{5.0f};
    RandomRange startSize{1.0f};
    RandomRange startRotation{0.0f};  ///< degrees
    RandomColour startColour;
    float gravity = 0.0f;  ///< a multiple of 9.81 units a second squared, downward
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;
    ParticleShape shape;
    ParticleSpace space = ParticleSpace::Local;
    float simulationSpeed = 1.0f;
    int maxParticles = 1000;
    std::uint32_t randomSeed = 1;  ///< for the system's own random source, unless one is set

    std::optional<Curve> sizeOverLifetime;       ///< a factor over the normalised age 0..1
    std::optional<Gradient> colourOverLifetime;  ///< multiplied with the start colour
    RandomRange rotationOverLifetime{0.0f};      ///< degrees a second
    glm::vec2 velocityOverLifetime{0.0f};        ///< units a second, added to the particle's own
    ParticleSheet sheet;

    Sprite sprite;  ///< none: a plain square
    BlendMode blend = BlendMode::Alpha;
    int sortingLayer = 0;
    int sortingOrder = 0;
};
BOOST_DESCRIBE_STRUCT(ParticleSettings, (),
                      (duration, looping, prewarm, playOnAwake, startDelay, startLifetime, startSpeed, startSize,
                       startRotation, startColour, gravity, rateOverTime, bursts, shape, space, simulationSpeed,
                       maxParticles, randomSeed, sizeOverLifetime, colourOverLifetime, rotationOverLifetime,
                       velocityOverLifetime, sheet, sprite, blend, sortingLayer, sortingOrder))

}  // namespace engine
